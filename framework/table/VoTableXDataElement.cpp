// The grid's ten cell kinds: drawing, clicks, change reports and value copies.
#include "base/VoCompat.h"
#include "table/VoTableXDataElement.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "gdi/VoSharedResources.h"
#include "table/VoTableXHeaderLists.h"
#include "window/VoElementDraw.h"

#include <stdio.h>
#include <stdlib.h>

namespace {
// These names are what SetKindName stores in myClassName, and IsTextKind and IsCheckKind compare
// against them with exact string comparison. The base and pointer elements set no name, so both
// tests return 0 for them.
const char kStrKind[] = "VoTableXDataStrElement";
const char kComboKind[] = "VoTableXDataComboElement";
const char kComboEditKind[] = "VoTableXDataComboEditElement";
const char kCarenderKind[] = "VoTableXDataCarenderElement";
const char kIconStrKind[] = "VoTableXDataIconStrElement";
const char kPasswordKind[] = "VoTableXDataPasswordElement";
const char kCheckKind[] = "VoTableXDataCheckElement";
const char kCheckStrKind[] = "VoTableXDataCheckStrElement";
const char kBitmapKind[] = "VoTableXDataBitmapElement";

// Sets all three colours, but DrawDownArrow reads only the default colour, for both the pen and
// the fill.
void InitArrowColours(Colorable* c) {
  c->SetDefCr(GetGray1Cr());
  c->SetOverCr(GetGray6Cr());
  c->SetSelectCr(RGB(111, 111, 111));
}

// Each drop-down cell starts with these six placeholder choices until a program replaces the list.
void FillDefaultChoices(VoStringList* list) {
  static const char* const kChoices[] = {"デフォルト1", "デフォルト2", "デフォルト3",
                                         "デフォルト4", "デフォルト5", "デフォルト6"};
  for (const char* c : kChoices) list->CreateStringElm((char*)c);
}

// The triangle every drop-down and date cell draws at its right edge.
void DrawDownArrow(HDC hdc, RECT* rect, Colorable* pen, Colorable* fill) {
  // For a rect with top 0 and bottom 20, m is 10 and the points are (right-7, 11), (right-10, 8)
  // and (right-4, 8): a downward triangle 6 pixels wide. The selectors are declared after the pen
  // and brush, so C++ destroys them first and the selections end before those objects go.
  int m = rect->top + (rect->bottom - rect->top) / 2;
  POINT pts[3] = {{rect->right - 7, m + 1}, {rect->right - 10, m - 2}, {rect->right - 4, m - 2}};
  VoGdiObject<HPEN> p(CreatePen(PS_SOLID, 1, pen->GetDefCr()));
  VoGdiObject<HBRUSH> b(CreateSolidBrush(fill->GetDefCr()));
  VoSelectObject sp(hdc, p);
  VoSelectObject sb(hdc, b);
  Polygon(hdc, pts, 3);
}
}  // namespace

// ---- VoTableXDataElement ----

VoTableXDataElement::VoTableXDataElement() { VoTableXDataElement::initialize(); }
VoTableXDataElement::~VoTableXDataElement() {}
VoListXElement* VoTableXDataElement::GetNextElement() { return VoListXElement::GetNextElement(); }
void VoTableXDataElement::SetNextElement(VoListXElement* e) { VoListXElement::SetNextElement(e); }
VoListXElement* VoTableXDataElement::GetPrevElement() { return VoListXElement::GetPrevElement(); }
void VoTableXDataElement::SetPrevElement(VoListXElement* e) { VoListXElement::SetPrevElement(e); }

// Each subclass initialize calls its parent's first, so these common defaults are set before the
// kind-specific ones. Kinds that must not open the text editor set editOk back to 0 afterwards.
void VoTableXDataElement::initialize() {
  VoListXElement::initialize();
  myClassName[0] = '\0';
  listener = nullptr;
  editOk = 1;
  locked = 0;
  defFColor = RGB(0, 0, 0);
  strOk = 0;
  bitmapOk = 0;
  select = 0;
  updated = 0;
  listenerControl = nullptr;
}

