// Each key names where its value lives in a chart record (or in the application object), so
// that the start and the exit walk the same table and cannot drift apart.
#include "base/VoCompat.h"
#include "shell/ChartSettings.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "base/VoCodePage.h"
#include "base/VoSjis.h"
#include "data/sql/SQLList.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlElement.h"
#include "data/sql/VoSqlTables.h"
#include "graph/GraphGdi.h"
#include "text/VoColorText.h"
#include "workspace/ChartApliElement.h"
#include "workspace/ServicePassword.h"

namespace {

// Tells SetLook and LookText how to treat the bytes at a key's offset: a COLORREF, a char buffer
// of 64 or 256 bytes, or an int. A kind that disagrees with the member's real type would write the
// wrong width.
enum KeyKind { kColour, kText64, kText256, kNumber };

// A value of a chart record: its kind and place in GraphSettei.
struct LookKey {
  // The koumoku key this value is stored under in koumokutb.
  const char* name;
  KeyKind kind;
  // A byte offset into GraphSettei, so one table serves any GraphSettei record: the start settings
  // and each period record alike.
  size_t offset;
};

// Builds an entry with offsetof on the named member. Nothing checks that the given kind fits that
// member's type or size.
#define LOOK(name, kind, member) \
  { name, kind, offsetof(GraphSettei, member) }

// The tool looks in the order they are written at exit.
const LookKey kLookKeys[] = {
    LOOK("jyuji_sencr", kColour, crosshair.penCr),
    LOOK("jyuji_fontcr", kColour, crosshair.textCr),
    LOOK("jyuji_sensyu", kText64, crosshair.lineStyle),
    LOOK("jyuji_font", kText256, crosshair.face),
    LOOK("jyuji_fontsize", kText256, crosshair.size),
    LOOK("timenehaba_sencr", kColour, priceTime.penCr),
    LOOK("timenehaba_fontcr", kColour, priceTime.textCr),
    LOOK("timenehaba_sensyu", kText64, priceTime.lineStyle),
    LOOK("timenehaba_font", kText256, priceTime.face),
    LOOK("timenehaba_fontsize", kText256, priceTime.size),
    LOOK("takayasu_cr", kColour, highLow.textCr),
    LOOK("takayasu_font", kText256, highLow.face),
    LOOK("takayasu_fontsize", kText256, highLow.size),
    LOOK("rangetimesen_cr", kColour, dayCount.penCr),
    LOOK("rangetimefont_cr", kColour, dayCount.textCr),
    LOOK("rangetime_font", kText256, dayCount.face),
    LOOK("rangetime_fontsize", kText256, dayCount.size),
    LOOK("rangetime_sensyu", kText64, dayCount.lineStyle),
    LOOK("rangenedansen_cr", kColour, priceRange.penCr),
    LOOK("rangenedanfont_cr", kColour, priceRange.textCr),
    LOOK("rangenedan_font", kText256, priceRange.face),
    LOOK("rangenedan_fontsize", kText256, priceRange.size),
    LOOK("rangenedan_sensyu", kText64, priceRange.lineStyle),
    LOOK("rangenedan_yoko", kNumber, newRangeLabelPos),
    LOOK("linesen_cr", kColour, line.penCr),
    LOOK("linefont_cr", kColour, line.textCr),
    LOOK("line_sensyu", kText64, line.lineStyle),
    LOOK("text_cr", kColour, text.textCr),
    LOOK("text_font", kText256, text.face),
    LOOK("text_fontsize", kText256, text.size),
    LOOK("memo_cr", kColour, memo.textCr),
    LOOK("memo_font", kText256, memo.face),
    LOOK("memo_fontsize", kText256, memo.size),
};

// The chart colours read at start (the colour page writes them when they change).
const LookKey kColourKeys[] = {
    LOOK("grbuckcr", kColour, backCr),
    LOOK("hiduke_sencr", kColour, dateLineCr),
    LOOK("nedan_sencr", kColour, priceGridCr),
    LOOK("title_cr", kColour, titleTextCr),
    LOOK("yousen_buckcr", kColour, upBrushCr),
    LOOK("yousen_sencr", kColour, upPenCr),
    LOOK("insen_buckcr", kColour, downBrushCr),
    LOOK("insen_sencr", kColour, downPenCr),
    LOOK("dekidaka_buckcr", kColour, volumeBrushCr),
    LOOK("dekidaka_sencr", kColour, volumePenCr),
};
#undef LOOK

// Index 0..3 is daily, weekly, monthly, yearly. A prefix forms keys such as "w_x_haba_p" for the
// weekly pitch.
const char* const kPeriodPrefix[4] = {"d", "w", "m", "y"};
// Used whenever a period's key is absent or its value is not positive.
const int kDefaultPitch = 5;
const int kDefaultStep = 2;

// Plain byte arithmetic from the record's start. ColourAt and NumberAt reinterpret the same
// address as the kind requires.
char* TextAt(GraphSettei* s, size_t offset) { return reinterpret_cast<char*>(s) + offset; }
COLORREF* ColourAt(GraphSettei* s, size_t offset) { return reinterpret_cast<COLORREF*>(TextAt(s, offset)); }
int* NumberAt(GraphSettei* s, size_t offset) { return reinterpret_cast<int*>(TextAt(s, offset)); }

// Stores one text value into the record. Colours go through ConvertTCHARtoCR. Texts are copied by
// VoStrCopy within 64 or 256 bytes. Numbers go through atoi, so non-numeric text stores 0.
void SetLook(GraphSettei* s, const LookKey& k, const std::string& value) {
  switch (k.kind) {
    case kColour:
      *ColourAt(s, k.offset) = ConvertTCHARtoCR(const_cast<char*>(value.c_str()));
      break;
    case kText64:
      VoStrCopy(TextAt(s, k.offset), 64, value.c_str());
      break;
    case kText256:
      VoStrCopy(TextAt(s, k.offset), 256, value.c_str());
      break;
    case kNumber:
      *NumberAt(s, k.offset) = atoi(value.c_str());
      break;
  }
}

// The inverse of SetLook. Colours are formatted into the 260-byte buffer, numbers are printed as
// decimal, and texts are returned straight from the record's buffer.
std::string LookText(GraphSettei* s, const LookKey& k) {
  char text[260] = "";
  switch (k.kind) {
    case kColour:
      ConvertCRtoTCHAR(*ColourAt(s, k.offset), text);
      return text;
    case kText64:
    case kText256:
      return TextAt(s, k.offset);
    case kNumber:
      snprintf(text, sizeof(text), "%d", *NumberAt(s, k.offset));
      return text;
  }
  // Reached only for a kind outside the four listed, in which case the untouched buffer is
  // returned.
  return text;
}

// The defaults of the key table for what the start reads.
void SetDefaults(ChartApliElement* apli, ChartStartSettings* settings) {
  GraphSettei* s = &settings->look;
  // 10 is the number of kColourKeys entries. Default colour i goes to entry i in table order, so
  // index 0 fills backCr.
  for (int i = 0; i < 10; ++i) *ColourAt(s, kColourKeys[i].offset) = apli->GetDefaultChartCr(i);
  // The date and price text colours have no key of their own; they always follow the title colour.
  s->dateTextCr = s->priceTextCr = s->titleTextCr;
  settings->xStyle = apli->GetDefaultDateGridStyle();
  settings->yStyle = apli->GetDefaultPriceGridStyle();
  const COLORREF blue = RGB(0, 104, 183), grey = RGB(178, 178, 178);
  // The cross-hair and the price-time tool share the blue defaults and the first line-style text.
  GraphToolLineLook* tools[] = {&s->crosshair, &s->priceTime};
  for (GraphToolLineLook* t : tools) {
    t->penCr = t->textCr = blue;
    VoStrCopy(t->lineStyle, sizeof(t->lineStyle), kGraphLineStyleTexts[0]);
    VoStrCopy(t->face, sizeof(t->face), "メイリオ");
    VoStrCopy(t->size, sizeof(t->size), "9");
  }
  GraphToolSpanLook* spans[] = {&s->dayCount, &s->priceRange};
  for (GraphToolSpanLook* t : spans) {
    t->penCr = t->textCr = grey;
    VoStrCopy(t->lineStyle, sizeof(t->lineStyle), kGraphLineStyleTexts[0]);
    VoStrCopy(t->face, sizeof(t->face), "メイリオ");
    VoStrCopy(t->size, sizeof(t->size), "9");
  }
  // The range tool's label position starts at 1.
  s->newRangeLabelPos = 1;
  s->line.penCr = s->line.textCr = grey;
  VoStrCopy(s->line.lineStyle, sizeof(s->line.lineStyle), kGraphLineStyleTexts[0]);
  struct TextLook {
    GraphToolTextLook* look;
    COLORREF cr;
  } texts[] = {{&s->highLow, RGB(56, 56, 56)}, {&s->text, RGB(56, 56, 56)}, {&s->memo, RGB(138, 138, 138)}};
  for (const TextLook& t : texts) {
    t.look->textCr = t.cr;
    VoStrCopy(t.look->face, sizeof(t.look->face), "メイリオ");
    VoStrCopy(t.look->size, sizeof(t.look->size), "9");
  }
  // Every period starts with pitch 5 and step 2 until a positive saved value replaces them.
  for (int p = 0; p < 4; ++p) {
    settings->pitch[p] = kDefaultPitch;
    settings->step[p] = kDefaultStep;
  }
}

// A per-row query callback. It skips rows with fewer than two columns or a null key, and stores a
// null value as an empty string. Key and value are both converted from UTF-8 to SJIS. A repeated
// key keeps its last row. Returning 0 lets the query continue.
int OnKoumokuRow(void* arg, int count, char** values, char**) {
  if (count < 2 || values[0] == nullptr) return 0;
  auto* rows = static_cast<std::map<std::string, std::string>*>(arg);
  (*rows)[VoUtf8ToSjis(values[0])] = values[1] != nullptr ? VoUtf8ToSjis(values[1]) : std::string();
  return 0;
}

}  // namespace

