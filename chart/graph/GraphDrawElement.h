// The drawing objects a reader puts on a chart: texts, memos, straight lines, price ranges,
// day counts and high/low markers. Each is anchored to a bar by its date and to that bar's high
// or low, keeps its own font, colour and pen, and its fields are the columns of the chart
// document's object table, so field order and virtual order are fixed.
//
// Ownership: an object keeps no pointer to its panel's settings record; every operation that
// needs the settings takes them as an argument, so an object outlives a closed chart or a
// reloaded code harmlessly. The one pointer into the panel's data, a day count's start bar, is
// written by every Draw and cleared by GraphDrawList::ForgetBars before the bars are rebuilt.
// The panel's canvas owns its GraphDrawList, and the list owns the objects; the reference lists
// own only their elements, never an object.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"

struct GraphSettei;
class KeisenElm;

class GraphDrawElement : public VoListXElement {
 public:
  GraphDrawElement();
  ~GraphDrawElement() override;

  // The link reset of the base and every field back to its default.
  virtual void Initialize();
  // Date and its number; texts, memos, price ranges and markers also set the end date.
  virtual void SetDate(const char* text);
  virtual int GetHeight();
  virtual void SetPenStyle(int style);
  virtual void SetPenWidth(int width);
  // Box test, every edge inclusive; the hit field keeps the result.
  virtual int HitTest(int x, int y);
  // Shifts the offsets by the pointer's move and marks the object moved; returns the x shift.
  virtual int Move(int x, int y, int prevX, int prevY);
  // Re-anchors the object at the bar after a move: date, offsets, high or low anchor.
  virtual void Locate(KeisenElm* bar, GraphSettei* settei, int price, int canvasHeight, int x, int y);
  virtual void Draw(HDC hdc, int left, int top, int right, int bottom, GraphSettei* settei, int pitch, int firstBar,
                    double yenPerPixel, int bottomPrice, int vScale, int scaleMode, KeisenElm* firstVisible);

  void SetEndDate(const char* text);
  // The frame around the box in the settings' selection colour, when selected.
  void DrawSelectionFrame(HDC hdc, GraphSettei* settei);

  int id;
  char className[260];
  char date[260];
  int dateNo;
  char endDate[260];
  int endDateNo;
  int hichi;
  int vichi;
  int highAnchor;
  int xOffset;
  int yOffset;
  int initYOffset;
  char text[4096];
  int left;
  int top;
  int width;
  int height;
  COLORREF textCr;
  int fontSize;
  int fontWeight;
  char face[256];
  COLORREF penCr;
  int penStyle;
  int penWidth;
  double prevYenPerPixel;
  double yenPerPixel;
  int initVScale;
  int initPitch;
  double initYenPerPixel;
  int visible;
  int selected;
  int moved;
  int hit;
};

class TextElm : public GraphDrawElement {
 public:
  void SetDate(const char* text) override;
  void Draw(HDC hdc, int left, int top, int right, int bottom, GraphSettei* settei, int pitch, int firstBar,
            double yenPerPixel, int bottomPrice, int vScale, int scaleMode, KeisenElm* firstVisible) override;
};

class MemoElm : public TextElm {
 public:
  void Draw(HDC hdc, int left, int top, int right, int bottom, GraphSettei* settei, int pitch, int firstBar,
            double yenPerPixel, int bottomPrice, int vScale, int scaleMode, KeisenElm* firstVisible) override;
};

class LineElm : public GraphDrawElement {
 public:
  LineElm();
  void Initialize() override;
  // Within 4 pixels of the segment between the start and end points.
  int HitTest(int x, int y) override;
  int Move(int x, int y, int prevX, int prevY) override;
  void Locate(KeisenElm* bar, GraphSettei* settei, int price, int canvasHeight, int x, int y) override;
  void Draw(HDC hdc, int left, int top, int right, int bottom, GraphSettei* settei, int pitch, int firstBar,
            double yenPerPixel, int bottomPrice, int vScale, int scaleMode, KeisenElm* firstVisible) override;

