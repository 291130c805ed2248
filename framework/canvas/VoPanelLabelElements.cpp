// Label, label-button and header elements, with their element-list factories: those belong
// with the kinds they make, so the list (a lower area) only names the classes. A label shows a
// text bounded to its buffer, cut at a character boundary.
#include "base/VoCompat.h"
#include "canvas/VoPanelLabelElements.h"

#include <string.h>

#include "base/VoSjis.h"
#include "text/VoCellText.h"
#include "window/VoControl.h"
#include "window/VoElementDraw.h"
#include "window/VoPanelElementList.h"
#include "window/VoHitTest.h"

namespace {
// Passed by DrawLabelText as the divisor argument of the label drawing call, and used nowhere
// else.
const int kScreenDivisor = 72;
// A writable empty string, so that it can go to SetSecondName, which takes a non-const char*.
char kEmptyText[] = "";

// Used by the header initialize methods: Release lets go of the list's entries, then initialize
// resets the list so a reused header starts with an empty row.
void EmptyRow(VoPanelControlWrapList* row) {
  row->Release();
  row->initialize();
}

// Returns a new[] copy, terminator included, that the caller frees with delete[]. A null text is
// copied as "", so the result is never null.
char* HeapCopy(const char* text) {
  if (text == nullptr) text = "";
  size_t n = strlen(text) + 1;
  char* copy = new char[n];
  memcpy(copy, text, n);
  return copy;
}
}  // namespace

// ---- label ----

VoPanelLabelElement::VoPanelLabelElement() {}
VoPanelLabelElement::~VoPanelLabelElement() {}

void VoPanelLabelElement::Show(HWND area, int id) {
  VoPanelControlElement::Show(area, id);
  SetMyClassName("VoPanelLabelElement");
}

void VoPanelLabelElement::SelectedClear() {}

// Example: left 100, draw left 30 and width 50 give left 70 and right 120. The rectangle moves
// with the scroll offsets.
RECT VoPanelLabelElement::DrawnRect() {
  RECT r = {GetLeft() - GetDrawLeft(), GetTop() - GetDrawTop(), 0, 0};
  r.right = r.left + GetWidth();
  r.bottom = r.top + GetHeight();
  return r;
}

// The bounds come from DrawnRect, so the text scrolls with the area. The caption fit size goes in
// for both fit arguments.
void VoPanelLabelElement::DrawLabelText(HDC dc, char* text) {
  RECT r = DrawnRect();
  int fit = GetCaptionSizeFitBl();
  DrawVoLabelX2(dc, &r, GetPenC(), GetBackGroundC(), GetFontable(), text, isSelection(), isMouseOver(), isEnable(), fit,
                fit, kScreenDivisor, GetLeftBrushPen(), GetTopBrushPen(), GetRightBrushPen(), GetBottomBrushPen());
}

void VoPanelLabelElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  // The base drawing runs even for a hidden label; only the text is skipped.
  if (isHidden()) return;
  // A reference control's caption wins over the element's own value.
  if (GetSansyoControl() != nullptr) {
    DrawLabelText(dc, GetSansyoControl()->GetCaption());
    return;
  }
  char shown[kShownTextMax + 1];
  // A bounded copy into a buffer of 512 bytes; a longer value is cut there.
  VoStrCopy(shown, sizeof shown, GetElementStrValue());
  // Only the exact value "0" is blanked; "00" or " 0" are shown as they are.
  if (strcmp(shown, "0") == 0) shown[0] = '\0';
  DrawLabelText(dc, shown);
}

// ---- mouse-move label ----

VoPanelMouseMoveLabelElement::VoPanelMouseMoveLabelElement() {}

void VoPanelMouseMoveLabelElement::Show(HWND area, int id) {
  VoPanelLabelElement::Show(area, id);
  SetMyClassName("VoPanelMouseMoveLabelElement");
}

// The same drawing as the label. The hover look comes from the mouse-over flag that DrawLabelText
// already passes on.
void VoPanelMouseMoveLabelElement::Draw(HDC dc) { VoPanelLabelElement::Draw(dc); }

// ---- label button ----

VoPanelLabelButtonElement::VoPanelLabelButtonElement() {}
VoPanelLabelButtonElement::~VoPanelLabelButtonElement() {}

void VoPanelLabelButtonElement::Show(HWND area, int id) {
  VoPanelControlElement::Show(area, id);
  SetMyClassName("VoPanelLabelButtonElement");
}

void VoPanelLabelButtonElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  RECT r = {GetLeft() - GetDrawLeft(), GetTop() - GetDrawTop(), 0, 0};
  r.right = r.left + GetWidth();
  r.bottom = r.top + GetHeight();
  // The reference control's caption comes first, else the own caption. Unlike the label, there is
  // no fall-back to the value.
  char* text = GetSansyoControl() != nullptr ? GetSansyoControl()->GetCaption() : GetCaption();
  // A local copy of the select flag goes by address to the drawing call; the element's own flag is
  // not changed here.
  int held = isSelect();
  DrawVoLabelButtonX(dc, &r, GetPenC(), GetBackGroundC(), GetFontable(), text, isMouseOver(), isEnable(), &held);
}