int ReadChartSettings(ChartApliElement* apli, ChartStartSettings* settings) {
  // Every field is filled before any key is read, so a failed open still leaves complete defaults
  // in settings while returning 0.
  InitGraphSettei(&settings->look, RGB(0, 104, 183));
  SetDefaults(apli, settings);
  VoSqlElement* db = apli->GetSetteiSqlElm();
  if (SQL_Open(apli->GetSetteiDbFilePath(), db->GetDb()) != SQLITE_OK) {
    SQL_Close(db);
    return 0;
  }
  // A new settings database only gets its default row: the window starts at that row's
  // rectangle too.
  *apli->GetApliWRC() = RECT{100, 100, 1000, 800};
  SqlInitApriRect(db, apli->GetApliWRC());
  std::map<std::string, std::string> rows;
  // A failing select is taken to mean the table is missing.
  int rc = SQL_execBind(*db->GetDb(), const_cast<char*>("select koumoku,value from koumokutb;"), nullptr, 0,
                        OnKoumokuRow, &rows, nullptr);
  if (rc != SQLITE_OK) {
    // The table is created and 1 is returned with the defaults untouched.
    SQL_exec(*db->GetDb(),
             const_cast<char*>("CREATE TABLE 'koumokutb' (koumoku TEXT primary key,value TEXT,sonota1 TEXT);"), nullptr,
             nullptr, nullptr);
    SQL_Close(db);
    return 1;
  }
  // The database is closed before any value is applied; every later step reads only the copied
  // map.
  SQL_Close(db);
  // Copies a value only when its key exists, so an absent key leaves the default in place.
  auto found = [&rows](const char* key, std::string* value) {
    auto it = rows.find(key);
    if (it == rows.end()) return false;
    *value = it->second;
    return true;
  };
  std::string v;
  // A moved data folder redirects what uses it later (the restore); the open price database,
  // the backup and code folders keep their places.
  if (found("CreateDataPath", &v)) apli->SetDataFolder(v.c_str());
  GraphSettei* s = &settings->look;
  for (const LookKey& k : kColourKeys) {
    if (found(k.name, &v)) SetLook(s, k, v);
  }
  // Derived again after the colours load, so a saved title colour also carries to the date and
  // price text.
  s->dateTextCr = s->priceTextCr = s->titleTextCr;
  // The grid styles stay as stored text; ApplyChartSettings maps them to codes.
  if (found("x_sen_cb", &v)) settings->xStyle = v;
  if (found("y_sen_cb", &v)) settings->yStyle = v;
  for (const LookKey& k : kLookKeys) {
    // The text colours of the cross-hair and the line tool start as their line colours.
    if (strcmp(k.name, "jyuji_fontcr") == 0 || strcmp(k.name, "linefont_cr") == 0) continue;
    if (found(k.name, &v)) SetLook(s, k, v);
  }
  // This runs after the table loop, so even a saved pen colour is mirrored into the text colour.
  s->crosshair.textCr = s->crosshair.penCr;
  s->line.textCr = s->line.penCr;
  for (int p = 0; p < 4; ++p) {
    std::string prefix = kPeriodPrefix[p];
    // Only a positive number replaces the default. For example, a stored "0" or "abc" leaves pitch
    // at 5.
    if (found((prefix + "_x_haba_p").c_str(), &v) && atoi(v.c_str()) > 0) settings->pitch[p] = atoi(v.c_str());
    if (found((prefix + "_y_ichimemori").c_str(), &v) && atoi(v.c_str()) > 0) settings->step[p] = atoi(v.c_str());
  }
  if (found("todaydatafile_ch", &v)) apli->SetTodayFileOn(atoi(v.c_str()));
  if (found("codeauto_ch", &v)) apli->SetCodeAuto(atoi(v.c_str()));
  if (found("buckupcreate_ch", &v)) apli->SetBuckupCreate(atoi(v.c_str()));
  // The file's rows are read per code when a chart loads.
  if (found("todaydatafilepath", &v)) apli->SetTodayFilePath(v.c_str());
  if (found("kabuplusid", &v)) apli->SetKabuPlusId(v.c_str());
  if (found("kabupluspw", &v)) {
    char password[ChartApliElement::kKabuPlusFieldSize];
    // A value that does not decrypt for this user is not a password the service would take.
    UnprotectServicePassword(v.c_str(), password, sizeof(password));
    apli->SetKabuPlusPw(password);
    // The plain password copy on the stack is wiped once it has been handed over.
    SecureZeroMemory(password, sizeof(password));
  }
  if (found("codelistcsvpath", &v)) {
    // The code-auto flag read above decides the path. At 1, the default list path replaces the
    // stored one, but only when the key itself exists.
    apli->SetCodeListCsvPath(apli->GetCodeAuto() == 1 ? apli->GetDefaultCodeListCsvPath() : v.c_str());
  }
  // Only the exact text "1" turns these on; any other value turns them off.
  if (found("sync_dunmorrowka_db", &v)) apli->SetSyncDunmorrowkaDb(v == "1" ? 1 : 0);
  if (found("use_dunmorrowka_day_data", &v)) apli->SetUseDunmorrowkaDayData(v == "1" ? 1 : 0);
  return 1;
}

