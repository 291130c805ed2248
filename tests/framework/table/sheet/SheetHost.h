// A host of the table sheet as a program builds one: the two-row tool bar, one sheet per tab
// (each its own document "sheet<id>.votsd" in the host's folder), the tab strip with its tab
// database "sheetdata.dbsd" in the same folder, and the property dialog, which opens the page
// each forwarded command asks for (ruled lines 450, drop-down cells 470, page setup 487, import
// 489, export 491) bound to the sheet shown; the pages carry out their runs on that sheet.
// The tab menu's pages (rename 503, move or copy 504, colour 505, search 527) open in the same
// dialog bound to the strip and filled from the right-clicked tab; a copied tab gets a copy of
// its original's saved document, and a deleted tab's document goes with it.
// A second host on the same folder reopens what the first saved.
#pragma once
#include "base/VoCompat.h"
#include "SheetRig.h"

#include <sys/stat.h>

#include <map>
#include <string>

#include "canvas/VoPropertyDialog.h"
#include "canvas/VoSimpleTableCPXArea.h"
#include "lists/VoStringList.h"
#include "sheet/ComboPP.h"
#include "sheet/ExportExlPP.h"
#include "sheet/ImportExlPP.h"
#include "sheet/KeisenPP.h"
#include "sheet/MoveCopyTabPP.h"
#include "sheet/NamePP.h"
#include "sheet/PagePP.h"
#include "sheet/SearchPP.h"
#include "sheet/TabColorPP.h"
#include "sheet/VoTabBottomCanpusPanel.h"
#include "sheet/VoTableToolHeader.h"

namespace sheet_host {

using sheet_rig::C;

const int kWidth = 1000, kHeight = 680;
const int kBarHeight = 70, kStripHeight = 28;

// The first tab's document as a host will open it, holding the rows the statements insert.
inline void SeedFirstDocument(ScopedTempDir& dir, const std::string& sql) {
  VoApliElement apli;
  VoTableCanpusPanelX maker(C(std::string("maker")), 0, 0, 10, 10, &apli);
  maker.SetBaseDirFile(C(dir.path()), C(std::string("sheet1.votsd")));
  maker.PrepareCreateTableDb(1);
  sqlite3* db = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(dir.File("sheet1.votsd").c_str(), &db));
  sheet_rig::Exec(db, sql);
  sqlite3_close(db);
}

