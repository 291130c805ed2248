// The home workspace's tool bar and palette. The buttons act on the press (the icon button
// sends its command while the click is handled) and every command leaves the strip unchanged
// for the workspace. What a tool button means for the charts lives here only as the mapping to
// the settings record's flags; the canvas does the drawing work.
#include "base/VoCompat.h"
#include "graph/HomeHeadPanel.h"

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

namespace {

const COLORREF kHoverCr = RGB(238, 238, 238);
const COLORREF kSelectedCr = RGB(211, 211, 211);
const COLORREF kSeparatorCr = RGB(224, 224, 224);
const COLORREF kSearchRestCr = RGB(238, 238, 238);
const COLORREF kSearchFrameCr = RGB(211, 211, 211);
const int kButtonSize = 25;
const int kIconSize = 16;
const int kRowHeight = 20;
const int kSaveMenuWidth = 110;
const int kSaveMenuHeight = 41;
const int kRecentWidth = 300;
const int kArrowWidth = 11;

int CommandOf(VoPanelControlElement* e) { return LOWORD((UINT_PTR)e->GetHMenu()); }

// One of the program's own icons at the strips' size; null where the resource is missing.
HICON LoadOwnIcon(int resource) {
  return (HICON)LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resource), IMAGE_ICON, kIconSize, kIconSize, 0);
}

// An icon button of the strips: icon centred, colours by state on the strip's background.
// A flat button keeps the background when selected.
VoPanelIconButtonElement* StyleButton(VoPanelIconButtonElement* b, int command, HICON icon, HICON selected,
                                      int toggle, int flat, COLORREF back) {
  b->SetDefIcon(icon);
  b->SetOverIcon(icon);
  b->SetSelectIcon(selected);
  // Without an icon of its own for the disabled state the button would turn blank.
  b->SetEnableIcon(icon);
  b->SetDefIconWidth(kIconSize);
  b->SetDefIconHeight(kIconSize);
  b->SetSelectSwitch(toggle);
  for (Colorable* c : {b->GetBackGroundC(), b->GetPenC()}) {
    c->SetDefCr(back);
    c->SetOverCr(kHoverCr);
    c->SetSelectCr(flat ? back : kSelectedCr);
  }
  b->SetHMenu((HMENU)(INT_PTR)command);
  return b;
}

VoPanelIconButtonElement* FindButton(VoPanelElementList* list, int command) {
  for (VoListXElement* e = list->GetFirstElement(); e; e = e->GetNextElement()) {
    VoPanelIconButtonElement* b = dynamic_cast<VoPanelIconButtonElement*>(static_cast<VoPanelControlElement*>(e));
    if (b != nullptr && CommandOf(b) == command) return b;
  }
  return nullptr;
}

// Every element in the drawing area with its command as id (1 for those without one), and the
// strip's own drop-downs as its windows, placed nowhere until they open.
void ShowElements(VoCanpusPanelX* strip, VoComboPopup* const* popups, int popupCount) {
  HWND area = strip->GetCanpusPanelArea()->GetHWND();
  for (VoListXElement* e = strip->GetPanelElmList()->GetFirstElement(); e; e = e->GetNextElement()) {
    VoPanelControlElement* element = static_cast<VoPanelControlElement*>(e);
    int id = CommandOf(element);
    element->Show(area, id != 0 ? id : 1);
  }
  for (int i = 0; i < popupCount; ++i) {
    popups[i]->Show(strip->GetHWND(), 1);
    if (popups[i]->GetHWND()) popups[i]->Move(0, 0, 0, 0, 1);
  }
}

void DestroyPopup(VoComboPopup* popup) {
  if (popup == nullptr) return;
  if (popup->GetHWND()) DestroyWindow(popup->GetHWND());
  delete popup;
}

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

// Hands the command on to the parent window, as the strip received it.
int PassOn(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  HWND parent = GetParent(hwnd);
  if (parent != nullptr) SendMessageA(parent, WM_COMMAND, wParam, lParam);
  return 1;
}
}  // namespace

int* HomeToolFlag(GraphSettei* s, int command) {
  const DrawingTool* tool = FindDrawingTool(command);
  return s != nullptr && tool != nullptr ? &(s->*(tool->flag)) : nullptr;
}

// ---- HomeMenuPopup ----

HomeMenuPopup::HomeMenuPopup() : VoComboPopup(VoTextArg(""), 0, 0, 0, 0) { chosen[0] = '\0'; }

HomeMenuPopup::~HomeMenuPopup() {}

int HomeMenuPopup::OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoStrCopyTo(chosen, GetSelStr());
  return VoComboPopup::OnLButtonUp(hwnd, wParam, lParam);
}

int HomeMenuPopup::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (wParam == VK_RETURN) VoStrCopyTo(chosen, GetSelStr());
  return VoComboPopup::OnKeyDown(hwnd, wParam, lParam);
}

