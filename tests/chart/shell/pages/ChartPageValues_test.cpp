// The side pages' values on their own, without a panel or a window: comparing colour sets and
// analysis rows, putting colours and a tool's look into a chart's record, and the analysis
// rows' write with its all-or-nothing promise on a real SQLite file.
#include "base/VoCompat.h"
#include "shell/pages/ChartPageValues.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../../../settings/SettingsRig.h"
#include "TestPaths.h"
#include "AnalysisRows.h"
#include "base/VoSjis.h"
#include "base/VoTextArg.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlElement.h"
#include "graph/GraphSettei.h"
#include "workspace/ChartCommands.h"

namespace ChartPageValues_test {

namespace {

using analysis_rows::TwoGraphs;
using settings_rig::RunSql;

// A record whose every look holds values no page would choose, so that a changed field shows.
GraphSettei OldRecord() {
  GraphSettei r;
  memset(&r, 0, sizeof(r));
  auto fill = [](COLORREF* pen, COLORREF* text, char* face, size_t faceCap, char* size, size_t sizeCap) {
    if (pen) *pen = RGB(1, 1, 1);
    *text = RGB(2, 2, 2);
    if (face) VoStrCopy(face, faceCap, "old face");
    if (size) VoStrCopy(size, sizeCap, "9");
  };
  for (GraphToolLineLook* l : {&r.crosshair, &r.priceTime}) {
    fill(&l->penCr, &l->textCr, l->face, sizeof(l->face), l->size, sizeof(l->size));
    VoStrCopy(l->lineStyle, sizeof(l->lineStyle), "old line");
  }
  for (GraphToolSpanLook* l : {&r.dayCount, &r.priceRange}) {
    fill(&l->penCr, &l->textCr, l->face, sizeof(l->face), l->size, sizeof(l->size));
    VoStrCopy(l->lineStyle, sizeof(l->lineStyle), "old line");
  }
  for (GraphToolTextLook* l : {&r.highLow, &r.text, &r.memo}) {
    fill(nullptr, &l->textCr, l->face, sizeof(l->face), l->size, sizeof(l->size));
  }
  fill(&r.line.penCr, &r.line.textCr, nullptr, 0, nullptr, 0);
  VoStrCopy(r.line.lineStyle, sizeof(r.line.lineStyle), "old line");
  r.dateLineStyle = r.gridLineStyle = 1;
  return r;
}

CtrlStyleValues Style(int tool) {
  CtrlStyleValues v = {};
  v.tool = tool;
  v.color = RGB(10, 20, 30);
  VoStrCopy(v.face, sizeof(v.face), "IPAゴシック");
  VoStrCopy(v.size, sizeof(v.size), "12");
  VoStrCopy(v.lineStyle, sizeof(v.lineStyle), "…　点線");
  v.parts = kStyleAll;
  return v;
}

// Which look of the record a tool's values reach, and how: whether the pen and the text take the
// colour, whether the font and the line style come along.
enum Reach { kNone, kLineLook, kSpanLook, kTextLook, kPlainLine };
struct ToolRow {
  int id;
  int tool;
  bool applied;
  Reach reach;
  size_t offset;  // of the look in the record
  size_t size;
};
#define LOOK(field) offsetof(GraphSettei, field), sizeof(GraphSettei::field)
const ToolRow kToolRows[] = {
    {1, chart_cmd::kCrosshair, true, kLineLook, LOOK(crosshair)},
    {2, chart_cmd::kPriceTime, true, kLineLook, LOOK(priceTime)},
    {3, chart_cmd::kHighLow, true, kTextLook, LOOK(highLow)},
    {4, chart_cmd::kDayCount, true, kSpanLook, LOOK(dayCount)},
    {5, chart_cmd::kPriceRange, true, kSpanLook, LOOK(priceRange)},
    {6, chart_cmd::kLine, true, kPlainLine, LOOK(line)},
    {7, chart_cmd::kText, true, kTextLook, LOOK(text)},
    {8, chart_cmd::kMemo, true, kTextLook, LOOK(memo)},
    {9, chart_cmd::kSelect, false, kNone, 0, 0},
    {10, 0, false, kNone, 0, 0},
};
#undef LOOK

// A look that takes all of the values: both colours, the font and the line style.
template <class Look>
void ExpectWholeLook(const Look& l, COLORREF c) {
  EXPECT_EQ(l.penCr, c);
  EXPECT_EQ(l.textCr, c);
  EXPECT_STREQ(l.face, "IPAゴシック");
  EXPECT_STREQ(l.size, "12");
  EXPECT_STREQ(l.lineStyle, "…　点線");
}

}  // namespace

// Each tool's values reach its own look only, with the fields that look keeps; the selection
// tool and no tool have no look and change nothing.
TEST(ChartPageValues, AToolsValuesReachOnlyItsOwnLook) {
  for (const ToolRow& row : kToolRows) {
    SCOPED_TRACE(row.id);
    const GraphSettei before = OldRecord();
    GraphSettei r = before;
    EXPECT_EQ(ApplyToolLook(Style(row.tool), &r), row.applied);
    const COLORREF c = RGB(10, 20, 30);
    switch (row.reach) {
      case kLineLook:
        ExpectWholeLook(row.tool == chart_cmd::kCrosshair ? r.crosshair : r.priceTime, c);
        break;
      case kSpanLook:
        ExpectWholeLook(row.tool == chart_cmd::kDayCount ? r.dayCount : r.priceRange, c);
        break;
      case kTextLook: {
        const GraphToolTextLook& l = row.tool == chart_cmd::kHighLow ? r.highLow
                                     : row.tool == chart_cmd::kText  ? r.text
                                                                     : r.memo;
        EXPECT_EQ(l.textCr, c);
        EXPECT_STREQ(l.face, "IPAゴシック");
        EXPECT_STREQ(l.size, "12");
        break;
      }
      case kPlainLine:
        // The straight line takes the colour as its line colour only, and no font.
        EXPECT_EQ(r.line.penCr, c);
        EXPECT_EQ(r.line.textCr, before.line.textCr);
        EXPECT_STREQ(r.line.lineStyle, "…　点線");
        break;
      case kNone:
        break;
    }
    // Everything outside the reached look is as it was (the price range's label place too).
    GraphSettei rest = r;
    if (row.size)
      memcpy(reinterpret_cast<char*>(&rest) + row.offset, reinterpret_cast<const char*>(&before) + row.offset,
             row.size);
    EXPECT_EQ(memcmp(&rest, &before, sizeof(before)), 0);
  }
}

// The colour page's set in the page's order: the text colour in every place that shows chart
// text, a style text known to the chart its code, any other text the style it had.
TEST(ChartPageValues, AColourSetReachesTheRecordInThePagesOrder) {
  ChartColorSet set = {};
  for (int i = 0; i < ChartColorSet::kColors; ++i) set.colors[i] = RGB(i + 1, 0, 0);
  VoStrCopy(set.xStyle, sizeof(set.xStyle), "…　点線");
  VoStrCopy(set.yStyle, sizeof(set.yStyle), "二重線");
  GraphSettei r = OldRecord();
  r.gridLineStyle = 3;
  ApplyChartColors(set, &r);
  const COLORREF* fields[] = {&r.backCr,  &r.dateLineCr,  &r.priceGridCr, &r.dateTextCr,    &r.upBrushCr,
                              &r.upPenCr, &r.downBrushCr, &r.downPenCr,   &r.volumeBrushCr, &r.volumePenCr};
  for (int i = 0; i < ChartColorSet::kColors; ++i) EXPECT_EQ(*fields[i], RGB(i + 1, 0, 0)) << i;
  EXPECT_EQ(r.priceTextCr, RGB(4, 0, 0));
  EXPECT_EQ(r.titleTextCr, RGB(4, 0, 0));
  EXPECT_EQ(r.dateLineStyle, 2);
  EXPECT_EQ(r.gridLineStyle, 3) << "an unknown style text keeps the old style";
}

// Any one colour or style text apart makes two sets differ.
TEST(ChartPageValues, ColourSetsDifferByAnyColourOrStyleText) {
  ChartColorSet a = {};
  for (int i = 0; i < ChartColorSet::kColors; ++i) a.colors[i] = RGB(i, i, i);
  VoStrCopy(a.xStyle, sizeof(a.xStyle), "―　実線");
  VoStrCopy(a.yStyle, sizeof(a.yStyle), "―　実線");
  ChartColorSet b = a;
  EXPECT_TRUE(SameChartColors(a, b));
  for (int i = 0; i < ChartColorSet::kColors; ++i) {
    b = a;
    b.colors[i] = RGB(200, 1, 1);
    EXPECT_FALSE(SameChartColors(a, b)) << i;
  }
  b = a;
  VoStrCopy(b.xStyle, sizeof(b.xStyle), "…　点線");
  EXPECT_FALSE(SameChartColors(a, b));
  b = a;
  VoStrCopy(b.yStyle, sizeof(b.yStyle), "…　点線");
  EXPECT_FALSE(SameChartColors(a, b));
}

// Rows are the same only with the same count, order and every cell.
TEST(ChartPageValues, AnalysisRowsAreTheSameOnlyCellByCellInOrder) {
  const BunsekiRows a = TwoGraphs();
  EXPECT_TRUE(SameBunsekiRows(a, a));
  EXPECT_TRUE(SameBunsekiRows(BunsekiRows(), BunsekiRows()));
  BunsekiRows fewer(a.begin(), a.begin() + 1);
  EXPECT_FALSE(SameBunsekiRows(a, fewer));
  BunsekiRows swapped = {a[1], a[0]};
  EXPECT_FALSE(SameBunsekiRows(a, swapped));
  for (int c = 0; c < BunsekiRowTexts::kCells; ++c) {
    BunsekiRows changed = a;
    changed[1].cells[c] += "x";
    EXPECT_FALSE(SameBunsekiRows(a, changed)) << c;
  }
}

namespace {
// The table's rows as "name/shown/formula;..." in their stored order.
std::string StoredRows(const std::string& path) {
  VoSqlElement db;
  if (SQL_Open(VoTextArg(path.c_str()), db.GetDb(), SQLITE_OPEN_READONLY) != SQLITE_OK) return "<no database>";
  // The callback copies up to its own bound (64 KiB) into the buffer it is given.
  static char text[65536];
  text[0] = '\0';
  SQL_exec(*db.GetDb(),
           VoTextArg("SELECT coalesce(group_concat(graphmei || '/' || hyouji_bl || '/' || siki, ';'), '') FROM "
                     "(SELECT * FROM bunsekitb ORDER BY rowid);"),
           SetRowCountCallback, text, nullptr);
  SQL_Close(&db);
  return text;
}
}  // namespace

// The rows replace the table in one transaction: a row the table refuses leaves the old rows,
// and no database writes nothing.
TEST(ChartPageValues, AnalysisRowsReplaceTheTableAllOrNothing) {
  ScopedTempDir dir;
  const std::string path = dir.File("bunseki.db");
  ASSERT_TRUE(RunSql(path,
                     "CREATE TABLE bunsekitb (graphmei TEXT,hyouji_bl TEXT,cr TEXT,width TEXT,sensyu TEXT,siki TEXT,"
                     "sonota1 TEXT,sonota2 TEXT,sonota3 TEXT);"));
  ASSERT_TRUE(RunSql(path, "INSERT INTO bunsekitb VALUES ('old','1','0,0,0','1','1','','1','5','');"));
  EXPECT_FALSE(WriteBunsekiRows(nullptr, TwoGraphs()));

  VoSqlElement db;
  ASSERT_EQ(SQL_Open(VoTextArg(path.c_str()), db.GetDb(), SQLITE_OPEN_READWRITE), SQLITE_OK);
  EXPECT_TRUE(WriteBunsekiRows(*db.GetDb(), TwoGraphs()));
  EXPECT_EQ(StoredRows(path), "移動平均/1/;終値/0/CLOSE");

  // A trigger refuses the second row: the first is not kept without it, the rows before stay.
  ASSERT_TRUE(RunSql(path,
                     "CREATE TRIGGER refuse BEFORE INSERT ON bunsekitb WHEN NEW.graphmei = 'bad' BEGIN SELECT "
                     "RAISE(ABORT, 'refused'); END;"));
  BunsekiRows bad = TwoGraphs();
  bad[0].cells[0] = "新";
  bad[1].cells[0] = "bad";
  EXPECT_FALSE(WriteBunsekiRows(*db.GetDb(), bad));
  EXPECT_EQ(StoredRows(path), "移動平均/1/;終値/0/CLOSE");
  // The connection is left usable: no transaction stays open after the failure.
  EXPECT_TRUE(WriteBunsekiRows(*db.GetDb(), BunsekiRows()));
  EXPECT_EQ(StoredRows(path), "");
  SQL_Close(&db);
}

}  // namespace ChartPageValues_test
