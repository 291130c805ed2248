// The KABU+ download's test rig, shared by its test programs: the "kabuplus" fixture's stand-in
// with its CA trusted in the prefix while the program runs, accounts and request logs in the
// stand-in's work folder, and a main panel on a host window with a real status bar and the
// shared loading popup placed over the host, as the program places them.
#pragma once
#include "base/VoCompat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "shell/import/DailyKabukaDownload.h"
#include "KabuPlusPeer.h"
#include "shell/MainPanel.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include "base/VoTextArg.h"
#include "data/sql/VoSqlAccess.h"
#include "frame/VoStatusBar.h"
#include "input/VoYomikomiPopupX2.h"
#include "workspace/ChartApliElement.h"
#include "workspace/ChartCommands.h"

namespace kabuplus_rig {

inline const char kPathPrefix[] = "/kabu.plus/csv/japan-all-stock-prices/daily/japan-all-stock-prices_";
// The stand-in's title line, in the Shift-JIS this file is compiled to.
inline const char kTitle[] = "SC,名称,市場,業種,日時,株価,前日比,前日比（％）,前日終値,始値,高値,安値,VWAP,出来高";

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteAll(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// The names of the files in the folder, sorted.
inline std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (h == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  } while (FindNextFileA(h, &found));
  FindClose(h);
  std::sort(names.begin(), names.end());
  return names;
}

inline std::string FileName(const std::string& day) { return "japan-all-stock-prices_" + day + ".csv"; }

// A whole file of the day as the stand-in serves it: the title, six stocks, each of that day.
inline void ExpectWholeDayFile(const std::string& path, const std::string& day) {
  const std::string body = ReadAll(path);
  const std::string slash = day.substr(0, 4) + "/" + day.substr(4, 2) + "/" + day.substr(6, 2);
  EXPECT_EQ(body.compare(0, strlen(kTitle), kTitle), 0) << path;
  int lines = 0, ofTheDay = 0;
  for (size_t at = 0, end; (end = body.find("\r\n", at)) != std::string::npos; at = end + 2) {
    ++lines;
    if (body.substr(at, end - at).find(slash) != std::string::npos) ++ofTheDay;
  }
  EXPECT_EQ(lines, 7) << path;
  EXPECT_EQ(ofTheDay, 6) << path;
  EXPECT_EQ(body.substr(body.size() - 2), "\r\n") << path;
}

class KabuPlusPanel : public testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_PEER();
    ASSERT_EQ(apli.SetDataRoot(dir.File("root").c_str()), 1);
    ASSERT_EQ(apli.OpenKabukaDb(), SQLITE_OK);
    ASSERT_EQ(apli.OpenScaleDb(), SQLITE_OK);
    // The service and a short pause, as a user's configuration file names them.
    WriteAll(dir.File("quillmarket.cfg"),
             "kabuplus_host=" + KabuPlusPeer::Get().Host() + "\r\nkabuplus_wait_ms=0-3\r\n");
    ASSERT_EQ(apli.ReadServerConfig(dir.path().c_str()), 1);
    apli.SetApliHWND(host.hwnd());
    // The shared loading popup places itself over the main window, as the program sets it.
    VoYomikomiPopupX2* loading = apli.GetVoYomikomiPopupX2();
    GetWindowRect(host.hwnd(), apli.GetApliWRC());
    loading->SetAwrc(apli.GetApliWRC());
    if (loading->GetHWND() == nullptr) loading->Show(host.hwnd(), 0);
    // The status bar exists before the panel and moves into it, as the program builds them.
    status = new VoOperateStatusBar(VoTextArg(""), 0, 0, 0, 0);
    status->Show(host.hwnd(), 2);
    panel = new MainPanel(VoTextArg(""), 0, 0, 900, 600, &apli);
    panel->SetStatusBar(status);
    panel->Show(host.hwnd(), 1);
    SetParent(status->GetHWND(), panel->GetHWND());
    MoveWindow(panel->GetHWND(), 0, 0, 900, 600, TRUE);
  }
  void TearDown() override {
    ClosePanel();
    if (status) {
      if (status->GetHWND()) DestroyWindow(status->GetHWND());
      delete status;
    }
  }
  void ClosePanel() {
    if (panel == nullptr) return;
    DestroyWindow(panel->GetHWND());
    delete panel;
    panel = nullptr;
  }
  void Account(const std::string& id, const std::string& password, const std::string& faults = "") {
    KabuPlusPeer::Get().Account(id, password, faults);
    apli.SetKabuPlusId(id.c_str());
    apli.SetKabuPlusPw(password.c_str());
  }
  // The market-day file: every weekday from `from` days before today to `to` days after.
  std::vector<std::string> WriteMarketDays(int from, int to) {
    std::vector<std::string> days;
    SYSTEMTIME now;
    GetLocalTime(&now);
    now.wHour = 12;
    FILETIME ft;
    SystemTimeToFileTime(&now, &ft);
    ULARGE_INTEGER t{{ft.dwLowDateTime, ft.dwHighDateTime}};
    const ULONGLONG kDay = 24ULL * 3600 * 10000000;
    std::string text;
    for (int d = -from; d <= to; ++d) {
      ULARGE_INTEGER u;
      u.QuadPart = t.QuadPart + (LONGLONG)d * (LONGLONG)kDay;
      FILETIME f{u.LowPart, u.HighPart};
      SYSTEMTIME s;
      FileTimeToSystemTime(&f, &s);
      if (s.wDayOfWeek == 0 || s.wDayOfWeek == 6) continue;
      char date[16];
      snprintf(date, sizeof(date), "%04d-%02d-%02d", s.wYear, s.wMonth, s.wDay);
      days.push_back(date);
      text += std::string(date) + ",1\r\n";
    }
    WriteAll(std::string(apli.GetMarketdayFolder()) + "\\marketday_jpn.csv", text);
    return days;
  }
  // Command 156 as the data import tab sends it, then the job's end.
  bool RunDownload(DWORD timeoutMs) {
    host.Clear();
    SendMessageA(panel->GetHWND(), WM_COMMAND, chart_cmd::kDailyDownload, 0);
    return PumpUntil([&] { return host.CountCommands(chart_cmd::kDownloadEnded) > 0 && !panel->GetJobThread(); },
                     timeoutMs);
  }
  std::string Comment() { return status->GetProgComment(); }

  ScopedTempDir dir{"kabupluspanel"};
  RecordingWindow host{20, 20, 900, 600};
  ChartApliElement apli;
  VoOperateStatusBar* status = nullptr;
  MainPanel* panel = nullptr;
};

}  // namespace kabuplus_rig
