// Indicator calculations of the equilibrium-chart kind: each calculation is fed the bars of a
// panel oldest first and writes its value into an analysis series, shifted by its distance
// (forward for the leading spans, back for the lagging span). Sliding windows keep the
// highest high and the lowest low of the last N bars without rescanning on every bar.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"
#include "workspace/KeisenPool.h"

class KeisenElm;
class BunsekiGraphList;
class BunsekiGraphElement;
class BunsekiGraphListList;

class KeisenWrapElement : public VoListXElement {
 public:
  // Every bar fed passes through the windows once: pooled like the bars.
  static void* operator new(size_t size) { return KeisenPoolNew<KeisenWrapElement>(size); }
  static void operator delete(void* p, size_t size) { KeisenPoolDelete<KeisenWrapElement>(p, size); }

  KeisenWrapElement() : bar(nullptr) {}
  ~KeisenWrapElement() override {}
  KeisenElm* GetKeisenElm() { return bar; }
  void SetKeisenElm(KeisenElm* elm) { bar = elm; }

 private:
  KeisenElm* bar;  // not owned
};

// The last N bars, oldest first.
class KeisenWrapList : public VoListX {
 public:
  KeisenWrapList() : size(0) {}
  ~KeisenWrapList() override {}
  // Appends an element for the bar and counts it.
  virtual void AddKeisen(KeisenElm* bar);
  int GetSize() { return size; }
  void SetSize(int n) { size = n; }

 private:
  int size;
};

class KeisenWrapListMaxValue : public KeisenWrapList {
 public:
  KeisenWrapListMaxValue() : extreme(nullptr) {}
  // Keeps the window at N bars and the highest high (ties keep the older bar).
  void AddKeisen(KeisenElm* bar) override;
  KeisenWrapElement* GetExtreme() { return extreme; }

 private:
  KeisenWrapElement* extreme;  // not owned; an element of this list or null
};

class KeisenWrapListMinValue : public KeisenWrapList {
 public:
  KeisenWrapListMinValue() : extreme(nullptr) {}
  // Keeps the window at N bars and the lowest low; a low that is missing or 0 never counts.
  void AddKeisen(KeisenElm* bar) override;
  KeisenWrapElement* GetExtreme() { return extreme; }

 private:
  KeisenWrapElement* extreme;  // not owned
};

class GraphKeisanElm : public VoListXElement {
 public:
  GraphKeisanElm();
  ~GraphKeisanElm() override;
  virtual void SetKikan(int period);
  virtual void Keisan(KeisenElm* bar);
  // Forgets where the walk stands in the series, so that the next Keisan finds the place of
  // its own bar; for a bar fed apart from the walk (today's price), after days that were not fed.
  virtual void Unplace();

  // The element of the bar in the series, moved by the shift; the result becomes the output.
  void FindOutput(KeisenElm* bar);
  BunsekiGraphList* GetSeries() { return series; }
  void SetSeries(BunsekiGraphList* s) { series = s; }
  BunsekiGraphElement* GetOutput() { return output; }
  int GetShift() { return shift; }
  void SetShift(int s) { shift = s; }

 protected:
  // Writes the value at the output (searching it first when there is none), then moves the
  // output one element toward newer bars.
  void WriteAndAdvance(KeisenElm* bar, double value);
  // Moves an existing output one element toward newer bars.
  void Advance();

 private:
  BunsekiGraphList* series;     // not owned; the panel's series list owns it
  BunsekiGraphElement* output;  // not owned
  int shift;
};

class HanneKeisan : public GraphKeisanElm {
 public:
  HanneKeisan();
  ~HanneKeisan() override;
  void SetKikan(int period) override;
  void Keisan(KeisenElm* bar) override;

 private:
  KeisenWrapListMinValue* lows;   // owned
  KeisenWrapListMaxValue* highs;  // owned
};

class ChikouSpanKeisan : public GraphKeisanElm {
 public:
  void Keisan(KeisenElm* bar) override;
};

class SenkouSpan1Keisan : public GraphKeisanElm {
 public:
  SenkouSpan1Keisan();
  void Keisan(KeisenElm* bar) override;
  void Unplace() override;
  void SetLines(BunsekiGraphList* kijunLine, BunsekiGraphList* tenkanLine);

 private:
  BunsekiGraphList* kijun;        // not owned
  BunsekiGraphElement* kijunAt;   // not owned
  BunsekiGraphList* tenkan;       // not owned
  BunsekiGraphElement* tenkanAt;  // not owned
};

class GraphKeisanList : public VoListX {
 public:
  GraphKeisanList() {}
  ~GraphKeisanList() override {}
  void Append(GraphKeisanElm* calculation) { AppendElement(calculation); }
  void Empty();
  // Every calculation, in list order, for one bar: the next bar of the walk that fed the ones
  // before it.
  void KeisanAll(KeisenElm* bar);
  // The same for a bar fed after the walk, each calculation writing at the bar's own place: the
  // walk's place lies one bar back for every day between that had no price to feed.
  void KeisanPlaced(KeisenElm* bar);
};

// Appends one calculation per series of kind 1 to 4; the caller empties the list first.
void CreateGraphKeisanList(GraphKeisanList* list, BunsekiGraphListList* series);
// Appends a new half-value calculation with both windows and returns it.
HanneKeisan* CreateHanneKeisan(GraphKeisanList* list);
