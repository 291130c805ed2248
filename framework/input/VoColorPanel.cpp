// The palette's swatches are elements of one bitmap area, hit-tested through a row of the
// area; the area reads the next mouse message itself so that a move over the swatches never
// holds the mouse.
// A move lights the swatch it is on before the message read after it is acted on: a click
// that comes with a single move (the pointer put straight onto a swatch, or moves the
// queue merged) otherwise chose nothing, or a swatch lit before. The pop-up keeps the focus
// until the release on a swatch: its opener closes it when it loses the focus, and closed at
// the press it took the capture with it, so that the release which chooses never came.
#include "base/VoCompat.h"
#include "input/VoColorPanel.h"

#include "base/VoCounters.h"
#include "base/VoScopeGuard.h"
#include "gdi/VoSharedResources.h"
#include "input/VoIconButtonX.h"
#include "window/VoWindowInstance.h"
#include "window/VoStandbyPopup.h"

namespace {
const COLORREF kPreset[VoColorPanel::kRows][VoColorPanel::kColumns] = {
    {RGB(255, 255, 255), RGB(0, 0, 0), RGB(238, 236, 255), RGB(31, 73, 125), RGB(79, 129, 189), RGB(192, 80, 77),
     RGB(155, 187, 89), RGB(128, 100, 162), RGB(75, 172, 198), RGB(247, 150, 70)},
    {RGB(242, 242, 242), RGB(127, 127, 127), RGB(221, 217, 195), RGB(198, 217, 240), RGB(219, 229, 241),
     RGB(242, 220, 219), RGB(235, 241, 221), RGB(229, 224, 236), RGB(219, 238, 243), RGB(253, 234, 218)},
    {RGB(216, 216, 216), RGB(89, 89, 89), RGB(196, 189, 151), RGB(141, 179, 226), RGB(184, 204, 228),
     RGB(229, 185, 183), RGB(215, 227, 188), RGB(204, 193, 217), RGB(183, 221, 232), RGB(251, 213, 181)},
    {RGB(191, 191, 191), RGB(63, 63, 63), RGB(147, 137, 83), RGB(84, 141, 212), RGB(149, 179, 215), RGB(217, 150, 148),
     RGB(195, 214, 155), RGB(178, 162, 199), RGB(146, 205, 220), RGB(250, 192, 143)},
    {RGB(165, 165, 165), RGB(38, 38, 38), RGB(73, 68, 41), RGB(23, 54, 93), RGB(54, 96, 146), RGB(149, 55, 52),
     RGB(118, 146, 60), RGB(95, 73, 122), RGB(49, 133, 155), RGB(227, 108, 9)},
    {RGB(127, 127, 127), RGB(12, 12, 12), RGB(29, 27, 16), RGB(15, 36, 62), RGB(36, 64, 97), RGB(99, 36, 35),
     RGB(79, 97, 40), RGB(63, 49, 81), RGB(32, 88, 103), RGB(151, 72, 6)},
    {RGB(151, 72, 6), RGB(255, 0, 0), RGB(255, 192, 0), RGB(255, 255, 0), RGB(146, 208, 80), RGB(0, 176, 80),
     RGB(0, 176, 240), RGB(0, 112, 192), RGB(0, 32, 96), RGB(112, 48, 160)},
};
}  // namespace

// ---- VoColorPanelArea ----

VoColorPanelArea::VoColorPanelArea(char* caption, int x, int y, int width, int height, VoPanelElementList* list)
    : VoBitMapControl(caption, x, y, width, height),
      hitList(new VoPanelControlWrapList()),
      mouseOnElement(nullptr),
      elementList(list),
      drawLeft(nullptr),
      drawTop(nullptr) {}

VoColorPanelArea::~VoColorPanelArea() { delete hitList; }

void VoColorPanelArea::Show(HWND parent, int id) { VoShowChild(this, "VoColorPanelArea", parent, id); }

int VoColorPanelArea::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  ReSizeBitMap(hwnd);
  Draw();
  return 1;
}

int VoColorPanelArea::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
  return 1;
}

void VoColorPanelArea::Draw() {
  if (!memHDC || !hWnd) return;
  RECT r;
  GetClientRect(hWnd, &r);
  {
    VoGdiObject<HBRUSH> face(CreateSolidBrush(backGroundC->GetDefCr()));
    VoSelectObject selectBrush(memHDC, face);
    PatBlt(memHDC, 0, 0, r.right, r.bottom, PATCOPY);
  }
  if (!elementList) return;
  int offset = drawTop ? *drawTop : 0;
  for (VoListXElement* e = elementList->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    VoPanelControlElement* element = static_cast<VoPanelControlElement*>(e);
    if (offset < element->GetTop() + element->GetHeight() && element->GetTop() < offset + r.bottom) {
      element->Draw(memHDC);
    }
  }
}

