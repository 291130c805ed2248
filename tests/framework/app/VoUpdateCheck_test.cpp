// The update check against the fixture's vsftpd with explicit TLS: the program's files older
// than the server's are reported as quoted paths (a file the server does not list never is,
// a file missing here but listed is), a newer framework file is fetched through its "~$" name
// and copied over, a framework file whose download the server refuses keeps the old copy, a
// copy of the same minute is current, a server whose certificate fails verification is sent
// nothing, a full out-of-date text keeps whole paths and says it is incomplete, and a check
// whose application object goes stops after the reply it was waiting for.
#include "base/VoCompat.h"
#include "app/VoUpdateCheck.h"
#include "lists/VoFileListX.h"
#include "lists/VoFileListXElement.h"
#include "window/VoCommands.h"
#include "../net/FtpTestSupport.h"
#include "DialogAnswerer.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <time.h>
#include <atomic>
#include <string>
#include <vector>

namespace VoUpdateCheck_test {

namespace {

char* C(const std::string& s) { return const_cast<char*>(s.c_str()); }

const ULONGLONG kMinute = 60ULL * 10000000ULL;
const ULONGLONG kDay = 24ULL * 60ULL * kMinute;

// Now, in FILETIME units, rounded down to a whole minute plus 10 seconds.
ULONGLONG NowTicks() {
  FILETIME ft;
  GetSystemTimeAsFileTime(&ft);
  ULONGLONG t = ((ULONGLONG)ft.dwHighDateTime << 32) | ft.dwLowDateTime;
  return t - t % kMinute + 10ULL * 10000000ULL;
}

bool WriteWithTime(const std::string& path, const std::string& data, ULONGLONG ticks) {
  if (!WriteWholeFile(path, data)) return false;
  HANDLE f = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  FILETIME ft = {(DWORD)ticks, (DWORD)(ticks >> 32)};
  BOOL ok = SetFileTime(f, nullptr, nullptr, &ft);
  CloseHandle(f);
  return ok != FALSE;
}

std::string TimeText(ULONGLONG ticks) {
  FILETIME utc = {(DWORD)ticks, (DWORD)(ticks >> 32)}, local;
  SYSTEMTIME st;
  FileTimeToLocalFileTime(&utc, &local);
  FileTimeToSystemTime(&local, &st);
  char text[32];
  snprintf(text, sizeof(text), "%04d/%02d/%02d %02d:%02d", st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute);
  return text;
}

std::string Quoted(const std::vector<std::string>& paths) {
  std::string out;
  for (const std::string& p : paths) out += "\"" + p + "\"";
  return out;
}

// Runs the check on its own thread as the programs do; false when it did not end in time.
bool RunCheck(VoApliElement* app) {
  HANDLE thread = CreateThread(nullptr, 0, SSL_CreateNeedUpdateThread, app, 0, nullptr);
  if (thread == nullptr) return false;
  DWORD rc = WaitForSingleObject(thread, 90000);
  CloseHandle(thread);
  return rc == WAIT_OBJECT_0;
}

VoFileListXElement* Entry(VoApliElement* app, const char* name) {
  return app->GetUpdateFileList()->SearchFileElm(const_cast<char*>(name));
}

TEST(VoUpdateCheckTest, TimesAndQuotedPaths) {
  struct Case {
    const char* id;
    const char* local;
    const char* server;
    int current;
  };
  const Case cases[] = {
      {"same minute", "2026/12/01 10:20", "2026/12/01 10:20", 1},
      {"local newer", "2026/12/02 00:00", "2026/12/01 23:59", 1},
      {"local a minute older", "2026/12/01 10:19", "2026/12/01 10:20", 0},
      {"local a year older", "2025/12/01 10:20", "2026/12/01 10:20", 0},
      {"local missing", "", "2026/12/01 10:20", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.current, VoIsCurrentFile(c.local, c.server));
  }

  char text[32] = "";
  EXPECT_EQ(1, VoAppendQuotedPath(text, sizeof(text), "C:\\a.exe"));
  EXPECT_EQ(1, VoAppendQuotedPath(text, sizeof(text), "C:\\表.dll"));
  EXPECT_STREQ("\"C:\\a.exe\"\"C:\\表.dll\"", text);
  // 21 bytes used; a quoted path of 11 bytes would need 33 with the terminator: refused whole.
  EXPECT_EQ(0, VoAppendQuotedPath(text, sizeof(text), "C:\\bb.exe"));
  EXPECT_STREQ("\"C:\\a.exe\"\"C:\\表.dll\"", text);
  EXPECT_EQ(1, VoAppendQuotedPath(text, sizeof(text), "C:\\b.exe"));
  EXPECT_EQ(31u, strlen(text));
}

class VoUpdateCheckServerTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(servers_.Load()) << servers_.error;
    ASSERT_TRUE(winsock_.ok());
    init_OpenSSL();
    seed_prng();
    TlsSession::Trust(servers_);
    ASSERT_FALSE(dir_.path().empty());
    program_ = dir_.File("program");
    uploader_ = dir_.File("uploader");
    ASSERT_TRUE(CreateDirectoryA(program_.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA(uploader_.c_str(), nullptr));
    char cwd[MAX_PATH];
    GetCurrentDirectoryA(sizeof(cwd), cwd);
    savedCwd_ = cwd;
    ASSERT_TRUE(SetCurrentDirectoryA(program_.c_str()));
    app_.SetUploaderFolder(uploader_.c_str());
    app_.SetUploadAccount(servers_.user.c_str(), servers_.password.c_str(), servers_.host.c_str(),
                          std::to_string(servers_.tlsPort).c_str());
  }
  void TearDown() override {
    SetCurrentDirectoryA(savedCwd_.c_str());
    for (const std::string& f : serverFiles_) DeleteFileA(f.c_str());
    TlsSession::Trust(servers_);
  }
  bool ServerFile(const std::string& name, const std::string& data, ULONGLONG ticks, bool plain = false) {
    std::string path = (plain ? servers_.plainRoot : servers_.tlsRoot) + "\\" + name;
    serverFiles_.push_back(path);
    return WriteWithTime(path, data, ticks);
  }
  std::string Program(const std::string& name) { return program_ + "\\" + name; }
  std::string Uploader(const std::string& name) { return uploader_ + "\\" + name; }