// The base cell draws nothing, reports a click as not handled with 0, and ignores copies. Kinds
// override only what they need.
void VoTableXDataElement::DrawElm(HDC, RECT*) {}
int VoTableXDataElement::ClickElm(POINT) { return 0; }
void VoTableXDataElement::CopyElm(VoTableXDataElement*) {}

void VoTableXDataElement::SetKindName(const char* name) { VoStrCopyTo(myClassName, name); }

// Returns 1 for the six kinds that keep a string and show it as text. Check, check-with-text and
// bitmap cells give 0.
int VoTableXDataElement::IsTextKind() {
  for (const char* k : {kStrKind, kComboKind, kComboEditKind, kCarenderKind, kIconStrKind, kPasswordKind}) {
    if (lstrcmpA(myClassName, k) == 0) return 1;
  }
  return 0;
}

int VoTableXDataElement::IsCheckKind() {
  return lstrcmpA(myClassName, kCheckKind) == 0 || lstrcmpA(myClassName, kCheckStrKind) == 0;
}

// The element's own address travels in lParam, so the receiving control knows which cell asked.
// Nothing is sent before that control has a window.
void VoTableXDataElement::SendToListenerControl(int id) {
  if (listenerControl == nullptr || listenerControl->GetHWND() == nullptr) return;
  SendMessageA(listenerControl->GetHWND(), WM_COMMAND, id, (LPARAM)this);
}

// Sent to the listener window with the cell's address in lParam. Without a listener the change
// goes unreported.
void VoTableXDataElement::ReportChanged() {
  if (listener) SendMessageA(listener, WM_COMMAND, kVoTableXCellChanged, (LPARAM)this);
}

// ---- VoTableXDataPointerElement ----

VoTableXDataPointerElement::VoTableXDataPointerElement() : pointer(nullptr) {}

void VoTableXDataPointerElement::initialize() {
  VoTableXDataElement::initialize();
  pointer = nullptr;
}

// ---- VoTableXDataStrElement ----

VoTableXDataStrElement::VoTableXDataStrElement() { VoTableXDataStrElement::initialize(); }

void VoTableXDataStrElement::initialize() {
  VoTableXDataElement::initialize();
  SetKindName(kStrKind);
  strOk = 1;
  str[0] = prevStr[0] = initStr[0] = '\0';
  uFormat = 0x8024;
  numberOnly = 0;
  imeOn = 1;
  maxNumber = 9999;
  minNumber = 0;
  maxMojisu = kMaxBytes;
  syukusyo = 0;
}

// Any maxMojisu outside 1 to kMaxBytes-1 falls back to kMaxBytes. For example, 0 or -3 gives
// kMaxBytes, and 10 gives 10.
int VoTableXDataStrElement::StoredLimit() { return (maxMojisu > 0 && maxMojisu < kMaxBytes) ? maxMojisu : kMaxBytes; }

// A cut counts bytes but never ends inside a double-byte character.
void VoTableXDataStrElement::SetStr(char* text) { VoStrCopyN(str, sizeof(str), text, (size_t)StoredLimit()); }
void VoTableXDataStrElement::SetPrevStr(char* text) {
  VoStrCopyN(prevStr, sizeof(prevStr), text, (size_t)StoredLimit());
}

// Sets str as well, so IsUpdate returns 0 until the text is changed again.
void VoTableXDataStrElement::SetInitStr(char* text) {
  VoStrCopyN(initStr, sizeof(initStr), text, (size_t)StoredLimit());
  VoStrCopyTo(str, initStr);
}

// Always reports the click as handled. The editor is requested only when editOk is set.
int VoTableXDataStrElement::ClickElm() {
  if (editOk) SendToListenerControl(kVoTableXOpenEdit);
  return 1;
}

int VoTableXDataStrElement::ClickElm(POINT) { return ClickElm(); }

int VoTableXDataStrElement::IsUpdate() { return lstrcmpA(str, initStr) != 0 ? 1 : 0; }

// When numberOnly is set, the text is parsed with strtol and clamped, while str itself stays
// unchanged. With the default range 0 to 9999, "12345" shows "9999", "-5" shows "0", "abc" parses
// to 0 and shows "0", and an empty string stays empty.
void VoTableXDataStrElement::GetShownText(char* out, int cap) {
  if (!numberOnly) {
    VoStrCopy(out, (size_t)cap, str);
    return;
  }
  if (str[0] == '\0') {
    VoStrCopy(out, (size_t)cap, "");
    return;
  }
  long v = strtol(str, nullptr, 10);
  if (v > maxNumber) v = maxNumber;
  if (v < minNumber) v = minNumber;
  snprintf(out, (size_t)cap, "%ld", v);
}

