// The chart program's own pages of the settings window: the KABU+ account that the daily
// download sends, and the two switches of the link with the collector (taking its prices over
// at start, asking it for today's prices). Both follow the settings window's protocol: they
// show what the application object holds when initialised and write their keys of koumokutb
// on the save button; a save that does not reach the settings database says so and leaves
// the page edited. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "VoSetteiPanelElement.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPanelEditElement.h"

class ChartApliElement;

class VoSetteiKabukaDataPanel : public VoSetteiPanelElement {
 public:
  VoSetteiKabukaDataPanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli);
  ~VoSetteiKabukaDataPanel() override;

  void Show(HWND parent, int id) override;
  // Every element shown on the drawing area.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void DrawSetsumeiLb(VoPanelLabelElement* label) override;
  // Writes kabuplusid and kabupluspw (protected, see ServicePassword.h); the application object takes
  // both texts either way.
  void Update() override;
  // The application object's user ID and password into the edits.
  void InitPanel() override;

  VoPanelEditElement* GetIdEdit() { return idEd; }
  VoPanelPassEditElement* GetPassEdit() { return passEd; }
  VoPanelPassIconButtonElement* GetEyeButton() { return eyeBt; }

 protected:
  // The base's application object, which is the chart program's.
  ChartApliElement* ChartApli();

  VoPanelIconLabelElement* iconLb;      // owned by the element list
  VoPanelLabelElement* titleLb;         // owned by the element list
  VoPanelLabelElement* headerLb;        // owned by the element list
  VoPanelLabelElement* idLb;            // owned by the element list
  VoPanelEditElement* idEd;             // owned by the element list
  VoPanelLabelElement* passLb;          // owned by the element list
  VoPanelPassEditElement* passEd;       // owned by the element list
  VoPanelPassIconButtonElement* eyeBt;  // owned by the element list
};

class VoSetteiDunmorrowPanel : public VoSetteiPanelElement {
 public:
  VoSetteiDunmorrowPanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli);
  ~VoSetteiDunmorrowPanel() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void DrawSetsumeiLb(VoPanelLabelElement* label) override;
  // Writes sync_dunmorrowka_db and use_dunmorrowka_day_data as "1" or "0"; the application
  // object's flags follow only when they were stored.
  void Update() override;
  // The boxes from the application object's two flags.
  void InitPanel() override;

  VoPanelCheckBoxElement* GetSyncCheck() { return syncCheck; }
  VoPanelCheckBoxElement* GetDayDataCheck() { return dayDataCheck; }

 protected:
  // The base's application object, which is the chart program's.
  ChartApliElement* ChartApli();

  VoPanelIconLabelElement* iconLb;       // owned by the element list
  VoPanelLabelElement* titleLb;          // owned by the element list
  VoPanelLabelElement* headerLb;         // owned by the element list
  VoPanelCheckBoxElement* syncCheck;     // owned by the element list
  VoPanelCheckBoxElement* dayDataCheck;  // owned by the element list
};
