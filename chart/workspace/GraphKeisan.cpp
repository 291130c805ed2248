// Indicator calculations and their sliding windows.
#include "base/VoCompat.h"
#include "workspace/GraphKeisan.h"
#include "workspace/Bunseki.h"
#include "workspace/KeisenList.h"

#include <cstdlib>
#include <cstring>

namespace {

double HighOf(KeisenElm* bar) { return bar->High().has ? bar->High().value : 0.0; }
double LowOf(KeisenElm* bar) { return bar->Low().has ? bar->Low().value : 0.0; }
bool UsableLow(KeisenElm* bar) { return bar->Low().has && bar->Low().value != 0.0; }

// Every bar passes through six windows and writes five values: the windows' elements, the
// series' elements and the lists' own fields are all of classes that keep the framework's link
// operations, so their links are read and written in place.
KeisenWrapElement* FirstOf(VoListX* list) { return static_cast<KeisenWrapElement*>(list->FirstLink()); }
KeisenWrapElement* NextOf(KeisenWrapElement* e) { return static_cast<KeisenWrapElement*>(e->NextLink()); }

BunsekiGraphElement* Newer(BunsekiGraphElement* e) { return static_cast<BunsekiGraphElement*>(e->PrevLink()); }
BunsekiGraphElement* Older(BunsekiGraphElement* e) { return static_cast<BunsekiGraphElement*>(e->NextLink()); }

// The element of the bar; null when the series has none. A series holds one element per bar
// of its bar list, so the element is the same whichever end the search starts from: walking
// in from both ends at once finds the newest bars' elements in a few steps (the shifted lines
// look up each of the last bars, which lie past their output), where a walk from the oldest
// crossed the whole series every time.
BunsekiGraphElement* ElementOf(BunsekiGraphList* series, KeisenElm* bar) {
  BunsekiGraphElement* older = series->GetLast();
  if (older == nullptr || older == series->GetHead()) return nullptr;
  BunsekiGraphElement* newer = series->GetFirst();
  for (;;) {
    if (older->GetKeisenElm() == bar) return older;
    if (newer == nullptr) return nullptr;
    if (newer->GetKeisenElm() == bar) return newer;
    if (older == newer) return nullptr;
    BunsekiGraphElement* step = Newer(older);
    if (step == newer || step == nullptr) return nullptr;
    older = step;
    newer = Older(newer);
  }
}

}  // namespace

// ---- windows ----

void KeisenWrapList::AddKeisen(KeisenElm* bar) {
  KeisenWrapElement* e = new KeisenWrapElement();
  e->SetKeisenElm(bar);
  AppendElement(e);
}

// Drops the oldest element when the window is over N; returns whether that element, or the
// oldest one when nothing was dropped, was the extreme.
static bool TrimWindow(KeisenWrapList* list, KeisenWrapElement* extreme) {
  KeisenWrapElement* first = FirstOf(list);
  bool wasExtreme = first != nullptr && first == extreme;
  if (list->GetCount() > list->GetSize()) list->DeleteElm(first);
  return wasExtreme;
}

// A full window (N elements) takes the bar by moving its oldest element to the end to carry
// it, rather than appending a new element and deleting the oldest: the list ends with the same
// bars in the same order. Returns false (and changes nothing) when the window is not exactly
// full; otherwise *wasExtreme tells whether the moved element was the extreme (TrimWindow's
// answer).
static bool ShiftFullWindow(KeisenWrapList* list, KeisenElm* bar, KeisenWrapElement* extreme, bool* wasExtreme) {
  if (list->GetSize() <= 0 || list->CountInPlace() != list->GetSize()) return false;
  KeisenWrapElement* first = FirstOf(list);
  KeisenWrapElement* last = static_cast<KeisenWrapElement*>(list->LastLink());
  if (first == nullptr || last == nullptr) return false;
  *wasExtreme = first == extreme;
  if (first != last) {
    VoListXElement* dummy = list->DummyLink();
    VoListXElement* second = first->NextLink();
    dummy->SetNextLink(second);
    second->SetPrevLink(dummy);
    last->SetNextLink(first);
    first->SetPrevLink(last);
    first->SetNextLink(nullptr);
    list->SetLastLink(first);
  }
  first->SetKeisenElm(bar);
  return true;
}

