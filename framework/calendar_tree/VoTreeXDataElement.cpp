// The tree's elements: their subtrees, searches, open states and row drawing, and the file
// element's folder listing, shell opening, tree menu and deletion.
#include "base/VoCompat.h"
#include "calendar_tree/VoTreeXDataElement.h"
#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "base/VoShellFiles.h"
#include "base/VoSjis.h"
#include "gdi/VoSharedResources.h"
#include "text/VoFolder.h"
#include "text/VoPathText.h"

#include <stdio.h>
#include <string.h>

namespace {

// Row geometry in pixels, measured from the row's left edge. Each ancestor shifts a row 20 to the
// right, so a root starts at x0 = 0 and its child at x0 = 20.
const int kIndent = 20;    // per ancestor
const int kIconLeft = 17;  // icon's x after the indent
const int kTextGap = 2;    // between icon and caption
// A row without an icon starts its caption here after the indent, which is the same column as the
// icon's left edge plus two.
const int kTextLeftNoIcon = 19;
// Resource id of the menu that the file element's right-click loads from the library's module.
const int kTreeMenu = 279;
const int kMenuOffset = 10;
const size_t kPathSize = 260;
const COLORREF kMarkNormal = RGB(178, 178, 178);
const COLORREF kMarkHover = RGB(138, 138, 138);
const COLORREF kMarkSelected = RGB(111, 111, 111);
const COLORREF kChangedMarkColour = RGB(135, 206, 235);

// Each element gets its own two colour sets for the open/closed mark: a pen set and a fill set,
// both using the same three greys for normal, hover and selected.
Colorable* NewMarkColours() {
  Colorable* c = new Colorable();
  c->SetDefCr(kMarkNormal);
  c->SetOverCr(kMarkHover);
  c->SetSelectCr(kMarkSelected);
  return c;
}

// Counts ancestors by following parent links, so a root gives 0. The indent is therefore computed
// on each draw and never stored.
int Depth(VoTreeXDataElement* e) {
  int d = 0;
  for (VoTreeXDataElement* p = e->GetParentTree(); p != nullptr; p = p->GetParentTree()) d++;
  return d;
}

}  // namespace

VoTreeXDataChildList::VoTreeXDataChildList() {}

VoTreeXDataChildList::~VoTreeXDataChildList() {}

// A new element has a 25-pixel row and a 16×16 icon box, and it owns its child list and its colour
// and font objects. It starts closed, unselected and hidden (view 0), so the area's hit test skips
// it until a parent's isOpen shows it.
VoTreeXDataElement::VoTreeXDataElement()
    : childList(new VoTreeXDataChildList()),
      parent(nullptr),
      select(0),
      mouseOn(0),
      normalOpen(0),
      open(0),
      view(0),
      top(0),
      height(25),
      icon(nullptr),
      openIcon(nullptr),
      iconWidth(16),
      iconHeight(16),
      markPenC(NewMarkColours()),
      markFillC(NewMarkColours()),
      rowPenC(new Colorable()),
      rowFillC(new Colorable()),
      font(new Fontable()) {
  text[0] = '\0';
  // initialize() is virtual: the kinds clear their own fields in their constructors.
  VoTreeXDataElement::initialize();
}

// Deletes only the objects the constructor created. The icons are only borrowed here and are left
// alone.
VoTreeXDataElement::~VoTreeXDataElement() {
  delete childList;
  delete markPenC;
  delete markFillC;
  delete rowPenC;
  delete rowFillC;
  delete font;
}

void VoTreeXDataElement::initialize() {
  VoListXElement::initialize();
  select = 0;
  mouseOn = 0;
  normalOpen = 0;
  open = 0;
  view = 0;
  text[0] = '\0';
  childList->initialize();
}

void VoTreeXDataElement::SetStr(char* value) { VoStrCopyTo(text, value); }

VoTreeXDataElement* VoTreeXDataElement::GetNextTree() { return static_cast<VoTreeXDataElement*>(GetNextElement()); }

VoTreeXDataElement* VoTreeXDataElement::GetFirstChild() {
  return static_cast<VoTreeXDataElement*>(childList->GetFirstElement());
}

