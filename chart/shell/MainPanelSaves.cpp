// The main panel's saves of the side pages: the colour page's colours into the settings and
// the four charts, the analysis page's rows into "bunseki.db", the style page's look into the
// tools or the selected objects, the memo page's text, and the user graph's CSV registration.
// The pages hold the values (shell/pages/ChartPageValues.h); the saves apply them here.
#include "base/VoCompat.h"
#include "shell/MainPanel.h"

#include <cstdlib>
#include <cstring>

#include "VoSetteiPageParts.h"
#include "base/VoModalOwner.h"
#include "base/VoShellFiles.h"
#include "base/VoSjis.h"
#include "base/VoTextArg.h"
#include "data/sql/SQLList.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlElement.h"
#include "graph/ChartDocument.h"
#include "graph/GraphDrawElement.h"
#include "graph/GraphGdi.h"
#include "graph/GraphPanel.h"
#include "graph/GraphPlotAreaPanel.h"
#include "graph/GraphSettei.h"
#include "graph/HomePanel.h"
#include "shell/pages/BunsekiP2.h"
#include "shell/pages/ChartPageParts.h"
#include "shell/pages/ColorP.h"
#include "shell/pages/CtrlProp.h"
#include "shell/pages/MemoProp.h"
#include "shell/pages/UserGraphP.h"
#include "workspace/Bunseki.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"

using namespace chart_cmd;

namespace {
const char kBunsekiSaveFailed[] = "分析グラフをbunseki.dbに保存できませんでした。";
const char* const kPeriodLetters[] = {"d", "w", "m", "y"};
const char kUserCsvCaption[] = "ユーザーグラフの作成";
}  // namespace

int MainPanel::SaveChartColors(const ChartColorSet& chosen, const ChartColorSet& loaded) {
  if (SameChartColors(chosen, loaded)) return 0;
  static const char* const kKeys[ChartColorSet::kColors] = {
      "grbuckcr",     "hiduke_sencr", "nedan_sencr", "title_cr",        "yousen_buckcr",
      "yousen_sencr", "insen_buckcr", "insen_sencr", "dekidaka_buckcr", "dekidaka_sencr"};
  char texts[ChartColorSet::kColors][32];
  VoSetteiKoumoku rows[ChartColorSet::kColors + 2];
  for (int i = 0; i < ChartColorSet::kColors; ++i) {
    ColourText(chosen.colors[i], texts[i], sizeof(texts[i]));
    rows[i] = {kKeys[i], texts[i]};
  }
  rows[ChartColorSet::kColors] = {"x_sen_cb", chosen.xStyle};
  rows[ChartColorSet::kColors + 1] = {"y_sen_cb", chosen.yStyle};
  // Colours the settings did not take would be lost at the next start while the charts showed
  // them: the charts keep theirs and the page its edits, for another try.
  VoSqlElement sql;
  if (!SaveSetteiKoumoku(apli, &sql, rows, ChartColorSet::kColors + 2)) {
    ShowSetteiStatus(apli, kVoSetteiSaveFailed);
    return -1;
  }
  ShowSetteiStatus(apli, kVoSetteiSavedText);
  for (int i = 0; i < 4; ++i) {
    GraphPanel* chart = homePanel->GetChart(i);
    if (chart) ApplyChartColors(chosen, chart->GetSettei());
  }
  if (apli->GetCurrentCode()) {
    homePanel->ReloadKeisenData();
  } else {
    for (int i = 0; i < 4; ++i) {
      GraphPanel* chart = homePanel->GetChart(i);
      if (chart && chart->GetCanvas() && chart->GetCanvas()->GetHWND()) chart->GetCanvas()->Draw();
    }
  }
  return 1;
}

int MainPanel::SaveBunsekiRows(const BunsekiRows& rows, const BunsekiRows& loaded) {
  if (SameBunsekiRows(rows, loaded)) return 0;
  VoSqlElement db;
  // A database that does not open, or does not take the rows, keeps the definitions in use
  // and the page its edits.
  const bool written = SQL_Open(apli->GetBunsekiDbPath(), db.GetDb(), SQLITE_OPEN_READWRITE) == SQLITE_OK &&
                       WriteBunsekiRows(*db.GetDb(), rows);
  if (written) {
    // A chart load reads the definitions on its thread: it is stopped before the list is
    // rebuilt, as a code switch stops it (an index code's mirror would hold the window), and
    // the reload below starts it again.
    homePanel->StopReload();
    ReadBunsekiTable(apli->GetBunsekiList(), &db);
  }
  if (*db.GetDb()) SQL_Close(&db);
  if (!written) {
    ShowSetteiStatus(apli, kBunsekiSaveFailed);
    return -1;
  }
  ShowSetteiStatus(apli, kVoSetteiSavedText);
  if (apli->GetCurrentCode()) homePanel->ReloadKeisenData();
  return 1;
}