class SheetHost {
 public:
  // folder holds the documents and the tab database; temp is the application's temporary folder.
  SheetHost(const std::string& folder, const std::string& temp) : folder_(folder), window_(10, 10, kWidth, kHeight) {
    VoStrCopy(apli_.GetCpUserName(), VoApliElement::kTextSize, "user");
    apli_.SetTempFolder(C(temp));
    window_.SetHandler([this](HWND, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
      if (msg != WM_COMMAND) return false;
      *result = 0;
      return OnCommand(wParam, lParam);
    });
    bar_ = new VoTableToolHeader(C(std::string("")), 0, 0, kWidth, kBarHeight, &apli_);
    bar_->Show(window_.hwnd(), 60);
    bar_->Move(0, 0, kWidth, kBarHeight, TRUE);
    // Created at its size, the bar got no size message to lay itself out with.
    SendMessageA(bar_->GetHWND(), WM_SIZE, 0, MAKELPARAM(kWidth, kBarHeight));
    strip_ = new VoTabBottomCanpusPanel(C(std::string("")), 0, 0, 0, 0, &apli_);
    std::string tabs = folder_ + "\\sheetdata.dbsd";
    struct stat st;
    bool reopen = stat(tabs.c_str(), &st) == 0;
    strip_->SetSheetDataDbPath(C(tabs));
    if (!reopen) strip_->PrepareCreateTableDb(1);
    strip_->Show(window_.hwnd(), 61);
    strip_->Move(0, kHeight - kStripHeight, kWidth, kStripHeight, TRUE);
    SendMessageA(strip_->GetHWND(), WM_SIZE, 0, MAKELPARAM(kWidth, kStripHeight));
    dialog_ = new VoPropertyDialog(C(std::string("プロパティ")), 0, 0, 420, kHeight, &apli_);
    keisen_ = new KeisenPP(C(std::string("")), 0, 0, 400, 600, &apli_);
    combo_ = new ComboPP(C(std::string("")), 0, 0, 400, 600, &apli_);
    page_ = new PagePP(C(std::string("")), 0, 0, 400, 600, &apli_);
    import_ = new ImportExlPP(C(std::string("")), 0, 0, 400, 600, &apli_);
    export_ = new ExportExlPP(C(std::string("")), 0, 0, 400, 600, &apli_);
    name_ = new NamePP(C(std::string("")), 0, 0, 400, 600, &apli_);
    moveCopy_ = new MoveCopyTabPP(C(std::string("")), 0, 0, 400, 600, &apli_);
    colour_ = new TabColorPP(C(std::string("")), 0, 0, 400, 600, &apli_);
    search_ = new SearchPP(C(std::string("")), 0, 0, 400, 600, &apli_);
    name_->SetListenerCtrl(strip_);
    moveCopy_->SetListenerCtrl(strip_);
    colour_->SetListenerCtrl(strip_);
    search_->SetListenerCtrl(strip_);
    for (VoPanelX* p : Pages()) dialog_->GetPropCtrlList()->AddControl(p);
    dialog_->SetListener(window_.hwnd());
    // Made with the host, hidden until a command asks for a page, as a program makes it.
    dialog_->Show(window_.hwnd(), 0);
    ShowWindow(dialog_->GetHWND(), SW_HIDE);
    for (VoPanelX* p : Pages())
      if (p->GetHWND()) ShowWindow(p->GetHWND(), SW_HIDE);
    VoPanelTabBElement* selected = strip_->GetTabArea()->GetSelectTab();
    ShowTab(selected ? selected->GetId() : 1);
  }
  ~SheetHost() {
    // The bar's field records its text into the sheet when it loses the focus: its window goes
    // before the sheets it would write to.
    if (bar_->GetHWND()) DestroyWindow(bar_->GetHWND());
    if (dialog_->GetHWND()) DestroyWindow(dialog_->GetHWND());
    delete dialog_;
    for (auto& s : sheets_) {
      if (s.second->GetHWND()) DestroyWindow(s.second->GetHWND());
      delete s.second;
    }
    if (strip_->GetHWND()) DestroyWindow(strip_->GetHWND());
    delete strip_;
    delete bar_;
  }
  SheetHost(const SheetHost&) = delete;
  SheetHost& operator=(const SheetHost&) = delete;

  // The sheet of a tab, opened from its document the first time the tab is shown; it alone
  // shows, the bars are bound to it.
  void ShowTab(int id) {
    VoTableCanpusPanelX*& sheet = sheets_[id];
    if (!sheet) {
      sheet = new VoTableCanpusPanelX(C(std::string("")), 0, 0, 0, 0, &apli_);
      std::string name = "sheet" + std::to_string(id) + ".votsd";
      sheet->SetBaseDirFile(C(folder_), C(name));
      sheet->CopyBaseFileToTmpCopydFile();
      sheet->PrepareCreateTableDb(0);
      sheet->PrepareConnectMemoryDb();
      sheet->Show(window_.hwnd(), 100 + id);
      sheet->Move(0, kBarHeight, kWidth, kHeight - kBarHeight - kStripHeight, TRUE);
      SendMessageA(sheet->GetHWND(), WM_SIZE, 0, MAKELPARAM(kWidth, kHeight - kBarHeight - kStripHeight));
    }
    for (auto& s : sheets_) {
      if (s.second->GetHWND()) ShowWindow(s.second->GetHWND(), s.second == sheet ? SW_SHOW : SW_HIDE);
    }
    current_ = id;
    bar_->SetListenerCtrl(sheet);
    sheet->SetToolHeader(bar_);
    if (VoSimpleTableCPXArea* table = dynamic_cast<VoSimpleTableCPXArea*>(sheet->GetCanpusPanelArea()))
      table->SetVoPanelTableSansyoEditElement(bar_->GetCellEd());
    for (VoPanelX* p : Pages()) SetPageSheet(p, sheet);
  }

