// The sheet-tab strip: its buttons and layout, the scrolling arrows, adding and deleting tabs,
// loading the tabs of a tab database and writing back the first shown and selected tab.
// Tab ids must stay unique within a file (deleting a tab deletes every row with its id), so
// the counter that gives out ids starts above the largest id loaded.
#include "base/VoCompat.h"
#include "sheet/VoTabBottomCanpusPanel.h"

#include <cstdio>
#include <cstring>

#include "app/VoApliElement.h"
#include "base/VoCounters.h"
#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include "canvas/VoPanelLineElements.h"
#include "text/VoColorText.h"
#include "text/VoFolder.h"
#include "text/VoPathText.h"

namespace {
char kNoText[] = "";
// The folder name joined under the application's temp folder, and the tab database file name
// joined under that folder, both in the constructor.
char kSheetFolder[] = "sheet";
char kSheetDbName[] = "sheetdata.dbsd";
// Layout sizes used by OnSize: four arrows, the plus button and the one-pixel separator share the
// button height, tabs take kTabHeight, and kGap is left on each side of the separator.
const int kArrowWidth = 23;
const int kButtonHeight = 25;
const int kPlusWidth = 25;
const int kTabHeight = 23;
const int kGap = 2;
// Appended after the tab's caption to form the question DeleteMenuTab shows, so the question
// buffer is sized for a caption plus this text.
const char kDeleteQuestion[] = "のデータを削除します。よろしいですか？";
// Removes every row with the bound id, so ids given to tabs must never repeat within a file.
char kDeleteRow[] = "DELETE FROM sheetdata WHERE sheet_id = ?;";
// One row per new tab with four bound values: id, caption, text colour and back colour (colours as
// text).
char kInsertTab[] = "INSERT INTO 'sheetdata' (sheet_id,sheet_name,sheet_fcolor,sheet_color) values (?,?,?,?);";
// Written by UpdateKoumokuTabDb with the keys "movetabid" and "selecttabid" and the tab id as
// decimal text.
char kReplaceItem[] = "REPLACE INTO 'koumokutable' (koumoku,value) values (?,?);";

// Null for a null entry or when its control is not a tab (dynamic_cast fails).
VoPanelTabBElement* TabOf(VoPanelControlWrapElement* entry) {
  return entry ? dynamic_cast<VoPanelTabBElement*>(entry->GetVoPanelControlElement()) : nullptr;
}
// Null passes through, so callers can chain it on a missing entry.
VoPanelControlWrapElement* Next(VoPanelControlWrapElement* entry) {
  return entry ? static_cast<VoPanelControlWrapElement*>(entry->GetNextElement()) : nullptr;
}
// The list's dummy element stands before the first entry, so it is mapped to null: null means "no
// earlier tab".
VoPanelControlWrapElement* Prev(VoPanelControlWrapList* list, VoPanelControlWrapElement* entry) {
  if (!entry) return nullptr;
  VoListXElement* p = entry->GetPrevElement();
  return p == list->GetDummyElement() ? nullptr : static_cast<VoPanelControlWrapElement*>(p);
}
}  // namespace

