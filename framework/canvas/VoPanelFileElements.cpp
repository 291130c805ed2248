// Drop target, file label and conversation label elements.
#include "base/VoCompat.h"
#include "canvas/VoPanelFileElements.h"

#include <shellapi.h>
#include <vector>

#include "base/VoScopeGuard.h"
#include "base/VoShellFiles.h"
#include "canvas/VoPanelElementHit.h"
#include "gdi/VoSharedResources.h"
#include "gdi/VoStateColour.h"
#include "lists/VoStringElement.h"
#include "lists/VoStringList.h"
#include "window/VoControl.h"
#include "window/VoElementDraw.h"
#include "window/VoElementDrawInternal.h"
#include "window/VoPanelElementList.h"

namespace {
// The menus open 10 pixels right of and below the cursor, so the pointer does not rest on the
// first item.
const int kMenuOffset = 10;
const int kSmallIcon = 16;
const int kIconTopGap = 2;
// Passed as the font's height divisor; the captioned divider passes the screen's pixels per inch
// in this place instead.
const int kScreenDivisor = 72;

// Whether a dropped path may become the value: any path with no endings listed, otherwise
// one whose file name ends with a listed text.
bool Accepted(VoStringList* okList, const char* path) {
  if (okList->GetElmCount() == 0) return true;
  // Endings are tried in list order and the first match accepts; with ".csv" then ".txt" listed,
  // "a.txt" fails the first and passes the second.
  for (VoStringElement* e = okList->GetFirstStringElm(); e != nullptr; e = e->GetNextStringElm()) {
    if (VoPathEndsWith(path, e->GetStr())) return true;
  }
  return false;
}
}  // namespace

// Only the low word of menuId names the resource; items whose ids are in greyed are greyed, the
// rest keep their state as loaded, and nGreyed 0 greys nothing.
void VoTrackElementMenu(HWND area, int menuId, const int* greyed, int nGreyed) {
  HMENU menu = LoadMenuA(GetVoFCInstance(), MAKEINTRESOURCEA(LOWORD(menuId)));
  if (!menu) return;
  HMENU popup = GetSubMenu(menu, 0);
  if (popup) {
    for (int i = 0; i < nGreyed; ++i) EnableMenuItem(popup, greyed[i], MF_BYCOMMAND | MF_GRAYED);
    POINT pt;
    GetCursorPos(&pt);
    // Without TPM_RETURNCMD the chosen command is posted to area as WM_COMMAND; the call returns
    // once the menu closes, so the menu is destroyed only after tracking.
    TrackPopupMenu(popup, TPM_LEFTBUTTON, pt.x + kMenuOffset, pt.y + kMenuOffset, 0, area, nullptr);
  }
  // Destroying the menu destroys its pop-up with it.
  DestroyMenu(menu);
}

// ---- drop target ----

VoPanelFileDroperElement::VoPanelFileDroperElement() : okList(new VoStringList()) {}

VoPanelFileDroperElement::~VoPanelFileDroperElement() { delete okList; }

// Paints the frame and fill for the element's state and writes the text colour through textCr,
// which must point somewhere; a disabled box uses the grey pair and the font's enable colour.
// Returns the drawn rectangle for the caller's text.
RECT VoDrawFileBox(VoPanelControlElement* e, HDC dc, COLORREF* textCr) {
  Fontable* font = e->GetFontable();
  COLORREF penCr, backCr;
  if (!e->isEnable()) {
    penCr = GetGray2Cr();
    backCr = GetGray3Cr();
    *textCr = font->GetFontC()->GetEnableCr();
  } else {
    // A file box shows no pressed look.
    VoDrawState state = VoPickDrawState(1, 0, e->isSelection(), e->isFocus(), e->isMouseOver());
    penCr = VoStateColour(e->GetPenC(), state);
    backCr = VoStateColour(e->GetBackGroundC(), state);
    *textCr = font->GetFontC()->GetDefCr();
  }
  RECT r = VoElementDrawnRect(e);
  VoDrawFramedRect(dc, r, penCr, backCr);
  return r;
}

void VoPanelFileDroperElement::Show(HWND area, int id) {
  VoPanelControlElement::Show(area, id);
  SetMyClassName("VoPanelFileDroperElement");
}

void VoPanelFileDroperElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  Fontable* font = GetFontable();
  COLORREF textCr;
  RECT r = VoDrawFileBox(this, dc, &textCr);
  char* path = GetCaption();
  // An empty path leaves only the box, with no icon or text.
  if (path[0] == '\0') return;
  RECT text = {r.left + font->GetLeftIndent(), r.top, r.right - font->GetLeftIndent(), r.bottom};
  SHFILEINFOA info = {};
  // The icon is drawn only when the shell finds one, but the text below is shifted either way, so
  // the gap stays.
  if (SHGetFileInfoA(path, 0, &info, sizeof(info), SHGFI_ICON | SHGFI_SMALLICON) && info.hIcon) {
    DrawIconEx(dc, text.left, text.top + kIconTopGap, info.hIcon, kSmallIcon, kSmallIcon, 0, nullptr, DI_NORMAL);
    // The shell hands out a copy for each question; it is ours to release.
    DestroyIcon(info.hIcon);
  }
  // The text starts after a second indent and the icon; with the box at left 10 and an indent of
  // 4, the icon sits at 14 and the text at 14 + 4 + 16 = 34.
  text.left += font->GetLeftIndent() + kSmallIcon;
  VoGdiObject<HFONT> hfont(VoCreateElementFont(dc, font, font->GetFontSize(), kScreenDivisor));
  VoSelectObject selectFont(dc, hfont);
  SetBkMode(dc, font->GetMojiBKMode());
  SetTextColor(dc, textCr);
  DrawTextA(dc, path, -1, &text, font->GetFormat());
}

