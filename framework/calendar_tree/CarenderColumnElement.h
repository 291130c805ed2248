// The weekday header cell of the calendar views and its list: a short text in its own colour,
// drawn into a cell with pen, brush and font the header gives.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"

class VOFC_API CarenderColumnElement : public VoListXElement {
 public:
  static const int kTextSize = 32;

  CarenderColumnElement();
  ~CarenderColumnElement() override;
  // Clears the text and the rectangle; text colour RGB(32,32,32).
  void initialize() override;
  // Fills the cell with brush, draws its bottom and right edges with pen and the text with
  // font in the element's colour, with the DrawText format a | b | single line and ellipsis;
  // n is not used.
  virtual void DrawElm(HDC hdc, RECT* cell, HPEN pen, HBRUSH brush, HFONT font, int n, UINT a, UINT b);

  char* GetStr() { return str; }
  // Copies the text, cut to the buffer on a whole character.
  void SetStr(char* text);
  COLORREF GetDefFColor() { return defFColor; }
  void SetDefFColor(COLORREF cr) { defFColor = cr; }
  int GetLeft() { return left; }
  void SetLeft(int v) { left = v; }
  int GetTop() { return top; }
  void SetTop(int v) { top = v; }
  int GetWidth() { return width; }
  void SetWidth(int v) { width = v; }
  int GetHeight() { return height; }
  void SetHeight(int v) { height = v; }
  int GetRight() { return left + width; }
  int GetBottom() { return top + height; }

 private:
  char str[kTextSize];
  COLORREF defFColor;
  int left;
  int top;
  int width;
  int height;
};

class VOFC_API CarenderColumnList : public VoListX {
 public:
  CarenderColumnList();
  ~CarenderColumnList() override;
  // Appends a new element and returns it (owned by the list).
  CarenderColumnElement* CreateElm();
};
