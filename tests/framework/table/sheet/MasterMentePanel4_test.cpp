// The master maintenance panel as a host builds it: a tree of folders and items, one page per
// item, a lent canvas and a lent table sheet, and master files in the application's master
// folder. Choosing items through the tree's command moves the sheet, opens the item's file, and
// asks before unsaved edits would be dropped; the page's tool bar saves the file and the host
// hears 523 with the page.
#include "base/VoCompat.h"
#include "SheetRig.h"

#include <gtest/gtest.h>

#include "DialogAnswerer.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "ScreenShot.h"
#include "calendar_tree/VoTreeControlX.h"
#include "calendar_tree/VoTreeXDataArea.h"
#include "calendar_tree/VoTreeXDataElement.h"
#include "calendar_tree/VoTreeXDataList.h"
#include "gdi/VoSharedResources.h"
#include "sheet/MMRightPanel4.h"
#include "sheet/MMRightPanel4Element.h"
#include "sheet/MMVoTableToolHeader.h"
#include "sheet/MasterMentePanel4.h"
#include "table/MMVoCanpusPanelX.h"
#include "window/VoCommands.h"
#include "window/VoControlList.h"

namespace MasterMentePanel4_test {

using namespace sheet_rig;

namespace {

struct PageSpec {
  const char* item;
  const char* canvas;  // what the page wants
  const char* file;
};

class MasterRig {
 public:
  MasterRig() : host(20, 20, 900, 600) {
    VoStrCopy(apli.GetCpUserName(), VoApliElement::kTextSize, "user");
    apli.SetMasterFolderPath(C(dir.path()));
    // Two master files with one cell each.
    MakeFile("a.votsd", "alpha");
    MakeFile("b.votsd", "beta");
    panel = new MasterMentePanel4(C(std::string("master")), 0, 0, 900, 600, &apli);
    // A new tree holds a root "1" of its own until its owner empties it.
    panel->GetTreeControl()->GetDataArea()->initialize();
    VoTreeXDataList* items = panel->GetTreeControl()->GetDataArea()->GetDataList();
    folder = items->CreateRootTree(C(std::string("マスター")));
    folder->SetIcon(GetCloseFolderIcon());
    const PageSpec specs[] = {{"取引先", "VoTableCanpusPanelX", "a.votsd"},
                              {"商品", "VoTableCanpusPanelX", "b.votsd"},
                              {"メモ", "VoCanpusPanelX", ""}};
    for (const PageSpec& s : specs) {
      VoTreeXDataElement* item = items->CreateRootTree(C(std::string(s.item)));
      item->SetIcon(GetFileIcon());
      MMRightPanel4Element* page = new MMRightPanel4Element(C(std::string(s.item)), 0, 0, 0, 0, &apli);
      page->SetSetterCanpusName(s.canvas);
      page->SetFileName(s.file);
      pages.AddControl(page);
      owned.push_back(page);
    }
    orphan = items->CreateRootTree(C(std::string("ページなし")));
    orphan->SetIcon(GetFileIcon());
    panel->GetMMRightPanel()->SetVoControlList(&pages);
    // Lent without a size: until a page takes them and lays them out, they would lie over the
    // panel.
    sheet = new VoTableCanpusPanelX(C(std::string("sheet")), 0, 0, 0, 0, &apli);
    canvas = new MMVoCanpusPanelX(C(std::string("canvas")), 0, 0, 0, 0, &apli);
    panel->SetVoTableCanpusPanelX(sheet);
    panel->SetVoCanpusPanelX(canvas);
    panel->Show(host.hwnd(), 7);
    MoveWindow(panel->GetHWND(), 0, 0, 900, 600, TRUE);
    sheet->Show(host.hwnd(), 8);
    canvas->Show(host.hwnd(), 9);
  }
  ~MasterRig() {
    if (panel->GetHWND()) DestroyWindow(panel->GetHWND());
    delete panel;
    delete sheet;
    delete canvas;
    for (MMRightPanel4Element* p : owned) delete p;
  }

  void MakeFile(const char* name, const char* a1) {
    VoTableCanpusPanelX maker(C(std::string("maker")), 0, 0, 10, 10, &apli);
    maker.SetBaseDirFile(C(dir.path()), C(std::string(name)));
    maker.PrepareCreateTableDb(1);
    sqlite3* db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(dir.File(name).c_str(), &db));
    Exec(db, std::string("INSERT INTO tabledatatable (rowcolumn,row,column,caption,suusikibl) VALUES "
                         "('1-1',1,1,'") +
                 a1 + "','0');");
    sqlite3_close(db);
  }