void VoColorPanelArea::TrackPoint(POINT pt) {
  VoPanelControlElement* found = hitList->GetPointElement(pt);
  if (found != nullptr) {
    found->isMouseOver(1);
    if (found == mouseOnElement) return;
    if (mouseOnElement) {
      mouseOnElement->isMouseOver(0);
      mouseOnElement->Draw(memHDC);
    }
    found->Draw(memHDC);
    InvalidateRect(hWnd, nullptr, FALSE);
    mouseOnElement = found;
    return;
  }
  if (mouseOnElement) {
    mouseOnElement->isMouseOver(0);
    mouseOnElement->Draw(memHDC);
    InvalidateRect(hWnd, nullptr, FALSE);
    mouseOnElement = nullptr;
  }
}

int VoColorPanelArea::OnMouseMove(HWND hwnd, WPARAM, LPARAM lParam) {
  MSG msg;
  BOOL got = GetMessageA(&msg, nullptr, 0, 0);
  if (got <= 0) {
    // The program's own loop must still see the quit request.
    if (got == 0) PostQuitMessage((int)msg.wParam);
    return 1;
  }
  // Whatever comes next finds the swatch this move is on lit, unless the next move takes over.
  if (msg.message != WM_MOUSEMOVE) TrackPoint(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
  switch (msg.message) {
    case WM_MOUSEMOVE: {
      POINT pt;
      GetCursorPos(&pt);
      ScreenToClient(hwnd, &pt);
      TrackPoint(pt);
      return 1;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK: {
      // Another window's press is that window's.
      if (msg.hwnd != hwnd) break;
      ReleaseCapture();
      // At the press's own point, where the press chooses.
      PostMessageA(hwnd, msg.message, msg.wParam, msg.lParam);
      return 1;
    }
    default: {
      break;
    }
  }
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
  return 1;
}

// The swatch under the press, as a move there would have lit it: the move that brought the
// pointer may never have reached the palette (a quick hand's one move from "その他の色", whose
// hover still held the mouse, went there), and the press would then choose the swatch lit
// before, or none.
int VoColorPanelArea::OnLButtonDown(HWND hwnd, WPARAM, LPARAM lParam) {
  TrackPoint(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
  SetCapture(hwnd);
  if (mouseOnElement) {
    mouseOnElement->OnLButtonDown(hwnd, 0, 0);
    mouseOnElement->Draw(memHDC);
    InvalidateRect(hwnd, nullptr, FALSE);
  }
  return 1;
}

int VoColorPanelArea::OnLButtonUp(HWND hwnd, WPARAM, LPARAM) {
  ReleaseCapture();
  // A release on a swatch closes the pop-up, then chooses: the drawing takes the focus from the
  // pop-up, whose opener closes it as after a press elsewhere (folded to no size, so that it
  // opens next time from there and not over the place it stood).
  if (mouseOnElement && IsWindowVisible(hwnd)) SetFocus(hwnd);
  if (mouseOnElement) mouseOnElement->OnLButtonUp(hwnd, 0, 0);
  if (!IsWindow(hwnd)) return 1;
  Draw();
  InvalidateRect(hwnd, nullptr, FALSE);
  return 1;
}

// ---- VoColorPanel ----

VoColorPanel::VoColorPanel(char* caption, int x, int y, int width, int height)
    : VoPanelX(caption, x, y, width, height),
      elementList(new VoPanelElementList()),
      area(nullptr),
      drawLeft(1),
      drawTop(1),
      colorCho(),
      sonotaLabel(nullptr),
      sonotaCho(nullptr) {
  area = new VoColorPanelArea((char*)"", 0, 0, 0, 0, elementList);
  area->SetDrawOffsets(&drawLeft, &drawTop);
  backGroundC->SetDefCr(RGB(255, 255, 255));
  area->GetBackGroundC()->SetDefCr(RGB(255, 255, 255));
  area->GetPenC()->SetDefCr(RGB(200, 200, 200));
  for (int i = 0; i < kRows * kColumns; ++i) {
    VoPanelColorChoseElement* swatch = elementList->CreateVoPanelColorChoseElement((char*)"", 0, 0, 0, 0);
    area->GetHitList()->AddVoPanelControlWrapElement(swatch);
    swatch->SetDrawLeft(&drawLeft);
    swatch->SetDrawTop(&drawTop);
    colorCho[i] = swatch;
  }
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) colorCho[r * kColumns + c]->SetMyCR(kPreset[r][c]);
  }
  sonotaLabel = new VoLabelX((char*)"その他の色", 0, 0, 0, 0);
  Fontable* font = sonotaLabel->GetFontable();
  font->GetFontC()->SetDefCr(RGB(0, 0, 0));
  font->SetLeftIndent(2);
  font->SetFontSize(9);
  font->SetFormat(0x8024);
  font->SetVIchi(4);
  font->SetHIchi(0);
  sonotaLabel->GetBackGroundC()->SetDefCr(backGroundC->GetDefCr());
  sonotaCho = new VoColorItemChooser((char*)"", 0, 0, 0, 0);
  COLORREF face = backGroundC->GetDefCr();
  for (Colorable* c : {sonotaCho->GetBackGroundC(), sonotaCho->GetPenC()}) {
    c->SetDefCr(face);
    c->SetSelectCr(face);
    c->SetOverCr(GetGray3Cr());
  }
}

VoColorPanel::~VoColorPanel() {
  delete sonotaCho;
  delete sonotaLabel;
  delete area;
  delete elementList;
}

void VoColorPanel::Show(HWND parent, int id) { ShowAs("VoColorPanel", parent, id); }

int VoColorPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  VoIncrementBitMapCount();
  area->Show(hwnd, 1);
  for (VoPanelColorChoseElement* swatch : colorCho) swatch->Show(area->GetHWND(), kSwatchCommand);
  sonotaLabel->Show(hwnd, 1);
  sonotaCho->Show(hwnd, kChooserCommand);
  return 1;
}

int VoColorPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  RECT r;
  GetClientRect(hwnd, &r);
  for (int row = 0; row < kRows; ++row) {
    for (int c = 0; c < kColumns; ++c) {
      VoPanelColorChoseElement* swatch = colorCho[row * kColumns + c];
      swatch->SetLeft(5 + 16 * c);
      swatch->SetTop(5 + 16 * row);
      swatch->SetWidth(15);
      swatch->SetHeight(15);
    }
  }
  if (area->GetHWND()) area->Move(1, 1, r.right - 2, r.bottom - 25, TRUE);
  if (sonotaCho->GetHWND()) sonotaCho->Move(2, r.bottom - 23, 20, 20, TRUE);
  if (sonotaLabel->GetHWND()) sonotaLabel->Move(22, r.bottom - 25, r.right - 23, 24, TRUE);
  return 1;
}

void VoColorPanel::SetColorChoListener(VoControl* listener) {
  for (VoPanelColorChoseElement* swatch : colorCho) swatch->SetListener(listener);
}

VoPanelColorChoseElement* VoColorPanel::GetColorCho(VoPanelControlElement* element) {
  for (VoPanelColorChoseElement* swatch : colorCho) {
    if (swatch == element) return swatch;
  }
  return nullptr;
}

VoPanelColorChoseElement* VoColorPanel::CreateVoPanelColorChoseElement(char* name, int x, int y, int width,
                                                                       int height) {
  VoPanelColorChoseElement* swatch = elementList->CreateVoPanelColorChoseElement(name, x, y, width, height);
  area->GetHitList()->AddVoPanelControlWrapElement(swatch);
  swatch->SetDrawLeft(&drawLeft);
  swatch->SetDrawTop(&drawTop);
  return swatch;
}

// ---- VoColorPopup ----

VoColorPopup::VoColorPopup(char* caption, int x, int y, int width, int height)
    : VoPopupControl(caption, x, y, width, height), colorPanel(new VoColorPanel((char*)"", 0, 0, 0, 0)) {}

VoColorPopup::~VoColorPopup() {
  if (colorPanel->GetHWND() && IsWindow(colorPanel->GetHWND())) DestroyWindow(colorPanel->GetHWND());
  delete colorPanel;
  InitElm();
}

void VoColorPopup::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("VoColorPopup", caption, WS_POPUP, left, top, width, height, parent, nullptr,
                               VoWindowInstance(parent), nullptr);
  VoKeepStandbyPopup(hWnd);
}

int VoColorPopup::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  VoIncrementBitMapCount();
  CreateControlBitMap(hwnd);
  colorPanel->Show(hwnd, 1);
  return 1;
}

int VoColorPopup::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  ReSizeBitMap(hwnd);
  Draw();
  RECT r;
  GetClientRect(hwnd, &r);
  if (colorPanel->GetHWND()) colorPanel->Move(0, 0, r.right, r.bottom, TRUE);
  return 1;
}
