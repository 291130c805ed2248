// The home workspace's palette down its left edge: the nine drawing tools (rows of the
// drawing-tool table, graph/DrawingTools.h), undo and redo, the property and colour pages, the
// user-data buttons. Built, placed and styled as the tool bar (graph/HomeHeadPanel.h) is.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "workspace/ChartCommands.h"

class ChartApliElement;
class GraphPanel;
struct GraphSettei;
class VoPanelControlWrapList;
class VoPanelIconButtonElement;
class VoPanelLineElement;

// The chart program's own icon resource of the palette's analysis button (the tools' are rows
// of the drawing-tool table, graph/DrawingTools.h).
namespace home_icon {
const int kAnalysis = 141;
}  // namespace home_icon

// The flag of a chart panel's settings record that a tool command sets, or null for a command
// that is no drawing tool.
int* HomeToolFlag(GraphSettei* settei, int command);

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