  FtpServers servers_;
  WinsockScope winsock_;
  ScopedTempDir dir_{"voupdate"};
  std::string program_, uploader_, savedCwd_;
  std::vector<std::string> serverFiles_;
  RecordingWindow main_;  // outlives app_, whose pop-ups it may own
  VoApliElement app_;
};

TEST_F(VoUpdateCheckServerTest, ReportsOldProgramFilesAndFetchesNewerFrameworkFiles) {
  ULONGLONG now = NowTicks();
  ULONGLONG server = now - kDay;
  ULONGLONG old = now - 5 * kDay;
  ASSERT_TRUE(ServerFile("quillmarket.exe", "server exe", server));
  ASSERT_TRUE(ServerFile("VoSetting.dll", "server setting", server));
  ASSERT_TRUE(ServerFile("missing.dll", "server missing", server));
  ASSERT_TRUE(ServerFile("VoFC.dll", "the newer library", server));
  ASSERT_TRUE(ServerFile("wait.gif", "server gif", server));
  // The fixture's own "sqlite3.dll" in the login folder is listed but unreadable to the user.

  ASSERT_TRUE(WriteWithTime(Program("quillmarket.exe"), "old exe", old));
  ASSERT_TRUE(WriteWithTime(Program("VoSetting.dll"), "newer setting", now));
  ASSERT_TRUE(WriteWithTime(Program("unlisted.exe"), "old but unknown", old));
  for (const char* name : {"quillmarket.exe", "VoSetting.dll", "missing.dll", "unlisted.exe", "also-missing.exe"}) {
    app_.GetUpdateFileList()->CreateElm()->SetFileName(const_cast<char*>(name));
  }
  ASSERT_TRUE(WriteWithTime(Uploader("VoFC.dll"), "old library", old));
  ASSERT_TRUE(WriteWithTime(Uploader("wait.gif"), "same minute gif", server + 20ULL * 10000000ULL));
  ASSERT_TRUE(WriteWithTime(Uploader("sqlite3.dll"), "old sqlite", old));

  ASSERT_TRUE(RunCheck(&app_));
  EXPECT_EQ(Quoted({Program("quillmarket.exe"), Program("missing.dll")}), app_.GetNeedUpdateFiles());
  EXPECT_EQ(0, app_.isNeedUpdateIncomplete());
  EXPECT_EQ(TimeText(old), Entry(&app_, "quillmarket.exe")->GetKousinbi());
  EXPECT_EQ(TimeText(now), Entry(&app_, "VoSetting.dll")->GetKousinbi());
  EXPECT_STREQ("", Entry(&app_, "missing.dll")->GetKousinbi());

  struct Expected {
    const char* name;
    const char* contents;
  };
  const Expected uploaded[] = {
      {"VoFC.dll", "the newer library"},  // fetched and copied over
      {"wait.gif", "same minute gif"},    // current: left alone
      {"sqlite3.dll", "old sqlite"},      // the refused download keeps the old copy
      {"~$VoFC.dll", ""},
      {"~$sqlite3.dll", ""},
      {"~$wait.gif", ""},
  };
  for (const Expected& e : uploaded) {
    SCOPED_TRACE(e.name);
    bool ok = false;
    std::string data = ReadWholeFile(Uploader(e.name), &ok);
    EXPECT_EQ(e.contents[0] != '\0', ok);
    EXPECT_EQ(e.contents, data);
  }
  // Nothing else came: files the server does not list are never fetched.
  EXPECT_FALSE(PathExists(Uploader("VoUpdater.exe")));
  EXPECT_FALSE(PathExists(Uploader("msvcr100d.dll")));
}

// A newer framework file that cannot replace the old copy (another program holds it open)
// is not dropped silently: the box names the temporary file and the error, and the old copy
// stays as it was. The check's thread shows no box of its own (it would have no owner and
// leave the program working under it): it tells the main window, which says it over itself.
TEST_F(VoUpdateCheckServerTest, ANewerFileThatCannotReplaceTheOldCopyIsSaidByTheMainWindow) {
  ULONGLONG now = NowTicks();
  ASSERT_TRUE(ServerFile("VoFC.dll", "the newer library", now - kDay));
  ASSERT_TRUE(WriteWithTime(Uploader("VoFC.dll"), "old library", now - 5 * kDay));
  HANDLE held = CreateFileA(Uploader("VoFC.dll").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  app_.SetApliHWND(main_.hwnd());
  main_.SetHandler([this](HWND hwnd, UINT msg, WPARAM wParam, LPARAM, LRESULT*) {
    if (msg == WM_COMMAND && LOWORD(wParam) == vo_cmd::kUpdateCheckWord) VoSayUpdateCheckWords(&app_, hwnd);
    return false;
  });
  DialogAnswerer answerer;
  HWND owner = nullptr;
  BOOL mainEnabled = TRUE;
  answerer.AnswerWith([&](HWND box) {
    owner = GetWindow(box, GW_OWNER);
    mainEnabled = IsWindowEnabled(main_.hwnd());
    return IDOK;
  });
  DWORD checkThread = 0;
  HANDLE thread = CreateThread(nullptr, 0, SSL_CreateNeedUpdateThread, &app_, 0, &checkThread);
  ASSERT_NE(thread, nullptr);
  // A box the check's thread shows is counted and closed from here, so that the check ends.
  int threadBoxes = 0;
  ULONGLONG end = GetTickCount64() + 60000;
  while (GetTickCount64() < end && WaitForSingleObject(thread, 0) == WAIT_TIMEOUT) {
    HWND box = FindWindowA("#32770", "CopyFileメソッドエラー");
    if (box != nullptr && GetWindowThreadProcessId(box, nullptr) == checkThread) {
      ++threadBoxes;
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    }
    PumpMessages(50);
  }
  EXPECT_EQ(WaitForSingleObject(thread, 60000), WAIT_OBJECT_0);
  CloseHandle(thread);
  CloseHandle(held);
  PumpUntil([&] { return answerer.count() > 0; }, 5000);
  main_.SetHandler(nullptr);
  EXPECT_EQ(threadBoxes, 0) << "the check's thread showed a box of its own";
  ASSERT_EQ(answerer.count(), 1) << "no box for the file that could not be replaced";
  EXPECT_EQ(answerer.last()->caption, "CopyFileメソッドエラー");
  EXPECT_EQ(answerer.last()->text.rfind(Uploader("~$VoFC.dll") + ":エラーNo.", 0), 0u) << answerer.last()->text;
  EXPECT_EQ(owner, main_.hwnd());
  EXPECT_FALSE(mainEnabled) << "the main window worked on under the box";
  EXPECT_EQ("old library", ReadWholeFile(Uploader("VoFC.dll")));
  EXPECT_FALSE(PathExists(Uploader("~$VoFC.dll")));
}

TEST_F(VoUpdateCheckServerTest, AServerFailingVerificationIsSentNothing) {
  // The server tree is shared with the test beside this one, which puts a newer "VoFC.dll"
  // there; this one adds nothing, and a check that got past the handshake would at least have
  // read the local program file's time into its entry.
  ULONGLONG now = NowTicks();
  ASSERT_TRUE(WriteWithTime(Program("quillmarket.exe"), "old exe", now - 5 * kDay));
  ASSERT_TRUE(WriteWithTime(Uploader("VoFC.dll"), "old library", now - 5 * kDay));
  VoFileListXElement* entry = app_.GetUpdateFileList()->CreateElm();
  entry->SetFileName(C(std::string("quillmarket.exe")));
  entry->SetKousinbi(C(std::string("untouched")));
  struct Case {
    const char* id;
    const char* name;
    bool trustTestCA;
  };
  const Case cases[] = {
      {"certificate for another name", "update.example.invalid", true},
      {"certificate from an unknown CA", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    VoSSLSetCAFile(c.trustTestCA ? C(servers_.caFile) : nullptr);
    VoSSLSetServerName(c.name ? const_cast<char*>(c.name) : C(servers_.certName));
    ASSERT_TRUE(RunCheck(&app_));
    EXPECT_STREQ("", app_.GetNeedUpdateFiles());
    // The login never happened: the program files were not even looked at.
    EXPECT_STREQ("untouched", entry->GetKousinbi());
    EXPECT_EQ("old library", ReadWholeFile(Uploader("VoFC.dll")));
  }
}

TEST_F(VoUpdateCheckServerTest, AFullOutOfDateTextKeepsWholePathsAndSaysSo) {
  ULONGLONG now = NowTicks();
  // Thirty listed files with 150-byte names: far more quoted paths than 4,096 bytes hold.
  std::vector<std::string> names;
  for (int i = 0; i < 30; ++i) {
    char prefix[16];
    snprintf(prefix, sizeof(prefix), "%02d", i);
    names.push_back(std::string(prefix) + std::string(144, 'n') + ".dll");
    ASSERT_TRUE(ServerFile(names.back(), "s", now - kDay));
    app_.GetUpdateFileList()->CreateElm()->SetFileName(C(names.back()));
  }
  ASSERT_TRUE(RunCheck(&app_));
  std::string text = app_.GetNeedUpdateFiles();
  EXPECT_EQ(1, app_.isNeedUpdateIncomplete());
  ASSERT_LT(text.size(), 4096u);
  // Only whole quoted paths, in list order.
  std::string expected;
  for (const std::string& n : names) {
    std::string quoted = "\"" + Program(n) + "\"";
    if (expected.size() + quoted.size() >= 4096) break;
    expected += quoted;
  }
  EXPECT_EQ(expected, text);
  EXPECT_GT(text.size(), 3000u);
}

TEST_F(VoUpdateCheckServerTest, ThePlainFormsCheckTheSameWay) {
  ULONGLONG now = NowTicks();
  ASSERT_TRUE(ServerFile("plainprog.exe", "server", now - kDay, true));
  ASSERT_TRUE(ServerFile("プレーン更新.exe", "the newer updater", now - kDay, true));
  ASSERT_TRUE(WriteWithTime(Program("plainprog.exe"), "old", now - 5 * kDay));
  ASSERT_TRUE(WriteWithTime(Uploader("プレーン更新.exe"), "old updater", now - 5 * kDay));
  app_.SetUploadAccount(servers_.user.c_str(), servers_.password.c_str(), servers_.host.c_str(),
                        std::to_string(servers_.plainPort).c_str());

  // The caller's list, text (appended to), folder and updater name.
  VoFileListX files;
  files.CreateElm()->SetFileName(C(std::string("plainprog.exe")));
  files.CreateElm()->SetFileName(C(std::string("not-on-server.exe")));
  char text[4096] = "\"C:\\earlier.exe\"";
  EXPECT_EQ(1, IsNeedUpdate2(&files, text, C(uploader_), C(std::string("プレーン更新.exe")), &app_));
  EXPECT_EQ("\"C:\\earlier.exe\"" + Quoted({Program("plainprog.exe")}), std::string(text));
  EXPECT_EQ("the newer updater", ReadWholeFile(Uploader("プレーン更新.exe")));
  EXPECT_FALSE(PathExists(Uploader("~$プレーン更新.exe")));

  // The thread form takes everything from the application object.
  app_.GetUpdateFileList()->CreateElm()->SetFileName(C(std::string("plainprog.exe")));
  HANDLE thread = CreateThread(nullptr, 0, CreateNeedUpdateThread, &app_, 0, nullptr);
  ASSERT_NE(nullptr, thread);
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 90000));
  CloseHandle(thread);
  EXPECT_EQ(Quoted({Program("plainprog.exe")}), app_.GetNeedUpdateFiles());

  // A wrong password: no login, nothing written.
  app_.SetUploadAccount(servers_.user.c_str(), "wrong password", servers_.host.c_str(),
                        std::to_string(servers_.plainPort).c_str());
  char untouched[4096] = "";
  EXPECT_EQ(1, IsNeedUpdate2(&files, untouched, C(uploader_), C(std::string("プレーン更新.exe")), &app_));
  EXPECT_STREQ("", untouched);
}

// The older text protocol against a scripted service: the updater is fetched when the service
// has a newer one, files older than the service's times are reported, and "end" closes.
TEST(VoUpdateCheckServiceTest, TextProtocolFetchesTheUpdaterAndReportsOldFiles) {
  WinsockScope winsock;
  ASSERT_TRUE(winsock.ok());
  ScopedTempDir dir("voservice");
  std::string uploader = dir.File("uploader"), program = dir.File("program");
  ASSERT_TRUE(CreateDirectoryA(uploader.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA(program.c_str(), nullptr));
  ULONGLONG now = NowTicks();
  ASSERT_TRUE(WriteWithTime(uploader + "\\upd.exe", "old updater", now - 5 * kDay));
  ASSERT_TRUE(WriteWithTime(program + "\\old.exe", "x", now - 5 * kDay));
  ASSERT_TRUE(WriteWithTime(program + "\\new.exe", "x", now));
  const std::string kUpdater = "new updater";
  long long later = (long long)time(nullptr) + 86400;

  FaultPeer peer([&](FaultPeer& p, SOCKET c) {
    FaultPeer::Send(c, "220 service ready\r\n");
    for (int i = 0; i < 10; ++i) {
      std::string command = p.ReadSome(c, 15000);
      if (command.empty() || command == "end") return;
      std::string reply;
      if (command.rfind("GetFileSize,", 0) == 0) reply = std::to_string(kUpdater.size()) + "_end";
      if (command.rfind("UpdateFile,", 0) == 0) reply = kUpdater + "_end";
      if (command.rfind("GetFileModify,", 0) == 0) {
        // old.exe, missing.exe and the updater are older here than on the service.
        bool newer = command.find(",new.exe") == std::string::npos;
        reply = std::to_string(newer ? later : 1000LL) + "_end";
      }
      FaultPeer::Send(c, reply.empty() ? std::string("error") : reply);
    }
  });
  ASSERT_TRUE(peer.ok());
  VoSetUpdateServiceAddress("127.0.0.1", peer.port());
  char cwd[MAX_PATH];
  GetCurrentDirectoryA(sizeof(cwd), cwd);
  ASSERT_TRUE(SetCurrentDirectoryA(program.c_str()));
  VoFileListX files;
  for (const char* name : {"old.exe", "new.exe", "missing.exe"})
    files.CreateElm()->SetFileName(const_cast<char*>(name));
  char text[4096] = "";
  DialogAnswerer answerer;
  IsNeedUpdate(&files, text, C(uploader), C(std::string("upd.exe")), C(std::string("prod")));
  peer.Join();
  SetCurrentDirectoryA(cwd);
  VoSetUpdateServiceAddress("", 0);

  EXPECT_EQ(Quoted({program + "\\old.exe", program + "\\missing.exe"}), std::string(text));
  EXPECT_EQ(kUpdater, ReadWholeFile(uploader + "\\upd.exe"));
  EXPECT_FALSE(PathExists(uploader + "\\~$upd.exe"));
  EXPECT_EQ(0, answerer.count());
  // The commands, as UTF-8 on the wire.
  std::vector<std::string> expected = {
      "GetFileSize,prod,\xE3\x83\x88\xE3\x83\xAB\xE3\x83\x96\xE3\x83\xAC\xE3\x83\xB3\xE3\x82\xA6\xE3\x82\xA3"
      "\xE3\x83\x83\xE3\x82\xAF\xE3\x82\xA2\xE3\x83\x83\xE3\x83\x97\xE3\x83\xAD\xE3\x83\xBC\xE3\x83\x80"
      "\xE3\x83\xBC.exe"};
  ASSERT_GE(peer.received.size(), 7u);
  EXPECT_EQ(expected[0], peer.received[0]);
  EXPECT_EQ(0u, peer.received[2].rfind("UpdateFile,prod,", 0));
  EXPECT_EQ("GetFileModify,prod,old.exe", peer.received[3]);
  EXPECT_EQ("end", peer.received.back());
}

// The service announces the newer updater's size and then answers its request: with nothing
// ("connect_ok"), with the file cut short and the connection closed, or with the whole file.
// Only the whole file replaces the local updater; the temporary file goes every time.
TEST(VoUpdateCheckServiceTest, OnlyTheWholeAnnouncedUpdaterReplacesTheLocalOne) {
  struct Case {
    const char* id;
    const char* answer;   // sent for "UpdateFile,"
    bool closeAfter;      // the service closes the connection after its answer
    const char* updater;  // the local updater afterwards
  };
  const std::string kUpdater = "new updater";
  const Case cases[] = {
      {"nothing to send", "connect_ok", false, "old updater"},
      {"short transfer", "new up", true, "old updater"},
      {"whole file", "new updater", false, "new updater"},
  };
  WinsockScope winsock;
  ASSERT_TRUE(winsock.ok());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ScopedTempDir dir("voservice");
    std::string uploader = dir.File("uploader");
    ASSERT_TRUE(CreateDirectoryA(uploader.c_str(), nullptr));
    ASSERT_TRUE(WriteWithTime(uploader + "\\upd.exe", "old updater", NowTicks() - 5 * kDay));
    long long later = (long long)time(nullptr) + 86400;
    FaultPeer peer([&](FaultPeer& p, SOCKET s) {
      FaultPeer::Send(s, "220 service ready\r\n");
      for (int i = 0; i < 10; ++i) {
        std::string command = p.ReadSome(s, 15000);
        if (command.empty() || command == "end") return;
        std::string reply = "error";
        if (command.rfind("GetFileSize,", 0) == 0) reply = std::to_string(kUpdater.size()) + "_end";
        if (command.rfind("GetFileModify,", 0) == 0) reply = std::to_string(later) + "_end";
        if (command.rfind("UpdateFile,", 0) == 0) reply = c.answer;
        FaultPeer::Send(s, reply);
        if (command.rfind("UpdateFile,", 0) == 0 && c.closeAfter) return;
      }
    });
    ASSERT_TRUE(peer.ok());
    VoSetUpdateServiceAddress("127.0.0.1", peer.port());
    VoFileListX files;
    char text[4096] = "";
    DialogAnswerer answerer;
    IsNeedUpdate(&files, text, C(uploader), C(std::string("upd.exe")), C(std::string("prod")));
    peer.Join();
    VoSetUpdateServiceAddress("", 0);
    EXPECT_EQ(c.updater, ReadWholeFile(uploader + "\\upd.exe"));
    EXPECT_FALSE(PathExists(uploader + "\\~$upd.exe"));
    ASSERT_GE(peer.received.size(), 3u);
    EXPECT_EQ(0u, peer.received[2].rfind("UpdateFile,prod,", 0));
  }
}

}  // namespace

