// The sheet-tab page "移動またはコピー": the tab named in the sheet field moves before the tab
// chosen under "挿入先" (or to the end for "最後尾"), or a copy of it is made there as a new
// tab "Sheet<n>(Sheet<id>Copy)". The tab database is rewritten and "実行" (507) goes on to the
// parent, which copies the sheet's contents. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "sheet/VoTabBottomCanpusPanel.h"
#include "window/VoCommands.h"

// The drop-down's entry that means after the last tab.
#define VO_SHEET_TAB_AT_END "最後尾"

class VOFC_API MoveCopyTabPP : public VoPropertyPanelCanpusBase {
 public:
  MoveCopyTabPP(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~MoveCopyTabPP() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetListenerCtrl(VoTabBottomCanpusPanel* strip) { tabPanel = strip; }
  VoPanelRadioButtonElement* GetMoveRb() { return moveRb; }
  VoPanelRadioButtonElement* GetCopyRb() { return copyRb; }
  VoPanelEditElement* GetNameEd() { return nameEd; }
  VoPanelComboBoxElement* GetSounyuCm() { return sounyuCm; }
  VoPanelButtonElement* GetRunBt() { return runBt; }

 private:
  void MoveTab(VoPanelTabBElement* source, VoPanelTabBElement* target, bool atEnd);
  void CopyTab(VoPanelTabBElement* source, VoPanelTabBElement* target, bool atEnd);
  // Places the tab's entry directly before the target's, or at the end without a target.
  void PlaceBefore(VoPanelTabBElement* tab, VoPanelTabBElement* target);
  // 1-based place of the tab in the strip.
  int PlaceOf(VoPanelTabBElement* tab);

  VoApliElement* apliElement;      // not owned
  VoPanelButtonElement* runBt;     // owned by the element list, as every element here
  VoPanelLabelElement* sectionLb;  // "移動またはコピー"
  VoPanelRadioButtonElement* moveRb;
  VoPanelRadioButtonElement* copyRb;
  VoPanelLabelElement* sheetLb;  // "シート"
  VoPanelEditElement* nameEd;
  VoPanelLabelElement* sounyuLb;  // "挿入先"
  VoPanelComboBoxElement* sounyuCm;
  VoTabBottomCanpusPanel* tabPanel;  // not owned
};
