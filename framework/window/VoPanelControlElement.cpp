// The element base: construction with the library's default colours, the value model (value,
// initial value, the value editing began with), the focus notifications and the tooltip
// registration. The displayed value, the formula recalculation and the two drawing helpers
// are in VoPanelControlElementValue.cpp and VoPanelControlElementDraw.cpp.
#include "base/VoCompat.h"
#include "window/VoPanelControlElement.h"

#include <string.h>

#include <map>

#include "base/VoSjis.h"
#include "gdi/VoSharedResources.h"
#include "window/VoControl.h"
#include "window/VoPanelControlWrapList.h"
#include "window/VoSuusikiListX.h"

namespace {
// The placeholder colour that the constructor gives and initialize() restores.
const COLORREF kInitLabelCr = 0xD3D3D3;
// A writable empty text, because SetCaption takes a char*; the base SetCaption copies it, so the
// caption never points at it.
char kEmptyText[] = "";
}  // namespace

// A null text is copied as "", so every string made here is non-null and is freed with delete[];
// "ab" gives a 3-byte copy that includes the terminator.
char* VoPanelControlElement::Duplicate(const char* text) {
  if (text == nullptr) text = "";
  size_t n = strlen(text) + 1;
  char* copy = new char[n];
  memcpy(copy, text, n);
  return copy;
}

// The caption starts as an owned empty copy, so GetCaption and IsUpdate never read a null caption,
// while initCaption, prevCaption and the handed-out copies stay null until first needed.
VoPanelControlElement::VoPanelControlElement()
    : hWnd(nullptr),
      hMenu(nullptr),
      memHDC(nullptr),
      left(0),
      top(0),
      width(0),
      height(0),
      caption(Duplicate("")),
      prevCaption(nullptr),
      select(0),
      mouseOver(0),
      onLbtDown(0),
      enable(1),
      focus(0),
      selection(0),
      backGroundC(new Colorable()),
      penC(new Colorable()),
      fuchiC(new Colorable()),
      fontable(new Fontable()),
      drawLeft(nullptr),
      drawTop(nullptr),
      initCaption(nullptr),
      captionCopy(nullptr),
      initSelect(0),
      listener(nullptr),
      sansyoControl(nullptr),
      hTool(nullptr),
      canpusRect(nullptr),
      mouseOnWrapelm(nullptr),
      parentList(new VoPanelControlWrapList()),
      childreList(new VoPanelControlWrapList()),
      leftKijyunElm(nullptr),
      topKijyunElm(nullptr),
      suusikiList(nullptr),
      listenerElm(nullptr),
      kanmaBl(0),
      captionSizeFitBl(0),
      sisyagonyu_intBl(0),
      kiriage_intBl(0),
      overRangeBl(0),
      tableCtlList(nullptr),
      leftBrushPen(nullptr),
      topBrushPen(nullptr),
      rightBrushPen(nullptr),
      bottomBrushPen(nullptr),
      initLabelCr(kInitLabelCr),
      voListenerClass(nullptr),
      rowNum(0),
      colNum(0),
      hidden(0),
      initCaptionCopy(nullptr),
      strValue(nullptr) {
  // The fixed buffers are zeroed so that their getters return "" before anything is set.
  memset(myClassName, 0, sizeof(myClassName));
  memset(tempData, 0, sizeof(tempData));
  memset(&toolInfo, 0, sizeof(toolInfo));
  memset(koumokuName, 0, sizeof(koumokuName));
  memset(valueFormat, 0, sizeof(valueFormat));
  memset(initLabel, 0, sizeof(initLabel));
  // The formula list is made in the body, with this element passed to it.
  suusikiList = new VoSuusikiListX(this);

  // Background white, with the shared greys for a disabled element and for the pen and frame.
  backGroundC->SetDefCr(0xFFFFFF);
  backGroundC->SetEnableCr(GetGray3Cr());
  penC->SetSelectionCr(0xFFF8F0);
  penC->SetEnableCr(GetGray2Cr());
  fuchiC->SetDefCr(GetGray2Cr());
  fuchiC->SetOverCr(0xB2B2B2);
  fuchiC->SetSelectCr(GetGray2Cr());
  fuchiC->SetOnLbtDownCr(GetGray2Cr());
  fuchiC->SetEnableCr(GetGray2Cr());
  Colorable* text = fontable->GetFontC();
  text->SetEnableCr(GetGray1Cr());
  // The text's selection colour is set to the default text colour the font already holds.
  text->SetSelectionCr(text->GetDefCr());
}