  // The page a forwarded command asks for, bound to the shown sheet, in the dialog beside the
  // host.
  void OpenPage(VoPanelX* page) {
    for (VoPanelX* p : Pages())
      if (p != page && p->GetHWND()) ShowWindow(p->GetHWND(), SW_HIDE);
    page->InitPanel();
    dialog_->SetPropertyPanel(page);
    // As wide as the page asks, beside the host, or over its right edge where the screen ends.
    RECT r;
    GetWindowRect(window_.hwnd(), &r);
    int width = dialog_->GetAccordWidth() > 1 ? dialog_->GetAccordWidth() : 420;
    int left = r.right + width > GetSystemMetrics(SM_CXSCREEN) ? GetSystemMetrics(SM_CXSCREEN) - width : r.right;
    MoveWindow(dialog_->GetHWND(), left, r.top, width, kHeight, TRUE);
    if (page->GetHWND()) ShowWindow(page->GetHWND(), SW_SHOW);
    ShowWindow(dialog_->GetHWND(), SW_SHOWNOACTIVATE);
    opened_ = page;
  }

  VoTableCanpusPanelX* Sheet() { return sheets_[current_]; }
  VoTableCanpusPanelX* SheetOf(int id) { return sheets_.count(id) ? sheets_[id] : nullptr; }
  int CurrentTab() { return current_; }
  VoTableToolHeader* bar() { return bar_; }
  VoTabBottomCanpusPanel* strip() { return strip_; }
  VoPropertyDialog* dialog() { return dialog_; }
  VoPanelX* Opened() { return opened_; }
  KeisenPP* keisen() { return keisen_; }
  ComboPP* combo() { return combo_; }
  PagePP* page() { return page_; }
  ImportExlPP* import() { return import_; }
  ExportExlPP* exporter() { return export_; }
  NamePP* name() { return name_; }
  MoveCopyTabPP* moveCopy() { return moveCopy_; }
  TabColorPP* colour() { return colour_; }
  SearchPP* search() { return search_; }
  std::string Document(int id) { return folder_ + "\\sheet" + std::to_string(id) + ".votsd"; }
  RecordingWindow& window() { return window_; }
  VoApliElement& apli() { return apli_; }

  // The cell shown at a column's letters and a row number on the shown sheet.
  VoPanelTableEditElement* Cell(const char* letters, int row) {
    for (VoListXElement* e = Sheet()->GetVisibleCellList()->GetFirstElement(); e; e = e->GetNextElement()) {
      VoPanelTableEditElement* c =
          static_cast<VoPanelTableEditElement*>(static_cast<VoPanelControlWrapElement*>(e)->GetVoPanelControlElement());
      if (strcmp(c->GetColumnLb()->GetCaption(), letters) == 0 && atoi(c->GetRowLb()->GetCaption()) == row) return c;
    }
    return nullptr;
  }

 private:
  std::vector<VoPanelX*> Pages() {
    return {keisen_, combo_, page_, import_, export_, name_, moveCopy_, colour_, search_};
  }

  // The strip's tabs in display order.
  std::vector<VoPanelTabBElement*> Tabs() {
    std::vector<VoPanelTabBElement*> tabs;
    for (VoListXElement* e = strip_->GetTabArea()->GetTabList()->GetFirstElement(); e; e = e->GetNextElement())
      tabs.push_back(
          static_cast<VoPanelTabBElement*>(static_cast<VoPanelControlWrapElement*>(e)->GetVoPanelControlElement()));
    return tabs;
  }
  // The first tab captioned text, as the pages find tabs by name.
  VoPanelTabBElement* TabNamed(const char* text) {
    for (VoPanelTabBElement* tab : Tabs())
      if (strcmp(tab->GetCaption(), text) == 0) return tab;
    return nullptr;
  }

