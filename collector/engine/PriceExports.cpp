// The day, code and log exports.
#include "base/VoCompat.h"
#include "engine/PriceExports.h"

#include <commdlg.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include "base/VoCodePage.h"
#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "data/files/VoFileBytes.h"
#include "data/sql/VoSqlStatement.h"
#include "engine/CollectorApliElement.h"

namespace {
const char kDbError[] = "エクスポート失敗：DBエラー";

// The buffer is the format plus both arguments plus one byte; each %s is two format characters
// that the output drops, so these formats fit: "%s_log_%s.txt" with "A" and "B" takes 16 bytes for
// the 11 of "A_log_B.txt".
std::string Printf(const char* format, const char* a, const char* b = "") {
  std::vector<char> text(strlen(format) + strlen(a) + strlen(b) + 1);
  snprintf(text.data(), text.size(), format, a, b);
  return text.data();
}

ExportOutcome Shown(const std::string& text) {
  ExportOutcome outcome;
  outcome.show = true;
  outcome.text = text;
  return outcome;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  // A NULL column gives an empty field instead of passing null to VoUtf8ToSjis.
  const unsigned char* text = sqlite3_column_text(statement, column);
  return text ? VoUtf8ToSjis(reinterpret_cast<const char*>(text)) : std::string();
}

// A price in the given printf form, or an empty field for NULL.
std::string Price(sqlite3_stmt* statement, int column, const char* format) {
  if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::string();
  char text[64];
  snprintf(text, sizeof(text), format, sqlite3_column_double(statement, column));
  return text;
}

// Read as a 64-bit integer, so a volume past the int range prints whole.
std::string Volume(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::string();
  return std::to_string(static_cast<long long>(sqlite3_column_int64(statement, column)));
}

// Runs the query with the bound texts and appends one line per row; SQLITE_DONE, or the
// failing result. rows counts the rows.
template <typename LineOf>
int CollectLines(sqlite3* db, const char* sql, const std::vector<std::string>& values, LineOf lineOf, std::string* out,
                 int* rows) {
  *rows = 0;
  // A missing connection reads as a failed query, so callers show the database error.
  if (!db) return SQLITE_ERROR;
  VoSqlStatement statement;
  int rc = sqlite3_prepare_v2(db, sql, -1, statement.Out(), nullptr);
  if (rc != SQLITE_OK) return rc;
  for (size_t i = 0; i < values.size(); ++i) {
    // Values go to placeholders 1, 2, ... in order; SQLITE_TRANSIENT makes SQLite copy each text
    // for the statement's use.
    sqlite3_bind_text(statement, static_cast<int>(i + 1), values[i].c_str(), -1, SQLITE_TRANSIENT);
  }
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    *out += lineOf(statement) + "\r\n";
    ++*rows;
  }
  // Anything but SQLITE_DONE means the rows stopped early; out then holds a partial text that
  // every caller here discards.
  return rc;
}

// Writes the text and gives the result text of the kind.
ExportOutcome WriteChosen(ExportFileKind kind, const std::string& proposed, const std::string& text,
                          const ExportFileChooser& choose) {
  std::string path;
  // No chooser, or a chooser that declines (the dialog cancelled), gives a default outcome and
  // writes nothing.
  if (!choose || !choose(kind, proposed, &path)) return ExportOutcome();
  bool csv = kind == kExportPricesCsv;
  // Through a temporary file: a write that fails (a full disk, a share gone) leaves the earlier
  // export whole, as the person is told.
  DWORD error = 0;
  if (!VoReplaceFileBytes(path.c_str(), text, 0, &error)) {
    return Shown(csv ? "CSVファイルの作成に失敗しました" : "テキストファイルの作成に失敗しました");
  }
  return Shown((csv ? "CSVファイルに出力しました: \r\n" : "テキストファイルに出力しました: \r\n") + path);
}

// LIKE's own characters in a typed text match only themselves.
std::string LikeEscaped(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (c == '%' || c == '_' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped;
}
}  // namespace

ExportFileChooser SaveDialogChooser(HWND owner) {
  return [owner](ExportFileKind kind, const std::string& proposed, std::string* path) {
    bool csv = kind == kExportPricesCsv;
    // Each filter pair is NUL-separated; the literal's own terminator after the last \0 supplies
    // the double NUL that ends the list.
    static const char kCsvFilter[] = "CSVファイル (*.csv)\0*.csv\0すべてのファイル (*.*)\0*.*\0";
    static const char kTextFilter[] = "テキストファイル (*.txt)\0*.txt\0すべてのファイル (*.*)\0*.*\0";
    char file[260];
    VoStrCopy(file, sizeof(file), proposed.c_str());
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = VoModalOwner(owner);
    ofn.lpstrFilter = csv ? kCsvFilter : kTextFilter;
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof(file);
    ofn.lpstrTitle = csv ? "CSVファイルに保存します。" : "テキストファイルに保存します。";
    ofn.lpstrDefExt = csv ? "csv" : "txt";
    // OFN_OVERWRITEPROMPT makes the dialog ask before an existing file is chosen for replacement.
    ofn.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    if (!GetSaveFileNameA(&ofn)) return false;
    *path = file;
    return true;
  };
}

