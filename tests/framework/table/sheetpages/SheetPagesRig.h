// A table sheet on a real document with one of its property pages shown beside it on a host
// window that does what a host does with the pages' run commands: the page setup goes to the
// sheet, an import and an export are carried out by the sheet. The test selects cells as the
// sheet's area keeps them and reads back the document's history with its own queries.
#pragma once
#include "base/VoCompat.h"
#include "SheetRig.h"

#include <memory>

#include "canvas/VoTableCPXArea.h"
#include "sheet/ComboPP.h"
#include "sheet/ExportExlPP.h"
#include "sheet/ImportExlPP.h"
#include "sheet/KeisenPP.h"
#include "sheet/PagePP.h"

namespace sheet_pages_rig {

using namespace sheet_rig;

// The page's place on its host, beside the sheet.
const int kPageLeft = 700;
const int kPageWidth = 520;
const int kPageHeight = 600;

template <typename Page>
class PagesRig {
 public:
  PagesRig() : host_(20, 20, kPageLeft + kPageWidth, kPageHeight) {
    sheet_.reset(new Rig(kPageLeft, kPageHeight));
    page_.reset(new Page(C(std::string("")), 0, 0, 0, 0, &sheet_->apli()));
    host_.SetHandler([this](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT* result) {
      if (msg != WM_COMMAND) return false;
      *result = 0;
      return Carry(LOWORD(wParam));
    });
  }
  ~PagesRig() {
    if (page_->GetHWND()) DestroyWindow(page_->GetHWND());
  }

  // Opens the seeded document, places the sheet on the host and shows the page beside it.
  void Open(const std::string& seed) {
    sheet_->Seed(seed);
    sheet_->OpenAndShow();
    HWND s = sheet_->sheet().GetHWND();
    SetParent(s, host_.hwnd());
    MoveWindow(s, 0, 0, kPageLeft, kPageHeight, TRUE);
    page_->SetListenerCtrl(&sheet_->sheet());
    page_->Show(host_.hwnd(), 41);
    page_->Move(kPageLeft, 0, kPageWidth, kPageHeight, TRUE);
    page_->InitPanel();
  }

  // The cells of the rectangle from "B2" to "C3" become the area's selection and its block.
  void Select(const char* fromColumn, int fromRow, const char* toColumn, int toRow) {
    VoTableCPXArea* a = sheet_->area();
    a->GetSelectionTrueList()->Release();
    a->GetSelectionTrueList()->initialize();
    for (int r = fromRow; r <= toRow; ++r)
      for (char c = fromColumn[0]; c <= toColumn[0]; ++c) {
        char letters[2] = {c, 0};
        VoPanelTableEditElement* cell = sheet_->Cell(letters, r);
        if (cell) {
          cell->isSelection(1);
          a->GetSelectionTrueList()->AddVoPanelControlWrapElement(cell);
        }
      }
    a->PrepareKeisenHensyuList(a->GetKeisenListList());
  }

  // What the tool bar's "その他の線" records before it asks for the line page: the block's
  // cells as they are, as one step.
  void OpenLinesStep() {
    VoTableCanpusPanelX& s = sheet_->sheet();
    s.RecordCellRows("その他の線", [&](SQLList* rows) {
      VoPanelControlWrapListList* block = sheet_->area()->GetKeisenListList();
      for (VoListXElement* r = block->GetFirstElement(); r; r = r->GetNextElement())
        for (VoListXElement* e = static_cast<VoPanelControlWrapList*>(r)->GetFirstElement(); e; e = e->GetNextElement())
          s.CreateSQRowElm(rows, static_cast<VoPanelControlWrapElement*>(e)->GetVoPanelControlElement());
    });
  }

  void Command(int id, LPARAM lParam = 0) { SendMessageA(page_->GetHWND(), WM_COMMAND, id, lParam); }
  int Carried(int id) const {
    int n = 0;
    for (int c : carried_)
      if (c == id) ++n;
    return n;
  }

  Page& page() { return *page_; }
  Rig& sheet() { return *sheet_; }
  sqlite3* Memory() { return sheet_->Memory(); }
  HWND host() { return host_.hwnd(); }
  // The text of the sheet to export: the host fills the export page's list itself.
  std::string exportSheet = "Sheet1";

 private:
  bool Carry(int id) {
    carried_.push_back(id);
    VoTableCanpusPanelX& s = sheet_->sheet();
    if (id == vo_cmd::kSheetPageRun) {
      if (PagePP* p = dynamic_cast<PagePP*>(page_.get())) {
        s.PageSettei(p->GetMukiCb()->GetCaption(), p->GetSizeYousiCb()->GetCaption(),
                     atoi(p->GetHidariEd()->GetCaption()), atoi(p->GetUeEd()->GetCaption()),
                     atoi(p->GetMigiEd()->GetCaption()), atoi(p->GetSitaEd()->GetCaption()),
                     p->GetHyoujiCh()->isSelect());
      }
    } else if (id == vo_cmd::kSheetImportRun) {
      if (ImportExlPP* p = dynamic_cast<ImportExlPP*>(page_.get())) {
        int rows = 0, columns = 0;
        if (p->GetImportRange(&rows, &columns))
          s.ImportExcel(rows, columns, p->GetFileLb()->GetCaption(), p->GetSheetCm()->GetCaption());
      }
    } else if (id == vo_cmd::kSheetExportRun) {
      s.ExportExcel();
    }
    return true;
  }

  RecordingWindow host_;
  std::unique_ptr<Rig> sheet_;
  std::unique_ptr<Page> page_;
  std::vector<int> carried_;
};

// The state of a cell at step n: "rowcolumn:field=value,..." for the named columns.
inline std::string CellAt(sqlite3* db, const char* key, const char* fields, int n) {
  return Query(db, std::string("SELECT ") + fields +
                       " FROM (SELECT *, MAX(updnum) FROM history_tabledatatable WHERE updnum <= " + std::to_string(n) +
                       " GROUP BY rowcolumn) WHERE rowcolumn = '" + key + "';");
}

// Every step number the history twins hold above 0, in order, each once.
inline std::string Steps(sqlite3* db) {
  std::string all;
  for (const char* t : {"tabledatatable", "tablefontcolortable", "tableconnecttable", "tablegazoutable",
                        "tablesuusikirowcoltable", "tablecolwidthtable", "tablerowheighttable", "koumokutable"}) {
    if (!all.empty()) all += " UNION ";
    all += std::string("SELECT updnum FROM history_") + t + " WHERE updnum > 0";
  }
  return Query(db, "SELECT coalesce(group_concat(updnum), '') FROM (" + all + " ORDER BY 1);");
}

}  // namespace sheet_pages_rig