// The destructor frees the lists, colours, font, border pens and owned strings it allocated.
VoPanelControlElement::~VoPanelControlElement() {
  // A later element made at the same address must not inherit the limit.
  VoSetElementEditLimit(this, 0);
  // This must come before the lists are deleted, because it walks parentList and suusikiList.
  ForgetFormulaLinks();
  delete suusikiList;
  delete parentList;
  delete childreList;
  delete fuchiC;
  delete backGroundC;
  delete penC;
  delete fontable;
  delete leftBrushPen;
  delete topBrushPen;
  delete rightBrushPen;
  delete bottomBrushPen;
  delete[] caption;
  delete[] initCaption;
  delete[] captionCopy;
  delete[] prevCaption;
  delete[] initCaptionCopy;
  delete[] strValue;
}

// Resets the element for reuse and drops its formula links before releasing its lists, so that no
// other element's list is left holding this one.
void VoPanelControlElement::initialize() {
  VoListXElement::initialize();
  ForgetFormulaLinks();
  parentList->Release();
  childreList->Release();
  suusikiList->Release();
  // Released, then reinitialized, so the formula list is empty but usable.
  suusikiList->initialize();
  left = top = width = height = 0;
  select = mouseOver = onLbtDown = focus = selection = 0;
  enable = 1;
  initSelect = 0;
  canpusRect = nullptr;
  mouseOnWrapelm = nullptr;
  leftKijyunElm = nullptr;
  topKijyunElm = nullptr;
  listenerElm = nullptr;
  koumokuName[0] = '\0';
  valueFormat[0] = '\0';
  // SetCaption is virtual, so a kind that overrides it also sees this reset.
  SetCaption(kEmptyText);
  delete[] prevCaption;
  // A null prevCaption means editing has not begun.
  prevCaption = nullptr;
  kanmaBl = captionSizeFitBl = overRangeBl = 0;
  initLabel[0] = '\0';
  initLabelCr = kInitLabelCr;
  voListenerClass = nullptr;
  rowNum = colNum = 0;
  hidden = 0;
}

// Works in both directions: the first loop clears this element from the formulas of the elements
// in parentList, and the second removes this element from the parentList of each element that its
// own formula reads.
void VoPanelControlElement::ForgetFormulaLinks() {
  for (VoPanelControlWrapElement* entry = parentList->GetFirstElement(); entry != nullptr;
       entry = static_cast<VoPanelControlWrapElement*>(entry->GetNextElement())) {
    VoPanelControlElement* dependant = entry->GetVoPanelControlElement();
    // Entries for this element itself are skipped: its own lists are released or deleted by the
    // caller.
    if (dependant == nullptr || dependant == this) continue;
    for (VoListXElement* t = dependant->suusikiList->GetFirstElement(); t != nullptr; t = t->GetNextElement()) {
      VoSuusikiListXElement* token = static_cast<VoSuusikiListXElement*>(t);
      if (token->GetCtrlElm() == this) token->SetCtrlElm(nullptr);
    }
  }
  for (VoListXElement* t = suusikiList->GetFirstElement(); t != nullptr; t = t->GetNextElement()) {
    VoPanelControlElement* source = static_cast<VoSuusikiListXElement*>(t)->GetCtrlElm();
    if (source == nullptr || source == this) continue;
    VoPanelControlWrapElement* entry;
    while ((entry = source->parentList->GetControlWrapElement(this)) != nullptr) source->parentList->DeleteElm(entry);
  }
}

void VoPanelControlElement::Show(HWND area, int id) {
  hWnd = area;
  // The id is kept as an HMENU, the value that is later sent as the command number.
  hMenu = (HMENU)(INT_PTR)id;
}

// The caller gets a copy, so writing into it leaves the value unchanged.
char* VoPanelControlElement::GetCaption() {
  delete[] captionCopy;
  captionCopy = Duplicate(caption);
  return captionCopy;
}