// Shrinking applies only to plain text and fits the font to str, not to the clamped form.
void VoTableXDataStrElement::DrawCellText(HDC hdc, RECT* rect) {
  COLORREF old = SetTextColor(hdc, defFColor);
  char shown[kStrSize];
  GetShownText(shown, sizeof(shown));
  if (!numberOnly && syukusyo) {
    VoGdiObject<HFONT> font(VoTableXFittedFont(hdc, str, rect->right - rect->left));
    VoSelectObject sel(hdc, font);
    DrawTextA(hdc, shown, -1, rect, uFormat);
  } else {
    DrawTextA(hdc, shown, -1, rect, uFormat);
  }
  SetTextColor(hdc, old);
  // Changes are found at paint time. The first paint after each new value updates prevStr and
  // reports once. Without a listener, prevStr is left as it is.
  if (listener && lstrcmpA(str, prevStr) != 0) {
    VoStrCopyTo(prevStr, str);
    ReportChanged();
  }
}

void VoTableXDataStrElement::DrawElm(HDC hdc, RECT* rect) { DrawCellText(hdc, rect); }

// ---- VoTableXDataComboElement ----

VoTableXDataComboElement::VoTableXDataComboElement()
    : arrowPenC(new Colorable()), arrowFillC(new Colorable()), stringList(new VoStringList()) {
  VoTableXDataComboElement::initialize();
}

VoTableXDataComboElement::~VoTableXDataComboElement() {
  delete stringList;
  delete arrowPenC;
  delete arrowFillC;
}

void VoTableXDataComboElement::initialize() {
  VoTableXDataStrElement::initialize();
  SetKindName(kComboKind);
  editOk = 0;
  // The combo initialize also runs again from the combo-edit initialize. Releasing first keeps the
  // placeholder choices from being appended twice.
  stringList->Release();
  stringList->initialize();
  FillDefaultChoices(stringList);
  InitArrowColours(arrowPenC);
  InitArrowColours(arrowFillC);
  arrowLeft = arrowTop = arrowRight = arrowBottom = 0;
}

void VoTableXDataComboElement::DrawArrow(HDC hdc, RECT* rect) { DrawDownArrow(hdc, rect, arrowPenC, arrowFillC); }

// The arrow's hit box is recorded only when the cell is drawn, so before the first draw it is all
// zeros and no point falls inside. For right 100, top 0 and bottom 20, it is left 86, top -2,
// right 99, bottom 19.
void VoTableXDataComboElement::DrawElm(HDC hdc, RECT* rect) {
  DrawCellText(hdc, rect);
  DrawArrow(hdc, rect);
  int m = rect->top + (rect->bottom - rect->top) / 2;
  arrowLeft = rect->right - 14;
  arrowTop = m - 12;
  arrowRight = rect->right - 1;
  arrowBottom = rect->bottom - 1;
}

RECT VoTableXDataComboElement::GetArrowRect() { return RECT{arrowLeft, arrowTop, arrowRight, arrowBottom}; }

// Opens the list wherever the cell is clicked, whatever editOk holds.
int VoTableXDataComboElement::ClickElm() {
  SendToListenerControl(kVoTableXOpenCombo);
  return 1;
}

// ---- VoTableXDataComboEditElement ----

VoTableXDataComboEditElement::VoTableXDataComboEditElement() { VoTableXDataComboEditElement::initialize(); }

void VoTableXDataComboEditElement::initialize() {
  VoTableXDataComboElement::initialize();
  SetKindName(kComboEditKind);
  editOk = 1;
}

// The inequalities are strict, so a point on the recorded box's edge counts as outside it. Outside
// the arrow, the editor opens only when editOk is set.
int VoTableXDataComboEditElement::ClickElm(POINT pt) {
  if (pt.x > arrowLeft && pt.x < arrowRight && pt.y > arrowTop && pt.y < arrowBottom) {
    SendToListenerControl(kVoTableXOpenCombo);
  } else if (editOk) {
    SendToListenerControl(kVoTableXOpenEdit);
  }
  return 1;
}

