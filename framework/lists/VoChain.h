// The doubly linked chain behind every list of this area: a sentinel element whose next link is
// the first element, and a last pointer that is the sentinel while the list is empty. The list
// classes name their links differently (GetNextElement, GetNextStringElm, GetNextElm ...), so
// the chain is written once over the element's own link accessors, which stay virtual.
#pragma once

template <typename E, E* (E::*GetNext)(), void (E::*SetNext)(E*), E* (E::*GetPrev)(), void (E::*SetPrev)(E*)>
struct VoChain {
  static E* Next(E* e) { return (e->*GetNext)(); }
  static E* Prev(E* e) { return (e->*GetPrev)(); }

  // Deletes first and every element after it; the links that led to them are the caller's.
  static void DeleteFrom(E* first) {
    while (first != nullptr) {
      E* following = Next(first);
      delete first;
      first = following;
    }
  }

  // Links element after *last and makes it the last.
  static void Append(E** last, E* element) {
    ((*last)->*SetNext)(element);
    (element->*SetPrev)(*last);
    (element->*SetNext)(nullptr);
    *last = element;
  }

  // The element at a 1-based position after the sentinel; nullptr outside the list.
  static E* At(E* sentinel, int position) {
    if (position < 1) return nullptr;
    int i = 1;
    for (E* e = Next(sentinel); e != nullptr; e = Next(e), ++i) {
      if (i == position) return e;
    }
    return nullptr;
  }

  // Takes a out of its place and links it in right before b (aBeforeB) or right after it;
  // *last follows when a leaves the end or arrives there. a and b are distinct members.
  static void Move(E* a, E* b, bool aBeforeB, E** last) {
    E* aPrev = Prev(a);
    E* aNext = Next(a);
    (aPrev->*SetNext)(aNext);
    if (aNext != nullptr) {
      (aNext->*SetPrev)(aPrev);
    } else {
      *last = aPrev;
    }

    if (aBeforeB) {
      E* bPrev = Prev(b);
      (a->*SetPrev)(bPrev);
      (a->*SetNext)(b);
      (bPrev->*SetNext)(a);
      (b->*SetPrev)(a);
    } else {
      E* bNext = Next(b);
      (a->*SetPrev)(b);
      (a->*SetNext)(bNext);
      if (bNext != nullptr) {
        (bNext->*SetPrev)(a);
      } else {
        *last = a;
      }
      (b->*SetNext)(a);
    }
  }
};
