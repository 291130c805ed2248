// The home workspace's two button strips: the tool bar along its top (code search, code
// navigation, favourites, the document buttons and printing), declared here, and the palette
// down its left edge (graph/HomeLeftPanel.h).
// Both only build, place and style their elements. A click sends the element's command to its
// strip, which hands every command on unchanged (wParam and lParam) to its parent window, the
// workspace; the workspace acts on some and passes them all on to the main panel.
//
// The nine drawing tools form one radio group that may also be all off: each is a toggle, and
// HomeLeftPanel::ChooseTool, which the workspace runs for a tool command, lifts the other eight
// when one goes down and sets the matching flag of the chart panels' settings record; pressing
// the tool that is down leaves no tool active. The canvas reads those flags (GraphSettei).
//
// Wiring into the workspace (its constructor and OnCommand):
//   HomeHeadPanel* bar = new HomeHeadPanel(VoTextArg(""), 0, 0, 0, 90, apli);   // owned
//   HomeLeftPanel* palette = new HomeLeftPanel(VoTextArg(""), 0, 0, 0, 90, apli);
//   bar->Show(workspaceWindow, 1); palette->Show(workspaceWindow, 1);      // in OnCreate
//   // OnSize: bar at (0, 0), client width - 220 by HomeHeadPanel::kHeight; palette under it,
//   // HomeLeftPanel::kWidth wide, down to the bottom.
//   // OnCommand: the strips send their commands here; tool commands (and the canvas's kObjectRelocated):
//   if (palette->ChooseTool(LOWORD(wParam), charts, 4)) { ... }
//   // vo_cmd::kValueChanged from GetSaveMenuButton() or GetFileCombo() (lParam the button; high word
//   kClosedWithoutChoice when
//   // the drop-down closed without a choice): the row is GetSaveMenu()->GetSelectStr() or
//   // GetRecentPopup()->GetSelectStr(). The property page's tool: palette->GetSelectedTool().
//   // Then every command except kOpenFile goes on to the main panel.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "graph/HomeMenuPopup.h"
#include "workspace/ChartCommands.h"

class ChartApliElement;
class GraphPanel;
struct GraphSettei;
class VoPanelControlElement;
class VoPanelControlWrapList;
class VoPanelIconButtonElement;
class VoPanelLineElement;
class VoPanelSearchEditElement;
class VoPanelSelectButtonElement;
class VoStringList;

// The commands the two strips send are rows of the program's command table.

// The tool bar. Construct with an empty caption, position 0, 0, width 0, height 90 and the
// application object (whose recent-documents list it empties and shows in its recent drop-down);
// Show(parent, id) creates the window (class "HomeHeadPanel", a visible child). Its three
// drop-downs are its own, owned and destroyed with it.
class HomeHeadPanel : public VoCanpusPanelX {
 public:
  static const int kHeight = 35;  // the height the workspace gives it
  static const int kSearchMaxHeight = 360;

  HomeHeadPanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli);
  // Destroys the three drop-downs' windows and deletes them and the save menu's list.
  ~HomeHeadPanel() override;

  void Show(HWND parent, int id) override;
  // Shows every element in the drawing area and the drop-downs as windows of the bar.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The canvas form's own handling, then the command unchanged to the parent; returns 1.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // The recent-documents button (a select button; disabled while the list is empty).
  VoPanelSelectButtonElement* GetFileCombo() { return recentButton; }
  VoPanelIconButtonElement* GetFavouriteListButton() { return favouriteListButton; }
  VoPanelIconButtonElement* GetFavouriteAddButton() { return favouriteAddButton; }
  VoPanelSearchEditElement* GetSearchEdit() { return searchEdit; }
  VoComboPopup* GetSearchPopup() { return searchPopup; }
  VoPanelIconButtonElement* GetSaveButton() { return saveButton; }
  HomeMenuPopup* GetSaveMenu() { return saveMenu; }
  VoPanelSelectButtonElement* GetSaveMenuButton() { return saveMenuButton; }
  VoPanelIconButtonElement* GetOpenButton() { return openButton; }
  HomeMenuPopup* GetRecentPopup() { return recentPopup; }
  VoPanelIconButtonElement* GetNewFileButton() { return newFileButton; }
  VoPanelIconButtonElement* GetPrintButton() { return printButton; }
  // The icon button that sends command, or null.
  VoPanelIconButtonElement* GetButton(int command);
  // Draws the drawing area again (after the workspace changed a button).
  void Redraw() { RedrawArea(); }

 private:
  VoPanelIconButtonElement* AddButton(const char* caption, int command, HICON icon, int toggle, int flat);
  VoPanelLineElement* AddSeparator();
  VoPanelSelectButtonElement* AddSelectButton(VoComboPopup* popup, int popupWidth, int popupHeight);

  ChartApliElement* chartApli;           // not owned
  VoComboPopup* searchPopup;             // owned
  VoPanelSearchEditElement* searchEdit;  // the elements are owned by the element list
  VoPanelIconButtonElement* firstButton;
  VoPanelIconButtonElement* prevButton;
  VoPanelIconButtonElement* nextButton;
  VoPanelIconButtonElement* lastButton;
  VoPanelIconButtonElement* renewButton;
  VoPanelIconButtonElement* favouriteListButton;
  VoPanelIconButtonElement* favouriteAddButton;
  VoPanelLineElement* leftSeparator;
  VoPanelLineElement* midSeparator;
  VoPanelLineElement* bottomLine;
  VoPanelLineElement* rightLine;
  VoPanelIconButtonElement* saveButton;
  HomeMenuPopup* saveMenu;     // owned
  VoStringList* saveMenuList;  // owned: "上書き保存", "名前を付けて保存"
  VoPanelSelectButtonElement* saveMenuButton;
  VoPanelIconButtonElement* openButton;
  HomeMenuPopup* recentPopup;  // owned; its rows are the application's recent list
  VoPanelSelectButtonElement* recentButton;
  VoPanelIconButtonElement* newFileButton;
  VoPanelIconButtonElement* printButton;
};
