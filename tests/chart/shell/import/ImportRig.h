// The data import tab's test rig: the main panel under a tab control on a host window, an
// application object with a real data root, price database, backup folder and settings
// database, and the registration folder on disk. Shared by the tab's message tests and its
// real-input tests.
#pragma once
#include "base/VoCompat.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

#include "shell/MainPanel.h"
#include "workspace/ChartCommands.h"
#include "shell/import/DataTorikomi.h"
#include "../MainPanelRig.h"
#include "../../../settings/SettingsRig.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include "base/VoCodePage.h"
#include "base/VoTextArg.h"
#include "workspace/ChartApliElement.h"

namespace import_rig {

using settings_rig::RunSql;
using settings_rig::StatusBarStandIn;

inline void WriteText(const std::string& path, const std::string& text) {
  FILE* f = fopen(path.c_str(), "wb");
  fwrite(text.data(), 1, text.size(), f);
  fclose(f);
}

class ImportRig : public mainpanel_rig::PanelHost {
 public:
  // The registration and backup folders exist before the panel reads them.
  ImportRig() : PanelHost("mainimport", 1000, 760, 100) {
    CreateDirectoryA(apli.GetCreateCsvFolder(), nullptr);
    CreateDirectoryA(apli.GetBuckupFolder(), nullptr);
    apli.SetBuckupCreate(0);
    MakePanel();
  }
  ~ImportRig() { PumpMessages(30); }

  void Click(const char* caption) {
    VoTabX* tab = tabs->GetList()->GetIndexTabName(VoTextArg(caption));
    ASSERT_NE(tab, nullptr);
    tabs->SetSelectTab(tab);
    SendMessageA(tabs->GetHWND(), WM_COMMAND, VoTabControlX::kTabCommand, (LPARAM)tab->GetHWND());
  }
  // A command as the data import tab's buttons send it.
  void Send(int command) { SendMessageA(panel->GetDataTorikomi()->GetHWND(), WM_COMMAND, command, 0); }
  std::string Csv(const char* name, const std::string& body) {
    std::string path = std::string(apli.GetCreateCsvFolder()) + "\\" + name;
    WriteText(path, body);
    return path;
  }
  void Reload() { panel->GetDataTorikomi()->GetCsvFilePanel()->ReloadFolder(); }
  // Until the jobs' slots are empty and their notices taken.
  bool WaitJobs() {
    return PumpUntil([&] { return *panel->GetJobSlot() == nullptr && *panel->GetRestoreSlot() == nullptr; }, 20000);
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> out;
    sqlite3* db = nullptr;
    std::string path = VoSjisToUtf8((std::string(apli.GetKabukaDbFolder()) + "\\kabuka.db").c_str());
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT code, date, close FROM kabukadb ORDER BY code, date", -1, &st, nullptr) ==
        SQLITE_OK) {
      while (sqlite3_step(st) == SQLITE_ROW) {
        char line[96];
        snprintf(line, sizeof(line), "%s %s %g", sqlite3_column_text(st, 0), sqlite3_column_text(st, 1),
                 sqlite3_column_double(st, 2));
        out.push_back(line);
      }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
  }
  int KeyCount(const char* prefix) {
    int n = 0;
    sqlite3* db = nullptr;
    sqlite3_open_v2(settei.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM koumokutb WHERE koumoku LIKE ?", -1, &st, nullptr);
    std::string like = std::string(prefix) + "%";
    sqlite3_bind_text(st, 1, like.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW) n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
  }
};

// Seven columns from column 1 under a title line.
inline void UseSevenColumns(ImportRig& rig) {
  CsvyomikomiPanel* layout = rig.panel->GetDataTorikomi()->GetCsvyomikomiPanel();
  const int slots[] = {0, 4, 5, 6, 7, 8, 9};
  for (int k = 0; k < 7; ++k) {
    char text[16];
    snprintf(text, sizeof(text), "%d列目", k + 1);
    layout->GetColumnCombo(slots[k])->SetCaption(text);
  }
}

inline std::string Lines(int from, int count, const char* date) {
  std::string body = "コード,日付,始値,高値,安値,終値,出来高\r\n";
  for (int i = 0; i < count; ++i) {
    char line[96];
    snprintf(line, sizeof(line), "%d,%s,1,2,3,%d,100\r\n", from + i, date, 1000 + i);
    body += line;
  }
  return body;
}

}  // namespace import_rig
