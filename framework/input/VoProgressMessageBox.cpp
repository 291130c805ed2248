// Progress box: the message box's chrome with a progress bar and a text line instead of a
// wrapped message.
#include "base/VoCompat.h"
#include "input/VoProgressMessageBox.h"

#include "base/VoScopeGuard.h"
#include "frame/VoOwnedWindow.h"

namespace {
char kEmpty[] = "";
const int kSide = 10;
// Bar placement: for a client 300 by 120, the bar top is 120 / 2 - 20 = 40. The bar spans 10 to
// 290 and 40 to 55, and the label 65 to 90.
const int kBarHeight = 15;
const int kBarAboveMiddle = 20;
const int kLabelGap = 10;
const int kLabelHeight = 25;
}  // namespace

VoProgressMessageBox::VoProgressMessageBox(char* caption, int x, int y, int width, int height)
    : VoMessageBox(caption, x, y, width, height),
      label(new VoLabelX(kEmpty, 0, 0, 0, 0)),
      progressBar(new VoProgressBar(kEmpty, 0, 0, 0, 0)) {
  Fontable* font = label->GetFontable();
  font->GetFontC()->SetDefCr(RGB(0, 0, 0));
  font->SetLeftIndent(2);
  font->SetFontSize(9);
  // The label gets black text, a left indent of 2 and size 9 before its window exists.
  font->SetFormat(0x8026);
  font->SetVIchi(4);
  font->SetHIchi(2);
  // The title bar shows nothing, so the label carries all the text.
  titleBar->SetCaption(kEmpty);
}

VoProgressMessageBox::~VoProgressMessageBox() {
  // Each window is destroyed before its object is deleted.
  VoDestroyOwnWindow(label);
  delete label;
  VoDestroyOwnWindow(progressBar);
  delete progressBar;
}

void VoProgressMessageBox::Show(HWND owner, int id) { ShowAs("voprogressmessagebox", owner, id); }

void VoProgressMessageBox::Draw(HDC hdc, RECT* rect) {
  // rect must not be null: unlike the panels' Draw, nothing checks it. Only its right and bottom
  // are used, the fill always starting at 0,0.
  RECT all = {0, 0, rect->right, rect->bottom};
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(backGroundC->GetDefCr()));
  FillRect(hdc, &all, brush);
}

int VoProgressMessageBox::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoMessageBox::OnCreate(hwnd, wParam, lParam);
  // The colours are copied after the base OnCreate has set up the box and before label->Show, so
  // the label matches the box from its first paint.
  label->GetBackGroundC()->SetDefCr(backGroundC->GetDefCr());
  label->GetPenC()->SetDefCr(penC->GetDefCr());
  // The label gets id 0 and the bar id 1.
  label->Show(hwnd, 0);
  progressBar->Show(hwnd, 1);
  return 1;
}

int VoProgressMessageBox::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoMessageBox::OnSize(hwnd, wParam, lParam);
  // The client size comes from lParam. The base handler has already placed the message box's own
  // parts.
  int w = LOWORD(lParam);
  int h = HIWORD(lParam);
  int barTop = h / 2 - kBarAboveMiddle;
  if (progressBar->GetHWND()) progressBar->Move(kSide, barTop, w - 2 * kSide, kBarHeight, TRUE);
  if (label->GetHWND()) label->Move(kSide, barTop + kBarHeight + kLabelGap, w - 2 * kSide, kLabelHeight, TRUE);
  return 1;
}
