// The date field of canvas forms: a box with a date text and a drop-down arrow that opens the
// drawing area's one month-calendar popup under itself. The popup never closes itself: it
// reports a chosen day or its lost focus back to the element it serves, and the element writes
// the day as year, separator, two-digit month, separator, two-digit day and collapses it.
// Field and virtual order are a contract: the programs compile the inline accessors.
#pragma once
#include "base/VoCompat.h"
#include "calendar_tree/DayElement.h"
#include "gdi/VoColorable.h"
#include "window/VoPanelControlElement.h"

class VoCarenderPopup;
class VoPanelLabelElement;

class VOFC_API VoPanelCarenderElement : public VoPanelControlElement {
 public:
  static const int kSeparatorSize = 8;
  static const int kRMenuDefault = 259;
  static const int kMenuDelete = 256;
  static const int kOpenHeight = 173;
  static const int kPopWidth = 200;
  static const int kSlideInterval = 10;

  VoPanelCarenderElement();
  // Deletes the arrow colours and the selected day; the popup and the weekday label belong to
  // others.
  ~VoPanelCarenderElement() override;

  void Show(HWND host, int id) override;
  void Draw(HDC dc) override;
  // Disabled: 0. A press strictly inside the drawn box opens the popup, or closes it when open.
  int OnLButtonDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  // Acts on the popup's report of a chosen day only (lParam the popup's window).
  int OnLButtonUp(HWND host, WPARAM wParam, LPARAM lParam) override;
  // Drops the focus; the popup's report of its own lost focus (lParam its window) also closes.
  int OnKillFocus(HWND host, WPARAM wParam, LPARAM lParam) override;
  // Enter on a focused element opens the popup on the caption's date.
  int OnKeyDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  // The library menu of the menu id at the cursor, "削除" greyed unless deleting is allowed.
  int OnRButtonUp(HWND host, WPARAM wParam, LPARAM lParam) override;

  Colorable* GetPolpenC() { return polpenC; }
  Colorable* GetPolbuckC() { return polbuckC; }
  void SetCarenderPop(VoCarenderPopup* popup) { carenderPop = popup; }
  VoCarenderPopup* GetCarenderPop() { return carenderPop; }
  // Copies at most 7 bytes, never splitting a double-byte character.
  void SetSeparator(char* text);
  char* GetSeparator() { return separator; }
  void SetYoubiLb(VoPanelLabelElement* label) { youbiLb = label; }
  VoPanelLabelElement* GetYoubiLb() { return youbiLb; }
  void SetRSakujyoBl(int v) { rSakujyoBl = v; }
  int GetRSakujyoBl() { return rSakujyoBl; }
  void SetRMenu(int id) { rMenu = id; }
  int GetRMenu() { return rMenu; }
  DayElement* GetSelectDayElm() { return selectDay; }
  // Screen position of the drawn bottom-left corner at the last opening.
  POINT GetAnchor() { return anchor; }

 protected:
  // The element's rectangle as drawn on the host, less the scroll offsets.
  RECT DrawnRect();
  // Lets the popup go of the element it served, sets the select flag and, with a popup whose
  // window exists, opens it under the element on the date to show.
  void Open(HWND host, bool fromEnter);
  // Moves the popup to the anchor with the popup width and height 0.
  void CollapsePopup();
  bool FromPopup(LPARAM lParam);
  // 32916 to the listener when the caption differs from the one kept at the opening.
  void ReportChange();

  Colorable* polpenC;            // owned
  Colorable* polbuckC;           // owned
  VoCarenderPopup* carenderPop;  // not owned: the drawing area's
  int defPopHeight;              // the height the popup opens to
  int slideHeight;               // not read: the popup slides itself
  int showHeight;                // set to defPopHeight at each opening
  int popWidth;                  // width of the collapsed popup
  int slideInterval;             // milliseconds of the slide timer
  POINT anchor;
  char separator[kSeparatorSize];
  VoPanelLabelElement* youbiLb;  // not owned
  int rSakujyoBl;
  int rMenu;
  DayElement* selectDay;  // owned; year 0 until a day is chosen
};