void KeisenWrapListMaxValue::AddKeisen(KeisenElm* bar) {
  bool rescan = false;
  if (!ShiftFullWindow(this, bar, extreme, &rescan)) {
    KeisenWrapList::AddKeisen(bar);
    if (GetCount() < GetSize()) return;
    rescan = TrimWindow(this, extreme);
  }
  KeisenWrapElement* added = static_cast<KeisenWrapElement*>(LastLink());
  rescan = rescan || extreme == nullptr;
  if (rescan) {
    extreme = nullptr;
    for (KeisenWrapElement* e = FirstOf(this); e != nullptr; e = NextOf(e)) {
      if (extreme == nullptr || HighOf(e->GetKeisenElm()) > HighOf(extreme->GetKeisenElm())) extreme = e;
    }
  } else if (HighOf(bar) > HighOf(extreme->GetKeisenElm())) {
    extreme = added;
  }
}

void KeisenWrapListMinValue::AddKeisen(KeisenElm* bar) {
  bool rescan = false;
  if (!ShiftFullWindow(this, bar, extreme, &rescan)) {
    KeisenWrapList::AddKeisen(bar);
    if (GetCount() < GetSize()) return;
    rescan = TrimWindow(this, extreme);
  }
  KeisenWrapElement* added = static_cast<KeisenWrapElement*>(LastLink());
  rescan = rescan || extreme == nullptr;
  if (rescan) {
    extreme = nullptr;
    for (KeisenWrapElement* e = FirstOf(this); e != nullptr; e = NextOf(e)) {
      if (!UsableLow(e->GetKeisenElm())) continue;
      if (extreme == nullptr || LowOf(extreme->GetKeisenElm()) > LowOf(e->GetKeisenElm())) extreme = e;
    }
  } else if (UsableLow(bar) && LowOf(bar) < LowOf(extreme->GetKeisenElm())) {
    extreme = added;
  }
}

// ---- GraphKeisanElm ----

GraphKeisanElm::GraphKeisanElm() : series(nullptr), output(nullptr), shift(1) {}

GraphKeisanElm::~GraphKeisanElm() {}

void GraphKeisanElm::SetKikan(int) {}

void GraphKeisanElm::Keisan(KeisenElm*) {}

void GraphKeisanElm::Unplace() { output = nullptr; }

void GraphKeisanElm::FindOutput(KeisenElm* bar) {
  BunsekiGraphElement* e = series != nullptr ? ElementOf(series, bar) : nullptr;
  if (e != nullptr) {
    if (shift >= 2) {
      for (int i = 0; i < shift - 1 && e != nullptr; ++i) e = Newer(e);
    } else if (shift <= -2) {
      for (int i = 0; i < -shift - 1 && e != nullptr; ++i) e = Older(e);
    } else if (shift == -1) {
      e = Older(e);
    }
  }
  output = e;
}

void GraphKeisanElm::WriteAndAdvance(KeisenElm* bar, double value) {
  if (output == nullptr) FindOutput(bar);
  if (output == nullptr) return;
  series->WriteValue(output, value);
  Advance();
}

void GraphKeisanElm::Advance() {
  if (output != nullptr) output = Newer(output);
}

// ---- kinds ----

HanneKeisan::HanneKeisan() : lows(new KeisenWrapListMinValue()), highs(new KeisenWrapListMaxValue()) {}

HanneKeisan::~HanneKeisan() {
  delete lows;
  delete highs;
}

void HanneKeisan::SetKikan(int period) {
  lows->SetSize(period);
  highs->SetSize(period);
}

