// The base of every settings page: a canvas form that the settings panel shows on its right
// side. A page writes its values when the save button is pressed (Update), writes its
// explanation into the panel's explanation label (DrawSetsumeiLb) and tells its listener when
// it was initialised (204); the panel tells the listener when it was saved (203). The programs
// derive their own pages from it and compile its inline members, so the field order and the
// order of the virtual operations are a contract.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelLabelElements.h"
#include "VoSettingApi.h"

class VoApliElement;
class VoSqlElement;

// What a page sends its listener when it was initialised, and what the panel sends it after a save.
const int kVoSetteiInitialised = 204;
const int kVoSetteiSaved = 203;

class VOSETTING_API VoSetteiPanelElement : public VoCanpusPanelX {
 public:
  // The drawing area takes the application object's panel-in-panel colour as border and its
  // white as background; the SQL element is made here; no listener; the save flag is 1.
  VoSetteiPanelElement(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Deletes the SQL element, then the form.
  ~VoSetteiPanelElement() override;

  // 204 to the listener (when there is one), then EnableControlCheck. It does not reset the
  // form's selection and pictures as the form's own InitPanel would.
  void InitPanel() override;

  // Added virtual operations, in their contract order.
  // Sets the label's text to the page's explanation.
  virtual void DrawSetsumeiLb(VoPanelLabelElement* label) = 0;
  // Writes the page's values (the settings table's save contract).
  virtual void Update() = 0;
  // Enables or disables the page's elements from their current values; nothing here.
  virtual void EnableControlCheck();

  int IsHozonBl() { return hozonBl; }
  VoControl* GetListener() { return listener; }
  void SetListener(VoControl* control) { listener = control; }

 protected:
  VoApliElement* apliElm;  // not owned
  VoSqlElement* sqlElm;    // owned: the settings database is opened into it when saving
  VoControl* listener;     // not owned
  int hozonBl;             // 1: the right panel shows the save button under the page
};