  // The tab pages start from the tab whose menu was opened.
  void OpenTabPage(VoPanelX* page) {
    VoPanelTabBElement* tab = strip_->GetMenuTab();
    if (page == name_ && tab) name_->GetNameEd()->SetCaption(tab->GetCaption());
    if (page == moveCopy_) {
      if (tab) moveCopy_->GetNameEd()->SetCaption(tab->GetCaption());
      VoStringList* list = moveCopy_->GetSounyuCm()->GetStringList();
      list->Release();
      list->initialize();
      for (VoPanelTabBElement* t : Tabs()) list->CreateStringElm(t->GetCaption());
      list->CreateStringElm(C(std::string(VO_SHEET_TAB_AT_END)));
      moveCopy_->GetSounyuCm()->SetCaption(C(std::string(VO_SHEET_TAB_AT_END)));
    }
    if (page == colour_ && tab) colour_->GetIroCho()->SetMyCR(tab->GetBackGroundC()->GetDefCr());
    OpenPage(page);
  }

  // The export page offers the tabs by name, the shown one first chosen.
  void FillExportSheets() {
    VoStringList* list = export_->GetSheetCm()->GetStringList();
    list->Release();
    list->initialize();
    for (VoPanelTabBElement* t : Tabs()) {
      list->CreateStringElm(t->GetCaption());
      if (t->GetId() == current_) export_->GetSheetCm()->SetCaption(t->GetCaption());
    }
    export_->GetSheetCm()->isEnable(1);
  }

  // A copy starts from what its original last saved; unsaved edits stay with the original.
  void CopyDocument(int from, int to) {
    std::string source = Document(from), target = Document(to);
    std::string working = folder_ + "\\~sheet" + std::to_string(to) + ".votsd";
    DeleteFileA(working.c_str());
    if (GetFileAttributesA(source.c_str()) == INVALID_FILE_ATTRIBUTES) {
      DeleteFileA(target.c_str());
      return;
    }
    CopyFileA(source.c_str(), target.c_str(), FALSE);
  }

  // The person confirmed that the tab's data goes: its sheet, document and working copy.
  void DropTab(int id) {
    auto it = sheets_.find(id);
    if (it != sheets_.end()) {
      if (it->second->GetHWND()) DestroyWindow(it->second->GetHWND());
      delete it->second;
      sheets_.erase(it);
    }
    DeleteFileA(Document(id).c_str());
    DeleteFileA((folder_ + "\\~sheet" + std::to_string(id) + ".votsd").c_str());
    VoPanelTabBElement* selected = strip_->GetTabArea()->GetSelectTab();
    if (selected && (id == current_ || !sheets_.count(current_))) ShowTab(selected->GetId());
  }
  void SetPageSheet(VoPanelX* p, VoTableCanpusPanelX* sheet) {
    if (p == keisen_) keisen_->SetListenerCtrl(sheet);
    if (p == combo_) combo_->SetListenerCtrl(sheet);
    if (p == page_) page_->SetListenerCtrl(sheet);
    if (p == import_) import_->SetListenerCtrl(sheet);
    if (p == export_) export_->SetListenerCtrl(sheet);
  }