// The application object going while its check waits for a reply: the check is told to stop,
// sends nothing more and ends before the object is deleted.
TEST(VoUpdateCheckStopTest, TheObjectGoingStopsTheCheckAtItsNextStep) {
  WinsockScope winsock;
  ASSERT_TRUE(winsock.ok());
  std::atomic<int> gotUser{0};
  FaultPeer peer([&](FaultPeer& p, SOCKET c) {
    FaultPeer::Send(c, "220 slow server\r\n");
    if (p.ReadLine(c).compare(0, 5, "USER ") == 0) gotUser = 1;
    Sleep(1500);
    FaultPeer::Send(c, "331 Please specify the password.\r\n");
    // A check that was not stopped would go on with PASS here.
    p.ReadLine(c, 4000);
  });
  ASSERT_TRUE(peer.ok());
  VoApliElement* app = new VoApliElement();
  app->SetUploadAccount("user", "secret", "127.0.0.1", std::to_string(peer.port()).c_str());
  HANDLE thread = CreateThread(nullptr, 0, CreateNeedUpdateThread, app, 0, nullptr);
  ASSERT_NE(nullptr, thread);
  app->SetUpdateThread(thread);
  for (int i = 0; i < 1000 && !gotUser; ++i) Sleep(10);
  ASSERT_EQ(1, gotUser.load());
  ULONGLONG start = GetTickCount64();
  delete app;
  ULONGLONG took = GetTickCount64() - start;
  peer.Join();
  EXPECT_LT(took, 6000u) << "the check must stop after the reply it was waiting for";
  ASSERT_EQ(1u, peer.received.size());
  EXPECT_EQ(0u, peer.received[0].find("USER user"));
}

}  // namespace VoUpdateCheck_test
