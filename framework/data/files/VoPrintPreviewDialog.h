// The data-set print preview ("印刷プレビュー"): an operation dialog whose top bar holds the print
// button, the orientation, the paper size, the page control and the zoom, whose bottom bar holds
// the four margins, the date and page-number options and the save button, and whose middle
// shows one sheet of the chosen size on a grey background that scrolls. The library sizes and
// clears the sheet and prepares the printer; derived dialogs read their data, draw the pages on
// the sheet, print and save their settings through the added virtual operations. It lives with
// the data files because it owns a data set and its file. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoButton.h"
#include "frame/VoComboControl.h"
#include "frame/VoIconButton.h"
#include "frame/VoOperateDialog.h"
#include "frame/VoScrollablePanel.h"
#include "input/VoIconButtonX.h"
#include "print/PageControl.h"
#include "print/PaperDirection.h"
#include "print/PreviewPaper.h"
#include <commdlg.h>

class VoDataSet;
class VoDataSetFile;

// Commands of the print and save buttons.
const int kVoPreviewPrint = 32828;
const int kVoPreviewSave = 32858;

class VOFC_API VoPrintPreviewDialog : public VoOperateDialog {
 public:
  static const int kFocusCount = 10;
  static const int kFileNameSize = 256;

  VoPrintPreviewDialog(char* caption, int x, int y, int width, int height, HWND owner, VoDataSet* set);
  // The data-set file and the own data set, then the controls' windows and objects, then the
  // operation dialog.
  ~VoPrintPreviewDialog() override;

  // Class "voprintpreviewdialog", WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, and
  // WS_CLIPCHILDREN so that the dialog never paints over the sheet; the sheet is cleared once
  // the window shows.
  void Show(HWND parent, int id) override;
  // The scrolling panel with the sheet's background, the bars, then the bars' controls.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The bars, then the scrolling panel between them.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The print button's click report (its id, its window), which the top bar passes on: the
  // icon button tells a click this way, not by BN_CLICKED. Any other release goes on.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // From the orientation control: the sheet turns.
  int OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operations, in their contract order.
  // Clears the sheet and lays the preview out again for the current choices.
  virtual void UpDate();
  // Hooks of derived dialogs; 1 and nothing done here.
  virtual int FileDataSet();
  virtual int ReadFile();
  virtual int SaveFile();
  // The print button: the printer prepared (PreparePrinter), then the dialog's data set printed
  // as table pages over the range the user chose. 0 when the print dialog was cancelled.
  // Derived dialogs that print pages of their own override it and call PreparePrinter.
  virtual int OnJikkouBt(HWND hwnd, UINT message, LPARAM lParam);

  VoIconButton* GetPrintButton() { return printButton; }
  VoDataSet* GetDataSet() { return dataSet; }
  PaperDirection* GetPaperDirection() { return paperDirection; }
  VoComboControl* GetSizeCombo() { return sizeCombo; }
  VoComboControl* GetZoomCombo() { return zoomCombo; }
  VoComboControl* GetLeftCombo() { return leftCombo; }
  VoComboControl* GetRightCombo() { return rightCombo; }
  VoComboControl* GetTopCombo() { return topCombo; }
  VoComboControl* GetBottomCombo() { return bottomCombo; }
  VoCheckbox* GetDateCheck() { return dateCheck; }
  VoCheckbox* GetPageCheck() { return pageCheck; }
  PageControl* GetPageControl() { return pageControl; }
  PreviewBuckPanel* GetBuckPanel() { return buckPanel; }
  PreviewPaper* GetPaper() { return buckPanel->GetPaper(); }
  VoScrollablePanel* GetScrollablePanel() { return scrollPanel; }
  int IsDatePrint() { return dateFlag; }
  int IsPagePrint() { return pageFlag; }
  PRINTDLGA* GetPrintDlg() { return &printDlg; }
  int GetRightUnprintable() { return rightUnprintable; }
  int GetBottomUnprintable() { return bottomUnprintable; }
  VoIconString* GetSaveButton() { return saveButton; }
  VoControl** GetFocusControls() { return focusControls; }
  int GetFocusCount() { return focusCount; }
  char* GetFileName() { return fileName; }
  VoDataSet* GetOwnDataSet() { return ownDataSet; }
  VoDataSetFile* GetDataSetFile() { return dataSetFile; }

 protected:
  // The print dialog, then the printer set to the orientation and paper and mapped to screen
  // pixels. 0 when the print dialog was cancelled; 1 with the printer's device context in the
  // print record, which the caller prints on and deletes.
  int PreparePrinter(HWND hwnd);
  // The data set's table pages from firstPage to lastPage on dc (null: laid out only), sized by
  // the paper, margins and options; the last page laid out.
  int DrawDataSetPages(HDC dc, int firstPage, int lastPage, int pageCount);
  // The background's view size handed to the scrolling panel, which then lays out again.
  void FitScroll();
  void OnSaveBt(HWND hwnd);

  VoIconButton* printButton;       // owned
  VoDataSet* dataSet;              // not owned
  PaperDirection* paperDirection;  // owned
  VoComboControl* sizeCombo;       // owned
  VoComboControl* zoomCombo;       // owned
  VoComboControl* leftCombo;       // owned
  VoComboControl* rightCombo;      // owned
  VoComboControl* topCombo;        // owned
  VoComboControl* bottomCombo;     // owned
  VoCheckbox* dateCheck;           // owned
  VoCheckbox* pageCheck;           // owned
  PageControl* pageControl;        // owned
  PreviewBuckPanel* buckPanel;     // owned
  VoScrollablePanel* scrollPanel;  // owned
  int dateFlag;
  int pageFlag;
  PRINTDLGA printDlg;  // its device context is the derived dialog's; the DEVMODE and DEVNAMES
                       // memory the print dialog hands back is freed by the destructor
  int rightUnprintable;
  int bottomUnprintable;
  VoIconString* saveButton;               // owned
  VoControl* focusControls[kFocusCount];  // not owned: the controls above
  int focusCount;
  char fileName[kFileNameSize];
  VoDataSet* ownDataSet;       // owned
  VoDataSetFile* dataSetFile;  // owned
};