VoTabBottomCanpusPanel::VoTabBottomCanpusPanel(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoCanpusPanelX(caption, x, y, width, height, apli),
      apliElement(apli),
      leftStopBt(nullptr),
      leftBt(nullptr),
      rightBt(nullptr),
      rightStopBt(nullptr),
      plusBt(nullptr),
      separator(nullptr),
      tabCnt(0),
      sqlElm(new VoSqlElement()),
      menuTab(nullptr) {
  sheetDataFolderPath[0] = '\0';
  sheetDataDbPath[0] = '\0';
  // The tab area must exist before its colours are set below and before any button is made, since
  // every Create call adds to the area's lists.
  CreateVoTabCPXArea();
  if (apli) {
    area->GetBackGroundC()->SetDefCr(apli->GetPanelCr());
    area->GetPenC()->SetDefCr(apli->GetPanelCr());
  }
  CreateButtonControl();
  // Without an application element the folder path stays empty, and so does the default database
  // path.
  if (apli) VoJoinPath(sheetDataFolderPath, sizeof sheetDataFolderPath, apli->GetTempFolder(), kSheetFolder);
  if (sheetDataFolderPath[0] && !isliveDir(sheetDataFolderPath)) CreateVoDirectory(sheetDataFolderPath);
  // Without a folder there is no default file: the host names one.
  if (sheetDataFolderPath[0]) VoJoinPath(sheetDataDbPath, sizeof sheetDataDbPath, sheetDataFolderPath, kSheetDbName);
  // With an empty database path the result is set to SQLITE_CANTOPEN, so the table preparation
  // below is skipped.
  ReopenConnection();
  // The same drop flag 1 that PrepareCreateTableDb() passes.
  if (sqlElm->GetSqlRet() == SQLITE_OK) PrepareInitCreateTabDb(sqlElm, 1);
}

VoTabBottomCanpusPanel::~VoTabBottomCanpusPanel() {
  // The handle behind GetDb() is non-null only while a database is open.
  if (*sqlElm->GetDb()) SQL_Close(sqlElm);
  delete sqlElm;
}

void VoTabBottomCanpusPanel::Show(HWND parent, int id) { ShowAs("VoTabBottomCanpusPanel", parent, id); }

void VoTabBottomCanpusPanel::CreateButtonControl() {
  // The index is the arrow's kind as ScrollByArrow reads it: 0 first tab, 1 previous, 2 next, 3
  // scroll to the last.
  VoPanelLeftRightButtonElement** arrows[] = {&leftStopBt, &leftBt, &rightBt, &rightStopBt};
  for (int kind = 0; kind < 4; ++kind) {
    *arrows[kind] = CreateVoPanelLeftRightButtonElement(kNoText, 0, 0, kArrowWidth, kButtonHeight);
    (*arrows[kind])->SetIchi(kind);
  }
  plusBt = CreateVoPanelPlusButtonElement(kNoText, 0, 0, kPlusWidth, kButtonHeight);
  // The one-pixel vertical line between the buttons and the tabs; OnSize sets its place each time.
  separator = VoCanpusPanelX::CreateVoPanelLineElement(kNoText, 0, 0, 1, kButtonHeight);
  separator->SetVertical(1);
  separator->SetPenStyle(PS_SOLID);
  separator->SetPenWidth(1);
  if (apliElement) separator->SetMyPenCr(apliElement->GetPanelInPanelCr());
}

VoPanelTabBElement* VoTabBottomCanpusPanel::CreateVoPanelTabBElement(char* name, int x, int y, int w, int h) {
  VoPanelTabBElement* tab = elmList->CreateVoPanelTabBElement(name, x, y, w, h);
  // Ids start at 1 and count up; RecyncSheetFileSheet replaces this id with the stored one for
  // loaded tabs.
  tab->SetId(++tabCnt);
  RegisterMouseElement(tab);
  // The tab keeps its own list entry so ScrollByArrow, AddTab and DeleteMenuTab can find its
  // neighbours without a search.
  tab->SetTabWrapElm(GetTabArea()->GetTabList()->AddVoPanelControlWrapElement(tab));
  return tab;
}

VoPanelLeftRightButtonElement* VoTabBottomCanpusPanel::CreateVoPanelLeftRightButtonElement(char* name, int x, int y,
                                                                                           int w, int h) {
  VoPanelLeftRightButtonElement* e = elmList->CreateVoPanelLeftRightButtonElement(name, x, y, w, h);
  RegisterMouseElement(e);
  // Buttons go to the button list, never to the tab list, so the scans of the tabs in OnSize and
  // ScrollToShow do not see them.
  GetTabArea()->GetBtList()->AddVoPanelControlWrapElement(e);
  return e;
}

VoPanelPlusButtonElement* VoTabBottomCanpusPanel::CreateVoPanelPlusButtonElement(char* name, int x, int y, int w,
                                                                                 int h) {
  VoPanelPlusButtonElement* e = elmList->CreateVoPanelPlusButtonElement(name, x, y, w, h);
  RegisterMouseElement(e);
  GetTabArea()->GetBtList()->AddVoPanelControlWrapElement(e);
  return e;
}

int VoTabBottomCanpusPanel::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The default handling runs first, then the area window is made; it must exist before the sheet
  // load, which shows tabs only when the area has a window.
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  VoIncrementBitMapCount();
  area->Show(hwnd, 1);
  HWND areaWnd = area->GetHWND();
  RecyncSheetFileSheet();
  VoPanelLeftRightButtonElement* arrows[] = {leftStopBt, leftBt, rightBt, rightStopBt};
  // Each arrow's kind is its control id, which OnCommand uses to map a command back to its arrow.
  for (int kind = 0; kind < 4; ++kind) arrows[kind]->Show(areaWnd, kind);
  plusBt->Show(areaWnd, 1);
  separator->Show(areaWnd, 1);
  return 1;
}