// ---- HomeHeadPanel ----

HomeHeadPanel::HomeHeadPanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli)
    : VoCanpusPanelX(caption, x, y, width, height, apli), chartApli(apli) {
  COLORREF back = apli->GetMenuCr();
  GetCanpusPanelArea()->GetBackGroundC()->SetDefCr(back);
  GetCanpusPanelArea()->GetPenC()->SetDefCr(back);

  searchPopup = new VoComboPopup(VoTextArg(""), 0, 0, 0, 0);
  searchEdit = CreateVoPanelSearchEditElement(VoTextArg(""), 0, 0, 0, 0);
  searchEdit->SetPopUp(searchPopup);
  searchEdit->SetHMenu((HMENU)1);
  // At rest the field is a light grey box; hovered, selected or being edited it is white in a
  // grey frame.
  struct Look {
    Colorable* colours;
    COLORREF rest, active;
  } looks[] = {
      {searchEdit->GetBackGroundC(), kSearchRestCr, apli->GetWhiteCr()},
      {searchEdit->GetPenC(), kSearchRestCr, kSearchFrameCr},
  };
  for (const Look& look : looks) {
    look.colours->SetDefCr(look.rest);
    look.colours->SetOverCr(look.active);
    look.colours->SetSelectionCr(look.active);
    look.colours->SetFocusCr(look.active);
  }
  for (Colorable* c : {searchEdit->GetPolbuckC(), searchEdit->GetPolpenC()}) {
    c->SetOverCr(apli->GetApliThema1Cr());
    c->SetSelectionCr(apli->GetApliThema1Cr());
    c->SetFocusCr(apli->GetApliThema1Cr());
  }
  searchEdit->GetFontable()->SetFontSize(10);
  searchEdit->GetFontable()->SetLeftIndent(5);
  searchEdit->GetFontable()->SetFormat(DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  searchEdit->SetComboPopHeight(kSearchMaxHeight);
  // The suggestions are the workspace's to fill from the codes that match the typed text; until
  // then the list is empty rather than showing rows that would search for nothing.
  searchEdit->GetStringList()->Release();
  searchEdit->GetStringList()->initialize();

  firstButton = AddButton("最初へ", chart_cmd::kFirstCode, GetPrev16StopIcon(), 0, 0);
  prevButton = AddButton("前へ", chart_cmd::kPrevCode, GetPrev16Icon(), 0, 0);
  nextButton = AddButton("次へ", chart_cmd::kNextCode, GetNext16Icon(), 0, 0);
  lastButton = AddButton("最後へ", chart_cmd::kLastCode, GetNext16StopIcon(), 0, 0);
  renewButton = AddButton("更新", chart_cmd::kReloadCode, GetKousin16Icon(), 0, 0);
  favouriteListButton = AddButton("お気に入りリスト", chart_cmd::kFavouriteList, GetLibrary16Icon(), 1, 0);
  favouriteListButton->SetSelectIcon(GetLibrary16OnIcon());
  favouriteAddButton = AddButton("お気に入り追加", chart_cmd::kFavouriteAdd, GetHeart16Icon(), 1, 1);
  favouriteAddButton->SetSelectIcon(GetHeart16OnIcon());
  leftSeparator = AddSeparator();
  midSeparator = AddSeparator();
  bottomLine = AddSeparator();
  rightLine = AddSeparator();
  leftSeparator->SetVertical(1);
  midSeparator->SetVertical(1);
  rightLine->SetVertical(1);

  saveButton = AddButton("保存", chart_cmd::kSave, GetToolbarOverWrite16Icon(), 0, 0);
  saveMenu = new HomeMenuPopup();
  saveMenuList = new VoStringList();
  saveMenuList->CreateStringElm(VoTextArg("上書き保存"));
  saveMenuList->CreateStringElm(VoTextArg("名前を付けて保存"));
  saveMenu->SetStringList(saveMenuList);
  saveMenuButton = AddSelectButton(saveMenu, kSaveMenuWidth, kSaveMenuHeight);

  openButton = AddButton("ファイルを開く", chart_cmd::kOpenFile, GetCloseFolder16Icon(), 0, 1);
  recentPopup = new HomeMenuPopup();
  VoStringList* recent = apli->GetRecentChartFiles();
  recent->Release();
  recent->initialize();
  recentPopup->SetStringList(recent);
  recentPopup->SetRowHeight(kRowHeight);
  recentButton = AddSelectButton(recentPopup, kRecentWidth, 0);
  // Nothing to choose from yet; the documents enable it when a path joins the list.
  recentButton->isEnable(0);

  newFileButton = AddButton("新規ファイル", chart_cmd::kNewFile, GetNewFileIcon(), 0, 1);
  printButton = AddButton("印刷", chart_cmd::kPrintDialog, GetToolbarPrinterIcon(), 0, 1);
}

HomeHeadPanel::~HomeHeadPanel() {
  // The search field and the select buttons name the drop-downs: they lose them first.
  searchEdit->SetPopUp(nullptr);
  saveMenuButton->SetPopUp(nullptr);
  recentButton->SetPopUp(nullptr);
  DestroyPopup(searchPopup);
  DestroyPopup(saveMenu);
  DestroyPopup(recentPopup);
  delete saveMenuList;
}

VoPanelIconButtonElement* HomeHeadPanel::AddButton(const char* caption, int command, HICON icon, int toggle,
                                                   int flat) {
  VoPanelIconButtonElement* b = CreateVoPanelIconButtonElement(VoTextArg(caption), 0, 0, kButtonSize, kButtonSize);
  return StyleButton(b, command, icon, icon, toggle, flat, chartApli->GetMenuCr());
}

VoPanelLineElement* HomeHeadPanel::AddSeparator() {
  VoPanelLineElement* line = CreateVoPanelLineElement(VoTextArg(""), 0, 0, 0, 0);
  line->GetPenC()->SetDefCr(kSeparatorCr);
  line->SetPenWidth(1);
  line->SetHMenu((HMENU)1);
  return line;
}

VoPanelSelectButtonElement* HomeHeadPanel::AddSelectButton(VoComboPopup* popup, int popupWidth, int popupHeight) {
  VoPanelSelectButtonElement* b = CreateVoPanelSelectButtonElement(VoTextArg(""), 0, 0, 0, 0);
  b->SetPopUp(popup);
  b->SetComboPopWidth(popupWidth);
  b->SetComboPopHeight(popupHeight);
  b->SetListener(this);
  b->SetHMenu((HMENU)1);
  return b;
}

VoPanelIconButtonElement* HomeHeadPanel::GetButton(int command) { return FindButton(GetPanelElmList(), command); }

void HomeHeadPanel::Show(HWND parent, int id) { ShowAs("HomeHeadPanel", parent, id); }

int HomeHeadPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCreate(hwnd, wParam, lParam);
  VoComboPopup* popups[] = {searchPopup, saveMenu, recentPopup};
  ShowElements(this, popups, 3);
  return 1;
}