int MainPanel::ApplyCtrlStyleValues(const CtrlStyleValues& v) {
  if (v.tool != chart_cmd::kSelect) {
    bool applied = false;
    for (int i = 0; i < 4; ++i) {
      GraphPanel* chart = homePanel->GetChart(i);
      if (chart) applied = ApplyToolLook(v, chart->GetSettei()) || applied;
    }
    return applied ? 1 : 0;
  }
  if ((v.parts & kStyleAll) == 0) return 0;
  const int penStyle = GraphLineStyleCode(v.lineStyle, 0);
  ChartDocument* doc = homePanel->GetDocument();
  CodeElm* current = apli->GetCurrentCode();
  const char* code = current ? current->GetCode() : "";
  SQLList rows;
  int changed = 0;
  for (int i = 0; i < 4; ++i) {
    GraphPanel* chart = homePanel->GetChart(i);
    GraphPlotAreaPanel* canvas = chart ? chart->GetCanvas() : nullptr;
    GraphDrawList* list = canvas ? canvas->GetGraphDrawList() : nullptr;
    if (!list) continue;
    int changedHere = 0;
    for (GraphDrawElement* e = list->First(); e; e = GraphDrawList::Next(e)) {
      if (!e->selected) continue;
      // One undo step for the whole change, whatever the number of objects and charts.
      if (changed == 0) doc->AddHistoryStep();
      if ((v.parts & kStyleFace) && v.face[0]) VoStrCopy(e->face, sizeof(e->face), v.face);
      if ((v.parts & kStyleSize) && atoi(v.size) > 0) e->fontSize = atoi(v.size);
      if ((v.parts & kStyleLine) && penStyle) e->penStyle = penStyle;
      if (v.parts & kStyleColour) e->textCr = e->penCr = v.color;
      doc->AddStepRow(&rows, kPeriodLetters[i], e, code);
      ++changed;
      ++changedHere;
    }
    if (changedHere && canvas->GetHWND()) {
      canvas->Draw();
      InvalidateRect(canvas->GetHWND(), nullptr, FALSE);
    }
  }
  if (changed) doc->WriteStepRows(&rows);
  return changed ? 1 : 0;
}

int MainPanel::SaveMemoText(int period, GraphDrawElement* memo, const char* text) {
  if (!memo || period < 0 || period > 3) return 0;
  VoStrCopy(memo->text, sizeof(memo->text), text ? text : "");
  ChartDocument* doc = homePanel->GetDocument();
  doc->AddHistoryStep();
  CodeElm* current = apli->GetCurrentCode();
  SQLList rows;
  doc->AddStepRow(&rows, kPeriodLetters[period], memo, current ? current->GetCode() : "");
  doc->WriteStepRows(&rows);
  return 1;
}

int MainPanel::SaveColor() {
  ChartColorSet chosen;
  colorPage->GetChosen(&chosen);
  const int changed = SaveChartColors(chosen, colorPage->GetLoaded());
  if (changed >= 0) colorPage->TakeChosenAsLoaded();
  return changed;
}

int MainPanel::SaveBunseki() {
  BunsekiP2TableP* table = bunsekiPage->GetTable();
  const int changed = SaveBunsekiRows(table->GetRows(), table->GetLoaded());
  if (changed >= 0) table->TakeRowsAsLoaded();
  return changed;
}

GraphDrawElement* MainPanel::FindMemo(int period, int id) {
  GraphPanel* chart = period >= 0 && period < 4 ? homePanel->GetChart(period) : nullptr;
  GraphDrawList* list = chart && chart->GetCanvas() ? chart->GetCanvas()->GetGraphDrawList() : nullptr;
  if (!list) return nullptr;
  for (GraphDrawElement* e = list->First(); e; e = GraphDrawList::Next(e)) {
    if (e->id == id && dynamic_cast<MemoElm*>(e)) return e;
  }
  return nullptr;
}

void MainPanel::OpenMemoPage(LPARAM canvas) {
  for (int i = 0; i < 4; ++i) {
    GraphPanel* chart = homePanel->GetChart(i);
    if (!chart || (LPARAM)chart->GetCanvas() != canvas) continue;
    CodeElm* current = apli->GetCurrentCode();
    memoPage->SetMemo(kPeriodLetters[i], current ? current->GetCode() : "", chart->GetCanvas()->GetHotObject());
    OpenSidePanel(memoPage, 0);
    return;
  }
}