int VoPanelLabelButtonElement::OnLButtonDown(HWND, WPARAM, LPARAM) {
  // A press on a disabled button still returns 1 but leaves it unselected.
  if (isEnable()) isSelect(1);
  return 1;
}

int VoPanelLabelButtonElement::OnLButtonUp(HWND area, WPARAM, LPARAM) {
  if (!isEnable()) return 1;
  // The flag is cleared before the hit test, so the button lets go even when the release is
  // outside it.
  isSelect(0);
  RECT r = {GetLeft() - GetDrawLeft(), GetTop() - GetDrawTop(), 0, 0};
  r.right = r.left + GetWidth();
  r.bottom = r.top + GetHeight();
  // The command id is the low word of the element's menu handle. The cursor must be strictly
  // inside, so a release on the border sends nothing.
  if (VoStrictlyInside(r, VoCursorIn(area))) SendToForm(LOWORD((UINT_PTR)GetHMenu()));
  return 1;
}

// ---- header label ----

VoPanelHeaderLabelElement::VoPanelHeaderLabelElement()
    : linkedElm(nullptr), indexId(0), linkedList(new VoPanelControlWrapList()), rMenu(0) {}

// linkedList is made in the constructor, so it is non-null for the element's whole life.
VoPanelHeaderLabelElement::~VoPanelHeaderLabelElement() { delete linkedList; }

void VoPanelHeaderLabelElement::initialize() {
  // The base reset runs first, then the header's own fields are reset; rMenu goes back to 0.
  VoPanelLabelElement::initialize();
  linkedElm = nullptr;
  indexId = 0;
  EmptyRow(linkedList);
  rMenu = 0;
}

void VoPanelHeaderLabelElement::Show(HWND area, int id) {
  VoPanelLabelElement::Show(area, id);
  SetMyClassName("VoPanelHeaderLabelElement");
}

void VoPanelHeaderLabelElement::SetLinkedElm(VoPanelControlElement* element) { linkedElm = element; }
void VoPanelHeaderLabelElement::SetRMenu(int menu) { rMenu = menu; }

// ---- column header ----

VoPanelColumnHeaderLabelElement::VoPanelColumnHeaderLabelElement() {}

void VoPanelColumnHeaderLabelElement::Show(HWND area, int id) {
  VoPanelHeaderLabelElement::Show(area, id);
  SetMyClassName("VoPanelColumnHeaderLabelElement");
}

int VoPanelColumnHeaderLabelElement::OnLButtonUp(HWND area, WPARAM, LPARAM) {
  if (!isEnable()) return 1;
  // Unlike the label button, the select flag is not touched, and the report goes to the listener
  // rather than the form.
  if (VoStrictlyInside(DrawnRect(), VoCursorIn(area))) SendToListener(kVoElementActivated);
  return 1;
}

int VoPanelColumnHeaderLabelElement::OnRButtonUp(HWND, WPARAM, LPARAM) {
  // There is no enable check, so a disabled header reports the right click too.
  SendToForm(kVoHeaderRightClick);
  return 1;
}

// ---- row header ----

VoPanelRowHeaderLabelElement::VoPanelRowHeaderLabelElement() : headNum(0), topBaseList(new VoPanelControlWrapList()) {}

VoPanelRowHeaderLabelElement::~VoPanelRowHeaderLabelElement() { delete topBaseList; }

void VoPanelRowHeaderLabelElement::initialize() {
  // The header reset has already emptied linkedList; this adds topBaseList and headNum.
  VoPanelHeaderLabelElement::initialize();
  EmptyRow(topBaseList);
  headNum = 0;
}

void VoPanelRowHeaderLabelElement::Show(HWND area, int id) {
  VoPanelHeaderLabelElement::Show(area, id);
  SetMyClassName("VoPanelRowHeaderLabelElement");
}

void VoPanelRowHeaderLabelElement::SetCaption(char* text) {
  VoPanelHeaderLabelElement::SetCaption(text);
  // headNum is recomputed on every caption change, so it keeps in step with the current caption.
  headNum = GetCountToColumnAlphabet(text);
}

void VoPanelRowHeaderLabelElement::SetInitCaption(char* text) {
  VoPanelHeaderLabelElement::SetInitCaption(text);
  // The initial caption sets headNum the same way.
  headNum = GetCountToColumnAlphabet(text);
}

int VoPanelRowHeaderLabelElement::OnRButtonUp(HWND, WPARAM, LPARAM) {
  SendToForm(kVoHeaderRightClick);
  return 1;
}

int VoPanelRowHeaderLabelElement::GetHeadNum() { return headNum; }

