// The drop-target family: accepting or refusing a dropped file, and the box's face.
#include "base/VoCompat.h"
#include "input/VoFileDroper.h"

#include <cstring>

#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "base/VoShellFiles.h"
#include "gdi/VoSharedResources.h"
#include "input/VoIconButtonX.h"

namespace {
// Used three times in Draw: as the inset on both sides of the text box, for the icon's left edge,
// and again as the gap after the icon. With 2 and a 16-pixel icon, the path starts 20 pixels in
// from the box's left edge.
const int kLeftIndent = 2;
const int kFontPoints = 9;
const unsigned kTextFormat = 0x8024;  // left, vertically centred, one line, end ellipsis
const int kVIchi = 4;
// Width and height of the shell icon as drawn. Draw also moves the text past it by this amount.
const int kSmallIcon = 16;
const int kIconTopGap = 2;

// Accept tries the entries in order, and the first ending that matches accepts the file.
const char* const kJpg[] = {".jpg", ".JPG"};
const char* const kJpgPng[] = {".jpg", ".JPG", ".png", ".PNG"};
const char* const kPdf[] = {".pdf"};
const char* const kPdfPng[] = {".pdf", ".png", ".PNG"};
const char* const kCsv[] = {".csv", ".CSV"};

// Counts the array at compile time, so an ending added to a list needs no count changed at the
// call.
template <size_t N>
int CountOf(const char* const (&)[N]) {
  return (int)N;
}
}  // namespace

// The shell-info record starts zeroed. The box has black text, a white fill and a gray border.
VoFileDroper::VoFileDroper(char* caption, int x, int y, int width, int height)
    : VoControl(caption, x, y, width, height), icon(nullptr) {
  memset(&fileInfo, 0, sizeof(fileInfo));
  Fontable* font = GetFontable();
  font->GetFontC()->SetDefCr(0);
  font->SetLeftIndent(kLeftIndent);
  font->SetFontSize(kFontPoints);
  font->SetFormat(kTextFormat);
  font->SetVIchi(kVIchi);
  font->SetHIchi(0);
  GetBackGroundC()->SetDefCr(RGB(255, 255, 255));
  GetPenC()->SetDefCr(GetGray2Cr());
}

VoFileDroper::~VoFileDroper() {
  if (icon) DestroyIcon(icon);
}

// The drop boxes' Show methods differ only in the window class name they pass here.
void VoFileDroper::ShowAs(const char* className, HWND parent, int id) { VoShowChild(this, className, parent, id); }

void VoFileDroper::Show(HWND parent, int id) { ShowAs("vofiledroper", parent, id); }

// Without DragAcceptFiles the window gets no WM_DROPFILES, so OnDropFiles would never run.
int VoFileDroper::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  DragAcceptFiles(hwnd, TRUE);
  return 1;
}

void VoFileDroper::Accept(HWND hwnd, HDROP drop, const char* const* endings, int nEndings, const char* message) {
  char path[kDropPathSize] = {0};
  // Asked for its real length first: a path that does not fit is refused, never cut.
  UINT length = DragQueryFileA(drop, 0, nullptr, 0);
  // The length excludes the terminator, so 255 characters fit and 256 are refused. A length of 0
  // also counts as not fitting.
  bool fits = length > 0 && length < (UINT)kDropPathSize;
  if (fits) DragQueryFileA(drop, 0, path, sizeof(path));
  // The drop is finished on every path, accepted or not, and before any message box opens.
  DragFinish(drop);
  // With no endings, any path that fits is taken.
  bool accepted = fits && nEndings == 0;
  for (int i = 0; fits && i < nEndings && !accepted; ++i) accepted = VoPathEndsWith(path, endings[i]) != 0;
  // A refused drop leaves the caption as it was. With a null message the refusal is silent; a
  // subclass also shows its message for a path that is too long.
  if (accepted) {
    SetCaption(path);
    InvalidateRect(hwnd, nullptr, FALSE);
  } else if (message) {
    MessageBoxA(VoModalOwner(hwnd), message, "", MB_ICONINFORMATION);
  }
}

int VoFileDroper::OnDropFiles(HWND hwnd, WPARAM wParam, LPARAM) {
  Accept(hwnd, (HDROP)wParam, nullptr, 0, nullptr);
  return 1;
}