void HanneKeisan::Keisan(KeisenElm* bar) {
  lows->AddKeisen(bar);
  highs->AddKeisen(bar);
  if (highs->GetExtreme() != nullptr && lows->GetExtreme() != nullptr) {
    double value = (HighOf(highs->GetExtreme()->GetKeisenElm()) + LowOf(lows->GetExtreme()->GetKeisenElm())) * 0.5;
    WriteAndAdvance(bar, value);
  } else {
    Advance();
  }
}

void ChikouSpanKeisan::Keisan(KeisenElm* bar) {
  double value = bar->Close().has ? bar->Close().value : 0.0;
  WriteAndAdvance(bar, value);
}

SenkouSpan1Keisan::SenkouSpan1Keisan() : kijun(nullptr), kijunAt(nullptr), tenkan(nullptr), tenkanAt(nullptr) {}

void SenkouSpan1Keisan::SetLines(BunsekiGraphList* kijunLine, BunsekiGraphList* tenkanLine) {
  kijun = kijunLine;
  tenkan = tenkanLine;
  kijunAt = nullptr;
  tenkanAt = nullptr;
}

void SenkouSpan1Keisan::Unplace() {
  GraphKeisanElm::Unplace();
  kijunAt = nullptr;
  tenkanAt = nullptr;
}

void SenkouSpan1Keisan::Keisan(KeisenElm* bar) {
  if (kijun != nullptr) kijunAt = kijunAt != nullptr ? Newer(kijunAt) : ElementOf(kijun, bar);
  if (tenkan != nullptr) tenkanAt = tenkanAt != nullptr ? Newer(tenkanAt) : ElementOf(tenkan, bar);
  if (kijunAt != nullptr && tenkanAt != nullptr) {
    double a = KeisenParseHundredths(kijunAt->GetValueText());
    double b = KeisenParseHundredths(tenkanAt->GetValueText());
    if (a != 0.0 && b != 0.0) {
      WriteAndAdvance(bar, (a + b) * 0.5);
      return;
    }
  }
  Advance();
}

// ---- list ----

void GraphKeisanList::Empty() {
  Release();
  initialize();
}

void GraphKeisanList::KeisanAll(KeisenElm* bar) {
  for (VoListXElement* e = FirstLink(); e != nullptr; e = e->NextLink()) {
    static_cast<GraphKeisanElm*>(e)->Keisan(bar);
  }
}

void GraphKeisanList::KeisanPlaced(KeisenElm* bar) {
  for (VoListXElement* e = FirstLink(); e != nullptr; e = e->NextLink()) {
    GraphKeisanElm* calculation = static_cast<GraphKeisanElm*>(e);
    calculation->Unplace();
    calculation->Keisan(bar);
  }
}

HanneKeisan* CreateHanneKeisan(GraphKeisanList* list) {
  HanneKeisan* h = new HanneKeisan();
  list->Append(h);
  return h;
}

void CreateGraphKeisanList(GraphKeisanList* list, BunsekiGraphListList* series) {
  const int kLeadingShift = 26;
  for (VoListXElement* e = series->GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    BunsekiGraphList* s = static_cast<BunsekiGraphList*>(e);
    int param = atoi(s->GetParam1());
    switch (s->GetKind()) {
      case 1:
      case 4: {
        HanneKeisan* h = CreateHanneKeisan(list);
        h->SetSeries(s);
        h->SetKikan(param);
        h->SetShift(s->GetKind() == 1 ? 1 : kLeadingShift);
        break;
      }
      case 2: {
        ChikouSpanKeisan* c = new ChikouSpanKeisan();
        c->SetSeries(s);
        c->SetShift(-param);
        list->Append(c);
        break;
      }
      case 3: {
        SenkouSpan1Keisan* k = new SenkouSpan1Keisan();
        k->SetSeries(s);
        k->SetShift(kLeadingShift);
        k->SetLines(series->FindName("基準線"), series->FindName("転換線"));
        list->Append(k);
        break;
      }
      default:
        break;
    }
  }
}
