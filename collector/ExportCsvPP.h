// The side page "csvエクスポート": exports the prices of every code on one day ("日別", the date
// field) or the whole history of one code ("個別", the code or a part of a name typed into the
// edit). "実行" (538) goes to the main panel, which runs the export and writes its result here.
#pragma once
#include "base/VoCompat.h"

#include "canvas/VoPanelCarenderElement.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "engine/CollectorCommands.h"

class CollectorApliElement;

class ExportCsvPP : public VoPropertyPanelCanpusBase {
 public:
  static const int kRunCommand = collector_cmd::kExportCsv;

  ExportCsvPP(char* caption, int x, int y, int width, int height, CollectorApliElement* app);

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Each opening: the date fields show today.
  void InitPanel() override;
  // 32916 from "日別" enables the date field and disables the edit, from "個別" the reverse;
  // every other command goes to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoPanelRadioButtonElement* GetDayRadio() { return dayRadio; }
  VoPanelRadioButtonElement* GetCodeRadio() { return codeRadio; }
  VoPanelCarenderElement* GetDateField() { return dateField; }
  VoPanelEditElement* GetCodeEdit() { return codeEdit; }
  VoPanelButtonElement* GetRunButton() { return runBt; }
  VoPanelLabelElement* GetResultLabel() { return resultLb; }

 protected:
  CollectorApliElement* app;    // not owned
  VoPanelButtonElement* runBt;  // owned by the element list, as every element here
  VoPanelLabelElement* sectionLb;
  VoPanelRadioButtonElement* dayRadio;
  VoPanelRadioButtonElement* codeRadio;
  VoPanelCarenderElement* dateField;
  VoPanelEditElement* codeEdit;
  VoPanelLabelElement* resultLb;
};
