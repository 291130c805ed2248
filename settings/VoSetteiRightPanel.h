// The right side of the settings window: the page shown, above an explanation label and the
// save button "保存" (command 201). A page whose save flag is 0 gets the button's room. The
// programs compile the inline accessors into themselves, so the field order is a contract.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelLabelElements.h"
#include "window/VoControlList.h"
#include "VoSettingApi.h"

class VoApliElement;
class VoSetteiPanelElement;
class VoStatusBar;

// The save button's command.
const int kVoSetteiSaveCommand = 201;

class VOSETTING_API VoSetteiRightPanel : public VoCanpusPanelX {
 public:
  VoSetteiRightPanel(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~VoSetteiRightPanel() override;

  void Show(HWND parent, int id) override;
  // The label (id 1) and the save button (id 201) are shown in the drawing area.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The current page above the button and the label; a page without the save flag 40 pixels
  // taller and no button.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Every command goes on unchanged to the parent window.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Makes the page current and lays it out at once.
  void SetVoSetteiPanelElement(VoSetteiPanelElement* page);
  VoSetteiPanelElement* GetVoSetteiPanelElement() { return currentPage; }
  void SetVoControlList(VoControlList* list) { pageList = list; }
  VoControlList* GetControlList() { return pageList; }
  VoPanelLabelElement* GetSetsumeiLb() { return setsumeiLb; }
  VoPanelButtonElement* GetJikkouBt() { return jikkouBt; }
  void SetVoStatusBar(VoStatusBar* bar) { statusBar = bar; }

 protected:
  VoApliElement* apliElm;             // not owned
  VoPanelLabelElement* setsumeiLb;    // owned by the element list
  VoPanelButtonElement* jikkouBt;     // owned by the element list
  VoStatusBar* statusBar;             // not owned; not used
  VoControlList* pageList;            // not owned
  VoSetteiPanelElement* currentPage;  // not owned
};