// Each non-null period record gets the start look's colours and derived text colours, and every
// tool look. It also gets its grid style codes, with the record's current code passed as
// GraphLineStyleCode's second argument, and that period's own pitch and step.
void ApplyChartSettings(const ChartStartSettings& settings, GraphSettei* records[4]) {
  // The const is cast away only because the helpers take a non-const pointer; this record is only
  // read.
  GraphSettei* from = const_cast<GraphSettei*>(&settings.look);
  for (int p = 0; p < 4; ++p) {
    GraphSettei* to = records[p];
    if (to == nullptr) continue;
    for (const LookKey& k : kColourKeys) *ColourAt(to, k.offset) = *ColourAt(from, k.offset);
    to->dateTextCr = from->dateTextCr;
    to->priceTextCr = from->priceTextCr;
    // The tool looks travel through their text form, so one table and one conversion cover every
    // kind.
    for (const LookKey& k : kLookKeys) SetLook(to, k, LookText(from, k));
    to->dateLineStyle = GraphLineStyleCode(settings.xStyle.c_str(), to->dateLineStyle);
    to->gridLineStyle = GraphLineStyleCode(settings.yStyle.c_str(), to->gridLineStyle);
    to->pitch = settings.pitch[p];
    to->vScale = settings.step[p];
  }
}

