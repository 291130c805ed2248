// Property pages that are canvas forms: icon, title and explanation as elements and a "戻る"
// back button (302), and the same page with a save button (337). The back button and the
// page's own elements report to the page itself (a canvas form forwards nothing); the save
// button lives on the page window, so its 337 climbs to the property dialog's listener.
// Derived pages override Update() and EnableControlCheck(). Field and virtual order are a
// contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelLabelElements.h"

class VoYomikomiPopupX2;

class VOFC_API VoPropertyPanelCanpusBase : public VoCanpusPanelX {
 public:
  VoPropertyPanelCanpusBase(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // The elements belong to the form's list and go with it.
  ~VoPropertyPanelCanpusBase() override;

  void Show(HWND parent, int id) override;
  // The area (id 1), then the title, explanation and back button (302) on it; the icon is
  // bound to the page window.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Clears the back button's hover, lays the page out, redraws the area, tells the listener
  // (339, lParam the page), then EnableControlCheck().
  void InitPanel() override;

  // Added virtual operations, in their contract order; both empty here.
  virtual void Update();
  virtual void EnableControlCheck();

  VoPanelIconButtonElement* GetIConLb() { return icon; }
  VoPanelLabelElement* GetDaimeiLb() { return daimeiLb; }
  VoPanelIconButtonElement* GetModuruBt() { return modoruBt; }
  void SetListener(VoControl* c) { listener = c; }
  VoControl* GetListener() { return listener; }
  void SetVoYomikomiPopupX(VoYomikomiPopupX2* p) { yomikomiPopup = p; }

 protected:
  // The look of the back and save buttons: a 24-pixel icon at (2, 2) on the form's colour.
  void StylePageButton(VoPanelIconButtonElement* button);

  VoPanelIconButtonElement* icon;      // owned by the element list
  VoPanelLabelElement* daimeiLb;       // owned by the element list: the title
  VoPanelLabelElement* setsumeiLb;     // owned by the element list: the explanation
  VoPanelIconButtonElement* modoruBt;  // owned by the element list: "戻る"
  VoControl* listener;                 // not owned
  VoYomikomiPopupX2* yomikomiPopup;    // not owned
};

class VOFC_API VoPropertYPanelHozonCanpusBase : public VoPropertyPanelCanpusBase {
 public:
  VoPropertYPanelHozonCanpusBase(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~VoPropertYPanelHozonCanpusBase() override;

  void Show(HWND parent, int id) override;
  // The base parts, then the save button (337) on the page window.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The save button 70 pixels from the right edge, at the top.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoPanelIconButtonElement* GetHozonBt() { return hozonBt; }

 protected:
  VoPanelIconButtonElement* hozonBt;  // owned by the element list
};

// Shows the form's elements in its drawing area, each with the command stored in it (buttons)
// or id 1: every element when after is null, else those the form made after it (none when it
// is not the form's).
VOFC_API void VoShowFormElements(VoCanpusPanelX* form, VoPanelControlElement* after);

// What the programs' side pages share: every element a page made after the base's head (which
// ends with the back button) shown with the command stored in it, or id 1; and a choice element
// (radio, check box) drawn on the page's own colour in every state.
VOFC_API void VoShowPageOwnElements(VoPropertyPanelCanpusBase* page);
VOFC_API void VoOnPageColour(VoCanpusPanelX* page, VoPanelControlElement* choice);
