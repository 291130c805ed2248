// The side dialog's code-master CSV page: the file decoded by its character code and split into
// rows and cells (Shift-JIS trail bytes, cut cells, a last line without a line end), the grid
// filled row by row from the chosen start row, the save of the eleven codecsv keys and the page
// starting again from what was saved, and the read's refusals. Real files, a real grid, the
// real settings database; message boxes through the dialog answerer.
#include "base/VoCompat.h"
#include "shell/import/CsvyomikomiP.h"
#include "../MainPanelRig.h"
#include "shell/PropertyDialog.h"
#include "CodeGridRig.h"
#include "DialogAnswerer.h"

#include <cstdio>
#include <string>

namespace CsvyomikomiP_test {

using settings_rig::ReadKoumoku;
using namespace code_grid;
using namespace mainpanel_rig;

namespace {

std::string Utf8(const char* sjis) {
  int n = MultiByteToWideChar(932, 0, sjis, -1, nullptr, 0);
  std::wstring w(n, L'\0');
  MultiByteToWideChar(932, 0, sjis, -1, &w[0], n);
  int m = WideCharToMultiByte(CP_UTF8, 0, w.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string out(m, '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.c_str(), -1, &out[0], m, nullptr, nullptr);
  out.resize(m - 1);
  return out;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  FILE* f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

std::string Joined(const CodeCsvRows& rows) {
  std::string s;
  for (const auto& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) s += (i ? "|" : "") + row[i];
    s += ";";
  }
  return s;
}

TEST(CsvyomikomiPModel, EachCharacterCodeDecodesAndSplitsIntoRowsAndCells) {
  const char* sjisText = "1301,極洋,東証プライム,水産\r\n6758,ソニー表示,東証,電気機器\r\n";
  struct {
    const char* id;
    const char* encoding;
    std::string bytes;
    char delimiter;
    const char* rows;
  } cases[] = {
      {"utf16-bom", "UTF-16", std::string("\xFF\xFE", 2) + Utf16Bytes(sjisText), ',',
       "1301|極洋|東証プライム|水産;6758|ソニー表示|東証|電気機器;"},
      // A file without the mark keeps its first character.
      {"utf16-no-bom", "UTF-16", Utf16Bytes("7203,トヨタ\r\n"), ',', "7203|トヨタ;"},
      {"utf16-odd-byte", "UTF-16", std::string("\xFF\xFE", 2) + Utf16Bytes("9984\r\n") + "x", ',', "9984;"},
      {"utf8-bom", "UTF-8", "\xEF\xBB\xBF" + Utf8(sjisText), ',',
       "1301|極洋|東証プライム|水産;6758|ソニー表示|東証|電気機器;"},
      {"utf8-no-bom", "UTF-8", Utf8("7203,トヨタ\r\n"), ',', "7203|トヨタ;"},
      // "ソ" and "表" end in 0x5C; the delimiter never splits a character.
      {"sjis", "Shift-JIS", sjisText, ',', "1301|極洋|東証プライム|水産;6758|ソニー表示|東証|電気機器;"},
      {"tab", "Shift-JIS", "7203\tトヨタ,自動車\t\r\n", '\t', "7203|トヨタ,自動車|;"},
      {"last-line-without-end", "Shift-JIS", "1\r\n2", ',', "1;2;"},
      {"lf-only-and-blank-line", "Shift-JIS", "1\n\n2\n", ',', "1;;2;"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.id);
    std::string text;
    DecodeCodeCsv(c.bytes, c.encoding, &text);
    CodeCsvRows rows;
    SplitCodeCsv(text, c.delimiter, &rows);
    EXPECT_EQ(Joined(rows), c.rows);
  }
}

TEST(CsvyomikomiPModel, ACellIsCutToItsFieldAtACharacterBoundary) {
  std::string longName;
  for (int i = 0; i < 200; ++i) longName += "あ";
  CodeCsvRows rows;
  SplitCodeCsv("7203," + longName + ",x" + std::string(300, 'y') + "\r\n", ',', &rows);
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_EQ(rows[0].size(), 3u);
  EXPECT_EQ(rows[0][1].size(), 254u) << "127 whole characters, not half of the 128th";
  EXPECT_EQ(rows[0][1], longName.substr(0, 254));
  EXPECT_EQ(rows[0][2].size(), kCodeCsvCellBytes);
}

TEST(CsvyomikomiPModel, TheGridIsClearedThenPairedFromTheStartRow) {
  VoTableControlX* grid = MakeCodeGrid("old");
  CodeCsvRows rows;
  SplitCodeCsv("コード,名前,表示,市場\r\n1301,極洋,0,東証\r\n7203,トヨタ,1,名証\r\n9984,SBG,x\r\n", ',', &rows);
  CodeCsvChoice choice = {',', {1, 2, 4, 0, 6, 3}, 2};
  EXPECT_EQ(FillCodeGrid(grid->GetDataList(), rows, choice), 3);
  EXPECT_EQ(Row(grid, 1), "1301|極洋|東証|||[ ]");
  EXPECT_EQ(Row(grid, 2), "7203|トヨタ|名証|||[x]");
  // A row short of the market column leaves it empty; a shown text other than 0 and 1 keeps the check.
  EXPECT_EQ(Row(grid, 3), "9984|SBG||||[x]");
  EXPECT_EQ(Row(grid, 4), "|||||[x]") << "rows past the file are emptied and shown";
  EXPECT_EQ(Row(grid, 10), "|||||[x]");

  // More rows than the grid: the grid's ten are paired.
  std::string many;
  for (int i = 0; i < 12; ++i) many += std::to_string(1000 + i) + "\r\n";
  SplitCodeCsv(many, ',', &rows);
  CodeCsvChoice first = {',', {1, 0, 0, 0, 0, 0}, 1};
  EXPECT_EQ(FillCodeGrid(grid->GetDataList(), rows, first), 10);
  EXPECT_EQ(Row(grid, 10), "1009|||||[x]");
  delete grid;
}

// The page as the side dialog holds it.
struct PageRig : PanelRig {
  PageRig() : PanelRig(1000, 700) {
    dialog = static_cast<PropertyDialog*>(panel->GetPropertyDialog());
    page = dialog->GetCodeCsvPage();
  }
  PropertyDialog* dialog;
  CsvyomikomiP* page;
};

TEST(CsvyomikomiP, SavingWritesTheElevenKeysAndThePageStartsAgainFromThem) {
  PageRig rig;
  CsvyomikomiP* page = rig.page;
  page->InitPanel();
  EXPECT_EQ(page->IsUpdate(), 0);
  EXPECT_STREQ(page->GetMojiCodeCombo()->GetCaption(), "UTF-16");
  EXPECT_EQ(page->GetCommaRadio()->isSelect(), 1);

  std::string csv = rig.dir.File("codes.csv");
  page->GetFileDroper()->SetCaption(VoTextArg(csv.c_str()));
  page->GetRadioPanel()->SelectBt(page->GetTabRadio());
  page->GetColumnCombo(kCodeCsvMarket)->SetCaption(VoTextArg("6列目"));
  page->GetStartRowCombo()->SetCaption(VoTextArg("2行目"));
  page->GetMojiCodeCombo()->SetCaption(VoTextArg("Shift-JIS"));
  EXPECT_EQ(page->IsUpdate(), 1);
  // Brought up again unsaved: the edits are gone.
  page->InitPanel();
  EXPECT_STREQ(page->GetFileDroper()->GetCaption(), "");
  EXPECT_EQ(page->GetCommaRadio()->isSelect(), 1);
  EXPECT_EQ(page->IsUpdate(), 0);

  page->GetFileDroper()->SetCaption(VoTextArg(csv.c_str()));
  page->GetRadioPanel()->SelectBt(page->GetTabRadio());
  page->GetColumnCombo(kCodeCsvMarket)->SetCaption(VoTextArg("6列目"));
  page->GetStartRowCombo()->SetCaption(VoTextArg("2行目"));
  page->GetMojiCodeCombo()->SetCaption(VoTextArg("Shift-JIS"));
  // The save button, as its click reaches the page.
  SendMessageA(page->GetHWND(), WM_COMMAND, vo_cmd::kPageSave, 0);
  struct {
    const char* key;
    std::string value;
  } stored[] = {{"codecsvfilepath", csv},
                {"codecsvconma", "0"},
                {"codecsvtab", "1"},
                {"codecsvretsucode", "1列目"},
                {"codecsvretsumeigara", "2列目"},
                {"codecsvretsusijyo", "6列目"},
                {"codecsvretsugyosyu", "4列目"},
                {"codecsvretsucarender", "5列目"},
                {"codecsvretsuhyouji", "6列目"},
                {"codecsvretsudatagyo", "2行目"},
                {"codecsvmojicode", "Shift-JIS"}};
  for (auto& s : stored) EXPECT_EQ(ReadKoumoku(rig.settei, s.key), s.value) << s.key;
  EXPECT_EQ(rig.status.Text(), "データーを保存しました。");
  EXPECT_EQ(page->IsUpdate(), 0);

  // Edited again, then brought up: the saved values come back.
  page->GetMojiCodeCombo()->SetCaption(VoTextArg("UTF-8"));
  page->GetRadioPanel()->SelectBt(page->GetCommaRadio());
  page->InitPanel();
  EXPECT_STREQ(page->GetMojiCodeCombo()->GetCaption(), "Shift-JIS");
  EXPECT_EQ(page->GetTabRadio()->isSelect(), 1);
  EXPECT_EQ(page->GetCommaRadio()->isSelect(), 0);
  EXPECT_STREQ(page->GetFileDroper()->GetCaption(), csv.c_str());
  EXPECT_EQ(page->IsUpdate(), 0);
}

TEST(CsvyomikomiP, ASettingsDatabaseThatDoesNotOpenKeepsThePageEdited) {
  PageRig rig;
  rig.apli.SetSetteiDbFilePath(VoTextArg(rig.dir.File("missing\\settei.db").c_str()));
  rig.page->InitPanel();
  rig.page->GetMojiCodeCombo()->SetCaption(VoTextArg("UTF-8"));
  SendMessageA(rig.page->GetHWND(), WM_COMMAND, vo_cmd::kPageSave, 0);
  EXPECT_NE(rig.status.Text(), "データーを保存しました。");
  EXPECT_EQ(rig.page->IsUpdate(), 1);
  EXPECT_EQ(rig.apli.GetCodeCsvSettei()->saved, 0);
}

TEST(CsvyomikomiP, TheReadAsksFirstAndRefusesWhatItCannotRead) {
  PageRig rig;
  CsvyomikomiP* page = rig.page;
  page->InitPanel();
  VoTableControlX* grid = MakeCodeGrid("old");
  grid->Show(rig.host.hwnd(), 900);
  page->SetTargetTable(grid);
  std::string empty = rig.dir.File("empty.csv");
  WriteFile(empty, "");
  std::string good = rig.dir.File("good.csv");
  WriteFile(good, "1301,極洋\r\n");
  page->GetMojiCodeCombo()->SetCaption(VoTextArg("Shift-JIS"));
  struct {
    const char* id;
    std::string file;
    int answer;
    const char* boxes;  // caption: text of each box after the question
  } cases[] = {
      {"no", good, IDNO, ""},
      {"missing", rig.dir.File("none.csv"), IDYES, "CSV読み込みエラー:ファイルが開けません;"},
      {"empty", empty, IDYES, "CSV読み込みエラー:ファイルが空です;"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.id);
    DialogAnswerer answerer;
    answerer.Answer(c.answer);
    answerer.Answer(IDOK);
    page->GetFileDroper()->SetCaption(VoTextArg(c.file.c_str()));
    SendMessageA(page->GetHWND(), WM_COMMAND, chart_cmd::kCodeCsvRead, 0);
    ASSERT_GE(answerer.count(), 1);
    const AnsweredDialog& question = answerer.dialogs()[0];
    EXPECT_EQ(question.text, "CSVファイルを読み込みします。現在のテーブルデータを上書きします。よろしいですか?");
    std::string boxes;
    for (int i = 1; i < answerer.count(); ++i)
      boxes += answerer.dialogs()[i].caption + ":" + answerer.dialogs()[i].text + ";";
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(Row(grid, 1), "old|old|old|old|old|[ ]") << "nothing read, nothing changed";
  }

  // Without a target grid the read ends silently after the question.
  page->SetTargetTable(nullptr);
  {
    DialogAnswerer answerer;
    answerer.Answer(IDYES);
    page->GetFileDroper()->SetCaption(VoTextArg(good.c_str()));
    SendMessageA(page->GetHWND(), WM_COMMAND, chart_cmd::kCodeCsvRead, 0);
    EXPECT_EQ(answerer.count(), 1);
  }
  DestroyWindow(grid->GetHWND());
  delete grid;
}

}  // namespace

}  // namespace CsvyomikomiP_test
