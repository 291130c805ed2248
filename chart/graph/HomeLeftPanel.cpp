// The home workspace's palette. What a tool button means for the charts lives here only as
// the mapping to the settings record's flags (the drawing-tool table); the canvas does the
// drawing work.
#include "base/VoCompat.h"
#include "graph/HomeLeftPanel.h"

#include "graph/HomeStripParts.h"
#include "base/VoSjis.h"
#include "canvas/VoPanelIconElements.h"
#include "canvas/VoPanelLineElements.h"
#include "canvas/VoPanelSearchEditElement.h"
#include "canvas/VoPanelSelectButtonElement.h"
#include "gdi/VoColorable.h"
#include "gdi/VoFontable.h"
#include "gdi/VoSharedResources.h"
#include "graph/DrawingTools.h"
#include "graph/GraphDrawElement.h"
#include "graph/GraphPanel.h"
#include "graph/GraphPlotAreaPanel.h"
#include "graph/GraphPlotEdit.h"
#include "graph/GraphSettei.h"
#include "lists/VoStringList.h"
#include "window/VoPanelControlWrapList.h"
#include "workspace/ChartApliElement.h"
#include "base/VoTextArg.h"

using namespace home_strip;

namespace {

// A two-click tool left half done when another tool is chosen would be finished by the next
// tool's press (a day count's second press reports the half-made line as its own new object)
// or would block it (the memo tool does nothing while a tool is under way). The gesture is
// dropped instead: its half-made object, never reported, is hidden and the typed text of an
// open editor is let go, as when the editor loses the focus.
void DropGesture(GraphPanel* chart) {
  GraphSettei* s = chart->GetSettei();
  if (!s->toolInProgress) return;
  GraphPlotAreaPanel* canvas = chart->GetCanvas();
  if (canvas == nullptr) {
    s->toolInProgress = 0;
    return;
  }
  GraphDrawElement* half = canvas->GetNewObject();
  if (half != nullptr) half->visible = 0;
  GraphPlotEdit* editor = canvas->GetEditor();
  if (editor != nullptr && editor->IsOpen()) {
    editor->GetEditInCanpus()->SetGraphDrawElement(nullptr);
    editor->Close();
  }
  canvas->ResetEditState();
  if (canvas->GetHWND() != nullptr) {
    canvas->Draw();
    InvalidateRect(canvas->GetHWND(), nullptr, FALSE);
  }
}

}  // namespace

int* HomeToolFlag(GraphSettei* s, int command) {
  const DrawingTool* tool = FindDrawingTool(command);
  return s != nullptr && tool != nullptr ? &(s->*(tool->flag)) : nullptr;
}

// ---- HomeLeftPanel ----

static_assert(HomeLeftPanel::kToolCount == kDrawingToolCount, "one palette button per drawing tool");

HomeLeftPanel::HomeLeftPanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli)
    : VoCanpusPanelX(caption, x, y, width, height, apli), chartApli(apli) {
  COLORREF back = apli->GetMenuCr();
  GetCanpusPanelArea()->GetBackGroundC()->SetDefCr(back);
  GetCanpusPanelArea()->GetPenC()->SetDefCr(back);
  // The tool buttons come first, in the table's order, each a toggle; the program's own icons
  // fill ownIcons in that order, the analysis icon last.
  int nOwn = 0;
  for (const DrawingTool& tool : kDrawingTools) {
    HICON icon = tool.sharedIcon != nullptr ? tool.sharedIcon() : nullptr;
    if (tool.iconResource != 0) icon = ownIcons[nOwn++] = LoadOwnIcon(tool.iconResource);
    *ToolSlot(tool.id) = AddButton(tool.caption, tool.command, icon, 1);
  }
  ownIcons[nOwn] = LoadOwnIcon(home_icon::kAnalysis);
  propertyButton = AddButton("プロパティ", chart_cmd::kProperty, GetToolbarSetteiIcon(), 0);
  colourButton = AddButton("色", chart_cmd::kColour, GetToolbarPenkiIcon(), 0);
  undoButton = AddButton("元に戻す", chart_cmd::kUndo, GetMotonimodosuIcon(), 0);
  redoButton = AddButton("やり直し", chart_cmd::kRedo, GetYarinaosiIcon(), 0);
  rightLine = CreateVoPanelLineElement(VoTextArg(""), 0, 0, 0, 0);
  rightLine->GetPenC()->SetDefCr(kSeparatorCr);
  rightLine->SetPenWidth(1);
  rightLine->SetVertical(1);
  rightLine->SetHMenu((HMENU)1);
  listEditButton = AddButton("リストの表示編集", chart_cmd::kListEdit, GetFileIta16Icon(), 0);
  userGraphButton = AddButton("ユーザーグラフ作成", chart_cmd::kUserGraph, GetToolbarFilePlus16Icon(), 0);
  userDataButton = AddButton("ユーザーグラフデータを開く", chart_cmd::kUserData, GetToolbarFileUser16Icon(), 0);
  userDataButton->isEnable(0);
  todayButton = AddButton("当日のデータを開く", chart_cmd::kTodayData, GetToolbarFileTime16Icon(), 0);
  todayButton->isEnable(0);
  kabukaButton = AddButton("株価データ", chart_cmd::kKabukaData, GetToolbarCarenderIcon(), 0);
  analysisButton = AddButton("分析", chart_cmd::kAnalysis, ownIcons[nOwn], 0);
}