// Only the direct children get the new view flag. Deeper descendants keep theirs, which is
// harmless because the area's hit test stops at any hidden row.
void VoTreeXDataElement::isOpen(int value) {
  open = value;
  for (VoTreeXDataElement* c = GetFirstChild(); c != nullptr; c = c->GetNextTree()) c->isView(value);
}

// Each element is visited once: a walk that also went on along the later siblings of every
// child it visited would reach the k-th of n siblings 2^(k-1) times, which for file elements
// means listing the same folder again and again.
void VoTreeXDataElement::isNormalOpen(int value) {
  for (VoTreeXDataElement* e = this; e != nullptr; e = e->GetNextTree()) e->NormalOpenSubtree(value);
}

// Sets this element and its whole subtree open or closed. Calling isOpen on each element first is
// what creates a file folder's children, so the recursion then walks the freshly listed entries.
void VoTreeXDataElement::NormalOpenSubtree(int value) {
  normalOpen = value;
  isOpen(value);
  for (VoTreeXDataElement* c = GetFirstChild(); c != nullptr; c = c->GetNextTree()) c->NormalOpenSubtree(value);
}

int VoTreeXDataElement::ClickElm() { return 0; }

int VoTreeXDataElement::ClickElm(POINT) { return 0; }

void VoTreeXDataElement::OnLbuttonDclick(HWND) {}

void VoTreeXDataElement::OnRButtonDown(HWND) {}

// Links child after the current last child, then fixes up the list's last pointer, its count and
// the child's parent link. The parent link is what Depth and the area's drop-target lookup rely
// on.
void VoTreeXDataElement::AppendChild(VoTreeXDataElement* child) {
  VoListXElement* last = childList->GetLastElement();
  last->SetNextElement(child);
  child->SetPrevElement(last);
  child->SetNextElement(nullptr);
  childList->SetLastElement(child);
  childList->SetCount(childList->GetCount() + 1);
  child->SetParentTree(this);
}

// The Create* helpers differ only in which kind of element they create. Each copies value into the
// caption and appends the new element as the last child.
VoTreeXDataElement* VoTreeXDataElement::CreateChildElm(char* value) {
  VoTreeXDataElement* child = new VoTreeXDataElement();
  child->SetStr(value);
  AppendChild(child);
  return child;
}

VoTreeXDataElement* VoTreeXDataElement::CreateChildFileElm(char* value) {
  VoTreeXDataElement* child = new VoTreeXDataFileElement();
  child->SetStr(value);
  AppendChild(child);
  return child;
}

VoTreeXDataElement* VoTreeXDataElement::CreateChildUpdateElm(char* value) {
  VoTreeXDataElement* child = new VoTreeXDataUpdateElement();
  child->SetStr(value);
  AppendChild(child);
  return child;
}

VoTreeXDataElement* VoTreeXDataElement::CreateChildIdElm(char* value) {
  VoTreeXDataElement* child = new VoTreeXDataIdElement();
  child->SetStr(value);
  AppendChild(child);
  return child;
}

// Pre-order search that checks this element and then each child's subtree, using an exact
// case-sensitive match on the caption. The open state is ignored, so hidden elements can be found
// too. A null value gives null.
VoTreeXDataElement* VoTreeXDataElement::SearchChildElm(char* value) {
  if (value == nullptr) return nullptr;
  if (lstrcmpA(text, value) == 0) return this;
  for (VoTreeXDataElement* c = GetFirstChild(); c != nullptr; c = c->GetNextTree()) {
    VoTreeXDataElement* hit = c->SearchChildElm(value);
    if (hit != nullptr) return hit;
  }
  return nullptr;
}

// Counts this element plus all of its descendants, whether open or not. A leaf gives 1, and a root
// with two leaf children gives 3.
int VoTreeXDataElement::GetChildCount() {
  int n = 1;
  for (VoTreeXDataElement* c = GetFirstChild(); c != nullptr; c = c->GetNextTree()) n += c->GetChildCount();
  return n;
}

// Empties the child list and leaves it ready to take new children. Pointers to the removed
// children held elsewhere must be cleared first, as the area's RefreshFolder does.
void VoTreeXDataElement::DeleteChildren() {
  childList->Release();
  childList->initialize();
}

