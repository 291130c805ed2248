// The settings window of both programs: the page tree on the left, a draggable divider, and on
// the right the page chosen in the tree above its explanation and save button. Choosing a row
// shows the page whose caption is the row's text, asking first when the page shown holds
// unsaved edits; the save button runs the page's Update and tells the page's listener (203).
// The programs compile the inline accessors into themselves, so the field order is a contract.
#pragma once
#include "base/VoCompat.h"
#include "calendar_tree/VoTreeControlX.h"
#include "frame/VoDividerPanel.h"
#include "frame/VoPanelX.h"
#include "window/VoCommands.h"
#include "VoSetteiRightPanel.h"
#include "VoSettingApi.h"

class SQLList;
class VoApliElement;
class VoSqlElement;
class VoStatusBar;

class VOSETTING_API VoSetteiPanel : public VoPanelX {
 public:
  // The tree, the right panel and the divider between them (its bar 270 pixels from the left),
  // then the SQL element and list kept for the owner.
  VoSetteiPanel(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // The right panel's window and the right panel, then the tree, then the divider; then the
  // SQL element and list.
  ~VoSetteiPanel() override;

  void Show(HWND parent, int id) override;
  // The divider in the panel, the tree and the right panel in the divider, all with id 1.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The divider fills the client area less 10 pixels on every side.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 201 saves the shown page, 32798 shows the chosen one; every command then goes on to the
  // parent window.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Every page of the right panel's list is initialised, in list order.
  void InitPanel() override;

  VoTreeControlX* GetTreeControl() { return treeControl; }
  VoSetteiRightPanel* GetSetteiRightPanel() { return rightPanel; }
  VoVerticalDivider* GetVertDivider() { return vertDivider; }
  void SetVoStatusBar(VoStatusBar* bar) { statusBar = bar; }

 protected:
  VoApliElement* apliElm;          // not owned
  VoVerticalDivider* vertDivider;  // owned
  VoStatusBar* statusBar;          // not owned; not used
  VoTreeControlX* treeControl;     // owned
  VoSetteiRightPanel* rightPanel;  // owned
  VoSqlElement* sqlElm;            // owned; kept for the owner
  SQLList* sqlList;                // owned; kept for the owner
};
