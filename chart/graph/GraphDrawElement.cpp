// The drawing objects' fields, hit tests, moves and re-anchoring, their owning list and the
// canvas' reference lists. The drawing of each kind lives in GraphDrawKinds.cpp.
#include "base/VoCompat.h"
#include "graph/GraphDrawElement.h"
#include "base/VoSjis.h"
#include "gdi/VoSegmentHit.h"
#include "graph/GraphSettei.h"
#include "text/VoDate.h"
#include "workspace/KeisenList.h"

#include <cstring>

namespace {

// Parses a local copy, so the field itself is never passed to ConvertCarenderToInt, with '-' as
// the separator given.
int DateNumber(const char* text) {
  char buf[260];
  VoStrCopy(buf, sizeof(buf), text);
  return ConvertCarenderToInt(buf, '-');
}

}  // namespace

GraphDrawElement::GraphDrawElement() { Initialize(); }

GraphDrawElement::~GraphDrawElement() {}

// The kinds with fields of their own (LineElm, RangeNedanElm, RangeTimeElm) call their own
// Initialize from their constructors, and each starts with this one.
void GraphDrawElement::Initialize() {
  VoListXElement::initialize();
  id = 0;
  className[0] = '\0';
  date[0] = '\0';
  dateNo = 0;
  endDate[0] = '\0';
  endDateNo = 0;
  hichi = 0;
  vichi = 0;
  highAnchor = 0;
  xOffset = 0;
  yOffset = 0;
  initYOffset = 0;
  text[0] = '\0';
  left = 0;
  top = 0;
  width = 0;
  height = 0;
  textCr = RGB(0, 0, 0);
  fontSize = 9;
  fontWeight = 400;
  VoStrCopyTo(face, "メイリオ");
  penCr = RGB(0, 0, 0);
  penStyle = 1;
  penWidth = 1;
  prevYenPerPixel = 0;
  yenPerPixel = 0;
  initVScale = 1;
  initPitch = 1;
  initYenPerPixel = 0;
  visible = 1;
  selected = 0;
  moved = 0;
  hit = 0;
}

// dateNo is refreshed with every date change, so the number always follows the text.
void GraphDrawElement::SetDate(const char* t) {
  VoStrCopyTo(date, t);
  dateNo = DateNumber(date);
}

void GraphDrawElement::SetEndDate(const char* t) {
  VoStrCopyTo(endDate, t);
  endDateNo = DateNumber(endDate);
}

int GraphDrawElement::GetHeight() { return height; }
void GraphDrawElement::SetPenStyle(int style) { penStyle = style; }
void GraphDrawElement::SetPenWidth(int w) { penWidth = w; }

// All four edges are inclusive: a box at left 10 with width 80 hits x from 10 through 90. The
// result is also kept in hit.
int GraphDrawElement::HitTest(int x, int y) {
  hit = left <= x && x <= left + width && top <= y && y <= top + height ? 1 : 0;
  return hit;
}

// Drag steps add up in the offsets. Going from (100,50) to (104,47) adds 4 to xOffset and -3 to
// yOffset and returns 4; only the x step comes back.
int GraphDrawElement::Move(int x, int y, int prevX, int prevY) {
  xOffset += x - prevX;
  yOffset += y - prevY;
  moved = 1;
  return x - prevX;
}

// xOffset is left minus the bar's pixel distance from the first shown bar. With left 300, bar
// number 25, firstBar 10 and pitch 8, xOffset is 300 - 15*8 = 180. The last two ints are unused.
void GraphDrawElement::Locate(KeisenElm* bar, GraphSettei* settei, int price, int canvasHeight, int, int) {
  // With no bar, no settings or no bar list, the object is left exactly as it was.
  if (bar == nullptr || settei == nullptr || settei->bars == nullptr) return;
  SetDate(bar->GetDate());
  xOffset = left - (settei->bars->GetDateNo(bar->GetDate()) - settei->firstBar) * settei->pitch;
  int reference = 0;
  // A bar whose high is missing, or truncates to 0, takes the high of the first listed bar that
  // has an open. If no bar has an open, the reference stays 0.
  if (bar->High().has && static_cast<int>(bar->High().value) != 0) {
    reference = static_cast<int>(bar->High().value);
  } else {
    for (KeisenElm* e = settei->bars->GetFirst(); e != nullptr; e = e->GetNext()) {
      if (!e->Open().has) continue;
      reference = e->High().has ? static_cast<int>(e->High().value) : 0;
      break;
    }
  }
  double referencePrice;
  // A price above the reference anchors the object to that high (highAnchor 1). Otherwise it
  // anchors to the bar's low, which is 0 when missing.
  if (price > reference) {
    highAnchor = 1;
    referencePrice = reference;
  } else {
    highAnchor = 0;
    referencePrice = bar->Low().has ? bar->Low().value : 0.0;
  }
  yenPerPixel = settei->yenPerPixel;
  moved = 0;
  selected = 0;
  // Maps the reference price to canvas y. With height 400, reference 1200, bottomPrice 1000 and
  // yenPerPixel 2, y is 400 - 100 = 300, so a top of 280 gives yOffset -20. A scale of 0 or less
  // leaves yOffset unchanged.
  if (yenPerPixel > 0) {
    yOffset = top - static_cast<int>(canvasHeight - (referencePrice - settei->bottomPrice) / yenPerPixel);
  }
  SetEndDate(bar->GetDate());
}