void VoTreeXDataElement::DrawRow(HDC hdc, RECT* row, RECT* textRect) {
  int x0 = kIndent * Depth(this);
  int rowTop = row->top;
  // Selected wins over hover, and hover wins over the default colour.
  COLORREF rowPen = select ? rowPenC->GetSelectCr() : mouseOn ? rowPenC->GetOverCr() : rowPenC->GetDefCr();
  COLORREF rowFill = select ? rowFillC->GetSelectCr() : mouseOn ? rowFillC->GetOverCr() : rowFillC->GetDefCr();
  {
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, rowPen));
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(rowFill));
    VoSelectObject usePen(hdc, pen);
    VoSelectObject useBrush(hdc, brush);
    Rectangle(hdc, row->left, row->top, row->right, row->bottom);
  }
  // The mark is drawn only for rows that have children. A folder file element that has not been
  // opened yet has none, so it shows no mark.
  if (GetFirstChild() != nullptr) {
    // A selected row keeps the mark of its hover state.
    COLORREF markPen = mouseOn ? markPenC->GetOverCr() : markPenC->GetDefCr();
    COLORREF markFill = mouseOn ? markFillC->GetOverCr() : markFillC->GetDefCr();
    VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, markPen));
    VoGdiObject<HBRUSH> brush(CreateSolidBrush(markFill));
    VoSelectObject usePen(hdc, pen);
    VoSelectObject useBrush(hdc, brush);
    POINT corners[3];
    // At depth 0, an open row gets a lower-right triangle from (5,15) to (11,9). A closed row gets
    // a right-pointing triangle with its tip at (11,11), spanning x 7 to 11.
    if (open) {
      corners[0] = {x0 + 11, rowTop + 9};
      corners[1] = {x0 + 11, rowTop + 15};
      corners[2] = {x0 + 5, rowTop + 15};
    } else {
      corners[0] = {x0 + 7, rowTop + 7};
      corners[1] = {x0 + 11, rowTop + 11};
      corners[2] = {x0 + 7, rowTop + 15};
    }
    Polygon(hdc, corners, 3);
  }
  // The open icon is used while open and the closed icon otherwise. If the chosen one is null, the
  // caption falls back to the no-icon column.
  HICON shown = open ? openIcon : icon;
  *textRect = *row;
  if (shown != nullptr) {
    // The icon is centred in the row. With the default height 25 and icon height 16, it sits 12 −
    // 8 = 4 pixels below the row's top.
    int iconTop = rowTop + height / 2 - iconHeight / 2;
    DrawIconEx(hdc, x0 + kIconLeft, iconTop, shown, iconWidth, iconHeight, 0, nullptr, DI_NORMAL);
    // With the default 16-pixel icon, the caption starts at x0 + 17 + 16 + 2 = x0 + 35. At depth 1
    // that is x 55.
    textRect->left = x0 + kIconLeft + iconWidth + kTextGap;
    textRect->top = iconTop;
  } else {
    textRect->left = x0 + kTextLeftNoIcon;
  }
  VoGdiObject<HFONT> hfont(VoCreateFontFromFontable(hdc, font));
  VoSelectObject useFont(hdc, hfont);
  SetBkMode(hdc, font->GetMojiBKMode());
  SetTextColor(hdc, font->GetFontC()->GetDefCr());
  RECT drawn = *textRect;
  // A single line, centred vertically and cut with an ellipsis. The drawing goes to a copy so that
  // textRect still holds the rectangle handed back to callers such as the update element.
  DrawTextA(hdc, text, -1, &drawn, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

void VoTreeXDataElement::DrawElm(HDC hdc, RECT* row) {
  RECT textRect;
  DrawRow(hdc, row, &textRect);
}

// ---- the element with a changed mark ----

VoTreeXDataUpdateElement::VoTreeXDataUpdateElement() : initNum(0), nowNum(0), secondFont(new Fontable()) {
  secondFont->GetFontC()->SetDefCr(kChangedMarkColour);
}

VoTreeXDataUpdateElement::~VoTreeXDataUpdateElement() { delete secondFont; }

void VoTreeXDataUpdateElement::initialize() {
  VoTreeXDataElement::initialize();
  initNum = 0;
  nowNum = 0;
}

// Draws the ordinary row. Then, when the two counters differ, it draws a small dot just after the
// caption's measured end.
void VoTreeXDataUpdateElement::DrawElm(HDC hdc, RECT* row) {
  RECT textRect;
  DrawRow(hdc, row, &textRect);
  if (initNum == nowNum) return;
  VoGdiObject<HFONT> hfont(VoCreateFontFromFontable(hdc, font));
  VoSelectObject useFont(hdc, hfont);
  RECT measured = textRect;
  // DT_CALCRECT only measures and draws nothing. measured.right becomes the caption's right edge:
  // for text ending at x 80, the dot spans x 83 to 88 and is 5 pixels tall from textRect.top.
  DrawTextA(hdc, text, -1, &measured, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_CALCRECT);
  COLORREF colour = font->GetFontC()->GetDefCr();
  VoGdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, colour));
  VoGdiObject<HBRUSH> brush(CreateSolidBrush(colour));
  VoSelectObject usePen(hdc, pen);
  VoSelectObject useBrush(hdc, brush);
  Ellipse(hdc, measured.right + 3, textRect.top, measured.right + 8, textRect.top + 5);
}