// ---- VoTableXDataCarenderElement ----

VoTableXDataCarenderElement::VoTableXDataCarenderElement() : arrowPenC(new Colorable()), arrowFillC(new Colorable()) {
  VoTableXDataCarenderElement::initialize();
}

VoTableXDataCarenderElement::~VoTableXDataCarenderElement() {
  delete arrowPenC;
  delete arrowFillC;
}

void VoTableXDataCarenderElement::initialize() {
  VoTableXDataStrElement::initialize();
  SetKindName(kCarenderKind);
  editOk = 0;
  InitArrowColours(arrowPenC);
  InitArrowColours(arrowFillC);
}

// Unlike the drop-down cell, no arrow box is recorded, so ClickElm opens the calendar for a click
// anywhere in the cell.
void VoTableXDataCarenderElement::DrawElm(HDC hdc, RECT* rect) {
  DrawCellText(hdc, rect);
  DrawDownArrow(hdc, rect, arrowPenC, arrowFillC);
}

int VoTableXDataCarenderElement::ClickElm() {
  SendToListenerControl(kVoTableXOpenCarender);
  return 1;
}

// ---- VoTableXDataIconStrElement ----

VoTableXDataIconStrElement::VoTableXDataIconStrElement() : icon(nullptr) { VoTableXDataIconStrElement::initialize(); }

void VoTableXDataIconStrElement::initialize() {
  VoTableXDataStrElement::initialize();
  SetKindName(kIconStrKind);
  icon = nullptr;
}

// The text moves right by 20 pixels even when no icon is set, so text cells of this kind line up
// with or without one.
void VoTableXDataIconStrElement::DrawElm(HDC hdc, RECT* rect) {
  if (icon) DrawIconEx(hdc, rect->left, rect->top + 6, icon, 16, 16, 0, nullptr, DI_NORMAL);
  RECT text = *rect;
  text.left += 20;
  DrawCellText(hdc, &text);
}

// ---- VoTableXDataPasswordElement ----

VoTableXDataPasswordElement::VoTableXDataPasswordElement() { VoTableXDataPasswordElement::initialize(); }

void VoTableXDataPasswordElement::initialize() {
  VoTableXDataStrElement::initialize();
  SetKindName(kPasswordKind);
}

// The same eight asterisks stand for any non-empty text, so its length is not shown. DrawCellText
// is not used, so this kind sends no change reports.
void VoTableXDataPasswordElement::DrawElm(HDC hdc, RECT* rect) {
  if (str[0] == '\0') return;
  COLORREF old = SetTextColor(hdc, defFColor);
  DrawTextA(hdc, "********", -1, rect, DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_VCENTER);
  SetTextColor(hdc, old);
}

// ---- VoTableXDataCheckElement ----

VoTableXDataCheckElement::VoTableXDataCheckElement() { VoTableXDataCheckElement::initialize(); }

void VoTableXDataCheckElement::initialize() {
  VoTableXDataElement::initialize();
  SetKindName(kCheckKind);
  editOk = 0;
  offIcon = onIcon = onLockedIcon = nullptr;
  checked = 0;
  initChecked = 0;
  checkRect = RECT{0, 0, 0, 0};
}

// Centres a 14-pixel box and keeps it in checkRect. For a rect of 0..40 by 0..20, cx is 20, cy is
// 10 and the box is 13..27 by 3..17.
void VoTableXDataCheckElement::DrawElm(HDC hdc, RECT* rect) {
  int cx = rect->left + (rect->right - rect->left) / 2;
  int cy = rect->top + (rect->bottom - rect->top) / 2;
  RECT box = {cx - 7, cy - 7, cx + 7, cy + 7};
  checkRect = box;
  DrawCheckBox(hdc, &box, GetGray2Cr(), RGB(255, 255, 255), GetGray1Cr(), checked);
}

// Toggles without reporting to any listener. The POINT overload below ignores the point, so a
// click anywhere in the cell toggles it.
int VoTableXDataCheckElement::ClickElm() {
  checked = checked ? 0 : 1;
  return 1;
}

