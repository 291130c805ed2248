// The grid's header model: the column list (names and widths) and the row list (names, tops,
// heights, and a two-level row that holds sub-rows). Both are X lists, positions from 1; the
// grid's headers draw them and the data area reads their geometry. Field and virtual order are
// a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"

class VOFC_API ColumnHeaderElement : public VoListXElement {
 public:
  static const int kNameSize = 256;

  ColumnHeaderElement();
  ~ColumnHeaderElement() override;
  VoListXElement* GetNextElement() override;
  void SetNextElement(VoListXElement* element) override;
  VoListXElement* GetPrevElement() override;
  void SetPrevElement(VoListXElement* element) override;
  void initialize() override;

  int GetWidth() { return width; }
  void SetWidth(int w) { width = w; }
  char* GetStr() { return name; }
  // Cut at a character boundary to the 255 bytes the name holds.
  void SetStr(char* text);

 private:
  int width;
  char name[kNameSize];
};

class VOFC_API ColumnHeaderList : public VoListX {
 public:
  ColumnHeaderList();
  ~ColumnHeaderList() override;

  ColumnHeaderElement* CreateColumnHeaderElm(int width, char* name);
  // Sum of the widths of the columns before it; 0 for a column not in the list.
  int GetLeft(ColumnHeaderElement* column);
  // Position of the first column of that name, 0 when none.
  int SearchColumnHeaderElm(char* name);
  // Sum of all widths.
  int GetTotalWidth();
};

class VOFC_API RowHeaderElement : public VoListXElement {
 public:
  static const int kNameSize = 256;
  static const int kDefaultHeight = 25;

  RowHeaderElement();
  ~RowHeaderElement() override;
  VoListXElement* GetNextElement() override;
  void SetNextElement(VoListXElement* element) override;
  VoListXElement* GetPrevElement() override;
  void SetPrevElement(VoListXElement* element) override;
  void initialize() override;
  // Right edge in edgePen, bottom and left edges in pen, the name fitted to the width.
  virtual void DrawElm(HDC hdc, RECT* rect, HPEN edgePen, HPEN pen, int indent, UINT format);

  int GetTop() { return top; }
  void SetTop(int v) { top = v; }
  int GetHeight() { return height; }
  void SetHeight(int v) { height = v; }
  char* GetStr() { return name; }
  void SetStr(char* text);
  COLORREF GetDefFColor() { return defFColor; }
  void SetDefFColor(COLORREF cr) { defFColor = cr; }
  void SetParentNext(RowHeaderElement* e) { parentNext = e; }
  RowHeaderElement* GetParentNext() { return parentNext; }

 protected:
  // The name in the row's colour, in a font of the DC's face fitted to the rectangle's width.
  void DrawName(HDC hdc, RECT* rect, UINT format);

 private:
  int top;
  int height;
  char name[kNameSize];
  COLORREF defFColor;
  RowHeaderElement* parentNext;  // not owned
};

class RowHeaderList;

class VOFC_API RowHeaderElementDouble : public RowHeaderElement {
 public:
  RowHeaderElementDouble();
  ~RowHeaderElementDouble() override;
  void DrawElm(HDC hdc, RECT* rect, HPEN edgePen, HPEN pen, int indent, UINT format) override;

  RowHeaderList* GetHeaderList() { return headerList; }
  int GetWidth1Retsu() { return width1Retsu; }
  void SetWidth1Retsu(int w) { width1Retsu = w; }

 private:
  RowHeaderList* headerList;  // owned
  int width1Retsu;
  int doubleFlag;
};

class VOFC_API RowHeaderList : public VoListX {
 public:
  RowHeaderList();
  ~RowHeaderList() override;

  RowHeaderElement* CreateRowHeaderElm(char* name);
  RowHeaderElementDouble* CreateRowHeaderElmDouble(char* name);
  // Sum of all heights.
  int GetTotalHeight();

 private:
  // Places a new row below the last one and appends it.
  void AppendRow(RowHeaderElement* row, char* name);
};

// Font for a header or cell text: the face of the font selected in hdc, weight 500, Shift-JIS,
// at the largest size whose text fits width. The caller deletes it.
VOFC_API HFONT VoTableXFittedFont(HDC hdc, char* text, int width);