// ---- the element with ids ----

VoTreeXDataIdElement::VoTreeXDataIdElement() {
  ids[0] = '\0';
  childIds[0] = '\0';
  initIds[0] = '\0';
}

VoTreeXDataIdElement::~VoTreeXDataIdElement() {}

void VoTreeXDataIdElement::initialize() {
  VoTreeXDataElement::initialize();
  ids[0] = '\0';
  childIds[0] = '\0';
  initIds[0] = '\0';
}

void VoTreeXDataIdElement::SetIds(char* value) { VoStrCopyTo(ids, value); }

void VoTreeXDataIdElement::SetChildIds(char* value) { VoStrCopyTo(childIds, value); }

void VoTreeXDataIdElement::SetInitIds(char* value) { VoStrCopyTo(initIds, value); }

namespace {

// Only id elements can match, but the search goes down through children of every kind. This
// element is checked before its children.
VoTreeXDataElement* SearchIds(VoTreeXDataElement* e, char* value) {
  VoTreeXDataIdElement* idElement = dynamic_cast<VoTreeXDataIdElement*>(e);
  if (idElement != nullptr && lstrcmpA(idElement->GetIds(), value) == 0) return e;
  for (VoTreeXDataElement* c = e->GetFirstChild(); c != nullptr; c = c->GetNextTree()) {
    VoTreeXDataElement* hit = SearchIds(c, value);
    if (hit != nullptr) return hit;
  }
  return nullptr;
}

}  // namespace

VoTreeXDataElement* VoTreeXDataIdElement::SearchChildIdElm(char* value) {
  if (value == nullptr) return nullptr;
  return SearchIds(this, value);
}

// ---- the file element ----

VoTreeXDataFileElement::VoTreeXDataFileElement() : folder(0), listing(new VoFileListX()) {
  filePath[0] = '\0';
  parentFolder[0] = '\0';
  fileSize[0] = '\0';
  kousinbi[0] = '\0';
}

VoTreeXDataFileElement::~VoTreeXDataFileElement() { delete listing; }

void VoTreeXDataFileElement::initialize() {
  VoTreeXDataElement::initialize();
  filePath[0] = '\0';
  parentFolder[0] = '\0';
  fileSize[0] = '\0';
  kousinbi[0] = '\0';
  folder = 0;
}

// A null path, or one that would not fit the buffer, leaves the path empty. An empty path makes
// double-click, deletion and paste into this element do nothing.
void VoTreeXDataFileElement::SetFilePath(char* value) {
  if (value == nullptr || strlen(value) >= sizeof(filePath)) {
    filePath[0] = '\0';
    return;
  }
  VoStrCopyTo(filePath, value);
}

void VoTreeXDataFileElement::SetParentFolder(char* value) { VoStrCopyTo(parentFolder, value); }

void VoTreeXDataFileElement::SetFileSize(char* value) { VoStrCopyTo(fileSize, value); }

void VoTreeXDataFileElement::SetKousinbi(char* value) { VoStrCopyTo(kousinbi, value); }