void VoPanelControlElement::SelectedClear() { SetCaption(kEmptyText); }

void VoPanelControlElement::PasteClipBoradBitMap(HBITMAP) {}

void VoPanelControlElement::SetCaption(char* text) {
  // The new copy is made first: text may be the caption itself.
  char* copy = Duplicate(text);
  // Deleting after the copy also leaves the old caption in place if the allocation throws.
  delete[] caption;
  caption = copy;
}

void VoPanelControlElement::SetInitCaption(char* text) {
  char* copy = Duplicate(text);
  delete[] initCaption;
  initCaption = copy;
  SetCaption(text);
}

char* VoPanelControlElement::GetInitCaption() {
  delete[] initCaptionCopy;
  initCaptionCopy = Duplicate(initCaption);
  return initCaptionCopy;
}

int VoPanelControlElement::isEnable() { return enable; }
void VoPanelControlElement::isEnable(int v) { enable = v; }
void VoPanelControlElement::isFocus(int v) { focus = v; }
int VoPanelControlElement::isMouseOver() { return mouseOver; }
void VoPanelControlElement::isMouseOver(int v) { mouseOver = v; }

// DrawElementBack and DrawElementStr draw nothing while this DC is null.
void VoPanelControlElement::Draw(HDC dc) { memHDC = dc; }

// The base handlers do nothing and return 1.
int VoPanelControlElement::OnLButtonDown(HWND, WPARAM, LPARAM) { return 1; }
int VoPanelControlElement::OnLButtonUp(HWND, WPARAM, LPARAM) { return 1; }
int VoPanelControlElement::OnLbuttonDclick(HWND, WPARAM, LPARAM) { return 1; }

int VoPanelControlElement::OnSetFocus(HWND area, WPARAM, LPARAM) {
  // The flag is set before the redraw request, so the redraw shows the focus.
  isFocus(1);
  SetFocus(area);
  SendToForm(kVoElementRedraw);
  return 1;
}

int VoPanelControlElement::OnKillFocus(HWND, WPARAM, LPARAM) {
  isFocus(0);
  SendToForm(kVoElementRedraw);
  return 1;
}

int VoPanelControlElement::OnKeyDown(HWND, WPARAM, LPARAM) { return 1; }
int VoPanelControlElement::OnTimer(HWND, WPARAM, LPARAM) { return 1; }
int VoPanelControlElement::OnChar(HWND, WPARAM, LPARAM) { return 1; }
int VoPanelControlElement::OnIMEChar(HWND, WPARAM, LPARAM) { return 1; }
int VoPanelControlElement::OnIMEComposition(HWND, WPARAM, LPARAM) { return 1; }
int VoPanelControlElement::OnIMEStartComposition(HWND, WPARAM, LPARAM) { return 1; }
int VoPanelControlElement::OnIMEKeyDown(HWND, WPARAM, LPARAM) { return 1; }
int VoPanelControlElement::OnIMENotify(HWND, WPARAM, LPARAM) { return 1; }
int VoPanelControlElement::OnDropFiles(HWND, WPARAM, LPARAM) { return 1; }
int VoPanelControlElement::OnRButtonUp(HWND, WPARAM, LPARAM) { return 1; }

void VoPanelControlElement::Move(int x, int y, int w, int h, int repaint) {
  left = x;
  top = y;
  width = w;
  height = h;
  // Only the area window is invalidated, without erasing, and nothing happens before Show has
  // bound a window.
  if (repaint && hWnd != nullptr) InvalidateRect(hWnd, nullptr, FALSE);
}

// A null initial value counts as "": an empty element that never got one is not updated, nor is
// one whose value "5" equals an initial "5".
int VoPanelControlElement::IsUpdate() {
  // The stored fields are compared, not two handed-out copies.
  return lstrcmpA(caption, initCaption ? initCaption : "") != 0 ? 1 : 0;
}

char* VoPanelControlElement::GetKoumokuValue() { return GetCaption(); }

void VoPanelControlElement::SetKoumokuValue(char* value) { SetCaption(value); }

// Used to clear an element without a full initialize(); colours, links and the initial value are
// kept.
void VoPanelControlElement::InitControl() {
  SetCaption(kEmptyText);
  delete[] prevCaption;
  prevCaption = nullptr;
}