// The bordered white box is drawn on every paint, even when no path is set.
void VoFileDroper::Draw(HDC hdc, RECT* rect) {
  Fontable* font = GetFontable();
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, GetPenC()->GetDefCr()));
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(GetBackGroundC()->GetDefCr()));
    VoSelectObject selectPen(hdc, pen);
    VoSelectObject selectBrush(hdc, brush);
    Rectangle(hdc, 0, 0, rect->right, rect->bottom);
  }
  VoGdiObject<HFONT> hfont(VoCreateFontFromFontable(hdc, font));
  VoSelectObject selectFont(hdc, hfont);
  SetBkMode(hdc, font->GetMojiBKMode());
  SetTextColor(hdc, font->GetFontC()->GetDefCr());
  RECT text = {rect->left + font->GetLeftIndent(), rect->top, rect->right - font->GetLeftIndent(), rect->bottom};
  char* path = GetCaption();
  // With no path shown, the icon from an earlier paint is kept until the next fetch or the
  // destructor.
  if (path == nullptr || path[0] == '\0') return;
  // The icon of the previous paint is released before the shell is asked again.
  if (icon) DestroyIcon(icon);
  icon = nullptr;
  // Each paint asks the shell afresh. The handle it returns is kept in icon so that the next paint
  // or the destructor can destroy it.
  if (SHGetFileInfoA(path, 0, &fileInfo, sizeof(fileInfo), SHGFI_ICON | SHGFI_SMALLICON)) icon = fileInfo.hIcon;
  if (icon) DrawIconEx(hdc, text.left, text.top + kIconTopGap, icon, kSmallIcon, kSmallIcon, 0, nullptr, DI_NORMAL);
  // The text moves right past the indent and the icon: from left+2 to left+20.
  text.left += font->GetLeftIndent() + kSmallIcon;
  DrawTextA(hdc, path, -1, &text, font->GetFormat());
}

VoJpgFileDroper::VoJpgFileDroper(char* caption, int x, int y, int width, int height)
    : VoFileDroper(caption, x, y, width, height) {}
void VoJpgFileDroper::Show(HWND parent, int id) { ShowAs("vojpgfiledroper", parent, id); }
int VoJpgFileDroper::OnDropFiles(HWND hwnd, WPARAM wParam, LPARAM) {
  Accept(hwnd, (HDROP)wParam, kJpg, CountOf(kJpg), ".jpgファイル以外は受け付けることはできません。");
  return 1;
}

VoJpgPngFileDroper::VoJpgPngFileDroper(char* caption, int x, int y, int width, int height)
    : VoFileDroper(caption, x, y, width, height) {}
void VoJpgPngFileDroper::Show(HWND parent, int id) { ShowAs("vojpgpngfiledroper", parent, id); }
int VoJpgPngFileDroper::OnDropFiles(HWND hwnd, WPARAM wParam, LPARAM) {
  Accept(hwnd, (HDROP)wParam, kJpgPng, CountOf(kJpgPng), ".jpg及び.pngファイル以外は受け付けることはできません。");
  return 1;
}

VoPdfFileDroper::VoPdfFileDroper(char* caption, int x, int y, int width, int height)
    : VoFileDroper(caption, x, y, width, height) {}
void VoPdfFileDroper::Show(HWND parent, int id) { ShowAs("vopdffiledroper", parent, id); }
int VoPdfFileDroper::OnDropFiles(HWND hwnd, WPARAM wParam, LPARAM) {
  Accept(hwnd, (HDROP)wParam, kPdf, CountOf(kPdf), ".pdfファイル以外は受け付けることはできません。");
  return 1;
}

VoPdfPngFileDroper::VoPdfPngFileDroper(char* caption, int x, int y, int width, int height)
    : VoFileDroper(caption, x, y, width, height) {}
void VoPdfPngFileDroper::Show(HWND parent, int id) { ShowAs("vopdfpngfiledroper", parent, id); }
int VoPdfPngFileDroper::OnDropFiles(HWND hwnd, WPARAM wParam, LPARAM) {
  Accept(hwnd, (HDROP)wParam, kPdfPng, CountOf(kPdfPng),
         ".pdfファイル及び.pngファイル以外は受け付けることはできません。");
  return 1;
}

VoCsvFileDroper::VoCsvFileDroper(char* caption, int x, int y, int width, int height)
    : VoFileDroper(caption, x, y, width, height) {}
void VoCsvFileDroper::Show(HWND parent, int id) { ShowAs("VoCsvFileDroper", parent, id); }
int VoCsvFileDroper::OnDropFiles(HWND hwnd, WPARAM wParam, LPARAM) {
  Accept(hwnd, (HDROP)wParam, kCsv, CountOf(kCsv), ".csvファイル以外は受け付けることはできません。");
  return 1;
}
