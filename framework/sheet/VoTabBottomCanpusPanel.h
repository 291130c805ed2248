// The strip of sheet tabs under a table sheet: first, previous, next and last arrows, the plus
// button and the tabs. Tabs, their names, colours and order, the selected tab and the first tab
// shown live in a small SQLite file, the tab database (tables sheetdata and koumokutable),
// rewritten at once on every change; there is no separate save. Every tab operation is also
// reported to the parent window, which owns the sheets' contents. The tab pages (NamePP and
// its kin) change the strip and rewrite the file through the free functions below.
// Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoTabCPXArea.h"
#include "data/sql/VoSqlAccess.h"
#include "window/VoCommands.h"

// The longest tab name kept, terminator included: a name is one of the data model's 260-byte
// texts, cut at a character boundary.
const int kVoSheetTabNameSize = 260;

class VOFC_API VoTabBottomCanpusPanel : public VoCanpusPanelX {
 public:
  // Resets the tab database at the default place (the application's temporary folder +
  // "\sheet\sheetdata.dbsd", the folder made when missing) to the one tab "Sheet1".
  VoTabBottomCanpusPanel(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Closes the connection and frees it; the canvas form goes after.
  ~VoTabBottomCanpusPanel() override;

  void Show(HWND parent, int id) override;
  // The area, the tabs of the file, the arrows (their kinds as command ids), plus and separator.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Arrows, plus, separator, then the tabs from the first shown one on.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // No tabs, counter 0, the buttons made and shown again.
  void InitControl() override;

  // Added virtual operation: writes "movetabid" and "selecttabid" when the strip has both a
  // first shown and a selected tab.
  virtual void UpdateKoumokuTabDb();

  // A tab with the next id, captioned "Sheet<id>", in the area's tab list and mouse list.
  VoPanelTabBElement* CreateVoPanelTabBElement(char* name, int x, int y, int width, int height);
  VoPanelLeftRightButtonElement* CreateVoPanelLeftRightButtonElement(char* name, int x, int y, int width, int height);
  VoPanelPlusButtonElement* CreateVoPanelPlusButtonElement(char* name, int x, int y, int width, int height);

  // Stores the path and reopens the connection on it, read-write.
  void SetSheetDataDbPath(char* path);
  char* GetSheetDataDbPath() { return sheetDataDbPath; }
  void SetSheetDataFolderPath(char* path);
  char* GetSheetDataFolderPath() { return sheetDataFolderPath; }
  // Reopen the stored path and, when it opened, reset the file to the one tab "Sheet1"
  // (drop 1 for the first form: the old tables go).
  void PrepareCreateTableDb();
  void PrepareCreateTableDb(int drop);
  // Stores the path, reopens the connection and loads its tabs.
  void RecyncSheetFileSheet(char* path);
  // Loads the tabs of the file at the stored path into a strip that holds none.
  void RecyncSheetFileSheet();

  VoPanelLeftRightButtonElement* GetLeftStopBt() { return leftStopBt; }
  VoPanelLeftRightButtonElement* GetLeftBt() { return leftBt; }
  VoPanelLeftRightButtonElement* GetRightBt() { return rightBt; }
  VoPanelLeftRightButtonElement* GetRightStopBt() { return rightStopBt; }
  VoPanelPlusButtonElement* GetPlusBt() { return plusBt; }
  VoSqlElement* GetSqlElm() { return sqlElm; }
  int GetTabCnt() { return tabCnt; }
  VoTabCPXArea* GetTabArea() { return static_cast<VoTabCPXArea*>(area); }
  // The tab whose menu was opened last (its right click), while it exists: the tab that
  // "削除" and the pages opened from the menu act on, wherever the pointer went since.
  VoPanelTabBElement* GetMenuTab() { return menuTab; }

 private:
  // The four arrows with kinds 0 to 3, the plus button, the separator.
  void CreateButtonControl();
  // Opens the stored path read-write on the connection, closing an open one first.
  void ReopenConnection();
  // The first tab shown changes so that the given tab's right edge lies inside the client,
  // walking back from the tab before it; 1 when it changed.
  int ScrollToShow(VoPanelTabBElement* tab, VoPanelControlWrapElement* from);
  int AddTab();
  int DeleteMenuTab(LPARAM lParam);
  int ScrollByArrow(int kind);
  void Relayout();

  VoApliElement* apliElement;                 // not owned
  VoPanelLeftRightButtonElement* leftStopBt;  // owned by the element list, as every element here
  VoPanelLeftRightButtonElement* leftBt;
  VoPanelLeftRightButtonElement* rightBt;
  VoPanelLeftRightButtonElement* rightStopBt;
  VoPanelPlusButtonElement* plusBt;
  VoPanelLineElement* separator;
  int tabCnt;  // the last id given out
  char sheetDataFolderPath[260];
  char sheetDataDbPath[260];
  VoSqlElement* sqlElm;         // owned, with its connection
  VoPanelTabBElement* menuTab;  // not owned: the right-clicked tab, null once it is deleted
};

// Resetting a tab database: drop (when drop is not 0) and create each table; the whole reset
// makes the one tab "Sheet1" (text "0,0,0", background "238,238,238") and the items
// "movetabid" and "selecttabid" = "1".
VOFC_API void PrepareInitCreateTabSheetDataDb(VoSqlElement* connection, int drop);
VOFC_API void PrepareInitCreateTabKoumokuTableDb(VoSqlElement* connection, int drop);
VOFC_API void PrepareInitCreateTabDb(VoSqlElement* connection, int drop);
// One row per tab of the strip, in display order, into a sheetdata table just recreated.
// Returns the rows written.
VOFC_API int InitInsertTabSheetDataDb(VoTabBottomCanpusPanel* strip);
// The tab pages' rewrite of the whole tab list: the table recreated and every tab written in
// display order inside one transaction, so that a failure leaves the file's tabs as they
// were. 1 when the file holds the strip's tabs, 0 when it kept the old ones.
VOFC_API int RewriteTabSheetDataDb(VoTabBottomCanpusPanel* strip);
// Reads the file with a read-only connection of its own: sheetdata in id order into sheets
// (id, sheet_id, sheet_name, sheet_fcolor, sheet_color) and koumokutable into items (koumoku,
// value). A file that does not open leaves both lists as they were.
VOFC_API void SetSheetDataSQLList(char* path, SQLList* sheets, SQLList* items);