HomeLeftPanel::~HomeLeftPanel() {
  for (HICON icon : ownIcons) {
    if (icon != nullptr) DestroyIcon(icon);
  }
}

VoPanelIconButtonElement* HomeLeftPanel::AddButton(const char* caption, int command, HICON icon, int toggle) {
  // Created at no size: the layout places those that show.
  VoPanelIconButtonElement* b = CreateVoPanelIconButtonElement(VoTextArg(caption), 0, 0, 0, 0);
  return StyleButton(b, command, icon, icon, toggle, 0, chartApli->GetMenuCr());
}

VoPanelIconButtonElement* HomeLeftPanel::GetButton(int command) { return FindButton(GetPanelElmList(), command); }

VoPanelIconButtonElement** HomeLeftPanel::ToolSlot(int index) {
  VoPanelIconButtonElement** slots[kToolCount] = {&crosshairButton, &priceTimeButton,  &highLowButton,
                                                  &dayCountButton,  &priceRangeButton, &lineButton,
                                                  &textButton,      &selectButton,     &memoButton};
  return slots[index];
}

VoPanelIconButtonElement* HomeLeftPanel::GetToolButton(int index) {
  return index >= 0 && index < kToolCount ? *ToolSlot(index) : nullptr;
}

void HomeLeftPanel::FillToolGroup(VoPanelControlWrapList* group) {
  for (int i = 0; i < kToolCount; ++i) group->AddVoPanelControlWrapElement(GetToolButton(i));
}

VoPanelIconButtonElement* HomeLeftPanel::GetSelectedTool() {
  for (int i = 0; i < kToolCount; ++i) {
    if (GetToolButton(i)->isSelect()) return GetToolButton(i);
  }
  return nullptr;
}

int HomeLeftPanel::ChooseTool(int command, GraphPanel* const* charts, int chartCount) {
  const DrawingTool* tool = FindDrawingTool(command);
  if (tool == nullptr) return 0;
  VoPanelIconButtonElement* pressed = GetToolButton(tool->id);
  for (int i = 0; i < chartCount; ++i) {
    if (charts[i] == nullptr) continue;
    DropGesture(charts[i]);
    charts[i]->ClearToolModes();
  }
  if (pressed->isSelect()) {
    for (int i = 0; i < kToolCount; ++i) {
      if (GetToolButton(i) != pressed) GetToolButton(i)->isSelect(0);
    }
  }
  // The tool whose button is down is the one active. For a press that is the pressed button or
  // none; the canvas's notice 551 of a moved object comes without a press, and the tool the
  // user had chosen (the selection tool that moved it) stays active, its button still down.
  VoPanelIconButtonElement* down = GetSelectedTool();
  if (down != nullptr) {
    for (int i = 0; i < chartCount; ++i) {
      if (charts[i] != nullptr) *HomeToolFlag(charts[i]->GetSettei(), CommandOf(down)) = 1;
    }
  }
  RedrawArea();
  return 1;
}

void HomeLeftPanel::Show(HWND parent, int id) { ShowAs("HomeLeftPanel", parent, id); }

int HomeLeftPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCreate(hwnd, wParam, lParam);
  ShowElements(this, nullptr, 0);
  return 1;
}

int HomeLeftPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  RECT c;
  GetClientRect(hwnd, &c);
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  const int x = 4;
  // The drawing tools in one column from the top, the selection tool apart below them.
  VoPanelIconButtonElement* above = nullptr;
  for (DrawingToolGroup group : {kToolGroupDrawing, kToolGroupSelection}) {
    for (const DrawingTool& tool : kDrawingTools) {
      if (tool.group != group) continue;
      const int gap = above == nullptr ? 10 : (group == kToolGroupDrawing ? 5 : 15);
      GetToolButton(tool.id)->Move(x, (above != nullptr ? above->GetBottom() : 0) + gap, kButtonSize, kButtonSize, 0);
      above = GetToolButton(tool.id);
    }
  }
  undoButton->Move(x, selectButton->GetBottom() + 15, kButtonSize, kButtonSize, 0);
  redoButton->Move(x, undoButton->GetBottom() + 5, kButtonSize, kButtonSize, 0);
  propertyButton->Move(x, redoButton->GetBottom() + 10, kButtonSize, kButtonSize, 0);

  userDataButton->Move(x, c.bottom - 160, kButtonSize, kButtonSize, 0);
  kabukaButton->Move(x, userDataButton->GetBottom() + 5, kButtonSize, kButtonSize, 0);
  analysisButton->Move(x, kabukaButton->GetBottom() + 5, kButtonSize, kButtonSize, 0);
  colourButton->Move(x, analysisButton->GetBottom() + 5, kButtonSize, kButtonSize, 0);
  listEditButton->Move(0, 0, 0, 0, 0);

  rightLine->Move(c.right - 1, 0, 1, c.bottom, 0);
  RedrawArea();
  return 1;
}

int HomeLeftPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  return PassOn(hwnd, wParam, lParam);
}