int HomeHeadPanel::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  RECT c;
  GetClientRect(hwnd, &c);
  VoCanpusPanelX::OnSize(hwnd, wParam, lParam);
  const int y = 6;
  searchEdit->Move(7, y, 300, kButtonSize, 0);
  searchEdit->SetComboPopWidth(searchEdit->GetWidth());
  firstButton->Move(searchEdit->GetRight() + 2, y, kButtonSize, kButtonSize, 0);
  prevButton->Move(firstButton->GetRight() + 2, y, kButtonSize, kButtonSize, 0);
  nextButton->Move(prevButton->GetRight() + 2, y, kButtonSize, kButtonSize, 0);
  lastButton->Move(nextButton->GetRight() + 2, y, kButtonSize, kButtonSize, 0);
  renewButton->Move(lastButton->GetRight() + 4, y, kButtonSize, kButtonSize, 0);
  leftSeparator->Move(renewButton->GetRight() + 2, y, 1, kButtonSize, 0);
  favouriteListButton->Move(leftSeparator->GetRight() + 4, y, kButtonSize, kButtonSize, 0);
  favouriteAddButton->Move(favouriteListButton->GetRight() + 2, y, kButtonSize, kButtonSize, 0);
  midSeparator->Move(favouriteAddButton->GetRight() + 2, y, 1, kButtonSize, 0);

  const int rowY = nextButton->GetTop();
  const int rowH = nextButton->GetHeight();
  printButton->Move(c.right - 140, rowY, kButtonSize, rowH, 0);
  newFileButton->Move(printButton->GetRight() + 2, rowY, kButtonSize, rowH, 0);
  openButton->Move(newFileButton->GetRight() + 2, rowY, kButtonSize, rowH, 0);
  recentButton->Move(openButton->GetRight(), rowY, kArrowWidth, rowH, 0);
  saveButton->Move(recentButton->GetRight() + 4, rowY, 23, rowH, 0);
  saveMenuButton->Move(saveButton->GetRight(), rowY, kArrowWidth, rowH, 0);

  VoComboPopup* popups[] = {searchPopup, saveMenu, recentPopup};
  for (VoComboPopup* p : popups) {
    if (p->GetHWND()) p->Move(0, 0, 0, 0, 1);
  }
  bottomLine->Move(0, c.bottom - 1, c.right, 1, 0);
  rightLine->Move(c.right - 1, 0, 1, c.bottom, 0);
  RedrawArea();
  return 1;
}

int HomeHeadPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  return PassOn(hwnd, wParam, lParam);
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