// The base kind draws nothing; each kind does its own drawing.
void GraphDrawElement::Draw(HDC, int, int, int, int, GraphSettei*, int, int, double, int, int, int, KeisenElm*) {}

// ---- kinds: dates, hit tests, moves and re-anchoring ----

void TextElm::SetDate(const char* t) {
  // A text has one date, so the end date always equals the start date.
  GraphDrawElement::SetDate(t);
  SetEndDate(t);
}

LineElm::LineElm() { Initialize(); }

void LineElm::Initialize() {
  GraphDrawElement::Initialize();
  endYOffset = 0;
  startX = startY = endX = endY = 0;
}

// A click within 4 pixels of the segment between the stored end points counts as a hit. The
// coordinates are compared as floats.
int LineElm::HitTest(int x, int y) {
  hit = CollisionLC(static_cast<float>(startX), static_cast<float>(startY), static_cast<float>(endX),
                    static_cast<float>(endY), static_cast<float>(x), static_cast<float>(y), 4.0f);
  return hit;
}

// endYOffset takes the same y step as yOffset, so both ends of the line shift together, while the
// base handles x.
int LineElm::Move(int x, int y, int prevX, int prevY) {
  endYOffset += y - prevY;
  return GraphDrawElement::Move(x, y, prevX, prevY);
}

// A line is not re-anchored: its offsets stay and only the moved and selected flags are cleared.
void LineElm::Locate(KeisenElm*, GraphSettei*, int, int, int, int) {
  moved = 0;
  selected = 0;
}

namespace {

// The re-anchoring shared by the price range and the day count: the box's bottom goes to the
// pointer, measured from the bar's low.
void LocateRange(GraphDrawElement* e, KeisenElm* bar, GraphSettei* settei, int canvasHeight, int y) {
  if (bar == nullptr || settei == nullptr) return;
  e->SetDate(bar->GetDate());
  // Unlike the base Locate, x is reset to the bar itself, and the price argument plays no part.
  e->xOffset = 0;
  double low = bar->Low().has ? bar->Low().value : 0.0;
  if (settei->yenPerPixel > 0) {
    // Puts the box's bottom at the pointer. With low 1000 equal to bottomPrice and canvas height
    // 400, the low sits at 400, so y 350 and height 19 give yOffset 350 - 400 - 19 = -69. A scale
    // of 0 or less leaves yOffset unchanged.
    e->yOffset = y - static_cast<int>(canvasHeight - (low - settei->bottomPrice) / settei->yenPerPixel) - e->height;
  }
  e->yenPerPixel = settei->yenPerPixel;
  e->moved = 0;
  e->selected = 0;
}

}  // namespace

RangeNedanElm::RangeNedanElm() { Initialize(); }

void RangeNedanElm::Initialize() {
  GraphDrawElement::Initialize();
  nehaba[0] = '\0';
  endPriceKind = 0;
  startPriceKind = 0;
  endPixel = 0;
  startDate[0] = '\0';
  owariDate[0] = '\0';
  labelPos = 3;
}

void RangeNedanElm::SetDate(const char* t) {
  GraphDrawElement::SetDate(t);
  SetEndDate(t);
}

void RangeNedanElm::Locate(KeisenElm* bar, GraphSettei* settei, int, int canvasHeight, int, int y) {
  LocateRange(this, bar, settei, canvasHeight, y);
}

RangeTimeElm::RangeTimeElm() { Initialize(); }

void RangeTimeElm::Initialize() {
  GraphDrawElement::Initialize();
  dayCount[0] = '\0';
  // startBar is a bare pointer into a bar list, cleared here and by ForgetBars.
  startBar = nullptr;
}

void RangeTimeElm::Locate(KeisenElm* bar, GraphSettei* settei, int, int canvasHeight, int, int y) {
  LocateRange(this, bar, settei, canvasHeight, y);
}

void TakayasuElm::SetDate(const char* t) {
  GraphDrawElement::SetDate(t);
  SetEndDate(t);
}

// ---- GraphDrawList ----

void GraphDrawList::SetAllSelected(int v) {
  for (GraphDrawElement* e = First(); e != nullptr; e = Next(e)) e->selected = v;
}