// Lays out left to right from DrawLeft: arrows at DrawLeft+0, 23, 46 and 69, the plus button at
// 92, the separator after a gap, then the tabs.
int VoTabBottomCanpusPanel::OnSize(HWND hwnd, WPARAM, LPARAM) {
  AdjustControl();
  int x = DrawLeft, y = DrawTop;
  VoPanelLeftRightButtonElement* arrows[] = {leftStopBt, leftBt, rightBt, rightStopBt};
  for (VoPanelLeftRightButtonElement* arrow : arrows) {
    arrow->Move(x, y, kArrowWidth, kButtonHeight, 0);
    x += kArrowWidth;
  }
  plusBt->Move(x, y, kPlusWidth, kButtonHeight, 0);
  separator->Move(plusBt->GetRight() + kGap, y, 1, kButtonHeight, 0);
  const int start = separator->GetRight() + kGap;
  int tabX = start;
  VoPanelTabBElement* first = GetTabArea()->GetMoveTab();
  // With no first shown tab every tab is placed; otherwise tabs before it are parked at the
  // strip's start with height 0.
  bool shown = first == nullptr;
  for (VoPanelControlWrapElement* e = GetTabArea()->GetTabList()->GetFirstElement(); e; e = Next(e)) {
    VoPanelTabBElement* tab = TabOf(e);
    if (!tab) continue;
    if (tab == first) shown = true;
    if (!shown) {
      tab->Move(start, y, tab->GetWidth(), 0, 0);
      continue;
    }
    tab->Move(tabX, y, tab->GetWidth(), kTabHeight, 0);
    tabX += tab->GetWidth();
  }
  // Relayout passes the window, so it always redraws; a call with a null window only moves.
  if (hwnd) RedrawArea();
  return 1;
}

void VoTabBottomCanpusPanel::Relayout() {
  // Does nothing until the window exists.
  if (hWnd) OnSize(hWnd, 0, 0);
}

void VoTabBottomCanpusPanel::InitControl() {
  VoCanpusPanelX::InitControl();
  // The id counter restarts at 1 and the right-clicked tab is forgotten; the buttons are made
  // again and shown only if the area already has a window.
  tabCnt = 0;
  menuTab = nullptr;
  CreateButtonControl();
  HWND areaWnd = area->GetHWND();
  if (!areaWnd) return;
  VoPanelLeftRightButtonElement* arrows[] = {leftStopBt, leftBt, rightBt, rightStopBt};
  for (int kind = 0; kind < 4; ++kind) arrows[kind]->Show(areaWnd, kind);
  plusBt->Show(areaWnd, 1);
  separator->Show(areaWnd, 1);
}

// ---- the tab database of the strip ----

