// The preview half of a print dialog. VoPrintHeader is the bar above the preview: print, PDF and
// settings buttons, orientation, page with spin buttons and page count, zoom, paper size and
// margins; it passes every command on to its listener. VoPrintPanel shows one print paper on a
// grey background (VoPrintBuck) inside a scrolling panel and turns each change in the header
// into the paper's size, margins, scale and page. They live with the application object, whose
// colours and element looks they take. Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPanelEditElement.h"
#include "canvas/VoPanelIconElements.h"
#include "canvas/VoPanelLabelElements.h"
#include "canvas/VoPanelUpDownBtElement.h"
#include "frame/VoPanelX.h"
#include "frame/VoScrollablePanelX.h"
#include "print/VoPrintPaper.h"
#include "window/VoCommands.h"

class VoApliElement;

// Margins of the print dialogs in screen pixels by the margin box's text: "標準" 50, "狭い" 40,
// "広い" 60, "上広い" 60 at the top and 50 elsewhere, "左広い" 60 at the left and 50 elsewhere.
// False (all 0) for any other text.
VOFC_API bool VoPrintMargins(const char* name, RECT* margins);
// The zoom box's scale: "120%" 1.2, "100%" 1.0, "70%" 0.7, "50%" 0.5; false for any other text.
VOFC_API bool VoPrintZoom(const char* name, float* scale);

class VOFC_API VoPrintHeader : public VoCanpusPanelX {
 public:
  VoPrintHeader(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Only the canvas part: the elements go with the form.
  ~VoPrintHeader() override;

  // Class "VoPrintHeader", WS_CHILD | WS_VISIBLE.
  void Show(HWND parent, int id) override;
  // The drawing area (id 1), then the elements: print 375, spin buttons 32910 and 32911, PDF
  // 408, settings 323, the others 1.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The elements in one row from the left.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The form's own handling, then the command to the listener control; 0 without one.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoBitMapPrintPaper* GetPrintPaper() { return printPaper; }
  VoPanelComboBoxElement* GetMukiCb() { return mukiCb; }
  VoPanelEditElement* GetPageEdit() { return pageEdit; }
  VoPanelLabelElement* GetPageLastLb() { return pageLastLb; }
  VoPanelComboBoxElement* GetKakudaiCb() { return kakudaiCb; }
  VoPanelComboBoxElement* GetSizeYousiCb() { return sizeYousiCb; }
  VoPanelComboBoxElement* GetYohakuCb() { return yohakuCb; }
  VoPanelIconButtonElement* GetPrintBt() { return printBt; }
  VoPanelIconButtonElement* GetSetteiBt() { return setteiBt; }
  VoPanelIconButtonElement* GetPdfBt() { return pdfBt; }
  VoPanelUpDownBtElement* GetUpBt() { return upBt; }
  VoPanelUpDownBtElement* GetDownBt() { return downBt; }

 protected:
  VoApliElement* apli;             // not owned
  VoBitMapPrintPaper* printPaper;  // not owned; not set by the library
  // The elements, owned by the element list.
  VoPanelIconButtonElement* printBt;
  VoPanelLabelElement* mukiLb;
  VoPanelComboBoxElement* mukiCb;
  VoPanelLabelElement* pageLb;
  VoPanelEditElement* pageEdit;
  VoPanelUpDownBtElement* upBt;
  VoPanelUpDownBtElement* downBt;
  VoPanelLabelElement* slashLb;
  VoPanelLabelElement* pageLastLb;
  VoPanelLabelElement* kakudaiLb;
  VoPanelLabelElement* yousiLb;
  VoPanelComboBoxElement* kakudaiCb;
  VoPanelComboBoxElement* sizeYousiCb;
  VoPanelLabelElement* yohakuLb;
  VoPanelComboBoxElement* yohakuCb;
  VoPanelIconButtonElement* setteiBt;
  VoPanelIconButtonElement* pdfBt;
};

class VOFC_API VoPrintBuck : public VoPanelX {
 public:
  VoPrintBuck(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Destroys and deletes the paper.
  ~VoPrintBuck() override;
  // Class "VoPrintBuck", WS_CHILD | WS_VISIBLE.
  void Show(HWND parent, int id) override;
  // The paper (id 1).
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoBitMapPrintPaper* GetPrintPaper() { return paper; }

 protected:
  VoApliElement* apli;        // not owned
  VoBitMapPrintPaper* paper;  // owned
};

class VOFC_API VoPrintPanel : public VoPanelX {
 public:
  // The paper's distance from the background's corner and the room kept beyond it.
  static const int kPaperAt = 20;
  static const int kViewRoom = 10;

  VoPrintPanel(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Destroys and deletes the background (with its paper) and the scrolling panel; never the
  // header, the copy panel or the print options.
  ~VoPrintPanel() override;

  // Class "VoPrintPanel", WS_CHILD | WS_VISIBLE.
  void Show(HWND parent, int id) override;
  // The scrolling panel (id 1) with the background (id 1) inside.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The paper at its scaled size at (20, 20), the background's view 10 beyond it, the
  // scrolling panel over the whole client.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The header's changes and spin buttons; the rest goes to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Everything from the header's current choices, back at page 1.
  void InitPanel() override;

  // Added virtual operations, in their contract order.
  virtual void PrepareMuki();
  virtual void PrepareLastPage();
  virtual void PrepareKakudai();
  virtual void PrepareYousi();
  virtual void PrepareYohaku();
  virtual void SetVoPrintHeader(VoPrintHeader* header);

  VoPrintBuck* GetPrintBuck() { return buck; }
  VoBitMapPrintPaper* GetPrintPaper() { return paper; }
  VoScrollablePanelX* GetScrollablePanel() { return scrollPanel; }
  VoPrintHeader* GetVoPrintHeader() { return header; }
  // Stores the copy panel here and in the paper.
  void SetCopyP(VoPanelX* panel);
  VoPanelX* GetCopyP() { return copyPanel; }

 protected:
  // The header's page edit as a number, 0 for no header.
  int PageEditNumber();
  void SetPageEdit(int page);
  // A spin button's step (id kUp or kDown) within pages 1 to lastPage: the edit and the paper
  // follow and the paper is drawn again; at either end only the header is redrawn. A panel
  // whose page count is not the paper's passes its own.
  void StepPage(int id, int lastPage);
  // The paper drawn again and shown.
  void RedrawPaper();
  void RedrawHeader();
  // After a change of orientation or paper: margins, pages, layout and the edit's page.
  void CommonUpdate();

  VoApliElement* apli;              // not owned
  VoScrollablePanelX* scrollPanel;  // owned
  VoPrintBuck* buck;                // owned
  VoBitMapPrintPaper* paper;        // owned by the background
  VoPrintHeader* header;            // not owned: the print dialog's
  VoPanelX* copyPanel;              // not owned
};