int VoPanelFileDroperElement::OnLbuttonDclick(HWND area, WPARAM, LPARAM) {
  char* path = GetCaption();
  // Opening happens only for an enabled element whose path still exists.
  if (isEnable() && VoPathExists(path)) VoShellOpenFile(area, path);
  return 1;
}

int VoPanelFileDroperElement::OnDropFiles(HWND, WPARAM wParam, LPARAM) {
  HDROP drop = (HDROP)wParam;
  // Asked for its real length first: a path that does not fit is refused whole.
  UINT length = DragQueryFileA(drop, 0, nullptr, 0);
  // The queried length excludes the terminator, so the strict test keeps room for it; only the
  // first dropped file (index 0) is ever read.
  if (length > 0 && length < (UINT)kDropPathSize) {
    char path[kDropPathSize] = {0};
    DragQueryFileA(drop, 0, path, sizeof(path));
    if (Accepted(okList, path)) SetCaption(path);
  }
  // The redraw and DragFinish run for refused drops too; DragFinish frees the drop handle, so it
  // must come after the path has been copied out.
  SendToForm(kVoElementRedraw);
  DragFinish(drop);
  return 1;
}

// ---- file label ----

VoPanelFileLabelElement::VoPanelFileLabelElement() : file(0) {}

VoPanelFileLabelElement::~VoPanelFileLabelElement() {}

void VoPanelFileLabelElement::Show(HWND area, int id) {
  VoPanelControlElement::Show(area, id);
  SetMyClassName("VoPanelFileLabelElement");
}

char* VoPanelFileLabelElement::ShownText() {
  VoControl* reference = GetSansyoControl();
  // A referenced control's caption wins over the element's own.
  return reference ? reference->GetCaption() : GetCaption();
}

void VoPanelFileLabelElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = VoElementDrawnRect(this);
  // The hover look is shown only while the file flag is set.
  DrawVoLabelButtonX(dc, &r, GetPenC(), GetBackGroundC(), GetFontable(), ShownText(), file ? isMouseOver() : 0,
                     isEnable(), nullptr);
}

int VoPanelFileLabelElement::OnLButtonDown(HWND, WPARAM, LPARAM) {
  if (isEnable()) isSelect(1);
  return 1;
}

int VoPanelFileLabelElement::OnLButtonUp(HWND area, WPARAM, LPARAM) {
  if (!isEnable()) return 1;
  isSelect(0);
  // Releasing outside the box (edges count as outside) clears the pressed state but sends nothing;
  // inside, the low word of the stored command id goes to the form.
  if (VoCursorStrictlyInside(this, area)) SendToForm(LOWORD((UINT_PTR)GetHMenu()));
  return 1;
}

// ---- conversation label ----

// The download item starts greyed: a conversation offers a download only once its owner
// says there is something to fetch.
VoPanelFileKaiwaLabelElement::VoPanelFileKaiwaLabelElement()
    : right(1), rMenu(kVoKaiwaMenu), rSakujyoBl(1), rCheckBl(1), rDownLoadBl(0) {}

VoPanelFileKaiwaLabelElement::~VoPanelFileKaiwaLabelElement() {}

void VoPanelFileKaiwaLabelElement::Show(HWND area, int id) {
  VoPanelFileLabelElement::Show(area, id);
  SetMyClassName("VoPanelFileKaiwaLabelElement");
}

void VoPanelFileKaiwaLabelElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = VoElementDrawnRect(this);
  DrawVoLabelKaiwaButtonX(dc, &r, GetPenC(), GetBackGroundC(), GetFontable(), ShownText(), file ? isMouseOver() : 0,
                          isEnable(), right, file);
}

int VoPanelFileKaiwaLabelElement::OnRButtonUp(HWND area, WPARAM, LPARAM) {
  // At most three items can be greyed, one per flag; with only rSakujyoBl set, greyed holds the
  // check-box and download ids and n is 2.
  int greyed[3];
  int n = 0;
  if (!rSakujyoBl) greyed[n++] = kVoKaiwaMenuDelete;
  if (!rCheckBl) greyed[n++] = kVoKaiwaMenuCheckBox;
  if (!rDownLoadBl) greyed[n++] = kVoKaiwaMenuDownload;
  VoTrackElementMenu(area, rMenu, greyed, n);
  return 1;
}

VoPanelFileDroperElement* VoPanelElementList::CreateVoPanelFileDroperElement(char* name, int x, int y, int width,
                                                                             int height) {
  return CreateElementOf<VoPanelFileDroperElement>(name, x, y, width, height);
}

VoPanelFileLabelElement* VoPanelElementList::CreateVoPanelFileLabelElement(char* name, int x, int y, int width,
                                                                           int height) {
  return CreateElementOf<VoPanelFileLabelElement>(name, x, y, width, height);
}

VoPanelFileKaiwaLabelElement* VoPanelElementList::CreateVoPanelFileKaiwaLabelElement(char* name, int x, int y,
                                                                                     int width, int height) {
  return CreateElementOf<VoPanelFileKaiwaLabelElement>(name, x, y, width, height);
}
