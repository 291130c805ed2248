// Settings of the collector kept in "settei.db".
#include "base/VoCompat.h"
#include "engine/CollectorSettings.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/VoServerConfig.h"
#include "base/VoCodePage.h"
#include "base/VoSjis.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlElement.h"
#include "data/sql/VoSqlTables.h"
#include "engine/CollectorApliElement.h"
#include "net/VoSSL.h"
#include "text/VoPathText.h"

// The order pairs each key with the field at the same index in SchedulerText, and both reading and
// saving go by that index.
const char* const kSchedulerKeys[kSchedulerKeyCount] = {"active_ch", "day_radio", "youbi_radio", "sun_ch",
                                                        "mon_ch",    "tyu_ch",    "wed_ch",      "thu_ch",
                                                        "fri_ch",    "sat_ch",    "ji_cb",       "pun_cb"};

// The array is rebuilt on each call in the order of kSchedulerKeys, so index 10 gives app->ji_cb.
// An index outside 0 to 11 gives nullptr.
char* SchedulerText(CollectorApliElement* app, int index) {
  char* texts[kSchedulerKeyCount] = {app->active_ch, app->day_radio, app->youbi_radio, app->sun_ch,
                                     app->mon_ch,    app->tyu_ch,    app->wed_ch,      app->thu_ch,
                                     app->fri_ch,    app->sat_ch,    app->ji_cb,       app->pun_cb};
  return index >= 0 && index < kSchedulerKeyCount ? texts[index] : nullptr;
}

namespace {
// koumoku is the primary key, so REPLACE overwrites a key that is already stored instead of adding
// a second row.
const char kReplaceKoumoku[] = "REPLACE INTO 'koumokutb' (koumoku,value) values (?,?)";

// The state carries the code-list path from the row callback back to ReadCollectorSettings.
struct ReadState {
  CollectorApliElement* app;
  std::string codeListPath;
  bool codeListPathFound;
};

// Rows with fewer than two columns, or with a NULL key or value, are skipped. Both texts are
// converted from UTF-8 to Shift-JIS before they are compared. A key that matches nothing is
// ignored, and returning 0 lets the select go on.
int OnKoumokuRow(void* arg, int count, char** values, char**) {
  if (count < 2 || values[0] == nullptr || values[1] == nullptr) return 0;
  ReadState* state = static_cast<ReadState*>(arg);
  CollectorApliElement* app = state->app;
  std::string key = VoUtf8ToSjis(values[0]);
  std::string value = VoUtf8ToSjis(values[1]);
  if (key == "codeauto_ch") {
    // atoi gives 0 for text that is not a number, and 0 turns the code-list auto flag off.
    app->codeAutoFlag = atoi(value.c_str());
    return 0;
  }
  if (key == "lastrun_date") {
    app->SetLastAutoRunDate(value.c_str());
    return 0;
  }
  if (key == "codelistcsvpath") {
    state->codeListPath = value;
    state->codeListPathFound = true;
    return 0;
  }
  for (int i = 0; i < kSchedulerKeyCount; ++i) {
    if (key == kSchedulerKeys[i]) {
      // At most 260 bytes are copied, the size of each scheduler field.
      VoStrCopy(SchedulerText(app, i), 260, value.c_str());
      break;
    }
  }
  return 0;
}
}  // namespace

int ReadCollectorSettings(CollectorApliElement* app) {
  VoSqlElement sql;
  // When the database does not open, a handle that was still allocated is closed and 0 is
  // returned, so the application object keeps its defaults.
  if (SQL_Open(app->GetSetteiDbFilePath(), sql.GetDb()) != SQLITE_OK) {
    if (*sql.GetDb()) SQL_Close(&sql);
    return 0;
  }
  SqlInitApriRect(&sql, app->GetApliWRC());
  ReadState state{app, std::string(), false};
  int rc = SQL_execBind(*sql.GetDb(), const_cast<char*>("select koumoku,value from koumokutb;"), nullptr, 0,
                        OnKoumokuRow, &state, nullptr);
  // A failed select is taken to mean koumokutb is missing: the table is created, and a code-list
  // path seen by the callback is not applied.
  if (rc != SQLITE_OK) {
    SQL_exec(*sql.GetDb(),
             const_cast<char*>("CREATE TABLE 'koumokutb' (koumoku TEXT primary key,value TEXT,sonota1 TEXT);"), nullptr,
             nullptr, nullptr);
  } else if (state.codeListPathFound) {
    // The stored code-list path is applied only after the select has run to its end, which is why
    // the callback only collects it in ReadState.
    app->SetCodeListPath(state.codeListPath.c_str());
  }
  // The downloaded symbol table is the list whenever the list follows the data server.
  if (app->codeAutoFlag != 0) app->SetCodeListPath(app->GetSymbolTablePath());
  SQL_Close(&sql);
  return 1;
}

