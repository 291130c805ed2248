// A program's own settings page as the tests need it: it counts what the settings window asks
// of it, saves one value through the settings table's contract, and can be made without the
// save button.
#pragma once
#include "base/VoCompat.h"
#include "VoSetteiPanelElement.h"
#include "SettingsRig.h"
#include "base/VoTextArg.h"
#include <string>

namespace settings_rig {

class TestPage : public VoSetteiPanelElement {
 public:
  TestPage(const char* caption, VoApliElement* apli, int saveFlag = 1)
      : VoSetteiPanelElement(VoTextArg(caption), 0, 0, 0, 0, apli) {
    hozonBl = saveFlag;
    value = CreateVoPanelEditElement(VoTextArg(""), 0, 0, 0, 0);
    GetCanpusPanelArea()->GetUpdElmList()->AddVoPanelControlWrapElement(value);
    explanation = std::string("説明 ") + caption;
  }
  void Show(HWND parent, int id) override { ShowAs("settingstestpage", parent, id); }
  void DrawSetsumeiLb(VoPanelLabelElement* label) override {
    ++explained;
    label->SetCaption(VoTextArg(explanation.c_str()));
  }
  void Update() override {
    ++updates;
    value->SetInitCaption(value->GetCaption());
  }
  void InitPanel() override {
    ++initialised;
    VoSetteiPanelElement::InitPanel();
  }
  // Types a value: the page now holds an unsaved edit.
  void Edit(const char* text) { value->SetCaption(VoTextArg(text)); }

  VoPanelEditElement* value;
  std::string explanation;
  int updates = 0;
  int initialised = 0;
  int explained = 0;
};

}  // namespace settings_rig
