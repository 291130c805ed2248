// The side page "日別の更新": the day from which every code's prices are fetched again. "実行"
// (641) goes to the main panel, which starts the update from that day.
#pragma once
#include "base/VoCompat.h"

#include "canvas/VoPanelCarenderElement.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "engine/CollectorCommands.h"

class CollectorApliElement;

class DownloadDayUpdatePP : public VoPropertyPanelCanpusBase {
 public:
  static const int kRunCommand = collector_cmd::kDayUpdate;

  DownloadDayUpdatePP(char* caption, int x, int y, int width, int height, CollectorApliElement* app);

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Each opening: the date fields show today.
  void InitPanel() override;
  // Every command goes to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoPanelCarenderElement* GetDateField() { return dateField; }
  VoPanelButtonElement* GetRunButton() { return runBt; }

 protected:
  CollectorApliElement* app;    // not owned
  VoPanelButtonElement* runBt;  // owned by the element list, as every element here
  VoPanelLabelElement* sectionLb;
  VoPanelCarenderElement* dateField;
};
