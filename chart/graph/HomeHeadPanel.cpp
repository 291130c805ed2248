// The home workspace's tool bar. The buttons act on the press (the icon button sends its
// command while the click is handled) and every command leaves the bar unchanged for the
// workspace.
#include "base/VoCompat.h"
#include "graph/HomeHeadPanel.h"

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

// A popup may be null or may not have a window yet; the window is destroyed first, then the
// object.
void DestroyPopup(VoComboPopup* popup) {
  if (popup == nullptr) return;
  if (popup->GetHWND()) DestroyWindow(popup->GetHWND());
  delete popup;
}

}  // namespace

// ---- HomeHeadPanel ----

HomeHeadPanel::HomeHeadPanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli)
    : VoCanpusPanelX(caption, x, y, width, height, apli), chartApli(apli) {
  // Background and pen both take the menu colour, so the drawing area shows no frame of its own.
  COLORREF back = apli->GetMenuCr();
  GetCanpusPanelArea()->GetBackGroundC()->SetDefCr(back);
  GetCanpusPanelArea()->GetPenC()->SetDefCr(back);

  // The popup is made here but becomes a window only in OnCreate.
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
  // The rest colour is the default state; the active colour serves hover, selection and focus
  // alike.
  for (const Look& look : looks) {
    look.colours->SetDefCr(look.rest);
    look.colours->SetOverCr(look.active);
    look.colours->SetSelectionCr(look.active);
    look.colours->SetFocusCr(look.active);
  }
  // GetPolbuckC and GetPolpenC take the application's theme colour in the hover, selection and
  // focus states, and their defaults are left as they are.
  for (Colorable* c : {searchEdit->GetPolbuckC(), searchEdit->GetPolpenC()}) {
    c->SetOverCr(apli->GetApliThema1Cr());
    c->SetSelectionCr(apli->GetApliThema1Cr());
    c->SetFocusCr(apli->GetApliThema1Cr());
  }
  searchEdit->GetFontable()->SetFontSize(10);
  searchEdit->GetFontable()->SetLeftIndent(5);
  // One line, centred vertically, ending in an ellipsis when the text is longer than the field.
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
  // Both favourite buttons are toggles (fourth argument 1) and get their on icons as select icons;
  // only the add button is also flat.
  favouriteListButton = AddButton("お気に入りリスト", chart_cmd::kFavouriteList, GetLibrary16Icon(), 1, 0);
  favouriteListButton->SetSelectIcon(GetLibrary16OnIcon());
  favouriteAddButton = AddButton("お気に入り追加", chart_cmd::kFavouriteAdd, GetHeart16Icon(), 1, 1);
  favouriteAddButton->SetSelectIcon(GetHeart16OnIcon());
  // Four lines are made: three are set vertical below, and bottomLine stays horizontal for the
  // bar's bottom edge.
  leftSeparator = AddSeparator();
  midSeparator = AddSeparator();
  bottomLine = AddSeparator();
  rightLine = AddSeparator();
  leftSeparator->SetVertical(1);
  midSeparator->SetVertical(1);
  rightLine->SetVertical(1);

  saveButton = AddButton("保存", chart_cmd::kSave, GetToolbarOverWrite16Icon(), 0, 0);
  // The save menu's two-row list is the bar's own and is deleted in the destructor.
  saveMenu = new HomeMenuPopup();
  saveMenuList = new VoStringList();
  saveMenuList->CreateStringElm(VoTextArg("上書き保存"));
  saveMenuList->CreateStringElm(VoTextArg("名前を付けて保存"));
  saveMenu->SetStringList(saveMenuList);
  saveMenuButton = AddSelectButton(saveMenu, kSaveMenuWidth, kSaveMenuHeight);

  openButton = AddButton("ファイルを開く", chart_cmd::kOpenFile, GetCloseFolder16Icon(), 0, 1);
  recentPopup = new HomeMenuPopup();
  // The recent list belongs to the application object: it is emptied here and handed to the popup
  // as it is, and the destructor does not delete it.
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
  // The popups are destroyed only after every element has let go of them.
  DestroyPopup(searchPopup);
  DestroyPopup(saveMenu);
  DestroyPopup(recentPopup);
  // Only the save menu's list is the bar's; the recent list stays with the application.
  delete saveMenuList;
}

VoPanelIconButtonElement* HomeHeadPanel::AddButton(const char* caption, int command, HICON icon, int toggle, int flat) {
  VoPanelIconButtonElement* b = CreateVoPanelIconButtonElement(VoTextArg(caption), 0, 0, kButtonSize, kButtonSize);
  // Every icon button is kButtonSize square and styled on the menu colour, with the same icon
  // passed for both of StyleButton's icon arguments.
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
  // The bar is the listener for each select button's choices.
  b->SetListener(this);
  b->SetHMenu((HMENU)1);
  return b;
}

// Searches the bar's element list for the icon button that sends that command.
VoPanelIconButtonElement* HomeHeadPanel::GetButton(int command) { return FindButton(GetPanelElmList(), command); }

void HomeHeadPanel::Show(HWND parent, int id) { ShowAs("HomeHeadPanel", parent, id); }

int HomeHeadPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base creates the drawing area first; the three popups are then shown as windows of the
  // bar.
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
  // The left group runs rightwards from the search field at (7, 6), 300 wide; each element starts
  // 2 pixels after the previous right edge, or 4 before the reload button and after the left
  // separator.
  searchEdit->Move(7, y, 300, kButtonSize, 0);
  // The suggestions drop-down stays as wide as the field.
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

  // The right group takes the left row's top and height so that the two groups line up.
  const int rowY = nextButton->GetTop();
  const int rowH = nextButton->GetHeight();
  // The right group starts 140 pixels from the right edge and runs rightwards; both arrow buttons
  // sit flush against the button they follow.
  printButton->Move(c.right - 140, rowY, kButtonSize, rowH, 0);
  newFileButton->Move(printButton->GetRight() + 2, rowY, kButtonSize, rowH, 0);
  openButton->Move(newFileButton->GetRight() + 2, rowY, kButtonSize, rowH, 0);
  recentButton->Move(openButton->GetRight(), rowY, kArrowWidth, rowH, 0);
  saveButton->Move(recentButton->GetRight() + 4, rowY, 23, rowH, 0);
  saveMenuButton->Move(saveButton->GetRight(), rowY, kArrowWidth, rowH, 0);

  VoComboPopup* popups[] = {searchPopup, saveMenu, recentPopup};
  for (VoComboPopup* p : popups) {
    // On each resize, popups that have windows are collapsed to zero size at the origin; those not
    // yet created are skipped.
    if (p->GetHWND()) p->Move(0, 0, 0, 0, 1);
  }
  // The bottom and right lines span the full client width and height, one pixel inside the edges.
  bottomLine->Move(0, c.bottom - 1, c.right, 1, 0);
  rightLine->Move(c.right - 1, 0, 1, c.bottom, 0);
  RedrawArea();
  return 1;
}

int HomeHeadPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base handles the command first; the value returned is that of passing the command on to
  // the parent unchanged.
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  return PassOn(hwnd, wParam, lParam);
}
