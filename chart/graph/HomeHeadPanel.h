// The home workspace's two button strips: the tool bar along its top (code search, code
// navigation, favourites, the document buttons and printing) and the palette down its left edge
// (the nine drawing tools, undo and redo, the property and colour pages, the user-data buttons).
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
//   // OnCommand: the strips send their commands here; tool commands (and the canvas's 551):
//   if (palette->ChooseTool(LOWORD(wParam), charts, 4)) { ... }
//   // 32916 from GetSaveMenuButton() or GetFileCombo() (lParam the button; high word 399 when
//   // the drop-down closed without a choice): the row is GetSaveMenu()->GetSelectStr() or
//   // GetRecentPopup()->GetSelectStr(). The property page's tool: palette->GetSelectedTool().
//   // Then every command except 528 goes on to the main panel.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "frame/VoComboPopup.h"
#include "workspace/ChartCommands.h"
#include "base/VoTextArg.h"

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

// The chart program's own icon resource of the palette's analysis button (the tools' are rows
// of the drawing-tool table, graph/DrawingTools.h).
namespace home_icon {
const int kAnalysis = 141;
}  // namespace home_icon

// The flag of a chart panel's settings record that a tool command sets, or null for a command
// that is no drawing tool.
int* HomeToolFlag(GraphSettei* settei, int command);

// The save menu and the recent-documents drop-down: a drop-down that keeps the row the user
// chose. Its select button folds it before telling the tool bar, and folding draws the rows
// again without a hover row, which empties the drop-down's own chosen text: the workspace reads
// the choice with GetSelectStr when the bar passes the button's 32916 on.
class HomeMenuPopup : public VoComboPopup {
 public:
  HomeMenuPopup();
  ~HomeMenuPopup() override;
  // The hover row becomes the choice, then the button is told.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Enter chooses as a click does.
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The last row chosen ("" before any).
  char* GetSelectStr() override { return chosen; }

 private:
  char chosen[kSelStrSize];
};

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

  ChartApliElement* chartApli;  // not owned
  VoComboPopup* searchPopup;    // owned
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
  HomeMenuPopup* saveMenu;       // owned
  VoStringList* saveMenuList;    // owned: "上書き保存", "名前を付けて保存"
  VoPanelSelectButtonElement* saveMenuButton;
  VoPanelIconButtonElement* openButton;
  HomeMenuPopup* recentPopup;    // owned; its rows are the application's recent list
  VoPanelSelectButtonElement* recentButton;
  VoPanelIconButtonElement* newFileButton;
  VoPanelIconButtonElement* printButton;
};

// The palette. Constructed and shown like the tool bar (class "HomeLeftPanel").
class HomeLeftPanel : public VoCanpusPanelX {
 public:
  static const int kWidth = 33;  // the width the workspace gives it
  static const int kToolCount = 9;

  HomeLeftPanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli);
  ~HomeLeftPanel() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The canvas form's own handling, then the command unchanged to the parent; returns 1.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Tool selection for a tool command (chart_cmd::kCrosshair ... kMemo) after its button was
  // toggled, and for the canvas's notice 551: a gesture a chart has under way is dropped and
  // every chart's tool flags are cleared; when the button is now down, the other eight buttons
  // are lifted; the tool of the button that is down, if any, is set on every chart; the palette
  // is drawn again. A button toggled off leaves no tool; the notice 551 of a moved object keeps
  // the tool that is down. 0 (nothing changed) for any other command.
  int ChooseTool(int command, GraphPanel* const* charts, int chartCount);
  // The tool buttons in the drawing-tool table's order (index a DrawingToolId); null outside.
  VoPanelIconButtonElement* GetToolButton(int index);
  // Appends the nine tool buttons to group, in the order above (the group names them, the
  // palette owns them).
  void FillToolGroup(VoPanelControlWrapList* group);
  // The first tool button that is down, in the order above, or null: what the property page is
  // told on 323.
  VoPanelIconButtonElement* GetSelectedTool();
  // The icon button that sends command, or null.
  VoPanelIconButtonElement* GetButton(int command);
  VoPanelIconButtonElement* GetUndoButton() { return undoButton; }
  VoPanelIconButtonElement* GetRedoButton() { return redoButton; }
  VoPanelIconButtonElement* GetPropertyButton() { return propertyButton; }
  VoPanelIconButtonElement* GetColourButton() { return colourButton; }
  VoPanelIconButtonElement* GetUserGraphButton() { return userGraphButton; }
  VoPanelIconButtonElement* GetUserDataButton() { return userDataButton; }
  VoPanelIconButtonElement* GetTodayButton() { return todayButton; }
  void Redraw() { RedrawArea(); }

 private:
  VoPanelIconButtonElement* AddButton(const char* caption, int command, HICON icon, int toggle);
  // The field that holds the button of the tool at index (a DrawingToolId).
  VoPanelIconButtonElement** ToolSlot(int index);

  ChartApliElement* chartApli;  // not owned
  // The elements are owned by the element list; in order of creation.
  VoPanelIconButtonElement* crosshairButton;
  VoPanelIconButtonElement* priceTimeButton;
  VoPanelIconButtonElement* highLowButton;
  VoPanelIconButtonElement* dayCountButton;
  VoPanelIconButtonElement* priceRangeButton;
  VoPanelIconButtonElement* lineButton;
  VoPanelIconButtonElement* textButton;
  VoPanelIconButtonElement* selectButton;
  VoPanelIconButtonElement* memoButton;
  VoPanelIconButtonElement* propertyButton;
  VoPanelIconButtonElement* colourButton;
  VoPanelIconButtonElement* undoButton;
  VoPanelIconButtonElement* redoButton;
  VoPanelLineElement* rightLine;
  VoPanelIconButtonElement* listEditButton;
  VoPanelIconButtonElement* userGraphButton;
  VoPanelIconButtonElement* userDataButton;
  VoPanelIconButtonElement* todayButton;
  VoPanelIconButtonElement* kabukaButton;
  VoPanelIconButtonElement* analysisButton;
  HICON ownIcons[8];  // owned: the program's icons loaded at 16 by 16 (null where missing)
};
