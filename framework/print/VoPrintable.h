// The printing mix-in: a window class inherits it beside its main base and gets the two ways
// out for its pages, a printer the user picks in the Windows print dialog and a PDF file
// through the printer "Microsoft Print to PDF". Both map one logical unit of the printer to one
// pixel of the owner's screen and call PrintPage once for each page, so a page laid out in
// screen pixels prints at the size it shows. Virtual order is a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include <commdlg.h>

class VoYomikomiPopupX2;

// The print dialog's flags as the library asks for them: PD_RETURNDC, PD_NOSELECTION,
// PD_USEDEVMODECOPIESANDCOLLATE and PD_HIDEPRINTTOFILE.
const DWORD kVoPrintDialogFlags = 0x140104;
// The printer that writes PDF files.
#define VO_PDF_PRINTER "Microsoft Print to PDF"

// The pages a print runs over.
struct VoPrintPages {
  int first;
  int last;
};
// The dialog's flags back unchanged mean the user left the range at all pages: minimum to
// maximum. Anything the user set adds a flag, and then the dialog's range holds.
VOFC_API VoPrintPages VoChoosePrintPages(DWORD returnedFlags, int fromPage, int toPage, int minPage, int maxPage);
// Orientation "横" is landscape; any other text is portrait when forcePortrait is set and
// leaves the printer's orientation otherwise. A known paper name sets its code; any other
// leaves the printer's paper. Only what is set is marked in dmFields.
VOFC_API void VoApplyPaper(DEVMODEA* mode, const char* orientation, const char* paper, int forcePortrait);

class VOFC_API VoPrintable {
 public:
  VoPrintable();
  ~VoPrintable();

  // Prints the pages first..last on a printer the user picks; the dialog proposes first to
  // last and allows 1 to last. Nothing happens when last is below 1. A cancelled dialog prints
  // nothing; a document the printer refuses to start is reported to the user.
  void OutputPrint(HWND owner, VoYomikomiPopupX2* popup, int firstPage, int lastPage, char* orientation, char* paper,
                   char* documentName);
  // Writes the pages first..last into a PDF file the user names in the save dialog, through
  // "Microsoft Print to PDF"; silent when that printer is missing.
  void OutputPDF(HWND owner, VoYomikomiPopupX2* popup, int firstPage, int lastPage, char* orientation, char* paper,
                 char* documentName);

  // Called between StartPage and EndPage with the mapped printer context, the page's rectangle
  // in logical units, the page, the run's last page and the printer's LOGPIXELSY.
  virtual void PrintPage(HDC hdc, RECT rect, int page, int lastPage, int resolution);
};
