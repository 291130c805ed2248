// Property pages built of windows.
#include "base/VoCompat.h"
#include "input/VoPropertyPanelBase.h"

#include <commctrl.h>

#include "frame/VoOwnedWindow.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"

namespace {
char kEmpty[] = "";
// COLORREF holds 0x00BBGGRR, so these are white and black.
const COLORREF kWhite = 0xFFFFFF;
const COLORREF kBlack = 0x000000;
// The page buttons are square, 25 pixels on a side, both at construction and in OnSize.
const int kButtonSize = 25;

void StyleLabel(VoLabelX* label, int indent, int points, unsigned format) {
  label->GetFontable()->GetFontC()->SetDefCr(kBlack);
  label->GetFontable()->SetLeftIndent(indent);
  label->GetFontable()->SetFontSize(points);
  label->GetFontable()->SetFormat(format);
}

// One colour for the default, over and select states, so the control does not change colour on
// hover or press.
void AllStates(Colorable* c, COLORREF cr) {
  c->SetDefCr(cr);
  c->SetOverCr(cr);
  c->SetSelectCr(cr);
}
}  // namespace

void VoPropertyPanelBase::StylePageButton(VoIconButtonXStr* button) {
  button->SetDefIconLeft(2);
  button->SetDefIconTop(2);
  button->SetDefIconWidth(24);
  button->SetDefIconHeight(24);
  // SetRect takes left, top, right, bottom, so the text area is 71 by 16, right of the 24-pixel
  // icon at 2,2.
  SetRect(button->GetMojiRect(), 28, 4, 99, 20);
  button->GetFontable()->SetFormat(0x8024);
  button->GetFontable()->SetVIchi(4);
  button->GetFontable()->SetHIchi(0);
  AllStates(button->GetBackGroundC(), kWhite);
  AllStates(button->GetPenC(), kWhite);
}

VoPropertyPanelBase::VoPropertyPanelBase(char* caption, int x, int y, int width, int height)
    : VoPanelX(caption, x, y, width, height),
      icon(new VoIconLabel(kEmpty, 0, 0, 0, 0)),
      daimeiLb(new VoLabelX(kEmpty, 0, 0, 0, 0)),
      setsumeiLb(new VoLabelX(kEmpty, 0, 0, 0, 0)),
      closeButton(new VoIconButtonXStr(kEmpty, 0, 0, kButtonSize, kButtonSize)),
      listener(nullptr) {
  backGroundC->SetDefCr(kWhite);
  penC->SetDefCr(kWhite);
  // The title label is 8 point and the description 9 point, indented 4.
  StyleLabel(daimeiLb, 2, 8, 0x8024);
  daimeiLb->GetFontable()->SetVIchi(4);
  daimeiLb->GetFontable()->SetHIchi(0);
  StyleLabel(setsumeiLb, 4, 9, 0x2010);
  StylePageButton(closeButton);
  // The over and select states share one icon.
  closeButton->SetDefIcon(GetSusumuIcon());
  closeButton->SetOverIcon(GetSusumuOnIcon());
  closeButton->SetSelectIcon(GetSusumuOnIcon());
}

VoPropertyPanelBase::~VoPropertyPanelBase() {
  // The children are destroyed in the reverse order of their creation.
  VoDestroyAndDelete(closeButton);
  VoDestroyAndDelete(setsumeiLb);
  VoDestroyAndDelete(daimeiLb);
  VoDestroyAndDelete(icon);
}

void VoPropertyPanelBase::Show(HWND parent, int id) { ShowAs("VoPropertyPanelBase", parent, id); }

void VoPropertyPanelBase::AddButtonTip(VoControl* button, const char* text) {
  HWND buttonWnd = button->GetHWND();
  // The button must already be shown: before Show there is no window, and no tip is made.
  if (!buttonWnd) return;
  // Owned by the button's window, so it goes with it.
  HWND tip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, buttonWnd, nullptr, VoWindowInstance(hWnd), nullptr);
  if (!tip) return;
  TTTOOLINFOA info = {};
  // The first-version structure size is used, the smallest one the tooltip control accepts.
  info.cbSize = TTTOOLINFOA_V1_SIZE;
  // TTF_SUBCLASS lets the tooltip take the button's mouse messages itself. The tool is the
  // button's whole client area.
  info.uFlags = TTF_SUBCLASS;
  info.hwnd = buttonWnd;
  GetClientRect(buttonWnd, &info.rect);
  info.lpszText = const_cast<char*>(text);
  SendMessageA(tip, TTM_ADDTOOLA, 0, (LPARAM)&info);
}