int SaveCollectorWindowRect(CollectorApliElement* app) {
  VoSqlElement sql;
  if (SQL_Open(app->GetSetteiDbFilePath(), sql.GetDb()) != SQLITE_OK) {
    if (*sql.GetDb()) SQL_Close(&sql);
    return 0;
  }
  SqlUpdateApriRect(&sql, app->GetApliWRC());
  SQL_Close(&sql);
  return 1;
}

// The application object takes the values only after all twelve rows are written, so a failed save
// leaves it as it was.
bool SaveSchedulerSettings(CollectorApliElement* app, const std::string (&values)[kSchedulerKeyCount]) {
  VoSqlElement sql;
  // The collector makes its settings database at start; a save that made a missing one would
  // hide a wrong path behind a file without its table.
  if (SQL_Open(app->GetSetteiDbFilePath(), sql.GetDb(), SQLITE_OPEN_READWRITE) != SQLITE_OK) {
    if (*sql.GetDb()) SQL_Close(&sql);
    return false;
  }
  SQLList rows;
  for (int i = 0; i < kSchedulerKeyCount; ++i) {
    SQLListRow* row = rows.CreateElm();
    row->CreateElm(const_cast<char*>("koumoku"), kSqlTypeText)->SetText(const_cast<char*>(kSchedulerKeys[i]));
    row->CreateElm(const_cast<char*>("value"), kSqlTypeText)->SetText(const_cast<char*>(values[i].c_str()));
  }
  // ExecSqlElm2's result is compared as a count of rows written: 12 here, and 1 in
  // SaveLastAutoRunDate.
  int written = ExecSqlElm2(*sql.GetDb(), const_cast<char*>(kReplaceKoumoku), &rows);
  SQL_Close(&sql);
  if (written != kSchedulerKeyCount) return false;
  for (int i = 0; i < kSchedulerKeyCount; ++i) VoStrCopy(SchedulerText(app, i), 260, values[i].c_str());
  return true;
}

// The date is set on the application object before the database is opened, so the object holds it
// even when false is returned.
bool SaveLastAutoRunDate(CollectorApliElement* app, const char* date) {
  app->SetLastAutoRunDate(date);
  VoSqlElement sql;
  if (SQL_Open(app->GetSetteiDbFilePath(), sql.GetDb(), SQLITE_OPEN_READWRITE) != SQLITE_OK) {
    if (*sql.GetDb()) SQL_Close(&sql);
    return false;
  }
  SQLList rows;
  SQLListRow* row = rows.CreateElm();
  row->CreateElm(const_cast<char*>("koumoku"), kSqlTypeText)->SetText(const_cast<char*>("lastrun_date"));
  row->CreateElm(const_cast<char*>("value"), kSqlTypeText)->SetText(const_cast<char*>(app->GetLastAutoRunDate()));
  int written = ExecSqlElm2(*sql.GetDb(), const_cast<char*>(kReplaceKoumoku), &rows);
  SQL_Close(&sql);
  return written == 1;
}

int ReadCollectorServerConfig(CollectorApliElement* app, const char* folder) {
  char path[MAX_PATH];
  // A null folder or a path too long to join returns 0 before the application object is touched.
  if (folder == nullptr || !VoJoinPath(path, sizeof(path), folder, "dunmorrow.cfg")) return 0;
  VoServerConfig config;
  // The current values are loaded into config first, so a key the file does not hold keeps its
  // value when config is copied back.
  config.dataHost = app->dataServerHost;
  config.dataPort = app->dataServerPort;
  config.dataUser = app->dataServerUser;
  config.dataPassword = app->dataServerPassword;
  config.dataCertName = app->dataServerCertName;
  config.updateCertName = app->updateServerCertName;
  config.updateHost = app->GetUploadHost();
  config.updatePort = app->GetUploadPort();
  config.updateUser = app->GetUploadUser();
  config.updatePassword = app->GetUploadPassword();
  // When the file is not read, the application object is left unchanged.
  if (!VoReadServerConfig(path, &config)) return 0;
  VoStrCopyTo(app->dataServerHost, config.dataHost.c_str());
  VoStrCopyTo(app->dataServerPort, config.dataPort.c_str());
  VoStrCopyTo(app->dataServerUser, config.dataUser.c_str());
  VoStrCopyTo(app->dataServerPassword, config.dataPassword.c_str());
  VoStrCopyTo(app->dataServerCertName, config.dataCertName.c_str());
  VoStrCopyTo(app->updateServerCertName, config.updateCertName.c_str());
  app->SetUploadAccount(config.updateUser.c_str(), config.updatePassword.c_str(), config.updateHost.c_str(),
                        config.updatePort.c_str());
  // The trusted authorities' file is set only when the configuration names one.
  if (!config.caFile.empty()) VoSSLSetCAFile(const_cast<char*>(config.caFile.c_str()));
  return 1;
}