void VoTabBottomCanpusPanel::ReopenConnection() {
  // Any open handle is closed before the element is reset, so a reopen never leaves the previous
  // file open.
  if (*sqlElm->GetDb()) SQL_Close(sqlElm);
  sqlElm->InitDb();
  sqlElm->SetSqlRet(sheetDataDbPath[0] ? SQL_Open(sheetDataDbPath, sqlElm->GetDb()) : SQLITE_CANTOPEN);
}

// Only reopens: the tabs shown are not reloaded from the new file (RecyncSheetFileSheet(path) does
// that).
void VoTabBottomCanpusPanel::SetSheetDataDbPath(char* path) {
  VoStrCopyTo(sheetDataDbPath, path);
  ReopenConnection();
}

// Only stored: the database path is not rebuilt from it.
void VoTabBottomCanpusPanel::SetSheetDataFolderPath(char* path) { VoStrCopyTo(sheetDataFolderPath, path); }

void VoTabBottomCanpusPanel::PrepareCreateTableDb() { PrepareCreateTableDb(1); }

void VoTabBottomCanpusPanel::PrepareCreateTableDb(int drop) {
  ReopenConnection();
  if (sqlElm->GetSqlRet() == SQLITE_OK) PrepareInitCreateTabDb(sqlElm, drop);
}

void VoTabBottomCanpusPanel::RecyncSheetFileSheet(char* path) {
  VoStrCopyTo(sheetDataDbPath, path);
  ReopenConnection();
  RecyncSheetFileSheet();
}

// Reads the sheet and item rows of the file at sheetDataDbPath and appends one tab per sheet row
// after any tabs already in the strip.
void VoTabBottomCanpusPanel::RecyncSheetFileSheet() {
  SQLList sheets, items;
  SetSheetDataSQLList(sheetDataDbPath, &sheets, &items);
  VoTabCPXArea* tabs = GetTabArea();
  HWND areaWnd = area->GetHWND();
  // Starts from the ids already given out, so it also covers tabs made before this load.
  int largest = tabCnt;
  for (VoListXElement* r = sheets.GetFirstElement(); r; r = r->GetNextElement()) {
    SQLListRow* row = static_cast<SQLListRow*>(r);
    // Making the tab bumps tabCnt; the stored id then replaces the given one.
    VoPanelTabBElement* tab = CreateVoPanelTabBElement(kNoText, 0, 0, 0, 0);
    SQLListElement* id = row->GetKeyElement((char*)"sheet_id");
    SQLListElement* name = row->GetKeyElement((char*)"sheet_name");
    SQLListElement* text = row->GetKeyElement((char*)"sheet_fcolor");
    SQLListElement* back = row->GetKeyElement((char*)"sheet_color");
    if (id) tab->SetId(id->GetValue());
    char caption[kVoSheetTabNameSize];
    // A row without a name gives an empty caption.
    VoStrCopyTo(caption, name ? name->PeekText() : "");
    tab->SetCaption(caption);
    char colour[32];
    // Colours are stored as text and converted; a missing colour leaves the tab's default.
    if (text) {
      VoStrCopyTo(colour, text->PeekText());
      tab->GetFontable()->GetFontC()->SetDefCr(ConvertTCHARtoCR(colour));
    }
    if (back) {
      VoStrCopyTo(colour, back->PeekText());
      tab->GetBackGroundC()->SetDefCr(ConvertTCHARtoCR(colour));
    }
    if (tab->GetId() > largest) largest = tab->GetId();
    // Shown only when the area window exists; OnCreate loads after making it.
    if (areaWnd) tab->Show(areaWnd, 1);
  }
  // A new tab must not take the id of a loaded one, whatever gaps the ids have.
  tabCnt = largest;
  // Each item's value is read with atoi as a tab id; rows with a missing field or an id no tab has
  // are skipped, and the two keys are checked independently.
  for (VoListXElement* r = items.GetFirstElement(); r; r = r->GetNextElement()) {
    SQLListRow* row = static_cast<SQLListRow*>(r);
    SQLListElement* key = row->GetKeyElement((char*)"koumoku");
    SQLListElement* value = row->GetKeyElement((char*)"value");
    if (!key || !value || !key->PeekText() || !value->PeekText()) continue;
    VoPanelTabBElement* tab = tabs->GetTabOfId(atoi(value->PeekText()));
    if (!tab) continue;
    if (strcmp(key->PeekText(), "movetabid") == 0) tabs->SetMoveTab(tab);
    if (strcmp(key->PeekText(), "selecttabid") == 0) tabs->SetSelectTab(tab);
  }
  Relayout();
}