int VoPropertyPanelBase::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  // hWnd must be set before AddButtonTip below, which takes the instance from it.
  hWnd = hwnd;
  // The icon and both labels all use id 1.
  daimeiLb->Show(hwnd, 1);
  icon->Show(hwnd, 1);
  setsumeiLb->Show(hwnd, 1);
  // The close button's id is the command vo_cmd::kPageBack.
  closeButton->Show(hwnd, vo_cmd::kPageBack);
  AddButtonTip(closeButton, "閉じる");
  return 1;
}

int VoPropertyPanelBase::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  RECT c;
  GetClientRect(hwnd, &c);
  // Example with c.right 400: the icon is at 20,10, 32 square. The title starts at 54 and is 266
  // wide, leaving 82 pixels at the right for the buttons.
  if (icon->GetHWND()) icon->Move(c.left + 20, c.top + 10, 32, 32, TRUE);
  if (daimeiLb->GetHWND())
    daimeiLb->Move(icon->GetLeft() + icon->GetWidth() + 2, icon->GetTop(),
                   c.right - icon->GetLeft() - icon->GetWidth() - 82, icon->GetHeight(), TRUE);
  // This places the close button for a panel without a save button: 35 from the right, at the top.
  if (closeButton->GetHWND()) closeButton->Move(c.right - 35, c.top, closeButton->GetWidth(), kButtonSize, TRUE);
  if (setsumeiLb->GetHWND())
    setsumeiLb->Move(c.left + 10, icon->GetTop() + icon->GetHeight() + 10, c.right - 20, 40, TRUE);
  return 1;
}

void VoPropertyPanelBase::InitPanel() {
  if (listener && listener->GetHWND())
    SendMessageA(listener->GetHWND(), WM_COMMAND, vo_cmd::kPageInitialised, (LPARAM)this);
  EnableControlCheck();
}

// Update and EnableControlCheck do nothing in this class.
void VoPropertyPanelBase::Update() {}

void VoPropertyPanelBase::EnableControlCheck() {}

VoPropertyPanel::VoPropertyPanel(char* caption, int x, int y, int width, int height)
    : VoPropertyPanelBase(caption, x, y, width, height),
      hozonButton(new VoIconButtonXStr(kEmpty, 0, 0, closeButton->GetWidth(), closeButton->GetHeight())) {
  StylePageButton(hozonButton);
  hozonButton->SetDefIcon(GetToolOverWriteIcon());
  hozonButton->SetOverIcon(GetToolOverWriteOnIcon());
  hozonButton->SetSelectIcon(GetToolOverWriteOnIcon());
}

VoPropertyPanel::~VoPropertyPanel() { VoDestroyAndDelete(hozonButton); }

void VoPropertyPanel::Show(HWND parent, int id) { ShowAs("VoPropertyPanel", parent, id); }

int VoPropertyPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base OnCreate runs first: it sets hWnd, which AddButtonTip needs.
  VoPropertyPanelBase::OnCreate(hwnd, wParam, lParam);
  hozonButton->Show(hwnd, vo_cmd::kPageSave);
  AddButtonTip(hozonButton, "保存");
  return 1;
}

int VoPropertyPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base places the close button first, and it is moved again below.
  VoPropertyPanelBase::OnSize(hwnd, wParam, lParam);
  RECT c;
  GetClientRect(hwnd, &c);
  if (hozonButton->GetHWND()) hozonButton->Move(c.right - 70, c.top, hozonButton->GetWidth(), kButtonSize, TRUE);
  if (closeButton->GetHWND())
    closeButton->Move(hozonButton->GetLeft() + hozonButton->GetWidth() + 10, hozonButton->GetTop(),
                      closeButton->GetWidth(), kButtonSize, TRUE);
  return 1;
}
