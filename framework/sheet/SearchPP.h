// The sheet-tab page "シートの検索": the first tab whose name holds the typed text becomes the
// strip's first shown tab (it is not selected); a text no tab holds is reported in the status
// bar. "実行" (526) goes on to the parent. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "sheet/VoTabBottomCanpusPanel.h"
#include "window/VoCommands.h"

// The longest search text kept, terminator included.
const int kVoSheetTabSearchSize = 260;

class VOFC_API SearchPP : public VoPropertyPanelCanpusBase {
 public:
  SearchPP(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~SearchPP() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetListenerCtrl(VoTabBottomCanpusPanel* strip) { tabPanel = strip; }
  VoPanelEditElement* GetSearchEd() { return searchEd; }
  VoPanelTabBElement* GetFindTabElm() { return findTabElm; }
  VoPanelButtonElement* GetRunBt() { return runBt; }

 private:
  // 1 when the search ran (found or not) and the run goes on to the parent.
  int Search();

  VoApliElement* apliElement;      // not owned
  VoPanelButtonElement* runBt;     // owned by the element list, as every element here
  VoPanelLabelElement* sectionLb;  // "検索文字"
  VoPanelEditElement* searchEd;
  VoPanelTabBElement* findTabElm;    // not owned: the tab found by the last search
  VoTabBottomCanpusPanel* tabPanel;  // not owned
};
