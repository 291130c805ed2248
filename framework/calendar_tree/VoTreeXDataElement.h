// The rows of the owner-drawn tree: an element owns the list of its children, so deleting an
// element deletes its subtree. Four kinds: the plain element, one with a changed mark, one
// with id texts, and one that stands for a file or folder and lists the folder when opened.
// Every element draws its own row; the drawing area lays rows out and walks them. Field and
// virtual-operation order are a contract with the programs, which derive from these classes.
#pragma once
#include "base/VoCompat.h"
#include "gdi/VoColorable.h"
#include "gdi/VoFontable.h"
#include "lists/VoFileListX.h"
#include "lists/VoListX.h"

class VoTreeXDataElement;

// The children of one element. Deleting the list deletes every child with its own subtree.
class VOFC_API VoTreeXDataChildList : public VoListX {
 public:
  VoTreeXDataChildList();
  ~VoTreeXDataChildList() override;
};

class VOFC_API VoTreeXDataElement : public VoListXElement {
 public:
  static const int kTextSize = 260;

  VoTreeXDataElement();
  ~VoTreeXDataElement() override;

  // Virtual operations after VoListXElement's, in their contract order.
  // Clears the links, the flags and the text and forgets the children without deleting them;
  // top, height, icons, colours and font stay.
  void initialize() override;
  // Sets the open flag and makes each direct child take part in hit testing (or not).
  virtual void isOpen(int open);
  // Sets the normal-open flag and the open state of this element, its whole subtree and every
  // later sibling with theirs, each element once (see the .cpp for why once matters).
  virtual void isNormalOpen(int value);
  // Draws the row into row (its bottom is its top plus the element's height).
  virtual void DrawElm(HDC hdc, RECT* row);
  virtual int ClickElm();
  virtual int ClickElm(POINT point);
  virtual void OnLbuttonDclick(HWND window);
  virtual void OnRButtonDown(HWND window);

  // New child of each kind: text cut to 259 bytes, linked after the last child, parent this
  // element, not yet visible to hit testing (until this element's open state is set again).
  VoTreeXDataElement* CreateChildElm(char* text);
  VoTreeXDataElement* CreateChildFileElm(char* text);
  VoTreeXDataElement* CreateChildUpdateElm(char* text);
  VoTreeXDataElement* CreateChildIdElm(char* text);

  // The first element in pre-order over this element and its descendants, open or not, whose
  // text equals text; null when none does.
  VoTreeXDataElement* SearchChildElm(char* text);
  // The size of the subtree, this element included.
  int GetChildCount();
  // Deletes every child with its subtree and empties the child list.
  void DeleteChildren();

  // Links for walking: the next sibling and the first child, or null.
  VoTreeXDataElement* GetNextTree();
  VoTreeXDataElement* GetFirstChild();

  VoTreeXDataChildList* GetChildList() { return childList; }
  char* GetStr() { return text; }
  // Cut to 259 bytes at a character boundary.
  void SetStr(char* value);
  VoTreeXDataElement* GetParentTree() { return parent; }
  void SetParentTree(VoTreeXDataElement* element) { parent = element; }
  int isSelect() { return select; }
  void isSelect(int flag) { select = flag; }
  void SetSelect(int flag) { select = flag; }
  int GetSelect() { return select; }
  int isMouseOn() { return mouseOn; }
  void isMouseOn(int flag) { mouseOn = flag; }
  int isNormalOpen() { return normalOpen; }
  int isOpen() { return open; }
  int isView() { return view; }
  void isView(int flag) { view = flag; }
  int GetTop() { return top; }
  void SetTop(int value) { top = value; }
  int GetHeight() { return height; }
  void SetHeight(int value) { height = value; }
  HICON GetIcon() { return icon; }
  void SetIcon(HICON value) { icon = value; }
  HICON GetOpenIcon() { return openIcon; }
  void SetOpenIcon(HICON value) { openIcon = value; }
  int GetIconWidth() { return iconWidth; }
  void SetIconWidth(int value) { iconWidth = value; }
  int GetIconHeight() { return iconHeight; }
  void SetIconHeight(int value) { iconHeight = value; }
  Colorable* GetMarkPenC() { return markPenC; }
  Colorable* GetMarkFillC() { return markFillC; }
  Colorable* GetRowPenC() { return rowPenC; }
  Colorable* GetRowFillC() { return rowFillC; }
  Fontable* GetFontable() { return font; }

