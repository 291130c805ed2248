// The page "エクセルシートのエクスポート": the sheet to export, from a list the host fills.
// "実行" (510) goes on to the parent, which has the chosen sheet written into a new workbook.
// Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "window/VoCommands.h"

class VoTableCanpusPanelX;

class VOFC_API ExportExlPP : public VoPropertyPanelCanpusBase {
 public:
  ExportExlPP(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~ExportExlPP() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetListenerCtrl(VoTableCanpusPanelX* sheet) { tableCanpus = sheet; }
  VoTableCanpusPanelX* GetListenerCtrl() { return tableCanpus; }
  VoPanelComboBoxElement* GetSheetCm() { return sheetCm; }
  VoPanelButtonElement* GetRunBt() { return runBt; }

 private:
  VoApliElement* apliElement;      // not owned
  VoPanelButtonElement* runBt;     // owned by the element list, as every element here
  VoPanelLabelElement* sectionLb;  // "エクスポートするシート"
  VoPanelComboBoxElement* sheetCm;
  VoTableCanpusPanelX* tableCanpus;  // not owned
};