  MMRightPanel4Element* Page(int n) { return owned[n]; }
  VoTreeXDataElement* Item(const char* name) {
    return panel->GetTreeControl()->GetDataArea()->GetDataList()->SearchElementStr(C(std::string(name)));
  }
  // The tree reports a row clicked with the item selected.
  void Choose(VoTreeXDataElement* item) {
    VoTreeXDataArea* area = panel->GetTreeControl()->GetDataArea();
    if (area->GetSelectElement()) area->GetSelectElement()->isSelect(0);
    area->SetSelectElement(item);
    item->isSelect(1);
    SendMessageA(panel->GetHWND(), WM_COMMAND, vo_cmd::kTreeRowClicked, 0);
  }
  std::string Shown() {
    std::string s;
    for (MMRightPanel4Element* p : owned)
      if (IsWindowVisible(p->GetHWND())) s += std::string(s.empty() ? "" : ",") + p->GetCaption();
    return s;
  }
  std::string A1() {
    VoPanelRowHeaderLabelElement* title = nullptr;
    for (VoListXElement* e = sheet->GetRowHeaderWrapList()->GetFirstElement(); e; e = e->GetNextElement()) {
      VoPanelControlElement* t = static_cast<VoPanelControlWrapElement*>(e)->GetVoPanelControlElement();
      if (strcmp(t->GetCaption(), "A") == 0) title = static_cast<VoPanelRowHeaderLabelElement*>(t);
    }
    for (VoListXElement* e = sheet->GetVisibleCellList()->GetFirstElement(); e; e = e->GetNextElement()) {
      VoPanelTableEditElement* c =
          static_cast<VoPanelTableEditElement*>(static_cast<VoPanelControlWrapElement*>(e)->GetVoPanelControlElement());
      if (c->GetColumnLb() == title && strcmp(c->GetRowLb()->GetCaption(), "1") == 0) return c->GetCaption();
    }
    return "<none>";
  }

  ScopedTempDir dir{"vomaster"};
  VoApliElement apli;
  RecordingWindow host;
  MasterMentePanel4* panel;  // owned
  VoControlList pages;
  std::vector<MMRightPanel4Element*> owned;
  VoTableCanpusPanelX* sheet;  // owned
  MMVoCanpusPanelX* canvas;    // owned
  VoTreeXDataElement* folder;
  VoTreeXDataElement* orphan;
};

}  // namespace

TEST(MasterMentePanel4, ChoosingItemsMovesTheSheetAndOpensEachItemsFile) {
  MasterRig m;
  DialogAnswerer answers;
  EXPECT_EQ("", m.Shown());
  m.Choose(m.folder);
  EXPECT_EQ("", m.Shown());
  EXPECT_EQ(nullptr, m.Page(0)->GetSetterVoCanpusPanelX());

  m.Choose(m.Item("取引先"));
  EXPECT_EQ("取引先", m.Shown());
  EXPECT_EQ(m.Page(0)->GetHWND(), GetParent(m.sheet->GetHWND()));
  EXPECT_EQ("alpha", m.A1());
  EXPECT_EQ(m.Page(0)->GetToolHeader(), m.sheet->GetToolHeader());
  PumpMessages(100);
  SaveScreenShotIfAsked("master-panel");
  // What the person sees: the tree starts with the folder, and nothing lies over the panel's
  // margin, which shows the panel's own colour all round.
  EXPECT_EQ(0, m.folder->GetTop());
  RECT onScreen;
  GetWindowRect(m.panel->GetHWND(), &onScreen);
  HDC screen = GetDC(nullptr);
  PixelImage shown = ReadDC(screen, onScreen);
  ReleaseDC(nullptr, screen);
  const int w = shown.width(), h = shown.height();
  const RECT margins[] = {{0, 0, w, 10}, {0, 0, 10, h}, {0, h - 10, w, h}, {w - 10, 0, w, h}};
  for (const RECT& r : margins) {
    EXPECT_EQ((r.right - r.left) * (r.bottom - r.top), shown.Count(m.apli.GetPanel2Cr(), r))
        << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  }

  // The other page that wants the sheet takes it, with its own file.
  m.Choose(m.Item("商品"));
  EXPECT_EQ("商品", m.Shown());
  EXPECT_EQ(m.Page(1)->GetHWND(), GetParent(m.sheet->GetHWND()));
  EXPECT_EQ(nullptr, m.Page(0)->GetSetterVoCanpusPanelX());
  EXPECT_EQ(m.sheet, m.Page(1)->GetSetterVoCanpusPanelX());
  EXPECT_EQ("beta", m.A1());

  // A folder changes nothing; the plain canvas goes to its page; no page hides all.
  m.Choose(m.folder);
  EXPECT_EQ("商品", m.Shown());
  m.Choose(m.Item("メモ"));
  EXPECT_EQ("メモ", m.Shown());
  EXPECT_EQ(m.Page(2)->GetHWND(), GetParent(m.canvas->GetHWND()));
  m.Choose(m.orphan);
  EXPECT_EQ("", m.Shown());
  EXPECT_EQ(0, answers.count());
}