void VoPanelControlElement::CopyElement(VoPanelControlElement*) {}

// VoStrCopy cuts the name to fit the fixed buffer.
void VoPanelControlElement::SetMyClassName(const char* name) { VoStrCopy(myClassName, sizeof(myClassName), name); }

void VoPanelControlElement::PreparePrevCaption() {
  // The copy is made before the old one is freed, as in SetCaption.
  char* copy = Duplicate(caption);
  delete[] prevCaption;
  prevCaption = copy;
}

void VoPanelControlElement::SetTempData(const char* text) { VoStrCopy(tempData, sizeof(tempData), text); }

void VoPanelControlElement::SetKoumokuName(const char* name) { VoStrCopy(koumokuName, sizeof(koumokuName), name); }

void VoPanelControlElement::SetValueFormat(const char* format) { VoStrCopy(valueFormat, sizeof(valueFormat), format); }

void VoPanelControlElement::SetInitLabel(const char* text) { VoStrCopy(initLabel, sizeof(initLabel), text); }

// TTF_SUBCLASS lets the tooltip watch the area window's own mouse messages; the text points at the
// buffer that GetCaption returned.
void VoPanelControlElement::CreateToolInfoRect(HWND tooltip) {
  GetClientRect(hWnd, &toolInfo.rect);
  toolInfo.hwnd = hWnd;
  toolInfo.cbSize = sizeof(TOOLINFOA);
  toolInfo.uFlags = TTF_SUBCLASS;
  toolInfo.lpszText = GetCaption();
  SendMessageA(tooltip, TTM_ADDTOOLA, 0, (LPARAM)&toolInfo);
}

// The tooltip finds the tool by the hwnd and id already in toolInfo, so this must follow
// CreateToolInfoRect.
void VoPanelControlElement::RenewToolInfoRect(HWND tooltip) {
  toolInfo.rect.left = left;
  toolInfo.rect.top = top;
  toolInfo.rect.right = left + width;
  toolInfo.rect.bottom = top + height;
  SendMessageA(tooltip, TTM_NEWTOOLRECTA, 0, (LPARAM)&toolInfo);
}

// The form is the area window's parent; the call does nothing before Show.
void VoPanelControlElement::SendToForm(int number) {
  if (hWnd == nullptr) return;
  HWND form = GetParent(hWnd);
  if (form != nullptr) SendMessageA(form, WM_COMMAND, (WPARAM)number, (LPARAM)this);
}

void VoPanelControlElement::SendToListener(int number) {
  // Silent when there is no listener or it has no window yet.
  if (listener == nullptr || listener->GetHWND() == nullptr) return;
  SendMessageA(listener->GetHWND(), WM_COMMAND, (WPARAM)number, (LPARAM)this);
}

namespace {
// A limit of count characters, or of count Shift-JIS bytes when bytes is set.
struct EditLimit {
  int count;
  bool bytes;
};
// Elements live and edit on the thread of their window, as the shared edits do.
std::map<const VoPanelControlElement*, EditLimit>& EditLimits() {
  // A function-local static, created on first use.
  static std::map<const VoPanelControlElement*, EditLimit> limits;
  return limits;
}
void SetEditLimit(const VoPanelControlElement* element, int count, bool bytes) {
  // A count of zero or below erases the entry, so only real limits are kept and a reused address
  // starts without one.
  if (count > 0) {
    EditLimits()[element] = EditLimit{count, bytes};
  } else {
    EditLimits().erase(element);
  }
}
}  // namespace

void VoSetElementEditLimit(const VoPanelControlElement* element, int characters) {
  SetEditLimit(element, characters, false);
}

void VoSetElementEditByteLimit(const VoPanelControlElement* element, int bytes) { SetEditLimit(element, bytes, true); }

int VoElementEditLimit(const VoPanelControlElement* element) {
  auto found = EditLimits().find(element);
  // No entry means no limit, which is reported as 0.
  return found == EditLimits().end() ? 0 : found->second.count;
}

bool VoElementEditLimitInBytes(const VoPanelControlElement* element) {
  auto found = EditLimits().find(element);
  // False when the element has no limit.
  return found != EditLimits().end() && found->second.bytes;
}