int SaveChartSettings(ChartApliElement* apli, GraphSettei* records[4]) {
  VoSqlElement* db = apli->GetSetteiSqlElm();
  if (SQL_Open(apli->GetSetteiDbFilePath(), db->GetDb()) != SQLITE_OK) {
    SQL_Close(db);
    return 0;
  }
  // The window rectangle is written before the keys, outside the batch counted below.
  SqlUpdateApriRect(db, apli->GetApliWRC());
  SQLList rows;
  auto add = [&rows](const char* key, const std::string& value) {
    SQLListRow* row = rows.CreateElm();
    row->CreateElm(const_cast<char*>("koumoku"), kSqlTypeText)->SetText(const_cast<char*>(key));
    row->CreateElm(const_cast<char*>("value"), kSqlTypeText)->SetText(const_cast<char*>(value.c_str()));
  };
  int written = 0;
  // Tool looks come only from the daily record. Each period's scales come from its own record, or
  // from the daily one when that record is null. With no daily record, only the backup flag is
  // saved.
  if (records[0] != nullptr) {
    for (const LookKey& k : kLookKeys) add(k.name, LookText(records[0], k));
    for (int p = 0; p < 4; ++p) {
      GraphSettei* s = records[p] != nullptr ? records[p] : records[0];
      std::string prefix = kPeriodPrefix[p];
      add((prefix + "_x_haba_p").c_str(), std::to_string(s->pitch));
      add((prefix + "_y_ichimemori").c_str(), std::to_string(s->vScale));
    }
  }
  add("buckupcreate_ch", std::to_string(apli->GetBuckupCreate()));
  int expected = rows.GetCount();
  written =
      ExecSqlElm2(*db->GetDb(), const_cast<char*>("REPLACE INTO 'koumokutb' (koumoku,value) values (?,?)"), &rows, 0);
  SQL_Close(db);
  // 1 only when ExecSqlElm2's result equals the number of rows queued.
  return written == expected ? 1 : 0;
}
