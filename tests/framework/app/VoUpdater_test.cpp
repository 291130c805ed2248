// The updater's command line: every account field one argument whatever it holds (read back
// by the system's own parser), and the real start of the stand-in updater from the uploader
// folder with the line it records.
#include "base/VoCompat.h"
#include "app/VoUpdater.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace VoUpdater_test {

namespace {

// One table row: id labels the case in the trace output, and quoted is the exact text
// VoQuoteArgument must return for argument.
struct QuoteCase {
  const char* id;
  const char* argument;
  const char* quoted;
};

// An argument with no blank, tab or quote stays bare, even with backslashes. Otherwise it is
// wrapped in quotes: an inner quote gets a backslash, and backslashes just before a quote or
// before the closing quote are doubled. So a\"b gives three backslashes before the inner quote.
const QuoteCase kQuoteCases[] = {
    {"plain", "user01", "user01"},
    {"empty", "", "\"\""},
    {"blank", "my user", "\"my user\""},
    {"tab", "a\tb", "\"a\tb\""},
    {"quote", "pa\"ss", "\"pa\\\"ss\""},
    {"backslash_before_quote", "a\\\"b", "\"a\\\\\\\"b\""},
    {"trailing_backslash_with_blank", "C:\\my dir\\", "\"C:\\my dir\\\\\""},
    {"backslashes_alone_stay", "C:\\dir\\file", "C:\\dir\\file"},
};

std::wstring Wide(const std::string& s) {
  // Passing -1 as the length makes both calls count the terminator, so n includes it and resize(n
  // - 1) drops it again.
  int n = MultiByteToWideChar(CP_ACP, 0, s.c_str(), -1, nullptr, 0);
  std::wstring w(n, L'\0');
  MultiByteToWideChar(CP_ACP, 0, s.c_str(), -1, &w[0], n);
  w.resize(n - 1);
  return w;
}

// What the system's parser makes of a command line: argv after the program's name.
std::vector<std::wstring> Parsed(const std::string& parameters) {
  int argc = 0;
  // A dummy program name goes first because the parser reads the first token by other rules. The
  // loop starts at 1 to skip it, and LocalFree releases the one block the call returns.
  LPWSTR* argv = CommandLineToArgvW(Wide("prog.exe " + parameters).c_str(), &argc);
  std::vector<std::wstring> out;
  for (int i = 1; i < argc; ++i) out.push_back(argv[i]);
  LocalFree(argv);
  return out;
}

std::string ReadAll(const std::string& path) {
  FILE* f = fopen(path.c_str(), "rb");
  // The marker text makes a missing record show up readably in the failed comparison.
  if (f == nullptr) return "(missing)";
  std::string data;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof(buffer), f)) > 0) data.append(buffer, n);
  fclose(f);
  return data;
}

std::string BesideTest(const char* file) {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof(path));
  std::string dir(path, n);
  // Keeps the running executable's folder up to and including its last backslash, then appends the
  // file name.
  return dir.substr(0, dir.find_last_of('\\') + 1) + file;
}

}  // namespace

TEST(VoUpdater, QuotesAnArgumentSoTheSystemReadsItBackWhole) {
  for (const QuoteCase& c : kQuoteCases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(VoQuoteArgument(c.argument), c.quoted);
    // Adding " next" proves the quoted text ends where it should and does not swallow the argument
    // after it.
    std::vector<std::wstring> back = Parsed(VoQuoteArgument(c.argument) + " next");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], Wide(c.argument));
    EXPECT_EQ(back[1], L"next");
  }
}

TEST(VoUpdater, LineHoldsNameAccountAndFilesAndIsRefusedWhenTooLong) {
  VoApliElement app;
  app.SetUploadAccount("up user", "p\"w", "127.0.0.1", "60000");
  // The file list is quoted paths written back to back, and it ends the updater line unchanged.
  strcpy(app.GetNeedUpdateFiles(), "\"C:\\q m\\VoFC.dll\"\"C:\\q m\\Quillmarket.exe\"");
  std::string line = VoUpdaterParameters("Quillmarket", &app);
  EXPECT_EQ(line,
            "Quillmarket \"up user\" \"p\\\"w\" 127.0.0.1 60000 \"C:\\q m\\VoFC.dll\"\"C:\\q m\\Quillmarket.exe\"");
  std::vector<std::wstring> args = Parsed(line);
  ASSERT_GE(args.size(), 5u);
  EXPECT_EQ(args[1], L"up user");
  EXPECT_EQ(args[2], L"p\"w");

  app.SetUploadAccount("u", "p", "h", "1");
  std::string files;
  while (files.size() < 4090) files += "\"C:\\x\\file.dll\"";
  files.resize(4090);
  strcpy(app.GetNeedUpdateFiles(), files.c_str());
  EXPECT_EQ(VoUpdaterParameters("Quillmarket", &app), "") << "a cut line would name half a file";
}

TEST(VoUpdater, StartsTheUpdaterOfTheUploaderFolderWhichRecordsItsLine) {
  ScopedTempDir dir{"updater"};
  std::string uploader = dir.File("uploader");
  ASSERT_TRUE(CreateDirectoryA(uploader.c_str(), nullptr));
  // VoStartUpdater must find VoUpdater.exe in the folder set by SetUploaderFolder.
  ASSERT_TRUE(CopyFileA(BesideTest("VoUpdater.exe").c_str(), (uploader + "\\VoUpdater.exe").c_str(), FALSE));
  std::string record = dir.File("record.txt");
  // The started updater writes the line it received to this path. The variable is cleared
  // afterwards so later tests do not inherit it.
  SetEnvironmentVariableA("VOUPDATER_RECORD", record.c_str());

  VoApliElement app;
  app.SetUploaderFolder(uploader.c_str());
  app.SetUploadAccount("upd", "secret word", "update.example", "60000");
  std::string files = "\"" + dir.path() + "\\VoFC.dll\"\"" + dir.path() + "\\Quillmarket.exe\"";
  strcpy(app.GetNeedUpdateFiles(), files.c_str());
  EXPECT_EQ(VoStartUpdater("Quillmarket", &app), 1);
  // The updater runs as its own process. This waits up to 200 × 50 ms, 10 seconds, for the record
  // to appear.
  for (int i = 0; i < 200 && GetFileAttributesA(record.c_str()) == INVALID_FILE_ATTRIBUTES; ++i) Sleep(50);
  SetEnvironmentVariableA("VOUPDATER_RECORD", nullptr);
  EXPECT_EQ(ReadAll(record), "Quillmarket upd \"secret word\" update.example 60000 " + files);
}

}  // namespace VoUpdater_test
