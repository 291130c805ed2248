// The side page "ログ": the period whose log rows are written to a text file. "実行" (642) goes
// to the main panel, which runs the export and writes its result here.
#pragma once
#include "base/VoCompat.h"

#include "canvas/VoPanelCarenderElement.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "engine/CollectorCommands.h"

class CollectorApliElement;

class LogPP : public VoPropertyPanelCanpusBase {
 public:
  static const int kRunCommand = collector_cmd::kExportLog;

  LogPP(char* caption, int x, int y, int width, int height, CollectorApliElement* app);

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Each opening: the date fields show today.
  void InitPanel() override;
  // Every command goes to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoPanelCarenderElement* GetFromField() { return fromField; }
  VoPanelCarenderElement* GetToField() { return toField; }
  VoPanelButtonElement* GetRunButton() { return runBt; }
  VoPanelLabelElement* GetResultLabel() { return resultLb; }

 protected:
  CollectorApliElement* app;    // not owned
  VoPanelButtonElement* runBt;  // owned by the element list, as every element here
  VoPanelLabelElement* sectionLb;
  VoPanelCarenderElement* fromField;
  VoPanelLabelElement* fromLb;
  VoPanelCarenderElement* toField;
  VoPanelLabelElement* toLb;
  VoPanelLabelElement* resultLb;
};