TEST(MasterMentePanel4, SaveWritesTheFileAndUnsavedEditsAreNotDroppedWithoutAsking) {
  MasterRig m;
  DialogAnswerer answers;
  m.Choose(m.Item("取引先"));
  MMVoTableToolHeader* bar = m.Page(0)->GetToolHeader();
  auto press = [&](int id) { SendMessageA(bar->GetHWND(), WM_COMMAND, id, (LPARAM)bar->GetToolButton(id)); };
  auto selectA1 = [&]() {
    VoPanelControlWrapList* list = m.sheet->GetCanpusPanelArea()->GetSelectionTrueList();
    list->Release();
    list->initialize();
    for (VoListXElement* e = m.sheet->GetVisibleCellList()->GetFirstElement(); e; e = e->GetNextElement()) {
      VoPanelTableEditElement* c =
          static_cast<VoPanelTableEditElement*>(static_cast<VoPanelControlWrapElement*>(e)->GetVoPanelControlElement());
      if (strcmp(c->GetColumnLb()->GetCaption(), "A") == 0 && strcmp(c->GetRowLb()->GetCaption(), "1") == 0)
        list->AddVoPanelControlWrapElement(c);
    }
  };
  // Only save, undo and redo take room on the page's bar.
  int shown = 0;
  for (VoListXElement* e = bar->GetPanelElmList()->GetFirstElement(); e; e = e->GetNextElement())
    if (static_cast<VoPanelControlElement*>(e)->GetWidth() > 0) ++shown;
  EXPECT_EQ(3, shown);

  selectA1();
  press(vo_cmd::kToolBold);
  // "いいえ": the page, its edit and the tree's choice stay.
  answers.Answer(IDNO);
  m.Choose(m.Item("商品"));
  ASSERT_EQ(1, answers.count());
  EXPECT_NE(std::string::npos, answers.last()->text.find("未保存のままでよろしいですか"));
  EXPECT_EQ("取引先", m.Shown());
  EXPECT_EQ(1, m.sheet->GetUpdCnt());
  EXPECT_EQ(m.Item("取引先"), m.panel->GetTreeControl()->GetDataArea()->GetSelectElement());

  // Saved, the file holds the edit and the host hears 523 with the page.
  press(vo_cmd::kToolSave);
  EXPECT_EQ("700", QueryFile(m.dir.File("a.votsd"), "SELECT fontweight FROM tabledatatable WHERE rowcolumn='1-1';"));
  ASSERT_EQ(1, m.host.CountCommands(vo_cmd::kToolSave));
  EXPECT_EQ((LPARAM)m.Page(0), m.host.FindCommand(vo_cmd::kToolSave)->lParam);
  // Nothing unsaved: no question.
  m.Choose(m.Item("商品"));
  EXPECT_EQ(1, answers.count());
  EXPECT_EQ("beta", m.A1());

  // "はい" leaves the edit behind.
  selectA1();
  press(vo_cmd::kToolYen);
  answers.Answer(IDYES);
  m.Choose(m.Item("取引先"));
  EXPECT_EQ(2, answers.count());
  EXPECT_EQ("取引先", m.Shown());
  EXPECT_EQ("0", QueryFile(m.dir.File("b.votsd"), "SELECT coalesce(yen_bl,'0') FROM tabledatatable;"));
}

}  // namespace MasterMentePanel4_test
