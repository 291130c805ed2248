// The framework's print dialog: a sizable frame whose body is the preview's header bar and the
// print preview, with an options page that slides out of its right edge (323 opens it, the
// page's arrow 302 closes it). It prints the preview's paper page by page through the printing
// mix-in. The vertical variant shows the options beside the preview, split by a movable bar.
// The programs derive their print dialogs from these and route the header's print (375) and
// PDF (408) buttons to the two tool-bar operations. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "app/VoDialogControlX.h"
#include "print/VoPrintPanel.h"
#include "print/VoPrintPropertyPanel.h"
#include "frame/VoComboPopup.h"
#include "frame/VoDividerPanel.h"
#include "print/VoPrintable.h"
#include "window/VoCommands.h"

class VoApliElement;

// The slide timers of the options dialog, one step each 10 ms.
const int kVoPrintDialogSlideIn = 32903;
const int kVoPrintDialogSlideOut = 32904;

class VOFC_API VoPrintDialog : public VoDialogControlX, public VoPrintable {
 public:
  static const int kDocumentNameSize = 256;

  VoPrintDialog(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // The windows of the drop-down popup, the header, the options panel, the print panel and the
  // options dialog are destroyed and the objects deleted, in that order.
  ~VoPrintDialog() override;

  // Class "VoPrintDialog", WS_POPUP | WS_VISIBLE, owned by parent.
  void Show(HWND parent, int id) override;
  // The frame, the header and the print panel, then the options dialog owned by the dialog.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The frame; the header under the title bar, the preview below it; the options dialog at the
  // window's right edge (height 0 while the dialog is hidden).
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 323 opens the options, 302 closes them; the rest goes to the frame's listener.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The slide steps of 32903 (open) and 32904 (close).
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // A modal dialog fades the application's shadow in over its base; then the options dialog
  // and the dialog show.
  void ViewDialog() override;
  // The drop-down lists go; a modal dialog's shadow fades out; the options dialog and the
  // dialog hide.
  void HideDialog() override;

  // Added virtual operations, in their contract order: the header's choices and pages handed
  // to OutputPrint and OutputPDF (from the page shown to the last); 1.
  virtual int OnCommandToolBarPrintIcon(HWND hwnd, UINT message, LPARAM lParam);
  virtual int OnCommandToolBarPDFIcon(HWND hwnd, UINT message, LPARAM lParam);

  // The preview's paper on the printer: data, background, lines, page number, date and title.
  void PrintPage(HDC hdc, RECT rect, int page, int lastPage, int resolution) override;

  // Stores the copy panel here, in the print panel and in its paper.
  void SetCopyP(VoPanelX* panel);
  VoPanelX* GetCopyP() { return copyPanel; }
  VoPrintPanel* GetVoPrintPanel() { return printPanel; }
  VoPrintPropertyPanel* GetPrintPropertyPanel() { return propertyPanel; }
  VoPrintHeader* GetPrintHeader() { return header; }
  VoComboPopup* GetComboPopup() { return comboPopup; }
  VoPrintPropertyDialog* GetPrintPropertyDialog() { return propertyDialog; }
  VoPrintPropertyPP* GetPrintPP() { return propertyPP; }
  char* GetDocumentName() { return documentName; }

 protected:
  // The options dialog at the window's right edge with its current width; the shadow beside it.
  void PlaceOptions(BOOL repaint);
  void OpenOptions(HWND hwnd);
  void CloseOptions(HWND hwnd);
  // The header's texts the print takes.
  void ReadHeader(char* orientation, char* paper, int* page, int* lastPage);

  VoApliElement* apli;                    // not owned
  VoPrintPanel* printPanel;               // owned
  VoPrintPropertyPanel* propertyPanel;    // owned
  VoPanelX* copyPanel;                    // not owned
  VoPrintHeader* header;                  // owned
  VoComboPopup* comboPopup;               // owned
  VoPrintPropertyDialog* propertyDialog;  // owned
  VoPrintPropertyPP* propertyPP;          // owned by the options dialog
  char documentName[kDocumentNameSize];
};

class VOFC_API VoPrintDialogVertical : public VoPrintDialog {
 public:
  // Where the bar between preview and options starts.
  static const int kDividerAt = 500;

  VoPrintDialogVertical(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // The divider first, then as the print dialog.
  ~VoPrintDialogVertical() override;

  // Class "VoPrintDialogVertical".
  void Show(HWND parent, int id) override;
  // As the print dialog, with the preview inside the divider and the options panel beside it.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // As the print dialog, the divider in the preview's place.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoVerticalDivider2* GetVertDivider() { return divider; }

 protected:
  VoApliElement* apliVertical;  // not owned
  VoVerticalDivider2* divider;  // owned
};
