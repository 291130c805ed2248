// The cell page "コンボボックス": the selected cells of a table sheet become drop-down cells
// of the chosen kind, or plain cells again, as one undo step. "実行" (485) goes on to the
// parent. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "window/VoCommands.h"

class VoTableCanpusPanelX;

class VOFC_API ComboPP : public VoPropertyPanelCanpusBase {
 public:
  ComboPP(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~ComboPP() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetListenerCtrl(VoTableCanpusPanelX* sheet) { tableCanpus = sheet; }
  VoTableCanpusPanelX* GetListenerCtrl() { return tableCanpus; }
  VoPanelCheckBoxElement* GetComboCh() { return comboCh; }
  VoPanelComboBoxElement* GetComboCm() { return comboCm; }
  VoPanelButtonElement* GetRunBt() { return runBt; }

 private:
  // The selected cells take the page's choice, recorded as one step.
  void Apply();

  VoApliElement* apliElement;        // not owned
  VoPanelButtonElement* runBt;       // owned by the element list, as every element here
  VoPanelLabelElement* addLb;        // "コンボボックスの追加"
  VoPanelLabelElement* kindLb;       // "コンボボックスの内容"
  VoPanelCheckBoxElement* comboCh;   // "コンボボックスを追加する"
  VoPanelComboBoxElement* comboCm;   // the kinds; the host fills the list
  VoTableCanpusPanelX* tableCanpus;  // not owned
};