namespace {

// Empties list and fills it with every entry of folder but "." and "..": name, full path,
// folder flag and update time. An entry whose full path would not fit is left out.
void ListFolder(VoFileListX* list, const char* folder) {
  // Any earlier listing is released before the new one is filled, because the same listing object
  // is reused on every open.
  list->Release();
  list->initialize();
  char pattern[kPathSize];
  if (!VoJoinPath(pattern, kPathSize, folder, "*.*")) return;
  WIN32_FIND_DATAA data;
  HANDLE first = FindFirstFileA(pattern, &data);
  if (first == INVALID_HANDLE_VALUE) return;
  // The guard closes the search handle on every way out, including the early return after the
  // first entry.
  VoFreed<void, FindClose> find(first);
  do {
    if (VoIsDotEntry(data.cFileName)) continue;
    char path[kPathSize];
    if (!VoJoinPath(path, kPathSize, folder, data.cFileName)) continue;
    char written[kPathSize];
    VoLocalWriteTimeText(data.ftLastWriteTime, written, sizeof(written), nullptr);
    VoFileListXElement* entry = list->CreateElm();
    entry->SetFileName(data.cFileName);
    entry->SetFilePath(path);
    entry->isFolder((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0);
    entry->SetKousinbi(written);
  } while (FindNextFileA(find, &data));
}

}  // namespace

// The base call runs first and shows the old children. Only after that are they deleted and listed
// anew. Elements that are not folders keep their children untouched.
void VoTreeXDataFileElement::isOpen(int value) {
  VoTreeXDataElement::isOpen(value);
  if (!folder) return;
  // Children from an earlier listing go first, so an open folder that is opened again shows
  // its entries once, as the disk holds them now.
  DeleteChildren();
  if (!value) return;
  ListFolder(listing, filePath);
  listing->InsertableSortFileName(1);
  // The children are built in the order the sort left the listing. Each child is appended before
  // its fields are set.
  for (VoListXElement* p = listing->GetFirstElement(); p != nullptr; p = p->GetNextElement()) {
    VoFileListXElement* entry = static_cast<VoFileListXElement*>(p);
    VoTreeXDataFileElement* child = new VoTreeXDataFileElement();
    child->SetStr(entry->GetFileName());
    AppendChild(child);
    // The parent folder is given the parent's caption, not its path.
    child->SetParentFolder(text);
    child->SetFilePath(entry->GetFilePath());
    child->SetKousinbi(entry->GetKousinbi());
    // The children are marked shown one by one, because the base isOpen ran before they existed.
    child->isView(1);
    // Only folder entries get icons and the folder flag. Plain files get no icon, so their
    // captions start at the no-icon column.
    if (entry->isFolder()) {
      child->isFolder(1);
      child->SetIcon(GetCloseFolderIcon());
      child->SetOpenIcon(GetOpenFolderIcon());
    }
  }
}

// Folders open and close on a single click instead, so a double-click passes only files to the
// shell.
void VoTreeXDataFileElement::OnLbuttonDclick(HWND window) {
  if (folder || filePath[0] == '\0') return;
  VoShellOpenFile(window, filePath);
}

void VoTreeXDataFileElement::OnRButtonDown(HWND window) {
  HMENU menu = LoadMenuA(GetVoFCInstance(), MAKEINTRESOURCEA(kTreeMenu));
  if (menu == nullptr) return;
  HMENU popup = GetSubMenu(menu, 0);
  if (popup != nullptr) {
    POINT pt;
    GetCursorPos(&pt);
    // The menu appears 10 pixels right of and below the cursor and sends its choice to window.
    // When that is the area, its OnCommand handles delete, copy and paste.
    TrackPopupMenu(popup, TPM_LEFTBUTTON, pt.x + kMenuOffset, pt.y + kMenuOffset, 0, window, nullptr);
  }
  // Destroying the menu destroys its pop-up with it.
  DestroyMenu(menu);
}

// Asks first, with No as the default button. The question names the caption.
VoTreeXDataElement* VoTreeXDataFileElement::DeleteFileTree(HWND owner) {
  if (filePath[0] == '\0') return nullptr;
  char question[kTextSize + 64];
  snprintf(question, sizeof(question), "「%s」を削除します。よろしいですか？", text);
  int answer = MessageBoxA(VoModalOwner(owner), question, "確認", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
  // Any answer but Yes, and an empty path, give null, so the caller refreshes nothing.
  if (answer != IDYES) return nullptr;
  if (folder) {
    DeleteVoDirectory(filePath);
  } else {
    DeleteFileA(filePath);
  }
  // Returns the parent whether or not the delete call succeeded, so the caller lists it again from
  // disk either way. A root gives null.
  return parent;
}
