// The software update as the user accepts it: the chart program's start finds its files older
// than the update server's (the "ftp" fixture's TLS server), the user chooses
// "ソフトウエアアップロード" in the help tab's menu and answers Yes, the program closes and the
// stand-in updater in the uploader folder records the line it was given. Real clicks: the
// menu follows the pointer itself.
#include "base/VoCompat.h"
#include "ChartProgramRig.h"
#include "FixtureState.h"

#include <string>

namespace ChartUpdaterFtpInput_test {

using namespace chart_rig;

namespace {

const ULONGLONG kDay = 24ULL * 3600ULL * 10000000ULL;

bool SetWriteTime(const std::string& path, ULONGLONG ticks) {
  HANDLE f = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  FILETIME ft = {(DWORD)ticks, (DWORD)(ticks >> 32)};
  BOOL ok = SetFileTime(f, nullptr, nullptr, &ft);
  CloseHandle(f);
  return ok != FALSE;
}

ULONGLONG Now() {
  FILETIME ft;
  GetSystemTimeAsFileTime(&ft);
  return ((ULONGLONG)ft.dwHighDateTime << 32) | ft.dwLowDateTime;
}

struct FindText {
  const char* text;
  HWND found;
};

HWND ChildWithText(HWND parent, const char* text) {
  FindText f = {text, nullptr};
  EnumChildWindows(
      parent,
      [](HWND hwnd, LPARAM lp) -> BOOL {
        auto* f = reinterpret_cast<FindText*>(lp);
        char buffer[64] = "";
        GetWindowTextA(hwnd, buffer, sizeof(buffer));
        if (strcmp(buffer, f->text) == 0 && IsWindowVisible(hwnd)) {
          f->found = hwnd;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&f));
  return f.found;
}

void MouseAt(int x, int y) {
  SetCursorPos(x, y);
  INPUT in = {};
  in.type = INPUT_MOUSE;
  in.mi.dx = (x * 65535) / (GetSystemMetrics(SM_CXSCREEN) - 1);
  in.mi.dy = (y * 65535) / (GetSystemMetrics(SM_CYSCREEN) - 1);
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &in, sizeof(in));
}

void Click() {
  INPUT in[2] = {};
  in[0].type = in[1].type = INPUT_MOUSE;
  in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(1, &in[0], sizeof(INPUT));
  Sleep(50);
  SendInput(1, &in[1], sizeof(INPUT));
}

// The visible menu pop-up of the process.
HWND VisibleMenu(DWORD pid) {
  HWND menu = nullptr;
  while ((menu = FindWindowExA(nullptr, menu, "VoMenuPopup", nullptr)) != nullptr) {
    DWORD owner = 0;
    GetWindowThreadProcessId(menu, &owner);
    if (owner == pid && IsWindowVisible(menu)) return menu;
  }
  return nullptr;
}

}  // namespace

TEST(ChartUpdater, AnAcceptedUpdateStartsTheUpdaterWithTheAccountAndTheOutOfDateFiles) {
  FixtureState state;
  ASSERT_TRUE(state.Load("ftp")) << state.error();
  std::string serverRoot = WinePath(state.Get("tls_root"));
  ProgramFolder folder;
  ASSERT_TRUE(folder.ok());
  ChartLock lock;
  RemoveTree(DataRoot());
  ScopedTempDir recordDir("updaterrecord");
  std::string record = recordDir.File("line.txt");
  SetEnvironmentVariableA("VOUPDATER_RECORD", record.c_str());

  ULONGLONG now = Now();
  std::vector<std::string> serverFiles = {serverRoot + "\\VoFC.dll", serverRoot + "\\Quillmarket.exe"};
  for (const std::string& f : serverFiles) {
    WriteAll(f, "newer");
    ASSERT_TRUE(SetWriteTime(f, now - kDay));
  }
  ASSERT_TRUE(SetWriteTime(folder.File("VoFC.dll"), now - 5 * kDay));
  ASSERT_TRUE(SetWriteTime(folder.File("quillmarket.exe"), now - 5 * kDay));
  // The fixture's login folder lists a "sqlite3.dll" of its own: the program's copy is newer.
  ASSERT_TRUE(SetWriteTime(folder.File("sqlite3.dll"), now + kDay));
  CreateDirectoryA(DataRoot().c_str(), nullptr);
  CreateDirectoryA((DataRoot() + "\\uploader").c_str(), nullptr);
  ASSERT_TRUE(
      CopyFileA(BesideTest("VoUpdater.exe").c_str(), (DataRoot() + "\\uploader\\VoUpdater.exe").c_str(), FALSE));
  std::string user = state.Get("user"), password = state.Get("password"), port = state.Get("tls_port");
  WriteAll(folder.File("quillmarket.cfg"), "update_host=127.0.0.1\r\nupdate_port=" + port + "\r\nupdate_user=" + user +
                                               "\r\nupdate_password=" + password +
                                               "\r\nupdate_cert_name=" + state.Get("cert_name") +
                                               "\r\nca_file=" + WinePath(state.Get("ca_file")) + "\r\n");

  ChartProcess p;
  ASSERT_TRUE(p.Start(folder.path()));
  HWND main = p.WaitShown();
  ASSERT_NE(main, nullptr);
  // The check has ended when the newer framework file has arrived in the uploader folder.
  EXPECT_TRUE(PumpUntil([] { return ReadAll(DataRoot() + "\\uploader\\VoFC.dll") == "newer"; }, 30000));
  PumpUntil([] { return false; }, 1000);

  HWND help = ChildWithText(main, "ヘルプ");
  ASSERT_NE(help, nullptr);
  SetForegroundWindow(main);
  RECT r;
  GetWindowRect(help, &r);
  MouseAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  Click();
  HWND menu = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (menu = VisibleMenu(p.Id())) != nullptr; }, 10000));
  GetWindowRect(menu, &r);
  int row = (r.bottom - r.top) / 4;
  // The second row: "ソフトウエアアップロード". The menu follows the pointer's real place once a
  // move reaches it, and takes the row under it at the button's release.
  MouseAt(r.left + 40, r.top + row + row / 2);
  // The first move starts the menu's hover loop; the next one picks the row.
  PostMessageA(menu, WM_MOUSEMOVE, 0, MAKELPARAM(40, row + row / 2));
  PostMessageA(menu, WM_MOUSEMOVE, 0, MAKELPARAM(41, row + row / 2));
  PumpUntil([] { return false; }, 300);
  PostMessageA(menu, WM_LBUTTONUP, 0, MAKELPARAM(40, row + row / 2));
  HWND box = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (box = FindBox(p.Id(), "ソフトウエア更新")) != nullptr; }, 10000));
  PostMessageA(box, WM_COMMAND, IDYES, 0);
  EXPECT_TRUE(p.WaitEnd(30000));
  EXPECT_TRUE(PumpUntil([&] { return Exists(record); }, 15000));
  std::string dir = folder.path();
  EXPECT_EQ(ReadAll(record), "Quillmarket " + user + " " + password + " 127.0.0.1 " + port + " \"" + dir +
                                 "\\VoFC.dll\"\"" + dir + "\\Quillmarket.exe\"");

  SetEnvironmentVariableA("VOUPDATER_RECORD", nullptr);
  for (const std::string& f : serverFiles) DeleteFileA(f.c_str());
  DeleteFileA(folder.File("quillmarket.cfg").c_str());
  RemoveTree(DataRoot());
}

}  // namespace ChartUpdaterFtpInput_test
