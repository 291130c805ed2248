// The side pages' values and the plain work on them.
#include "base/VoCompat.h"
#include "shell/pages/ChartPageValues.h"

#include <cstring>

#include "base/VoSjis.h"
#include "base/VoTextArg.h"
#include "data/sql/VoSqlAccess.h"
#include "graph/DrawingTools.h"
#include "graph/GraphGdi.h"
#include "graph/GraphSettei.h"

// ---- colours ----

bool SameChartColors(const ChartColorSet& a, const ChartColorSet& b) {
  // The colours are compared as raw COLORREF values, in the page's row order.
  for (int i = 0; i < ChartColorSet::kColors; ++i) {
    if (a.colors[i] != b.colors[i]) return false;
  }
  // The style texts are compared by content, not by pointer.
  return strcmp(a.xStyle, b.xStyle) == 0 && strcmp(a.yStyle, b.yStyle) == 0;
}

void ApplyChartColors(const ChartColorSet& set, GraphSettei* r) {
  const COLORREF* c = set.colors;
  r->backCr = c[0];
  r->dateLineCr = c[1];
  r->priceGridCr = c[2];
  // The one text colour, c[3], goes to the date, price and title text alike.
  r->dateTextCr = c[3];
  r->priceTextCr = c[3];
  r->titleTextCr = c[3];
  r->upBrushCr = c[4];
  r->upPenCr = c[5];
  r->downBrushCr = c[6];
  r->downPenCr = c[7];
  r->volumeBrushCr = c[8];
  r->volumePenCr = c[9];
  // Each style text is turned into a code by GraphLineStyleCode, which is also given the record's
  // present code.
  r->dateLineStyle = GraphLineStyleCode(set.xStyle, r->dateLineStyle);
  r->gridLineStyle = GraphLineStyleCode(set.yStyle, r->gridLineStyle);
}

// ---- drawing styles ----

bool ApplyToolLook(const CtrlStyleValues& v, GraphSettei* r) {
  // An unknown command returns false and leaves the record untouched.
  const DrawingTool* tool = FindDrawingTool(v.tool);
  if (tool == nullptr) return false;
  // The line and span lambdas do the same copies and differ only in the look type they take.
  auto line = [&](GraphToolLineLook* look) {
    look->penCr = look->textCr = v.color;
    VoStrCopy(look->face, sizeof(look->face), v.face);
    VoStrCopy(look->size, sizeof(look->size), v.size);
    VoStrCopy(look->lineStyle, sizeof(look->lineStyle), v.lineStyle);
  };
  // Like line, it sets both the pen and text colours plus the face, size and line-style texts.
  auto span = [&](GraphToolSpanLook* look) {
    look->penCr = look->textCr = v.color;
    VoStrCopy(look->face, sizeof(look->face), v.face);
    VoStrCopy(look->size, sizeof(look->size), v.size);
    VoStrCopy(look->lineStyle, sizeof(look->lineStyle), v.lineStyle);
  };
  // Text looks get only the text colour, face and size; there is no pen or line style.
  auto text = [&](GraphToolTextLook* look) {
    look->textCr = v.color;
    VoStrCopy(look->face, sizeof(look->face), v.face);
    VoStrCopy(look->size, sizeof(look->size), v.size);
  };
  switch (tool->id) {
    case kToolCrosshair:
      line(&r->crosshair);
      return true;
    case kToolPriceTime:
      line(&r->priceTime);
      return true;
    case kToolHighLow:
      text(&r->highLow);
      return true;
    case kToolDayCount:
      span(&r->dayCount);
      return true;
    case kToolPriceRange:
      // The label's horizontal place is the page's own to set.
      span(&r->priceRange);
      return true;
    // The straight line takes only its pen colour and line style. The face and size in v are
    // ignored.
    case kToolLine:
      r->line.penCr = v.color;
      VoStrCopy(r->line.lineStyle, sizeof(r->line.lineStyle), v.lineStyle);
      return true;
    case kToolText:
      text(&r->text);
      return true;
    case kToolMemo:
      text(&r->memo);
      return true;
    default:
      // The selection tool has no look of its own.
      return false;
  }
}

// ---- analysis graphs ----

bool SameBunsekiRows(const BunsekiRows& a, const BunsekiRows& b) {
  // Lists of different lengths differ at once. Otherwise rows are compared in order, cell by cell,
  // as strings.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    for (int c = 0; c < BunsekiRowTexts::kCells; ++c) {
      if (a[i].cells[c] != b[i].cells[c]) return false;
    }
  }
  return true;
}

bool WriteBunsekiRows(sqlite3* db, const BunsekiRows& rows) {
  // A null database returns false before any transaction starts.
  if (!db) return false;
  // The old rows go only together with the new ones coming in: a failure in between would
  // otherwise leave the user without any analysis graph.
  if (SQL_exec(db, VoTextArg("BEGIN IMMEDIATE;"), nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  // A failed delete sets ok to false, which skips the inserts and leads to the rollback.
  bool ok = SQL_exec(db, VoTextArg("DELETE FROM bunsekitb;"), nullptr, nullptr, nullptr) == SQLITE_OK;
  char insert[] =
      "INSERT INTO 'bunsekitb' (graphmei,hyouji_bl,cr,width,sensyu,siki,sonota1,sonota2,sonota3) VALUES "
      "(?,?,?,?,?,?,?,?,?);";
  // Because ok is part of the loop test, the loop stops at the first failed insert.
  for (size_t i = 0; ok && i < rows.size(); ++i) {
    char* params[BunsekiRowTexts::kCells];
    // Each cell is bound to one of the nine placeholders, in the table's column order.
    for (int c = 0; c < BunsekiRowTexts::kCells; ++c) params[c] = VoTextArg(rows[i].cells[c].c_str());
    ok = SQL_execBind(db, insert, params, BunsekiRowTexts::kCells, nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  // COMMIT runs only if every step succeeded. A failed COMMIT also falls through to the rollback.
  if (ok) ok = SQL_exec(db, VoTextArg("COMMIT;"), nullptr, nullptr, nullptr) == SQLITE_OK;
  // The rollback's own result is not checked; false is returned in any case.
  if (!ok) SQL_exec(db, VoTextArg("ROLLBACK;"), nullptr, nullptr, nullptr);
  return ok;
}