  int endYOffset;
  int startX;
  int startY;
  int endX;
  int endY;
};

class RangeNedanElm : public GraphDrawElement {
 public:
  RangeNedanElm();
  void Initialize() override;
  void SetDate(const char* text) override;
  void Locate(KeisenElm* bar, GraphSettei* settei, int price, int canvasHeight, int x, int y) override;
  void Draw(HDC hdc, int left, int top, int right, int bottom, GraphSettei* settei, int pitch, int firstBar,
            double yenPerPixel, int bottomPrice, int vScale, int scaleMode, KeisenElm* firstVisible) override;

  char nehaba[64];
  int endPriceKind;
  int startPriceKind;
  int endPixel;
  char startDate[260];
  char owariDate[260];
  int labelPos;
};

class RangeTimeElm : public GraphDrawElement {
 public:
  RangeTimeElm();
  void Initialize() override;
  void Locate(KeisenElm* bar, GraphSettei* settei, int price, int canvasHeight, int x, int y) override;
  void Draw(HDC hdc, int left, int top, int right, int bottom, GraphSettei* settei, int pitch, int firstBar,
            double yenPerPixel, int bottomPrice, int vScale, int scaleMode, KeisenElm* firstVisible) override;

  char dayCount[64];
  KeisenElm* startBar;  // not owned; the panel's bar, valid from one Draw to the next reload
};

class TakayasuElm : public GraphDrawElement {
 public:
  void SetDate(const char* text) override;
  void Draw(HDC hdc, int left, int top, int right, int bottom, GraphSettei* settei, int pitch, int firstBar,
            double yenPerPixel, int bottomPrice, int vScale, int scaleMode, KeisenElm* firstVisible) override;
};

// The panel's objects, owned.
class GraphDrawList : public VoListX {
 public:
  virtual void SetAllSelected(int v);
  // Hides every selected object; they stay selected.
  virtual void HideSelected();

  TakayasuElm* AddTakayasuElm();
  RangeTimeElm* AddRangeTimeElm();
  RangeNedanElm* AddRangeNedanElm();
  LineElm* AddLineElm();
  TextElm* AddTextElm();
  MemoElm* AddMemoElm();

  GraphDrawElement* First() { return static_cast<GraphDrawElement*>(GetFirstElement()); }
  static GraphDrawElement* Next(GraphDrawElement* e) { return static_cast<GraphDrawElement*>(e->GetNextElement()); }
  // The last object's id + 1, or 1 for an empty list.
  int NextId();
  // Forgets every pointer into the panel's bars: they are about to be rebuilt (a reload) or
  // deleted (a closed chart).
  void ForgetBars();

 private:
  void AppendObject(GraphDrawElement* e, const char* className);
};

// A reference to an object, not owned.
class GraphDrawWrapElement : public VoListXElement {
 public:
  explicit GraphDrawWrapElement(GraphDrawElement* e = nullptr) : element(e) {}
  GraphDrawElement* element;  // not owned
};

// A list of references: the head sentinel is owned, the objects are not.
class GraphDrawWrapList : public VoListXElement {
 public:
  GraphDrawWrapList();
  ~GraphDrawWrapList() override;
  virtual void Initialize();
  virtual void DeleteAll();
  virtual void Remove(GraphDrawWrapElement* e);

  void Add(GraphDrawElement* e);
  GraphDrawWrapElement* First() { return static_cast<GraphDrawWrapElement*>(head->GetNextElement()); }
  static GraphDrawWrapElement* Next(GraphDrawWrapElement* e) {
    return static_cast<GraphDrawWrapElement*>(e->GetNextElement());
  }
  int GetCount() { return count; }

 private:
  GraphDrawWrapElement* head;  // owned
  GraphDrawWrapElement* last;  // not owned; the head when empty
  int count;
};