  bool OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
      case vo_cmd::kToolBorders:
        if (lParam == (LPARAM)bar_) OpenPage(keisen_);
        return true;
      case vo_cmd::kToolDropDown:
        if (lParam == (LPARAM)bar_) OpenPage(combo_);
        return true;
      case vo_cmd::kToolPageSetup:
        if (lParam == (LPARAM)bar_) OpenPage(page_);
        return true;
      case vo_cmd::kToolImport:
        if (lParam == (LPARAM)bar_) OpenPage(import_);
        return true;
      case vo_cmd::kToolExport:
        if (lParam != (LPARAM)bar_) return true;
        FillExportSheets();
        OpenPage(export_);
        return true;
      case vo_cmd::kSheetTabRename:
        if (lParam == (LPARAM)strip_) OpenTabPage(name_);
        return true;
      case vo_cmd::kSheetTabMoveCopy:
        if (lParam == (LPARAM)strip_) OpenTabPage(moveCopy_);
        return true;
      case vo_cmd::kSheetTabColour:
        if (lParam == (LPARAM)strip_) OpenTabPage(colour_);
        return true;
      case vo_cmd::kSheetTabSearch:
        if (lParam == (LPARAM)strip_) OpenTabPage(search_);
        return true;
      case kVoSheetTabRightClicked: {
        // The strip selected the tab before its menu opens: its sheet shows.
        if (lParam) menuTabId_ = reinterpret_cast<VoPanelTabBElement*>(lParam)->GetId();
        VoPanelTabBElement* tab = strip_->GetTabArea()->GetSelectTab();
        if (tab && tab->GetId() != current_) ShowTab(tab->GetId());
        return false;
      }
      case vo_cmd::kSheetTabDelete:
        if (menuTabId_ && !strip_->GetTabArea()->GetTabOfId(menuTabId_)) DropTab(menuTabId_);
        menuTabId_ = 0;
        return false;
      case vo_cmd::kSheetTabMoveCopyRun: {
        // The page made the copy as the strip's newest tab; its source is found by name.
        if (!moveCopy_->GetCopyRb()->isSelect()) return true;
        VoPanelTabBElement* source = TabNamed(moveCopy_->GetNameEd()->GetCaption());
        VoPanelTabBElement* copy = strip_->GetTabArea()->GetTabOfId(strip_->GetTabCnt());
        if (source && copy && source != copy) CopyDocument(source->GetId(), copy->GetId());
        return true;
      }
      case vo_cmd::kSheetPageRun: {
        VoTableCanpusPanelX* sheet = page_->GetListenerCtrl();
        if (!sheet) return true;
        sheet->PageSettei(page_->GetMukiCb()->GetCaption(), page_->GetSizeYousiCb()->GetCaption(),
                          atoi(page_->GetHidariEd()->GetCaption()), atoi(page_->GetUeEd()->GetCaption()),
                          atoi(page_->GetMigiEd()->GetCaption()), atoi(page_->GetSitaEd()->GetCaption()),
                          page_->GetHyoujiCh()->isSelect());
        return true;
      }
      case vo_cmd::kSheetImportRun: {
        int rows = 0, columns = 0;
        VoTableCanpusPanelX* sheet = import_->GetListenerCtrl();
        if (sheet && import_->GetImportRange(&rows, &columns))
          sheet->ImportExcel(rows, columns, import_->GetFileLb()->GetCaption(), import_->GetSheetCm()->GetCaption());
        return true;
      }
      case vo_cmd::kSheetExportRun: {
        // The tab chosen on the page, by its name.
        VoPanelTabBElement* tab = TabNamed(export_->GetSheetCm()->GetCaption());
        if (!tab) return true;
        int shown = current_;
        ShowTab(tab->GetId());
        Sheet()->ExportExcel();
        ShowTab(shown);
        return true;
      }
      case kVoSheetTabClicked: {
        VoPanelTabBElement* tab = strip_->GetTabArea()->GetSelectTab();
        if (tab && tab->GetId() != current_) ShowTab(tab->GetId());
        return false;
      }
      default:
        return false;
    }
  }

  std::string folder_;
  VoApliElement apli_;
  RecordingWindow window_;
  VoTableToolHeader* bar_;         // owned
  VoTabBottomCanpusPanel* strip_;  // owned
  VoPropertyDialog* dialog_;       // owned, with its pages
  KeisenPP* keisen_;
  ComboPP* combo_;
  PagePP* page_;
  ImportExlPP* import_;
  ExportExlPP* export_;
  NamePP* name_;
  MoveCopyTabPP* moveCopy_;
  TabColorPP* colour_;
  SearchPP* search_;
  VoPanelX* opened_ = nullptr;
  int menuTabId_ = 0;                           // the tab whose menu opened last, by id: 502 comes after it is gone
  std::map<int, VoTableCanpusPanelX*> sheets_;  // owned
  int current_ = 0;
};

}  // namespace sheet_host
