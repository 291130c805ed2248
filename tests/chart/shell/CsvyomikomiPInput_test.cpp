// The code-master CSV page in the side dialog under the real pointer: 参照 chooses the file
// through the open-file dialog, the タブ radio is clicked, 読み込み実行 asks and fills the grid
// from a UTF-16 file, and the close button with unsaved edits asks before leaving.
#include "base/VoCompat.h"
#include "CsvyomikomiP.h"
#include "MainPanelRig.h"
#include "PropertyDialog.h"
#include "DialogAnswerer.h"
#include "InputDriver.h"
#include "ScreenShot.h"
#include "table/VoTableControlX.h"
#include "table/VoTableXDataRow.h"

#include <cstdio>
#include <string>

using namespace mainpanel_rig;

namespace {

// Turns code page 932 text into UTF-16LE bytes behind a byte-order mark. The first call's count
// includes the terminating null, so the string holds n - 1 characters. When conversion fails (n is
// 0) or the input is empty (n is 1), only the two mark bytes come back.
std::string Utf16File(const char* sjis) {
  int n = MultiByteToWideChar(932, 0, sjis, -1, nullptr, 0);
  std::wstring w(n > 0 ? n - 1 : 0, L'\0');
  if (n > 1) MultiByteToWideChar(932, 0, sjis, -1, &w[0], n);
  return std::string("\xFF\xFE", 2) + std::string((const char*)w.data(), w.size() * 2);
}

std::string Cell(VoTableControlX* grid, int row, int column) {
  VoTableXDataElement* cell = grid->GetDataList()->GetCell(row, column);
  if (cell == nullptr) return "<none>";
  if (cell->IsCheckKind()) return static_cast<VoTableXDataCheckElement*>(cell)->GetChecked() ? "[x]" : "[ ]";
  return static_cast<VoTableXDataStrElement*>(cell)->GetStr();
}

// Joins columns 1 to 6 with "|", for example "1301|極洋|東証プライム|水産・農林業|jpn|[x]".
std::string Row(VoTableControlX* grid, int row) {
  std::string s;
  for (int c = 1; c <= 6; ++c) s += (c > 1 ? "|" : "") + Cell(grid, row, c);
  return s;
}

// The middle of a child window in the page's client coordinates.
POINT MiddleIn(HWND page, VoControl* c) {
  RECT r;
  GetWindowRect(c->GetHWND(), &r);
  POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ScreenToClient(page, &p);
  return p;
}

TEST(CsvyomikomiPInput, AFileChosenWithBrowseIsReadIntoTheGridAfterTheQuestion) {
  PanelRig rig(1000, 700);
  PropertyDialog* dialog = static_cast<PropertyDialog*>(rig.panel->GetPropertyDialog());
  CsvyomikomiP* page = dialog->GetCodeCsvPage();
  // The grid the page fills, on the main window's left, clear of the side dialog.
  VoTableControlX* grid = new VoTableControlX(VoTextArg(""), 0, 0, 420, 300);
  // Adds one more column and gives each existing row a check cell in it, which the expected rows
  // read as their last field.
  grid->GetColumnHeaderList()->CreateColumnHeaderElm(60, VoTextArg("6"));
  for (int r = 1; r <= grid->GetDataList()->GetCount(); ++r) grid->GetDataList()->GetRow(r)->CreateCheckElm(0);
  // The grid is moved and raised after it is shown, so clicks and screenshots land on it and not
  // under the side dialog.
  grid->Show(rig.host.hwnd(), 900);
  MoveWindow(grid->GetHWND(), 10, 60, 420, 300, TRUE);
  SetWindowPos(grid->GetHWND(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  grid->UpdateControl();
  // From here the page's reads fill this grid, until the grid is detached at the end.
  page->SetTargetTable(grid);

  std::string path = rig.dir.File("codes.csv");
  {
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // Holds a header line and two data rows. Starting at row 2 (set below) skips the header, so
    // two rows are read, as the "2行読み込みしました" message states.
    std::string bytes = Utf16File("コード\t銘柄名\t市場\t業種\tカレンダ\t表示\r\n"
                                  "1301\t極洋\t東証プライム\t水産・農林業\tjpn\t1\r\n"
                                  "6758\tソニーグループ\t東証プライム\t電気機器\tjpn\t0\r\n");
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
  }

  // The pointer positions below depend on layout, so the test waits until the side dialog reaches
  // its open width and the page is visible.
  rig.panel->OpenSidePanel(page, 0);
  ASSERT_TRUE(PumpUntil(
      [&] { return dialog->GetWidth() == dialog->GetAccordWidth() && page->GetHWND() && IsWindowVisible(page->GetHWND()); },
      3000));
  page->GetStartRowCombo()->SetCaption(VoTextArg("2行目"));

  DialogAnswerer answerer;
  std::string title;
  // The first dialog, the open-file box, gets the path in both of its edit controls and is OKed.
  // Its title is kept for a check below.
  answerer.AnswerWith([&](HWND box) {
    char text[256] = "";
    GetWindowTextA(box, text, sizeof(text));
    title = text;
    SetDlgItemTextA(box, 0x47c, path.c_str());
    SetDlgItemTextA(box, 0x480, path.c_str());
    return IDOK;
  });
  // Queued answers are used in order: Yes to the "確認" question, then OK to the "CSV読み込み" result.
  answerer.Answer(IDYES);
  answerer.Answer(IDOK);
  HWND pageWnd = page->GetHWND();
  POINT browse = MiddleIn(pageWnd, page->GetBrowseButton());
  POINT tab = MiddleIn(pageWnd, page->GetTabRadio());
  POINT read = MiddleIn(pageWnd, page->GetReadButton());
  {
    InputDriver input(pageWnd);
    input.StepGap(40);
    input.MoveTo(browse.x, browse.y).Pause(100).LeftClick(browse.x, browse.y);
    // Waiting for the browse dialog to be answered keeps the radio click from landing while that
    // dialog is still open.
    input.WaitUntil([&] { return answerer.count() >= 1; }, 5000).Pause(200);
    input.MoveTo(tab.x, tab.y).Pause(100).LeftClick(tab.x, tab.y).Pause(200);
    input.MoveTo(read.x, read.y).Pause(100).LeftClick(read.x, read.y);
    input.WaitUntil([&] { return answerer.count() >= 3; }, 5000).Pause(100).MoveTo(5, 300);
    ASSERT_TRUE(input.Run(20000)) << input.error();
  }
  PumpMessages(100);
  ASSERT_EQ(answerer.count(), 3);
  EXPECT_EQ(title, "CSVファイルをセットします。");
  EXPECT_STREQ(page->GetFileDroper()->GetCaption(), path.c_str());
  EXPECT_EQ(page->GetTabRadio()->isSelect(), 1);
  EXPECT_EQ(page->GetCommaRadio()->isSelect(), 0);
  EXPECT_EQ(answerer.dialogs()[1].caption, "確認");
  EXPECT_EQ(answerer.dialogs()[2].caption, "CSV読み込み");
  EXPECT_EQ(answerer.dialogs()[2].text, "2行読み込みしました");
  EXPECT_EQ(Row(grid, 1), "1301|極洋|東証プライム|水産・農林業|jpn|[x]");
  EXPECT_EQ(Row(grid, 2), "6758|ソニーグループ|東証プライム|電気機器|jpn|[ ]");
  // The grid has more rows than the file. Row 3 is left empty apart from its check cell.
  EXPECT_EQ(Row(grid, 3), "|||||[x]");
  RedrawWindow(rig.host.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  PumpMessages(300);
  SaveScreenShotIfAsked("csvyomikomip-read");

  // Leaving with the unsaved choices asks; No keeps the page.
  answerer.Clear();
  answerer.Answer(IDNO);
  RECT client;
  GetClientRect(pageWnd, &client);
  // This point is 23 pixels in from the page's right edge and 12 down, where the test expects the
  // close button.
  const POINT close = {client.right - 35 + 12, 12};
  {
    InputDriver input(pageWnd);
    input.StepGap(40);
    input.MoveTo(close.x, close.y).Pause(100).LeftClick(close.x, close.y);
    input.WaitUntil([&] { return answerer.count() >= 1; }, 5000).Pause(100).MoveTo(5, 300);
    ASSERT_TRUE(input.Run()) << input.error();
  }
  PumpMessages(300);
  ASSERT_EQ(answerer.count(), 1);
  // Only the first 12 bytes of the question text are compared.
  EXPECT_EQ(answerer.dialogs()[0].text.substr(0, 12), std::string("編集中のデータがあります。").substr(0, 12));
  EXPECT_EQ(dialog->GetPropertyPanel(), page);
  EXPECT_EQ(dialog->GetWidth(), dialog->GetAccordWidth()) << "the page stays open";
  // The page is detached before the grid is destroyed, so it keeps no pointer to a deleted grid.
  page->SetTargetTable(nullptr);
  DestroyWindow(grid->GetHWND());
  delete grid;
}

}  // namespace