std::string ProposedExportName(ExportFileKind kind, const char* title, const char* text) {
  // With title "kabu" and text "7203" a price export is proposed as "kabu_export_7203.csv", a log
  // as "kabu_log_7203.txt".
  return Printf(kind == kExportPricesCsv ? "%s_export_%s.csv" : "%s_log_%s.txt", title, text);
}

ExportOutcome ExportDayCsv(CollectorApliElement* app, const char* date, const ExportFileChooser& choose) {
  std::string text;
  int rows = 0;
  int rc;
  {
    // The lock covers only the query; the save dialog in WriteChosen runs after it is released, so
    // other users of the connection are not held while the person chooses.
    std::lock_guard<std::mutex> guard(app->GetKabukaLock());
    rc = CollectLines(
        app->GetKabukaConnection(),
        "SELECT code, date, open, high, low, close, volume FROM kabukadb WHERE date=? ORDER BY code ASC;",
        {VoSjisToUtf8(date)},
        [](sqlite3_stmt* s) {
          // Prices are rounded to whole numbers here, whereas the code export keeps six decimals.
          return ColumnText(s, 0) + "," + ColumnText(s, 1) + "," + Price(s, 2, "%.0f") + "," + Price(s, 3, "%.0f") +
                 "," + Price(s, 4, "%.0f") + "," + Price(s, 5, "%.0f") + "," + Volume(s, 6);
        },
        &text, &rows);
  }
  if (rc != SQLITE_DONE) return Shown(kDbError);
  if (rows == 0) return Shown(Printf("%sのデータは存在しませんでした。", date));
  return WriteChosen(kExportPricesCsv, ProposedExportName(kExportPricesCsv, app->GetApliTitle(), date), text, choose);
}

ExportOutcome ExportCodeCsv(CollectorApliElement* app, const char* typed, const ExportFileChooser& choose) {
  if (!typed || !typed[0]) return Shown("コードが入力されていません。");
  std::string missing = Printf("%sのデータは存在しませんでした。", typed);
  std::string utf8 = VoSjisToUtf8(typed);
  std::string text;
  int rows = 0;
  int rc;
  {
    std::lock_guard<std::mutex> guard(app->GetKabukaLock());
    sqlite3* db = app->GetKabukaConnection();
    std::string code;
    // A look-up that fails is a database error, not a code without data.
    rc = CollectLines(
        db, "SELECT code FROM stockinfo WHERE code=? OR name LIKE ? ESCAPE '\\';",
        {utf8, "%" + LikeEscaped(utf8) + "%"},
        [&code](sqlite3_stmt* s) {
          const unsigned char* value = sqlite3_column_text(s, 0);
          // The first row returned wins, an exact code or any stock whose name contains the typed
          // text, with no ORDER BY to rank them; the code stays as database text because it is
          // bound straight into the next query.
          if (code.empty() && value) code = reinterpret_cast<const char*>(value);
          // No line is wanted from this query, so each row adds only a CR LF, cleared before the
          // history query.
          return std::string();
        },
        &text, &rows);
    // Returning inside the block releases the lock through the guard.
    if (rc != SQLITE_DONE) return Shown(kDbError);
    if (code.empty()) return Shown(missing);
    text.clear();
    rc = CollectLines(
        db, "SELECT date, open, high, low, close, volume FROM kabukadb WHERE code=? ORDER BY date ASC;", {code},
        [](sqlite3_stmt* s) {
          return ColumnText(s, 0) + "," + Price(s, 1, "%f") + "," + Price(s, 2, "%f") + "," + Price(s, 3, "%f") + "," +
                 Price(s, 4, "%f") + "," + Volume(s, 5);
        },
        &text, &rows);
  }
  if (rc != SQLITE_DONE) return Shown(kDbError);
  // The message names the typed text, not the code it resolved to.
  if (rows == 0) return Shown(missing);
  return WriteChosen(kExportPricesCsv, ProposedExportName(kExportPricesCsv, app->GetApliTitle(), typed), text, choose);
}

ExportOutcome ExportLog(CollectorApliElement* app, const char* from, const char* to, const ExportFileChooser& choose) {
  std::string text;
  int rows = 0;
  // Log lines come from the log connection without the price lock; both dates are inclusive and
  // compared as text.
  int rc = CollectLines(
      app->GetLogConnection(), "SELECT date, time, naiyo FROM logtb WHERE date>=? AND date<=? ORDER BY date,time;",
      {VoSjisToUtf8(from), VoSjisToUtf8(to)},
      [](sqlite3_stmt* s) { return ColumnText(s, 0) + "," + ColumnText(s, 1) + "," + ColumnText(s, 2); }, &text, &rows);
  if (rc != SQLITE_DONE) return Shown(kDbError);
  if (rows == 0) return Shown(Printf("%sから%sのデータは存在しませんでした。", from, to));
  // The log's proposed file name carries only the start date.
  return WriteChosen(kExportLogText, ProposedExportName(kExportLogText, app->GetApliTitle(), from), text, choose);
}
