// The code-master CSV page in the side dialog under the real pointer: 参照 chooses the file
// through the open-file dialog, the タブ radio is clicked, 読み込み実行 asks and fills the grid
// from a UTF-16 file, and the close button with unsaved edits asks before leaving.
#include "base/VoCompat.h"
#include "shell/import/CsvyomikomiP.h"
#include "../MainPanelRig.h"
#include "shell/PropertyDialog.h"
#include "CodeGridRig.h"
#include "DialogAnswerer.h"
#include "InputDriver.h"
#include "ScreenShot.h"

#include <cstdio>
#include <string>

namespace CsvyomikomiPInput_test {

using namespace code_grid;
using namespace mainpanel_rig;

namespace {

// The middle of a child window in the page's client coordinates.
POINT MiddleIn(HWND page, VoControl* c) {
  // GetWindowRect gives screen coordinates, so the midpoint is taken in screen space and then
  // converted into the page's client space. For example, a control spanning screen x 100 to 200
  // gives x 150 before the conversion.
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
  // The grid the page fills, in a window of its own over the main window's left, clear of the
  // side dialog.
  RecordingWindow gridHost(40, 120, 440, 320);
  // The grid starts with five empty text cells and an unchecked check cell in each row. Rows the
  // read does not reach can therefore be told apart from its output.
  VoTableControlX* grid = MakeCodeGrid("");
  grid->Show(gridHost.hwnd(), 900);
  MoveWindow(grid->GetHWND(), 0, 0, 420, 300, TRUE);
  grid->UpdateControl();
  // From here on, a read on the page fills this grid.
  page->SetTargetTable(grid);

  std::string path = rig.dir.File("codes.csv");
  {
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // The file starts with FF FE, the UTF-16 little-endian mark, followed by tab-separated rows: a
    // header and two data rows whose last cells are 1 and 0.
    std::string bytes = "\xFF\xFE" + Utf16Bytes(
                                         "コード\t銘柄名\t市場\t業種\tカレンダ\t表示\r\n"
                                         "1301\t極洋\t東証プライム\t水産・農林業\tjpn\t1\r\n"
                                         "6758\tソニーグループ\t東証プライム\t電気機器\tjpn\t0\r\n");
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
  }

  rig.panel->OpenSidePanel(page, 0);
  // Clicks sent before the dialog reaches its full width and the page window is visible would miss
  // the page's controls, so the test waits up to 3000 ms for both.
  ASSERT_TRUE(PumpUntil(
      [&] {
        return dialog->GetWidth() == dialog->GetAccordWidth() && page->GetHWND() && IsWindowVisible(page->GetHWND());
      },
      3000));
  // Starting at row 2 skips the header, so grid row 1 gets the 1301 line.
  page->GetStartRowCombo()->SetCaption(VoTextArg("2行目"));

  // The answers are used in the order the boxes come up. The open-file box records its title, puts
  // the path into two of its controls and is accepted. The read's question gets Yes and its result
  // box gets OK.
  DialogAnswerer answerer;
  std::string title;
  answerer.AnswerWith([&](HWND box) {
    char text[256] = "";
    GetWindowTextA(box, text, sizeof(text));
    title = text;
    SetDlgItemTextA(box, 0x47c, path.c_str());
    SetDlgItemTextA(box, 0x480, path.c_str());
    return IDOK;
  });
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
    // The tab radio is clicked only after the file box has been answered, so the file choice is
    // settled first.
    input.WaitUntil([&] { return answerer.count() >= 1; }, 5000).Pause(200);
    input.MoveTo(tab.x, tab.y).Pause(100).LeftClick(tab.x, tab.y).Pause(200);
    input.MoveTo(read.x, read.y).Pause(100).LeftClick(read.x, read.y);
    // A count of three means the file box, the question and the result box have all been answered.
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
  // The data row shown as 1 gets a check and the row shown as 0 does not. Row 3, past the file's
  // end, is emptied and checked.
  EXPECT_EQ(Row(grid, 1), "1301|極洋|東証プライム|水産・農林業|jpn|[x]");
  EXPECT_EQ(Row(grid, 2), "6758|ソニーグループ|東証プライム|電気機器|jpn|[ ]");
  EXPECT_EQ(Row(grid, 3), "|||||[x]");
  // The grid window is raised only for the screenshot and then lowered again.
  SetWindowPos(gridHost.hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  RedrawWindow(rig.host.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  RedrawWindow(gridHost.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  PumpMessages(300);
  SaveScreenShotIfAsked("csvyomikomip-read");
  SetWindowPos(gridHost.hwnd(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  // Leaving with the unsaved choices asks; No keeps the page.
  answerer.Clear();
  answerer.Answer(IDNO);
  RECT client;
  GetClientRect(pageWnd, &client);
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
  // Only the first 12 bytes of the message are compared.
  EXPECT_EQ(answerer.dialogs()[0].text.substr(0, 12), std::string("編集中のデータがあります。").substr(0, 12));
  EXPECT_EQ(dialog->GetPropertyPanel(), page);
  EXPECT_EQ(dialog->GetWidth(), dialog->GetAccordWidth()) << "the page stays open";
  // The page's target is cleared before the grid is destroyed, so the page does not keep a pointer
  // to a deleted grid.
  page->SetTargetTable(nullptr);
  DestroyWindow(grid->GetHWND());
  delete grid;
}

}  // namespace

}  // namespace CsvyomikomiPInput_test