void VoTabBottomCanpusPanel::UpdateKoumokuTabDb() {
  VoTabCPXArea* tabs = GetTabArea();
  // Writes nothing unless both a first shown and a selected tab exist and a database is open.
  if (!tabs->GetMoveTab() || !tabs->GetSelectTab() || !*sqlElm->GetDb()) return;
  SQLList rows;
  const char* keys[] = {"movetabid", "selecttabid"};
  int ids[] = {tabs->GetMoveTab()->GetId(), tabs->GetSelectTab()->GetId()};
  for (int i = 0; i < 2; ++i) {
    SQLListRow* row = rows.CreateElm();
    row->CreateElm((char*)"koumoku", kSqlTypeText)->SetText((char*)keys[i]);
    char value[16];
    snprintf(value, sizeof value, "%d", ids[i]);
    row->CreateElm((char*)"value", kSqlTypeText)->SetText(value);
  }
  ExecSqlElm2(*sqlElm->GetDb(), kReplaceItem, &rows);
}

// ---- commands ----

int VoTabBottomCanpusPanel::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The base handling runs first for every command.
  VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  const int id = LOWORD(wParam);
  VoPanelLeftRightButtonElement* arrows[] = {leftStopBt, leftBt, rightBt, rightStopBt};
  // An arrow needs both its kind as the id and its own pointer as lParam, so other commands with
  // ids 0 to 3 do not scroll.
  if (id >= 0 && id < 4 && lParam == (LPARAM)arrows[id]) return ScrollByArrow(id);
  // A zero lParam never matches, so a command with no sender cannot add a tab.
  if (lParam && lParam == (LPARAM)plusBt) return AddTab();
  switch (id) {
    case vo_cmd::kSheetTabDelete: {
      // Works on the right-clicked tab recorded below, not on lParam.
      return DeleteMenuTab(lParam);
    }
    case vo_cmd::kSheetTabRename:
    case vo_cmd::kSheetTabMoveCopy:
    case vo_cmd::kSheetTabColour:
    case vo_cmd::kSheetTabSearch: {
      // Forwarded with the panel itself as lParam, so the parent can reach the right-clicked tab
      // through it.
      SendMessageA(GetParent(hwnd), WM_COMMAND, id, (LPARAM)this);
      return 1;
    }
    case kVoSheetTabRightClicked: {
      // Remembered for the menu commands that follow; a zero lParam keeps the previous tab.
      if (lParam) menuTab = reinterpret_cast<VoPanelTabBElement*>(lParam);
      UpdateKoumokuTabDb();
      SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
      return 1;
    }
    case kVoSheetTabClicked: {
      UpdateKoumokuTabDb();
      SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
      return 1;
    }
    default: {
      return 1;
    }
  }
}