int VoTableXDataCheckElement::ClickElm(POINT) { return ClickElm(); }

int VoTableXDataCheckElement::IsUpdate() { return checked != initChecked ? 1 : 0; }

// The source is accepted if it is a check or check-with-text cell, and any non-zero checked value
// is stored as 1.
void VoTableXDataCheckElement::CopyElm(VoTableXDataElement* other) {
  if (other == nullptr || !other->IsCheckKind()) return;
  checked = ((VoTableXDataCheckElement*)other)->GetChecked() ? 1 : 0;
}

// ---- VoTableXDataCheckStrElement ----

VoTableXDataCheckStrElement::VoTableXDataCheckStrElement() { VoTableXDataCheckStrElement::initialize(); }

void VoTableXDataCheckStrElement::initialize() {
  VoTableXDataCheckElement::initialize();
  SetKindName(kCheckStrKind);
  strOk = 1;
  str[0] = '\0';
}

// Copies the whole text, without the StoredLimit cut that string cells apply.
void VoTableXDataCheckStrElement::SetStr(char* text) { VoStrCopyTo(str, text); }

// A checked locked cell uses onLockedIcon, a checked cell onIcon, and any other cell offIcon. For
// left 0 and right 100, the icon is at x 42, checkRect spans 40..60 and the text starts at 62.
void VoTableXDataCheckStrElement::DrawElm(HDC hdc, RECT* rect) {
  int x = rect->left + (rect->right - rect->left) / 2 - 8;
  int y = rect->top + 6;
  HICON icon = checked ? (locked ? onLockedIcon : onIcon) : offIcon;
  if (icon) DrawIconEx(hdc, x, y, icon, 16, 16, 0, nullptr, DI_NORMAL);
  checkRect = RECT{x - 2, rect->top + 4, x + 18, rect->top + 24};
  RECT text = {checkRect.right + 2, rect->top, rect->right, rect->bottom};
  COLORREF old = SetTextColor(hdc, defFColor);
  DrawTextA(hdc, str, -1, &text, DT_SINGLELINE | DT_END_ELLIPSIS | DT_VCENTER);
  SetTextColor(hdc, old);
}

// ---- VoTableXDataBitmapElement ----

VoTableXDataBitmapElement::VoTableXDataBitmapElement() : bitmap(nullptr), lastReported(nullptr) {
  VoTableXDataBitmapElement::initialize();
}

VoTableXDataBitmapElement::~VoTableXDataBitmapElement() {
  if (bitmap) DeleteObject(bitmap);
}

void VoTableXDataBitmapElement::initialize() {
  VoTableXDataElement::initialize();
  SetKindName(kBitmapKind);
  editOk = 0;
  bitmapOk = 1;
  if (bitmap) DeleteObject(bitmap);
  bitmap = nullptr;
  lastReported = nullptr;
}

// A null handle clears the cell. The new handle is obtained before the old one is deleted.
void VoTableXDataBitmapElement::SetBitMap(HBITMAP b) {
  HBITMAP copy = b ? (HBITMAP)CopyImage(b, IMAGE_BITMAP, 0, 0, LR_COPYRETURNORG) : nullptr;
  if (bitmap) DeleteObject(bitmap);
  bitmap = copy;
}

// The image is stretched into the cell with a 20-pixel margin on every side. A 100 by 80 cell
// shows it as 60 by 40 at (left+20, top+20).
void VoTableXDataBitmapElement::DrawElm(HDC hdc, RECT* rect) {
  if (bitmap) {
    BITMAP bm = {};
    GetObjectA(bitmap, sizeof(bm), &bm);
    VoOwnedDC src(CreateCompatibleDC(hdc));
    VoSelectObject sel(src.Get(), bitmap);
    int old = SetStretchBltMode(hdc, COLORONCOLOR);
    StretchBlt(hdc, rect->left + 20, rect->top + 20, rect->right - rect->left - 40, rect->bottom - rect->top - 40,
               src.Get(), 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
    SetStretchBltMode(hdc, old);
  }
  // Reports once each time the handle differs from the last one reported, at paint time, as the
  // string cells do.
  if (listener && bitmap != lastReported) {
    lastReported = bitmap;
    ReportChanged();
  }
}