// ---- row header with a second name ----

VoPanelRowHeaderSecondNameLabelElement::VoPanelRowHeaderSecondNameLabelElement()
    : secondName(nullptr), secondNameCopy(nullptr) {}

VoPanelRowHeaderSecondNameLabelElement::~VoPanelRowHeaderSecondNameLabelElement() {
  // Both buffers come from HeapCopy as new[], and delete[] on null does nothing.
  delete[] secondName;
  delete[] secondNameCopy;
}

void VoPanelRowHeaderSecondNameLabelElement::initialize() {
  VoPanelRowHeaderLabelElement::initialize();
  // After the reset secondName is null, so Draw shows the caption alone and GetSecondName hands
  // out a fresh "".
  delete[] secondName;
  secondName = nullptr;
  delete[] secondNameCopy;
  secondNameCopy = nullptr;
}

void VoPanelRowHeaderSecondNameLabelElement::Show(HWND area, int id) {
  VoPanelRowHeaderLabelElement::Show(area, id);
  SetMyClassName("VoPanelRowHeaderSecondNameLabelElement");
}

void VoPanelRowHeaderSecondNameLabelElement::SetCaption(char* text) {
  VoPanelRowHeaderLabelElement::SetCaption(text);
  // The name becomes "" rather than null; Draw treats the two the same.
  SetSecondName(kEmptyText);
}

char* VoPanelRowHeaderSecondNameLabelElement::GetSecondName() {
  // The previous copy is freed here, so a pointer from an earlier call must not be used past this
  // one.
  delete[] secondNameCopy;
  secondNameCopy = HeapCopy(secondName);
  return secondNameCopy;
}

void VoPanelRowHeaderSecondNameLabelElement::SetSecondName(char* text) {
  // The copy is made first and the old buffer freed after. Passing the current secondName, or a
  // pointer from GetSecondName, therefore still reads valid memory.
  char* copy = HeapCopy(text);
  delete[] secondName;
  secondName = copy;
}

void VoPanelRowHeaderSecondNameLabelElement::Draw(HDC dc) {
  VoPanelControlElement::Draw(dc);
  if (isHidden()) return;
  // kShownTextMax here is this class's 255, so the buffer is 256 bytes and the composed text is
  // cut there.
  char shown[kShownTextMax + 1];
  char* caption = GetCaption();
  // Example: the second name "Sales" with the caption "C" gives "Sales (C)". Each append is
  // bounded by the buffer.
  if (secondName != nullptr && secondName[0] != '\0') {
    VoStrCopy(shown, sizeof shown, secondName);
    VoStrAppend(shown, sizeof shown, " (");
    VoStrAppend(shown, sizeof shown, caption);
    VoStrAppend(shown, sizeof shown, ")");
  } else {
    VoStrCopy(shown, sizeof shown, caption);
  }
  DrawLabelText(dc, shown);
}

// ---- the element list's factories ----

VoPanelLabelElement* VoPanelElementList::CreateVoPanelLabelElement(char* name, int x, int y, int width, int height) {
  // Each factory only names the concrete type; CreateElementOf does the making.
  return CreateElementOf<VoPanelLabelElement>(name, x, y, width, height);
}

VoPanelHeaderLabelElement* VoPanelElementList::CreateVoPanelHeaderLabelElement(char* name, int x, int y, int width,
                                                                               int height) {
  return CreateElementOf<VoPanelHeaderLabelElement>(name, x, y, width, height);
}

VoPanelColumnHeaderLabelElement* VoPanelElementList::CreateVoPanelColumnHeaderLabelElement(char* name, int x, int y,
                                                                                           int width, int height) {
  return CreateElementOf<VoPanelColumnHeaderLabelElement>(name, x, y, width, height);
}

VoPanelRowHeaderLabelElement* VoPanelElementList::CreateVoPanelRowHeaderLabelElement(char* name, int x, int y,
                                                                                     int width, int height) {
  return CreateElementOf<VoPanelRowHeaderLabelElement>(name, x, y, width, height);
}

VoPanelRowHeaderSecondNameLabelElement* VoPanelElementList::CreateVoPanelRowHeaderSecondNameLabelElement(char* name,
                                                                                                         int x, int y,
                                                                                                         int width,
                                                                                                         int height) {
  return CreateElementOf<VoPanelRowHeaderSecondNameLabelElement>(name, x, y, width, height);
}

VoPanelLabelButtonElement* VoPanelElementList::CreateVoPanelLabelButtonElement(char* name, int x, int y, int width,
                                                                               int height) {
  return CreateElementOf<VoPanelLabelButtonElement>(name, x, y, width, height);
}

VoPanelMouseMoveLabelElement* VoPanelElementList::CreateVoPanelMouseMoveLabelElement(char* name, int x, int y,
                                                                                     int width, int height) {
  return CreateElementOf<VoPanelMouseMoveLabelElement>(name, x, y, width, height);
}