int VoTabBottomCanpusPanel::ScrollToShow(VoPanelTabBElement* tab, VoPanelControlWrapElement* from) {
  if (!hWnd || !tab) return 0;
  RECT c;
  GetClientRect(hWnd, &c);
  // The tab that starts the strip must be one whose left lies at least this far along, so that
  // the given tab's right edge comes inside the client once the strip starts with it.
  const int tabStart = separator->GetRight() + kGap;
  // Example: tabStart 120, DrawLeft 0, client right 400 and the tab's right 600 give 320; starting
  // the strip at a tab with left L moves the tab's right to 600 - L + 120, which is at most 400
  // only when L is at least 320.
  const int least = tabStart + tab->GetRight() - (c.right + DrawLeft);
  VoPanelControlWrapList* list = GetTabArea()->GetTabList();
  // Walks back from `from` to the first tab left of that bound; the tab after it is the first that
  // can start the strip.
  for (VoPanelControlWrapElement* e = from; e; e = Prev(list, e)) {
    VoPanelTabBElement* t = TabOf(e);
    if (t && t->GetLeft() < least) {
      VoPanelTabBElement* after = TabOf(Next(e));
      // 0 when no later tab exists or it already starts the strip, so the caller skips a needless
      // relayout.
      if (!after || after == GetTabArea()->GetMoveTab()) return 0;
      GetTabArea()->SetMoveTab(after);
      return 1;
    }
  }
  return 0;
}

int VoTabBottomCanpusPanel::ScrollByArrow(int kind) {
  VoTabCPXArea* tabs = GetTabArea();
  VoPanelControlWrapList* list = tabs->GetTabList();
  VoPanelControlWrapElement* firstEntry = list->GetFirstElement();
  // An empty strip does nothing.
  if (!firstEntry) return 1;
  VoPanelTabBElement* moving = tabs->GetMoveTab();
  // Without a first shown tab this is null, so kinds 1 and 2 find no neighbour and change nothing.
  VoPanelControlWrapElement* movingEntry = moving ? moving->GetTabWrapElm() : nullptr;
  switch (kind) {
    case 0: {
      tabs->SetMoveTab(TabOf(firstEntry));
      break;
    }
    case 1: {
      VoPanelTabBElement* before = TabOf(Prev(list, movingEntry));
      if (!before) return 1;
      tabs->SetMoveTab(before);
      break;
    }
    case 2: {
      VoPanelTabBElement* after = TabOf(Next(movingEntry));
      if (!after) return 1;
      tabs->SetMoveTab(after);
      break;
    }
    default: {
      VoPanelControlWrapElement* lastEntry = list->GetLastElement();
      VoPanelTabBElement* last = TabOf(lastEntry);
      RECT c = {0, 0, 0, 0};
      if (hWnd) GetClientRect(hWnd, &c);
      // Scrolls only when the last tab's right lies past the client's right: with DrawLeft 0 and
      // client right 400, a right of 450 scrolls and one of 380 does not.
      if (last && last->GetRight() - DrawLeft > c.right && ScrollToShow(last, lastEntry)) Relayout();
      RedrawArea();
      UpdateKoumokuTabDb();
      return 1;
    }
  }
  Relayout();
  RedrawArea();
  UpdateKoumokuTabDb();
  return 1;
}

int VoTabBottomCanpusPanel::AddTab() {
  VoTabCPXArea* tabs = GetTabArea();
  VoPanelTabBElement* tab = CreateVoPanelTabBElement(kNoText, 0, 0, 0, 0);
  if (area->GetHWND()) tab->Show(area->GetHWND(), 1);
  // The first tab made in an empty strip also becomes the first shown.
  if (!tabs->GetMoveTab()) tabs->SetMoveTab(tab);
  Relayout();
  RECT c = {0, 0, 0, 0};
  if (hWnd) GetClientRect(hWnd, &c);
  // The new tab is last, so the search for a new strip start begins at the entry before it.
  if (tab->GetRight() - DrawLeft > c.right && ScrollToShow(tab, Prev(tabs->GetTabList(), tab->GetTabWrapElm()))) {
    Relayout();
  }
  RedrawArea();
  SQLList rows;
  SQLListRow* row = rows.CreateElm();
  row->CreateElm((char*)"sheet_id", kSqlTypeInt)->SetValue(tab->GetId());
  row->CreateElm((char*)"sheet_name", kSqlTypeText)->SetText(tab->GetCaption());
  char colour[16];
  ConvertCRtoTCHAR(tab->GetFontable()->GetFontC()->GetDefCr(), colour);
  row->CreateElm((char*)"sheet_fcolor", kSqlTypeText)->SetText(colour);
  ConvertCRtoTCHAR(tab->GetBackGroundC()->GetDefCr(), colour);
  row->CreateElm((char*)"sheet_color", kSqlTypeText)->SetText(colour);
  // The tab stays in the strip even when no database is open and nothing is written.
  if (*sqlElm->GetDb()) ExecSqlElm2(*sqlElm->GetDb(), kInsertTab, &rows);
  // The parent gets the new tab as lParam.
  if (hWnd) SendMessageA(GetParent(hWnd), WM_COMMAND, vo_cmd::kSheetTabAdded, (LPARAM)tab);
  UpdateKoumokuTabDb();
  return 1;
}