int MainPanel::SaveMemo() {
  if (!memoPage->GetChanged()) return 0;
  // The page keeps the memo by code, period and id: an undo, a reload or a code switch since
  // it opened has freed the object it was given.
  const int period = memoPage->GetPeriodIndex();
  CodeElm* current = apli->GetCurrentCode();
  GraphDrawElement* memo = nullptr;
  if (current && strcmp(current->GetCode(), memoPage->GetCode()) == 0) memo = FindMemo(period, memoPage->GetMemoId());
  if (!memo) {
    MessageBoxA(VoModalOwner(hWnd),
                "編集中のメモはチャートにありません(元に戻す、読み込み、銘柄の切り替え)。メモは保存されませんでした。",
                "メモの編集", MB_OK | MB_ICONWARNING);
    memoPage->TakeSaved();
    return 0;
  }
  char text[MemoProp::kTextSize];
  memoPage->GetEditText(text, sizeof(text));
  const int saved = SaveMemoText(period, memo, text);
  memoPage->TakeSaved();
  GraphPlotAreaPanel* canvas = homePanel->GetChart(period)->GetCanvas();
  if (saved && canvas->GetHWND()) {
    canvas->Draw();
    InvalidateRect(canvas->GetHWND(), nullptr, FALSE);
  }
  return saved;
}

int MainPanel::ApplyCtrlStyle() {
  if (!stylePage->GetChanged()) return 0;
  CtrlStyleValues values;
  stylePage->GetValues(&values);
  const int applied = ApplyCtrlStyleValues(values);
  stylePage->TakeShownAsInitial();
  return applied;
}

int MainPanel::WriteUserCsvRow(const char* code, const char* path) {
  VoSqlElement db;
  int rc = SQL_Open(apli->GetUserGraphDbPath(), db.GetDb(), SQLITE_OPEN_READWRITE);
  if (rc == SQLITE_OK) {
    char* params[2] = {VoTextArg(code), VoTextArg(path ? path : "")};
    rc = path ? SQL_execBind(*db.GetDb(), VoTextArg("REPLACE INTO 'usercsvtb' (code,path) VALUES (?,?);"), params, 2,
                             nullptr, nullptr, nullptr)
              : SQL_execBind(*db.GetDb(), VoTextArg("DELETE FROM usercsvtb WHERE code = ?;"), params, 1, nullptr,
                             nullptr, nullptr);
  }
  if (*db.GetDb()) SQL_Close(&db);
  return rc;
}

int MainPanel::SetUserCsv() {
  CodeElm* code = apli->GetCurrentCode();
  if (!code) return 0;
  char path[260];
  VoStrCopy(path, sizeof(path), userGraphPage->GetPath());
  // An empty or vanished file would be registered and leave the chart without bars.
  if (!path[0] || !VoFileExists(path)) {
    MessageBoxA(VoModalOwner(hWnd),
                "登録するcsvファイルがありません。csvファイルをドラッグアンドドロップしてください。", kUserCsvCaption,
                MB_OK | MB_ICONWARNING);
    return 0;
  }
  // The code's flag follows the stored row: a registration that is not stored would be lost
  // at the next start.
  const int rc = WriteUserCsvRow(code->GetCode(), path);
  if (rc != SQLITE_OK) {
    MessageBoxA(VoModalOwner(hWnd), "usergraph.dbに登録できませんでした。", kUserCsvCaption, MB_OK | MB_ICONERROR);
    return 0;
  }
  code->SetUserCsvFlag(1);
  code->SetUserCsvPath(path);
  homePanel->ReloadKeisenData();
  return 1;
}

int MainPanel::ClearUserCsv() {
  CodeElm* code = apli->GetCurrentCode();
  if (!code) return 0;
  const int rc = WriteUserCsvRow(code->GetCode(), nullptr);
  if (rc != SQLITE_OK) {
    MessageBoxA(VoModalOwner(hWnd), "usergraph.dbから削除できませんでした。", kUserCsvCaption, MB_OK | MB_ICONERROR);
    return 0;
  }
  const bool wasSet = code->GetUserCsv() != 0;
  code->SetUserCsvFlag(0);
  code->SetUserCsvPath("");
  if (wasSet) homePanel->ReloadKeisenData();
  return 1;
}
