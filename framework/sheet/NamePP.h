// The sheet-tab page "名前の変更": the right-clicked tab of a strip takes the typed name,
// unless another tab already has it, and the tab database is rewritten. "実行" (506) goes on
// to the parent, which renames the sheet's contents. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "sheet/VoTabBottomCanpusPanel.h"
#include "window/VoCommands.h"

class VOFC_API NamePP : public VoPropertyPanelCanpusBase {
 public:
  NamePP(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~NamePP() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetListenerCtrl(VoTabBottomCanpusPanel* strip) { tabPanel = strip; }
  VoPanelEditElement* GetNameEd() { return nameEd; }
  VoPanelButtonElement* GetRunBt() { return runBt; }

 private:
  // 1 when the tab was renamed and the run goes on to the parent.
  int Rename();

  VoApliElement* apliElement;      // not owned
  VoPanelButtonElement* runBt;     // owned by the element list, as every element here
  VoPanelLabelElement* sectionLb;  // "新しい名前"
  VoPanelEditElement* nameEd;
  VoTabBottomCanpusPanel* tabPanel;  // not owned
};
