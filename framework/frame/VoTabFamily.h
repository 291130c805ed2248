// What the two tab families (VoTabX under VoTabControlX, VoTabB under VoTabControlB) do alike,
// kept in one place so that a fix reaches both. The classes are a contract with the programs,
// so nothing here adds a field or a virtual operation: each template works on the class's
// public operations, or on the fields its caller hands in.
#pragma once
#include "base/VoCompat.h"
#include "base/VoGivenObject.h"
#include "base/VoScopeGuard.h"
#include "lists/VoListX.h"
#include "window/VoControl.h"

namespace votab {

const unsigned kTabFormat = 0x8025;  // single line, vertically centred, centred, end ellipsis
const int kDefaultTabs = 5;
const int kDefaultTabWidth = 70;

// ---- tabs ----

// Black captions in every state, 9 points, centred both ways.
inline void SetUpTabText(Fontable* fontable) {
  Colorable* text = fontable->GetFontC();
  text->SetDefCr(0);
  text->SetOverCr(0);
  text->SetSelectCr(0);
  fontable->SetFontSize(9);
  fontable->SetFormat(kTabFormat);
  fontable->SetVIchi(DT_VCENTER);
  fontable->SetHIchi(DT_CENTER);
}

// The caption over rect in the given colour and font; nothing for an empty caption.
inline void DrawTabCaption(HDC hdc, const char* caption, Fontable* fontable, const RECT* rect, COLORREF colour,
                           HFONT font) {
  if (caption == nullptr || caption[0] == '\0') return;
  VoSelectObject selectFont(hdc, font);
  int oldMode = SetBkMode(hdc, fontable->GetMojiBKMode());
  COLORREF oldText = SetTextColor(hdc, colour);
  RECT r = *rect;
  DrawTextA(hdc, caption, -1, &r, fontable->GetFormat());
  SetTextColor(hdc, oldText);
  SetBkMode(hdc, oldMode);
}

// ---- tab lists ----

// Every element of a tab list is a tab of the list's family.
template <class Tab>
Tab* AsTab(VoListXElement* e) {
  return e ? static_cast<Tab*>(e) : nullptr;
}

template <class Tab>
Tab* NextTab(Tab* tab) {
  return tab ? AsTab<Tab>(tab->GetNextElement()) : nullptr;
}

template <class Tab>
Tab* FirstTab(VoBaseListX* list) {
  return AsTab<Tab>(list->GetFirstElement());
}

template <class Tab>
Tab* TabByCaption(VoBaseListX* list, char* caption) {
  if (!caption) return nullptr;
  for (Tab* t = FirstTab<Tab>(list); t; t = NextTab(t)) {
    if (lstrcmpA(t->GetCaption(), caption) == 0) return t;
  }
  return nullptr;
}

// Tabs not shown yet have no window: a null handle names none of them.
template <class Tab>
Tab* TabByWindow(VoBaseListX* list, HWND hwnd) {
  if (!hwnd) return nullptr;
  for (Tab* t = FirstTab<Tab>(list); t; t = NextTab(t)) {
    if (t->GetHWND() == hwnd) return t;
  }
  return nullptr;
}

template <class Tab>
void ClearSelect(VoBaseListX* list) {
  for (Tab* t = FirstTab<Tab>(list); t; t = NextTab(t)) t->isSelect(0);
}

// A tab's window is destroyed only while still bound to the tab: a window of a destroyed parent
// is gone already, and its handle may name another window by now.
template <class Tab>
void ReleaseTabs(VoBaseListX* list) {
  Tab* t = FirstTab<Tab>(list);
  while (t) {
    Tab* next = NextTab(t);
    HWND h = t->GetHWND();
    if (h && IsWindow(h) && GetWindowLongPtrA(h, GWLP_USERDATA) == (LONG_PTR)(VoControl*)t) DestroyWindow(h);
    delete t;
    t = next;
  }
}

// ---- tab controls ----

template <class List>
void CreateDefaultTabs(List* list, char* caption) {
  for (int i = 0; i < kDefaultTabs; ++i) {
    auto* tab = list->CreateTab(caption);
    tab->SetLeft(i * kDefaultTabWidth);
    tab->SetWidth(kDefaultTabWidth);
  }
}

// The first tab starts selected, and is the previous tab as well; every tab gets its window,
// the hidden ones too (the layout hides them again).
template <class Tab, class List>
void SelectFirstAndShow(List* list, HWND hwnd, int command, Tab*& selectTab, Tab*& prevSelectTab) {
  list->ClearSelect();
  Tab* first = list->GetFirstTab();
  if (first) {
    first->isSelect(1);
    selectTab = first;
    prevSelectTab = first;
  }
  for (Tab* t = first; t; t = list->GetNextTab(t)) t->Show(hwnd, command);
}

// Lays the shown tabs one after the other from start; place moves a tab to the position and
// returns where the next one starts. A tab added after creation and not shown yet has no
// window to place.
template <class List, class Place>
void LayOutTabs(List* list, int start, Place place) {
  int position = start;
  for (auto* t = list->GetFirstTab(); t; t = list->GetNextTab(t)) {
    HWND h = t->GetHWND();
    if (!h) continue;
    if (t->isHidden()) {
      ShowWindow(h, SW_HIDE);
      continue;
    }
    ShowWindow(h, SW_SHOW);
    position = place(t, position);
  }
}

// Only the addresses are compared: a released tab is never read.
template <class Tab, class List>
void ForgetReleasedTabs(List* list, Tab*& selectTab, Tab*& prevSelectTab) {
  if (selectTab && !list->GetSearchElement(selectTab)) selectTab = nullptr;
  if (prevSelectTab && !list->GetSearchElement(prevSelectTab)) prevSelectTab = nullptr;
}

// The old selection goes off and becomes the previous tab; with none selected yet, the
// previous tab becomes the new tab where firstIsPrevious, and stays as it is otherwise.
template <class Tab>
void Select(Tab* tab, bool firstIsPrevious, Tab*& selectTab, Tab*& prevSelectTab) {
  if (selectTab) {
    selectTab->isSelect(0);
    prevSelectTab = selectTab;
  } else if (firstIsPrevious) {
    prevSelectTab = tab;
  }
  selectTab = tab;
  tab->isSelect(1);
}

// Selects the tab whose window sent the tab command and tells the control's parent; false
// where no tab of the list sent it.
template <class Control, class List>
bool SelectAndTellParent(Control* control, List* list, HWND hwnd, LPARAM lParam) {
  auto* tab = list->GetTab((HWND)lParam);
  if (!tab) return false;
  control->SetSelectTab(tab);
  SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(Control::kTabCommand, 0), lParam);
  return true;
}

// Every operation walks the list: a control is never left without one. The selection and the
// previous tab, kept, would point into a deleted list or at tabs the control no longer shows.
template <class Tab, class List>
void AdoptList(List* newList, List*& list, int& borrowedList, Tab*& selectTab, Tab*& prevSelectTab) {
  if (!newList || !VoInstallGiven(list, borrowedList, newList)) return;
  selectTab = nullptr;
  prevSelectTab = nullptr;
}

// A press or a move on the control's own surface, passed to its listener with the control's id.
inline int PassToListener(VoControl* listener, UINT message, HMENU id, HWND hwnd) {
  if (listener && listener->GetHWND()) SendMessageA(listener->GetHWND(), message, LOWORD((UINT_PTR)id), (LPARAM)hwnd);
  return 1;
}

}  // namespace votab
