// The settings window's right side: page, explanation label and save button, and their layout.
#include "base/VoCompat.h"
#include "VoSetteiRightPanel.h"
#include "VoSetteiPanelElement.h"
#include "app/VoApliElement.h"

namespace {
char kEmpty[] = "";
char kSave[] = "保存";
}  // namespace

// The drawing area takes the panel colour as both background and border; the button and label are
// only created here and get their windows in OnCreate.
VoSetteiRightPanel::VoSetteiRightPanel(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoCanpusPanelX(caption, x, y, width, height, apli),
      apliElm(apli),
      setsumeiLb(nullptr),
      jikkouBt(nullptr),
      statusBar(nullptr),
      pageList(nullptr),
      currentPage(nullptr) {
  if (apli) {
    area->GetBackGroundC()->SetDefCr(apli->GetPanelCr());
    area->GetPenC()->SetDefCr(apli->GetPanelCr());
  }
  jikkouBt = CreateVoPanelButtonElement(kSave, 0, 0, 0, 0);
  jikkouBt->GetBackGroundC()->SetDefCr(GetBackGroundC()->GetDefCr());
  setsumeiLb = CreateVoPanelLabelElement(kEmpty, 0, 0, 0, 0);
  if (apli) {
    setsumeiLb->GetBackGroundC()->SetDefCr(apli->GetSetsumeiLbCr());
    setsumeiLb->GetPenC()->SetDefCr(apli->GetSetsumeiLbPenCr());
  }
  setsumeiLb->GetFontable()->SetFontSize(10);
  setsumeiLb->GetFontable()->SetLeftIndent(4);
  // The explanation wraps at words over several lines; DT_EDITCONTROL leaves out a partly visible
  // last line.
  setsumeiLb->GetFontable()->SetFormat(DT_WORDBREAK | DT_EDITCONTROL);
}

VoSetteiRightPanel::~VoSetteiRightPanel() {}

void VoSetteiRightPanel::Show(HWND parent, int id) { ShowAs("vosetteirightpanel", parent, id); }

int VoSetteiRightPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCreate(hwnd, wParam, lParam);
  // Both go into the drawing area's window, so the form's own OnCreate must run first to make it.
  setsumeiLb->Show(area->GetHWND(), 1);
  jikkouBt->Show(area->GetHWND(), kVoSetteiSaveCommand);
  return 1;
}

int VoSetteiRightPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  RECT c = {0, 0, 0, 0};
  GetClientRect(hwnd, &c);
  // With no current page, only the label is placed and the button stays where it was.
  if (currentPage) {
    if (currentPage->IsHozonBl() != 0) {
      // Example: client 600×400 with the save flag gives the page 600×300, the button at (450,310)
      // 150×30 and the label at y 350; without the flag the page is 340 high and the button
      // shrinks to nothing.
      currentPage->Move(c.left, c.top, c.right, c.bottom - 100, 1);
      jikkouBt->Move(c.right - 150, c.bottom - 90, 150, 30, 0);
    } else {
      currentPage->Move(c.left, c.top, c.right, c.bottom - 60, 1);
      jikkouBt->Move(0, 0, 0, 0, 0);
    }
  }
  setsumeiLb->Move(c.left, c.bottom - 50, c.right, 50, 0);
  // Redrawn only once the area has a window, invalidated without erasing.
  if (area->GetHWND()) {
    area->Draw();
    InvalidateRect(area->GetHWND(), nullptr, FALSE);
  }
  return 1;
}

int VoSetteiRightPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The form's own requests (an element to redraw, a bar moved) are served here too.
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  HWND parent = GetParent(hwnd);
  if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  return 1;
}

void VoSetteiRightPanel::SetVoSetteiPanelElement(VoSetteiPanelElement* page) {
  currentPage = page;
  // Before the window exists only the page is recorded; it is placed at the next OnSize.
  if (hWnd == nullptr) return;
  RECT c = {0, 0, 0, 0};
  GetClientRect(hWnd, &c);
  // Runs the layout with the current client size, as a resize would.
  OnSize(hWnd, SIZE_RESTORED, MAKELPARAM(c.right, c.bottom));
}