// Selected objects are only hidden: they stay in the list with visible 0 and remain selected.
void GraphDrawList::HideSelected() {
  for (GraphDrawElement* e = First(); e != nullptr; e = Next(e)) {
    if (e->selected) e->visible = 0;
  }
}

// Every Add method passes its kind's class name. Font size 9 is set again here, after the kind's
// defaults.
void GraphDrawList::AppendObject(GraphDrawElement* e, const char* name) {
  e->fontSize = 9;
  VoStrCopyTo(e->className, name);
  AppendElement(e);
}

// Each Add method sets its kind's size and colours after construction. Text and memo keep width
// and height 0.
TakayasuElm* GraphDrawList::AddTakayasuElm() {
  TakayasuElm* e = new TakayasuElm();
  e->width = 80;
  e->height = 18;
  e->textCr = RGB(56, 56, 56);
  AppendObject(e, "TakayasuElm");
  return e;
}

RangeTimeElm* GraphDrawList::AddRangeTimeElm() {
  RangeTimeElm* e = new RangeTimeElm();
  e->width = 80;
  e->height = 19;
  e->textCr = RGB(138, 138, 138);
  e->penCr = RGB(178, 178, 178);
  AppendObject(e, "RangeTimeElm");
  return e;
}

RangeNedanElm* GraphDrawList::AddRangeNedanElm() {
  RangeNedanElm* e = new RangeNedanElm();
  e->width = 19;
  e->height = 19;
  e->textCr = RGB(138, 138, 138);
  e->penCr = RGB(178, 178, 178);
  AppendObject(e, "RangeNedanElm");
  return e;
}

LineElm* GraphDrawList::AddLineElm() {
  LineElm* e = new LineElm();
  e->width = 19;
  e->height = 19;
  e->textCr = RGB(138, 138, 138);
  e->penCr = RGB(178, 178, 178);
  AppendObject(e, "LineElm");
  return e;
}

TextElm* GraphDrawList::AddTextElm() {
  TextElm* e = new TextElm();
  e->textCr = RGB(56, 56, 56);
  AppendObject(e, "TextElm");
  return e;
}

MemoElm* GraphDrawList::AddMemoElm() {
  MemoElm* e = new MemoElm();
  e->textCr = RGB(56, 56, 56);
  AppendObject(e, "MemoElm");
  return e;
}

// Takes the last element's id plus one, not the largest id: a list whose ids end 3, 7, 5 gives 6.
// An empty list gives 1.
int GraphDrawList::NextId() {
  GraphDrawElement* last = GetCount() > 0 ? static_cast<GraphDrawElement*>(GetLastElement()) : nullptr;
  return last != nullptr ? last->id + 1 : 1;
}

// Only day counts hold a bar pointer. Call this before the bars they point into are freed.
void GraphDrawList::ForgetBars() {
  for (GraphDrawElement* e = First(); e != nullptr; e = Next(e)) {
    RangeTimeElm* range = dynamic_cast<RangeTimeElm*>(e);
    if (range != nullptr) range->startBar = nullptr;
  }
}

// ---- GraphDrawWrapList ----

GraphDrawWrapList::GraphDrawWrapList() : head(new GraphDrawWrapElement()), last(nullptr), count(0) { last = head; }

GraphDrawWrapList::~GraphDrawWrapList() {
  DeleteAll();
  delete head;
}

void GraphDrawWrapList::Initialize() {
  head->initialize();
  last = head;
  count = 0;
}

// Each next link is read before its wrapper is deleted, and Initialize then resets head, last and
// count to empty.
void GraphDrawWrapList::DeleteAll() {
  VoListXElement* e = head->GetNextElement();
  while (e != nullptr) {
    VoListXElement* next = e->GetNextElement();
    delete e;
    e = next;
  }
  Initialize();
}

// Null and the head sentinel are ignored. When the removed wrapper was the last one, last moves
// back to its previous wrapper, or to head.
void GraphDrawWrapList::Remove(GraphDrawWrapElement* e) {
  if (e == nullptr || e == head) return;
  VoListXElement* prev = e->GetPrevElement();
  VoListXElement* next = e->GetNextElement();
  if (prev != nullptr) prev->SetNextElement(next);
  if (next != nullptr) next->SetPrevElement(prev);
  if (last == e) last = static_cast<GraphDrawWrapElement*>(prev != nullptr ? prev : head);
  delete e;
  --count;
}

// The head sentinel means last is never null, so appending takes constant time without a special
// case for an empty list.
void GraphDrawWrapList::Add(GraphDrawElement* element) {
  GraphDrawWrapElement* e = new GraphDrawWrapElement(element);
  last->SetNextElement(e);
  e->SetPrevElement(last);
  last = e;
  ++count;
}