 protected:
  // Links child after the last child and makes this element its parent.
  void AppendChild(VoTreeXDataElement* child);
  // The row with its expand mark and icon; the text rectangle the caption was drawn into comes
  // back in textRect and the font used stays described by GetFontable().
  void DrawRow(HDC hdc, RECT* row, RECT* textRect);

  VoTreeXDataChildList* childList;  // owned
  char text[kTextSize];
  VoTreeXDataElement* parent;  // not owned; null for a root
  int select;
  int mouseOn;
  int normalOpen;
  int open;
  int view;
  int top;
  int height;
  HICON icon;      // not owned
  HICON openIcon;  // not owned
  int iconWidth;
  int iconHeight;
  Colorable* markPenC;   // owned
  Colorable* markFillC;  // owned
  Colorable* rowPenC;    // owned
  Colorable* rowFillC;   // owned
  Fontable* font;        // owned

 private:
  void NormalOpenSubtree(int value);
};

// An element that shows a small dot after its caption while its two numbers differ.
class VOFC_API VoTreeXDataUpdateElement : public VoTreeXDataElement {
 public:
  VoTreeXDataUpdateElement();
  ~VoTreeXDataUpdateElement() override;
  using VoTreeXDataElement::isNormalOpen;
  using VoTreeXDataElement::isOpen;

  void initialize() override;
  void DrawElm(HDC hdc, RECT* row) override;

  int GetInitNum() { return initNum; }
  void SetInitNum(int value) { initNum = value; }
  int GetNowNum() { return nowNum; }
  void SetNowNum(int value) { nowNum = value; }
  Fontable* GetSecondFontable() { return secondFont; }

 protected:
  int initNum;
  int nowNum;
  Fontable* secondFont;  // owned
};

// An element that carries three id texts and can be found by its ids.
class VOFC_API VoTreeXDataIdElement : public VoTreeXDataElement {
 public:
  VoTreeXDataIdElement();
  ~VoTreeXDataIdElement() override;
  using VoTreeXDataElement::isNormalOpen;
  using VoTreeXDataElement::isOpen;

  void initialize() override;

  // As SearchChildElm, comparing the ids text of the id elements of the subtree.
  VoTreeXDataElement* SearchChildIdElm(char* value);

  char* GetIds() { return ids; }
  void SetIds(char* value);
  char* GetChildIds() { return childIds; }
  void SetChildIds(char* value);
  char* GetInitIds() { return initIds; }
  void SetInitIds(char* value);

 protected:
  char ids[kTextSize];
  char childIds[kTextSize];
  char initIds[kTextSize];
};

// An element that stands for a file or folder on disk. Opening a folder lists it into child
// elements sorted by name; closing deletes them.
class VOFC_API VoTreeXDataFileElement : public VoTreeXDataElement {
 public:
  VoTreeXDataFileElement();
  ~VoTreeXDataFileElement() override;
  using VoTreeXDataElement::isNormalOpen;
  using VoTreeXDataElement::isOpen;

  void initialize() override;
  // For a folder, opening lists the folder anew in place of the children it had (so opening
  // an open folder refreshes it) and closing deletes the children.
  void isOpen(int open) override;
  // Opens a file (not a folder) with the shell.
  void OnLbuttonDclick(HWND window) override;
  // Shows the tree menu (copy, paste, new folder, delete) owned by window.
  void OnRButtonDown(HWND window) override;

  // Asks in a box owned by owner and deletes the file or the folder with its content; returns
  // the parent element (null for a root) when deleted, null when there was no path or the
  // answer was not Yes. The element itself stays; the caller refreshes the parent.
  VoTreeXDataElement* DeleteFileTree(HWND owner);

  char* GetFilePath() { return filePath; }
  // A path longer than 259 bytes is refused (the path is emptied): a cut path would name
  // another file.
  void SetFilePath(char* value);
  char* GetParentFolder() { return parentFolder; }
  void SetParentFolder(char* value);
  char* GetFileSize() { return fileSize; }
  void SetFileSize(char* value);
  char* GetKousinbi() { return kousinbi; }
  void SetKousinbi(char* value);
  int isFolder() { return folder; }
  void isFolder(int flag) { folder = flag; }
  VoFileListX* GetFileList() { return listing; }

 protected:
  char filePath[kTextSize];
  char parentFolder[kTextSize];
  char fileSize[kTextSize];
  char kousinbi[kTextSize];  // "yyyy/mm/dd hh:mm", local time
  int folder;
  VoFileListX* listing;  // owned
};