int VoTabBottomCanpusPanel::DeleteMenuTab(LPARAM lParam) {
  VoTabCPXArea* tabs = GetTabArea();
  VoPanelControlWrapList* list = tabs->GetTabList();
  VoPanelTabBElement* tab = menuTab;
  // The last remaining tab is never deleted, and nothing happens when no tab was right-clicked.
  if (!tab || list->GetCount() < 2) return 1;
  char question[kVoSheetTabNameSize + sizeof kDeleteQuestion];
  VoStrCopy(question, sizeof question, tab->GetCaption());
  VoStrAppend(question, sizeof question, kDeleteQuestion);
  // "No" is the default button; any answer but "Yes" keeps the tab.
  if (MessageBoxA(VoModalOwner(hWnd), question, "", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) return 1;
  // The tab may have gone while the question was open.
  if (menuTab != tab) return 1;

  VoPanelControlWrapElement* entry = tab->GetTabWrapElm();
  // Two or more tabs are present here, so this always finds a neighbour: the next tab when
  // deleting the first, else the previous one.
  VoPanelTabBElement* neighbour = entry == list->GetFirstElement() ? TabOf(Next(entry)) : TabOf(Prev(list, entry));
  if (tabs->GetMoveTab() == tab) tabs->SetMoveTab(neighbour);
  if (tabs->GetSelectTab() == tab) {
    tabs->SetSelectTab(neighbour);
  } else {
    VoPanelControlWrapElement* chosen = tabs->GetSelectionTabList()->GetControlWrapElement(tab);
    if (chosen) tabs->GetSelectionTabList()->DeleteElm(chosen);
  }
  // The tab leaves every list that points at it before its element is deleted below, so none keeps
  // a pointer to freed memory.
  list->DeleteElm(entry);
  VoPanelControlWrapElement* mouse = area->GetMouseCheckList()->GetControlWrapElement(tab);
  if (mouse) area->GetMouseCheckList()->DeleteElm(mouse);
  VoPanelControlWrapElement* marked = area->GetSelectionTrueList()->GetControlWrapElement(tab);
  if (marked) area->GetSelectionTrueList()->DeleteElm(marked);
  if (area->GetMouseOnElement() == tab) area->InitMouseOnElm();
  if (area->GetFocusWrapElement() && area->GetFocusWrapElement()->GetVoPanelControlElement() == tab) {
    area->InitFocusWrapElement();
  }
  // The id is read before the element is deleted, since the delete row needs it afterwards.
  const int id = tab->GetId();
  menuTab = nullptr;
  elmList->DeleteElm(tab);

  Relayout();
  RedrawArea();
  char idText[16];
  snprintf(idText, sizeof idText, "%d", id);
  char* params[] = {idText};
  // The id is bound as decimal text and removes every row with that id.
  if (*sqlElm->GetDb()) SQL_execBind(*sqlElm->GetDb(), kDeleteRow, params, 1, nullptr, nullptr, nullptr);
  UpdateKoumokuTabDb();
  // The parent gets the original lParam of the delete command.
  if (hWnd) SendMessageA(GetParent(hWnd), WM_COMMAND, vo_cmd::kSheetTabDelete, lParam);
  return 1;
}
