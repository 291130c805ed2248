// Analysis graphs: the user's definitions (name, colour, width, line style and either a price
// formula or a calculation kind with its parameters) as read from "bunseki.db", and the
// series a chart panel builds from the shown ones, one value element per bar in the bar
// list's order (newest first). Panels and the canvas read these classes directly.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"
#include "workspace/KeisenPool.h"

class KeisenElm;
class KeisenList;
class VoSqlElement;

class BunsekiElement : public VoListXElement {
 public:
  BunsekiElement();
  ~BunsekiElement() override;
  // Links cleared, fields to their defaults (shown, width 1, the rest empty or 0).
  void initialize() override;

  char* GetName() { return name; }
  int GetShown() { return shown; }
  COLORREF GetColour() { return colour; }
  char* GetFormula() { return formula; }
  int GetWidth() { return width; }
  int GetLineStyle() { return lineStyle; }
  int GetKind() { return kind; }
  char* GetParam1() { return param1; }
  char* GetParam2() { return param2; }
  // Texts are cut to their room.
  void SetName(const char* text);
  void SetShown(int flag) { shown = flag; }
  void SetColour(COLORREF cr) { colour = cr; }
  void SetFormula(const char* text);
  void SetWidth(int w) { width = w; }
  void SetLineStyle(int style) { lineStyle = style; }
  void SetKind(int k) { kind = k; }
  void SetParam1(const char* text);
  void SetParam2(const char* text);

 private:
  char name[128];
  int shown;
  COLORREF colour;
  char formula[4096];
  int width;
  int lineStyle;
  int kind;
  char param1[256];
  char param2[256];
};

class BunsekiList : public VoListX {
 public:
  BunsekiList();
  ~BunsekiList() override;
  // Appends a definition with the defaults, counted.
  BunsekiElement* CreateElm();
  void Empty();
};

// The value of one series at one bar and the point the canvas last drew it at.
class BunsekiGraphElement : public VoListXElement {
 public:
  // One per bar and line: pooled like the bars.
  static void* operator new(size_t size) { return KeisenPoolNew<BunsekiGraphElement>(size); }
  static void operator delete(void* p, size_t size) { KeisenPoolDelete<BunsekiGraphElement>(p, size); }

  BunsekiGraphElement();
  ~BunsekiGraphElement() override;
  // Clears the links, the text, the bar and both coordinates.
  void initialize() override;

  char* GetValueText() { return valueText; }
  void SetValueText(const char* text);
  // "%.2f" of the value straight into the value text (cut to its room as SetValueText cuts);
  // returns the text's length.
  size_t SetValueHundredths(double value);
  KeisenElm* GetKeisenElm() { return bar; }
  void SetKeisenElm(KeisenElm* elm) { bar = elm; }
  int GetX() { return x; }
  void SetX(int v) { x = v; }
  double GetY() { return y; }
  void SetY(double v) { y = v; }

 private:
  char valueText[32];
  KeisenElm* bar;  // not owned; owned by the panel's bar list
  int x;
  double y;
};

// One series: its own head element (no bar) and elements newest first.
class BunsekiGraphList : public VoListXElement {
 public:
  BunsekiGraphList();
  // Deletes the elements, the head and the pen.
  ~BunsekiGraphList() override;
  // Clears the head, every text and number and deletes the pen; last = head. The elements are
  // forgotten, so DeleteAll comes first.
  void initialize() override;
  // Deletes every element after the head.
  virtual void DeleteAll();

  BunsekiGraphElement* GetHead() { return head; }
  BunsekiGraphElement* GetFirst();
  BunsekiGraphElement* GetLast() { return last; }
  int GetCount() { return count; }
  // Appends an element with an empty value for the bar.
  BunsekiGraphElement* CreateElm(KeisenElm* bar);
  // Makes the series' pen from its style, colour and width; the old one is deleted.
  void CreatePen();
  HPEN GetPen() { return pen; }

  char* GetFormula() { return formula; }
  char* GetName() { return name; }
  COLORREF GetColour() { return colour; }
  int GetWidth() { return width; }
  int GetLineStyle() { return lineStyle; }
  int GetKind() { return kind; }
  char* GetParam1() { return param1; }
  char* GetParam2() { return param2; }
  // Takes name, formula, colour, line style, width, kind and both parameters.
  void CopyDefinition(BunsekiElement* definition);
  // Writes a computed value: "%.2f" into the element's text and, when it has a bar, a line
  // "<name> <value>\r\n" into the bar's read-out text (a line that no longer fits is left out).
  void WriteValue(BunsekiGraphElement* element, double value);

 private:
  BunsekiGraphElement* head;  // owned
  BunsekiGraphElement* last;  // not owned; the head when empty
  char formula[4096];
  int count;
  char name[128];
  COLORREF colour;
  int width;
  int lineStyle;
  HPEN pen;  // owned
  int kind;
  char param1[256];
  char param2[256];
};

class BunsekiGraphListList : public VoListX {
 public:
  BunsekiGraphListList();
  ~BunsekiGraphListList() override;
  // Appends an empty series, counted.
  BunsekiGraphList* CreateElm();
  void Empty();
  // The first series of that name, or null.
  BunsekiGraphList* FindName(const char* name);
};

// Refills the definitions from "SELECT * FROM bunsekitb;" on the connection; the result code
// stays in the element. A failed query leaves the list empty.
void ReadBunsekiTable(BunsekiList* list, VoSqlElement* db);
// Rebuilds a panel's series: one per shown definition, one empty element per bar.
void CreateBunsekiGraphList(KeisenList* bars, BunsekiList* definitions, BunsekiGraphListList* series);
// Empties every value text of every series.
void ClearBunsekiGraphList(BunsekiGraphListList* series);
