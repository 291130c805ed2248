// A settings window set up the way a program sets it up: one tree row per page, the pages in
// the right panel's list with a listener each, every page shown in the right panel's drawing
// area and hidden again. The program's main panel is a recording window that is also the
// pages' listener.
#pragma once
#include "base/VoCompat.h"
#include "VoSetteiPanel.h"
#include "RecordingWindow.h"
#include "SetteiTestPage.h"
#include "SettingsRig.h"
#include "base/VoTextArg.h"
#include <memory>
#include <vector>

namespace settings_rig {

class SetteiPanelRig {
 public:
  // Captions of the rig's pages; the second has no save button, the third no listener.
  static constexpr const char* kCaptions[3] = {"一般", "保存なし", "三番"};

  SetteiPanelRig()
      : owner_(30, 30, 820, 520), panel_(VoTextArg(""), 0, 0, 800, 500, &files.apli), listener_(owner_.hwnd()) {
    VoTreeXDataArea* area = panel_.GetTreeControl()->GetDataArea();
    area->initialize();
    for (int i = 0; i < 3; ++i) {
      pages_.emplace_back(new TestPage(kCaptions[i], &files.apli, i == 1 ? 0 : 1));
      area->GetDataList()->CreateRootTree(VoTextArg(kCaptions[i]));
      list_.AddControl(pages_.back().get());
      if (i != 2) pages_.back()->SetListener(&listener_);
    }
    panel_.GetSetteiRightPanel()->SetVoControlList(&list_);
    panel_.Show(owner_.hwnd(), 9);
    HWND pageArea = panel_.GetSetteiRightPanel()->GetCanpusPanelArea()->GetHWND();
    for (auto& page : pages_) {
      page->Show(pageArea, 1);
      ShowWindow(page->GetHWND(), SW_HIDE);
    }
    SendMessageA(panel_.GetHWND(), WM_SIZE, 0, MAKELPARAM(800, 500));
    panel_.GetTreeControl()->UpdateAreaPn();
  }
  ~SetteiPanelRig() {
    for (auto& page : pages_) DestroyWindow(page->GetHWND());
    DestroyWindow(panel_.GetHWND());
  }

  VoSetteiPanel& panel() { return panel_; }
  RecordingWindow& owner() { return owner_; }
  TestPage& page(int i) { return *pages_[i]; }
  TestPage* shown() { return static_cast<TestPage*>(panel_.GetSetteiRightPanel()->GetVoSetteiPanelElement()); }
  VoTreeXDataElement* Row(int i) {
    return panel_.GetTreeControl()->GetDataArea()->GetDataList()->SearchElementStr(VoTextArg(kCaptions[i]));
  }
  // What a click on row i does to the tree before it tells its parent.
  void Choose(int i) {
    VoTreeXDataArea* area = panel_.GetTreeControl()->GetDataArea();
    area->initSelect(area->GetDataList()->GetFirstElement());
    Row(i)->isSelect(1);
    area->SetSelectElement(Row(i));
    SendMessageA(GetParent(area->GetHWND()), WM_COMMAND, vo_cmd::kTreeRowClicked, (LPARAM)area->GetHWND());
  }
  void PressSave() {
    VoSetteiRightPanel* right = panel_.GetSetteiRightPanel();
    SendMessageA(right->GetCanpusPanelArea()->GetHWND(), WM_COMMAND, kVoSetteiSaveCommand,
                 (LPARAM)right->GetJikkouBt());
  }
  int CountToOwner(int id, void* page) {
    int n = 0;
    for (auto& m : owner_.messages()) n += m.msg == WM_COMMAND && m.wParam == (WPARAM)id && m.lParam == (LPARAM)page;
    return n;
  }

  SettingsFiles files;

 private:
  RecordingWindow owner_;
  VoSetteiPanel panel_;
  ListenerControl listener_;
  VoControlList list_;
  std::vector<std::unique_ptr<TestPage>> pages_;
};

}  // namespace settings_rig
