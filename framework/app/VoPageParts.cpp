// The pages' shared pieces.
#include "base/VoCompat.h"
#include "app/VoPageParts.h"

#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "base/VoTextArg.h"
#include "gdi/VoSharedResources.h"
#include "window/VoCommands.h"

namespace {
// The left style is one vertically centred line, cut with an ellipsis when too long. The right
// style aligns right and has no ellipsis.
const unsigned kPageLeftLine = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
const unsigned kPageRightLine = DT_SINGLELINE | DT_VCENTER | DT_RIGHT;

// Sets the element's default background colour and frame pen colour.
void SetPageColours(VoPanelControlElement* e, COLORREF back, COLORREF frame) {
  e->GetBackGroundC()->SetDefCr(back);
  e->GetPenC()->SetDefCr(frame);
}
}  // namespace

VoPanelLabelElement* CreateBandLabel(VoCanpusPanelX* page, VoApliElement* apli, const char* text) {
  VoPanelLabelElement* label = page->CreateVoPanelLabelElement(VoTextArg(text), 0, 0, 0, 0);
  // The frame pen takes the band colour too, so the band shows no separate border.
  const COLORREF band = apli ? apli->GetGray2Cr() : GetGray2Cr();
  SetPageColours(label, band, band);
  label->GetFontable()->SetFontWeight(600);
  label->GetFontable()->SetLeftIndent(6);
  label->GetFontable()->SetFormat(kPageLeftLine);
  return label;
}

VoPanelLabelElement* CreatePageLabel(VoCanpusPanelX* page, const char* text, bool right) {
  VoPanelLabelElement* label = page->CreateVoPanelLabelElement(VoTextArg(text), 0, 0, 0, 0);
  // The page area's background is read once at creation; a later change of the page colour does
  // not reach the label.
  const COLORREF back = page->GetCanpusPanelArea()->GetBackGroundC()->GetDefCr();
  SetPageColours(label, back, back);
  label->GetFontable()->SetFormat(right ? kPageRightLine : kPageLeftLine);
  return label;
}

VoPanelButtonElement* CreatePageButton(VoCanpusPanelX* page, VoApliElement* apli, const char* caption, int command) {
  VoPanelButtonElement* button = page->CreateVoPanelButtonElement(VoTextArg(caption), 0, 0, 0, 0);
  InitButtonElmPanel(apli, button);
  // The command travels in the element's menu-handle slot, as a Win32 control id does.
  button->SetHMenu((HMENU)(INT_PTR)command);
  return button;
}

void SetPageText(VoCanpusPanelX* page, VoPanelControlElement* element, const char* text) {
  element->SetCaption(VoTextArg(text));
  // Before the page has its window, only the caption is stored.
  if (page->GetCanpusPanelArea()->GetHWND()) page->GetCanpusPanelArea()->RedrawElm(element);
}

void EnablePageElement(VoCanpusPanelX* page, VoPanelControlElement* element, bool enable) {
  element->isEnable(enable ? 1 : 0);
  if (page->GetCanpusPanelArea()->GetHWND()) page->GetCanpusPanelArea()->RedrawElm(element);
}

int PassPageCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // A null hwnd, or a window without a parent, sends nothing but still returns 1.
  HWND parent = hwnd ? GetParent(hwnd) : nullptr;
  if (parent) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  return 1;
}

bool IsFormCommand(int command) {
  return command == vo_cmd::kVerticalBar || command == vo_cmd::kHorizontalBar || command == kVoElementRedraw;
}

int ServePageCommand(VoCanpusPanelX* page, HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Calls the canvas form's handler by its qualified name, which skips a page's own override and
  // so cannot call back into that override.
  if (IsFormCommand(LOWORD(wParam))) return page->VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  return PassPageCommand(hwnd, wParam, lParam);
}
