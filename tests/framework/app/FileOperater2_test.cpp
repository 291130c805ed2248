// The document store on real database files in a temporary folder: a missing base file made,
// the working copy's lock row (user and time), reopening without questions or a second list
// entry, another owner's lock answered No (read-only, a refused save, the base untouched) and
// Yes (taken over, the other user's save refused), a working copy whose lock cannot be
// written, the memory copy with history twins and no lock table, the write-back, and the
// step numbers of edits, undos and redos.
#include "base/VoCompat.h"
#include "app/FileOperater2.h"
#include "base/VoSjis.h"
#include "lists/VoFileListX.h"
#include "lists/VoFileListXElement.h"
#include "data/sql/VoSqlAccess.h"
#include "DialogAnswerer.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace FileOperater2_test {

namespace {

char* C(const std::string& s) { return const_cast<char*>(s.c_str()); }

// A Shift-JIS path as SQLite wants it, in UTF-8.
std::string Utf8(const std::string& sjis) {
  wchar_t wide[MAX_PATH * 2];
  int n = MultiByteToWideChar(932, 0, sjis.c_str(), -1, wide, MAX_PATH * 2);
  char utf8[MAX_PATH * 4];
  WideCharToMultiByte(CP_UTF8, 0, wide, n, utf8, sizeof(utf8), nullptr, nullptr);
  return utf8;
}

void Exec(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(Utf8(path).c_str(), &db));
  char* err = nullptr;
  EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, sql, nullptr, nullptr, &err)) << (err ? err : "") << " in " << sql;
  sqlite3_free(err);
  sqlite3_close(db);
}

std::string Query(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return std::string("<") + sqlite3_errmsg(db) + ">";
  std::string out;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    if (!out.empty()) out += ";";
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
      if (i) out += "|";
      const unsigned char* t = sqlite3_column_text(stmt, i);
      out += t ? (const char*)t : "NULL";
    }
  }
  sqlite3_finalize(stmt);
  return out;
}

std::string QueryFile(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(Utf8(path).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return "<cannot open>";
  }
  std::string out = Query(db, sql);
  sqlite3_close(db);
  return out;
}

std::string ReadBytes(const std::string& path) {
  HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return "<missing>";
  std::string data;
  char buffer[4096];
  DWORD n = 0;
  while (ReadFile(f, buffer, sizeof(buffer), &n, nullptr) && n > 0) data.append(buffer, n);
  CloseHandle(f);
  return data;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Records the calls of the slots the owning view fills.
class RecordingDocument : public FileOperater2 {
 public:
  using FileOperater2::FileOperater2;
  void RefleshdUpdCnt() override { ++refreshes; }
  void DeleteUpdNumDB(int n) override { deleted.push_back(n); }
  void UpdateCopydDbToMemoryDb() override { ++writes; }
  int refreshes = 0;
  int writes = 0;
  std::vector<int> deleted;
};

// Writes its rows through the store's open connection, as the sheet does, and can fail after
// the first of them.
class WritingDocument : public FileOperater2 {
 public:
  using FileOperater2::FileOperater2;
  void UpdateCopydDbToMemoryDb() override {
    ++writes;
    sqlite3* db = *GetCpSqlElm()->GetDb();
    inTransaction = db != nullptr && !sqlite3_get_autocommit(db);
    for (const std::string& sql : statements) {
      if (sql == "fail") {
        GetCpSqlElm()->SetSqlRet(SQLITE_CONSTRAINT);
        return;
      }
      sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
  }
  std::vector<std::string> statements;
  int writes = 0;
  bool inTransaction = false;
};

class FileOperater2Test : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    folder_ = dir_.File("文書");
    ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
    VoStrCopy(me_.GetCpUserName(), VoApliElement::kTextSize, "表さん");
    VoStrCopy(other_.GetCpUserName(), VoApliElement::kTextSize, "other");
  }
  std::string Base() { return folder_ + "\\doc.db"; }
  std::string Copy() { return folder_ + "\\~doc.db"; }
  int Listed(VoApliElement& app) {
    int n = 0;
    for (VoListXElement* e = app.GetMyCreateTmpFileList()->GetFirstElement(); e; e = e->GetNextElement()) {
      EXPECT_EQ(Copy(), static_cast<VoFileListXElement*>(e)->GetFilePath());
      ++n;
    }
    return n;
  }
  void MakeBase() {
    Exec(Base(), "CREATE TABLE items (code TEXT PRIMARY KEY, name TEXT); INSERT INTO items VALUES ('7203','a');");
  }

  ScopedTempDir dir_{"vofileop"};
  std::string folder_;
  VoApliElement me_;
  VoApliElement other_;
};

TEST_F(FileOperater2Test, MissingBaseFileIsCreatedWithALockedWorkingCopy) {
  DialogAnswerer answerer;
  RecordingDocument doc(&me_);
  doc.SetBaseDirFile(C(folder_), C(std::string("doc.db")));
  char path[MAX_PATH];
  doc.SetBaseFilePath(path);
  EXPECT_EQ(Base(), path);
  doc.SetTmpFilePath(path);
  EXPECT_EQ(Copy(), path);

  SYSTEMTIME before;
  GetLocalTime(&before);
  EXPECT_NE(0, doc.CopyBaseFileToTmpCopydFile());
  EXPECT_TRUE(Exists(Base()));
  EXPECT_EQ("", QueryFile(Base(), "SELECT name FROM sqlite_master"));
  std::string row = QueryFile(Copy(), "SELECT owner, createdate, sonota1 FROM usertable");
  // The owner goes into the file as UTF-8.
  EXPECT_EQ(std::string("\xE8\xA1\xA8\xE3\x81\x95\xE3\x82\x93|"), row.substr(0, 10));
  char date[32];
  snprintf(date, sizeof(date), "%04d-%02d-%02d ", before.wYear, before.wMonth, before.wDay);
  EXPECT_EQ(date, row.substr(10, 11));
  EXPECT_EQ(31u, row.size()) << row;  // the owner, "yyyy-mm-dd hh:mm" and "|NULL"
  EXPECT_EQ("|NULL", row.substr(row.size() - 5));
  EXPECT_EQ(1, Listed(me_));

  // Reopening by the same user asks nothing and lists the copy once.
  RecordingDocument again(&me_);
  again.SetBaseDirFile(C(folder_), C(std::string("doc.db")));
  EXPECT_EQ(1, again.CopyBaseFileToTmpCopydFile());
  EXPECT_EQ(1, Listed(me_));
  EXPECT_EQ(0, answerer.count());
}

TEST_F(FileOperater2Test, AnotherOwnersLockAnsweredNoOpensReadOnly) {
  MakeBase();
  {
    FileOperater2 theirs(&other_);
    theirs.SetBaseDirFile(C(folder_), C(std::string("doc.db")));
    ASSERT_EQ(1, theirs.CopyBaseFileToTmpCopydFile());
  }
  Exec(Copy(), "UPDATE items SET name='their unsaved edit';");
  std::string baseBefore = ReadBytes(Base());

  DialogAnswerer answerer;
  answerer.Answer(IDNO);
  answerer.Answer(IDOK);
  RecordingDocument doc(&me_);
  doc.SetBaseDirFile(C(folder_), C(std::string("doc.db")));
  EXPECT_EQ(1, doc.CopyBaseFileToTmpCopydFile());
  ASSERT_EQ(2, answerer.count());
  const AnsweredDialog& question = answerer.dialogs()[0];
  EXPECT_EQ("確認", question.caption);
  EXPECT_EQ("他のユーザー（other）が編集中です。強制的に編集しますか？（otherが編集中のデータは破棄されます）",
            question.text);
  EXPECT_EQ((std::vector<int>{IDYES, IDNO}), question.buttons);
  EXPECT_EQ("読み取り専用で開きます", answerer.dialogs()[1].text);
  EXPECT_EQ(0, Listed(me_));
  EXPECT_EQ("other", QueryFile(Copy(), "SELECT owner FROM usertable"));

  answerer.Clear();
  answerer.Answer(IDOK);
  EXPECT_EQ(0, doc.CopyTmpCopydToBaseFileFile());
  ASSERT_EQ(1, answerer.count());
  EXPECT_EQ("確認", answerer.last()->caption);
  EXPECT_EQ("現在読みとり専用でファイルを開いており保存ができません。（other）が編集中です。）", answerer.last()->text);
  EXPECT_EQ(0, doc.writes);
  EXPECT_EQ(baseBefore, ReadBytes(Base()));
  EXPECT_TRUE(answerer.last()->expected);
}

TEST_F(FileOperater2Test, TakingTheLockOverRefusesTheFormerOwnersSave) {
  MakeBase();
  FileOperater2 theirs(&other_);
  theirs.SetBaseDirFile(C(folder_), C(std::string("doc.db")));
  ASSERT_EQ(1, theirs.CopyBaseFileToTmpCopydFile());

  DialogAnswerer answerer;
  answerer.Answer(IDYES);
  RecordingDocument doc(&me_);
  doc.SetBaseDirFile(C(folder_), C(std::string("doc.db")));
  EXPECT_EQ(1, doc.CopyBaseFileToTmpCopydFile());
  EXPECT_EQ(1, answerer.count());
  EXPECT_EQ("\xE8\xA1\xA8\xE3\x81\x95\xE3\x82\x93", QueryFile(Copy(), "SELECT owner FROM usertable"));
  EXPECT_EQ(1, Listed(me_));

  // This user's save copies the working copy over the base file.
  Exec(Copy(), "INSERT INTO items VALUES ('6758','mine');");
  EXPECT_NE(0, doc.CopyTmpCopydToBaseFileFile());
  EXPECT_EQ(1, doc.writes);
  EXPECT_EQ("6758|mine;7203|a", QueryFile(Base(), "SELECT * FROM items ORDER BY code"));

  answerer.Answer(IDOK);
  EXPECT_EQ(0, theirs.CopyTmpCopydToBaseFileFile());
  EXPECT_EQ("現在読みとり専用でファイルを開いており保存ができません。（表さん）が編集中です。）",
            answerer.last()->text);
  EXPECT_EQ(2, answerer.count());
}

TEST_F(FileOperater2Test, RefusalsWithoutNamesOrLock) {
  struct Case {
    const char* id;
    const char* folder;
    const char* name;
  };
  const Case cases[] = {{"no folder", "", "doc.db"}, {"no name", "x", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    DialogAnswerer answerer;
    answerer.Answer(IDOK);
    answerer.Answer(IDOK);
    FileOperater2 doc(&me_);
    doc.SetBaseDirFile(const_cast<char*>(c.folder), const_cast<char*>(c.name));
    EXPECT_EQ(0, doc.CopyBaseFileToTmpCopydFile());
    EXPECT_EQ(0, doc.CopyTmpCopydToBaseFileFile());
    ASSERT_EQ(2, answerer.count());
    EXPECT_EQ("base_dirpath,base_fnameが設定されていません", answerer.dialogs()[0].text);
    EXPECT_EQ("CopyBaseFileToTmpCopydFile()", answerer.dialogs()[0].caption);
    EXPECT_EQ("CopyTmpCopydToBaseFileFile()", answerer.dialogs()[1].caption);
  }
  // A save without any working copy copies nothing.
  MakeBase();
  std::string before = ReadBytes(Base());
  DialogAnswerer answerer;
  answerer.Answer(IDOK);
  FileOperater2 doc(&me_);
  doc.SetBaseDirFile(C(folder_), C(std::string("doc.db")));
  EXPECT_EQ(0, doc.CopyTmpCopydToBaseFileFile());
  EXPECT_FALSE(Exists(Copy()));
  EXPECT_EQ(before, ReadBytes(Base()));
  EXPECT_EQ(1, answerer.count());
}

TEST_F(FileOperater2Test, AWorkingCopyWithoutItsLockIsNotOpened) {
  // A base file that is no database: the copy is made, but no lock row can go into it.
  HANDLE f = CreateFileA(Base().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, f);
  std::string junk(4096, 'J');
  DWORD n = 0;
  WriteFile(f, junk.data(), (DWORD)junk.size(), &n, nullptr);
  CloseHandle(f);
  DialogAnswerer answerer;
  FileOperater2 doc(&me_);
  doc.SetBaseDirFile(C(folder_), C(std::string("doc.db")));
  EXPECT_EQ(0, doc.CopyBaseFileToTmpCopydFile());
  EXPECT_FALSE(Exists(Copy()));
  EXPECT_EQ(0, Listed(me_));
  EXPECT_EQ(junk, ReadBytes(Base()));
}

TEST_F(FileOperater2Test, LoadingMakesHistoryTwinsAndLeavesTheLockOut) {
  MakeBase();
  Exec(Base(), "CREATE TABLE \"odd name\" (v); INSERT INTO \"odd name\" VALUES (1),(2);");
  DialogAnswerer answerer;
  FileOperater2 doc(&me_);
  doc.SetBaseDirFile(C(folder_), C(std::string("doc.db")));
  ASSERT_EQ(1, doc.CopyBaseFileToTmpCopydFile());
  // The base file itself carries a lock table too, as a saved working copy does.
  Exec(Base(),
       "CREATE TABLE usertable (owner TEXT PRIMARY KEY,createdate TEXT); INSERT INTO usertable VALUES ('x','y');");
  EXPECT_EQ(1, doc.PrepareConnectMemoryDb());
  sqlite3* memory = *doc.GetMMSqlElm()->GetDb();
  ASSERT_NE(nullptr, memory);
  EXPECT_EQ(nullptr, *doc.GetCpSqlElm()->GetDb());
  EXPECT_EQ("history_items;history_odd name;items;odd name",
            Query(memory, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
  EXPECT_EQ("7203|a|0", Query(memory, "SELECT code, name, updnum FROM history_items"));
  EXPECT_EQ("1|0;2|0", Query(memory, "SELECT v, updnum FROM \"history_odd name\" ORDER BY v"));
  EXPECT_EQ(0, doc.GetUpdCnt());

  // The memory state written back into the working copy opened on the file connection.
  sqlite3_exec(memory, "INSERT INTO items VALUES ('9984','sb');", nullptr, nullptr, nullptr);
  ASSERT_EQ(SQLITE_OK, SQL_Open(C(Copy()), doc.GetCpSqlElm()->GetDb()));
  EXPECT_EQ(1, doc.RecyncMemoryDbToCopydDb());
  SQL_Close(doc.GetCpSqlElm());
  EXPECT_EQ("7203;9984", QueryFile(Copy(), "SELECT code FROM items ORDER BY code"));
  EXPECT_EQ(0, answerer.count());
}

TEST_F(FileOperater2Test, StepNumbersOfEditsUndosAndRedos) {
  RecordingDocument doc(&me_);
  struct Step {
    const char* action;  // "edit", "undo", "redo"
    int current;
    int highest;
    std::vector<int> deleted;  // DeleteUpdNumDB calls so far
    int refreshes;
  };
  const Step steps[] = {
      {"undo", 0, 0, {}, 1},  // at 0 it stays, still refreshed
      {"edit", 1, 1, {}, 1},  {"edit", 2, 2, {}, 1},  {"edit", 3, 3, {}, 1},
      {"redo", 3, 3, {}, 2},                                                   // at the highest it stays
      {"undo", 2, 3, {}, 3},  {"undo", 1, 3, {}, 4},  {"edit", 2, 2, {2}, 4},  // edits after undo drop the redo side
      {"redo", 2, 2, {2}, 5}, {"undo", 1, 2, {2}, 6}, {"redo", 2, 2, {2}, 7},
      {"undo", 1, 2, {2}, 8}, {"undo", 0, 2, {2}, 9}, {"edit", 1, 1, {2, 1}, 9},
  };
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(i++) + " " + s.action);
    std::string action = s.action;
    if (action == "edit") doc.AddUpdCnt();
    if (action == "undo") EXPECT_EQ(1, doc.ModoruHistory());
    if (action == "redo") EXPECT_EQ(1, doc.SusumuHistory());
    EXPECT_EQ(s.current, doc.GetUpdCnt());
    EXPECT_EQ(s.highest, doc.GetMaxUpdCnt());
    EXPECT_EQ(s.deleted, doc.deleted);
    EXPECT_EQ(s.refreshes, doc.refreshes);
  }
  doc.RedUpdCnt();
  EXPECT_EQ(0, doc.GetUpdCnt());
  doc.RedUpdCnt();
  EXPECT_EQ(0, doc.GetUpdCnt());
  doc.InitUpdCnt();
  EXPECT_EQ(0, doc.GetMaxUpdCnt());
}

// A save that fails halfway leaves the working copy and the base as they were and says so;
// one that succeeds replaces the base in one rename, past the leftovers of a killed save.
TEST_F(FileOperater2Test, ASaveIsOneTransactionAndOneRename) {
  MakeBase();
  DialogAnswerer answerer;
  WritingDocument doc(&me_);
  doc.SetBaseDirFile(C(folder_), C(std::string("doc.db")));
  ASSERT_EQ(1, doc.CopyBaseFileToTmpCopydFile());
  ASSERT_EQ(1, doc.PrepareConnectMemoryDb());
  std::string baseBefore = ReadBytes(Base());

  doc.statements = {"INSERT INTO items VALUES ('6758','half');", "fail"};
  answerer.Answer(IDOK);
  EXPECT_EQ(0, doc.CopyTmpCopydToBaseFileFile());
  EXPECT_TRUE(doc.inTransaction);
  ASSERT_EQ(1, answerer.count());
  EXPECT_EQ("保存できませんでした。文書は前回保存した内容のままです。", answerer.last()->text);
  EXPECT_EQ("CopyTmpCopydToBaseFileFile()", answerer.last()->caption);
  EXPECT_EQ("7203|a", QueryFile(Copy(), "SELECT * FROM items ORDER BY code"));
  EXPECT_EQ(baseBefore, ReadBytes(Base()));
  EXPECT_EQ(nullptr, *doc.GetCpSqlElm()->GetDb());

  // A killed save left its temporary file with a hot journal of other rows.
  Exec(Base() + ".saving", "CREATE TABLE junk (x); INSERT INTO junk VALUES (1);");
  {
    HANDLE f = CreateFileA((Base() + ".saving-journal").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, f);
    CloseHandle(f);
  }
  doc.statements = {"INSERT INTO items VALUES ('6758','whole');", "UPDATE items SET name='b' WHERE code='7203';"};
  EXPECT_EQ(1, doc.CopyTmpCopydToBaseFileFile());
  EXPECT_EQ(1, answerer.count());
  EXPECT_EQ("6758|whole;7203|b", QueryFile(Base(), "SELECT * FROM items ORDER BY code"));
  EXPECT_EQ("items;usertable", QueryFile(Base(), "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
  EXPECT_EQ("ok", QueryFile(Base(), "PRAGMA integrity_check"));
  EXPECT_FALSE(Exists(Base() + ".saving"));
  EXPECT_FALSE(Exists(Base() + ".saving-journal"));
}

// A save killed after its write-back committed but before the rename leaves a working copy a
// generation ahead of the base; loading brings it back to the base, indexes included, and
// keeps the lock, so the next save holds only what was shown.
TEST_F(FileOperater2Test, LoadingRestartsTheOwnersWorkingCopyFromTheBase) {
  MakeBase();
  Exec(Base(), "CREATE INDEX items_name ON items(name);");
  DialogAnswerer answerer;
  WritingDocument doc(&me_);
  doc.SetBaseDirFile(C(folder_), C(std::string("doc.db")));
  ASSERT_EQ(1, doc.CopyBaseFileToTmpCopydFile());
  Exec(Copy(), "INSERT INTO items VALUES ('9999','killed save'); CREATE TABLE stray (x);");
  ASSERT_EQ(1, doc.PrepareConnectMemoryDb());
  EXPECT_EQ("7203|a", QueryFile(Copy(), "SELECT * FROM items ORDER BY code"));
  EXPECT_EQ("index:items_name;table:items;table:usertable",
            QueryFile(Copy(),
                      "SELECT type||':'||name FROM sqlite_master WHERE name NOT LIKE 'sqlite%' ORDER BY type, "
                      "name"));
  EXPECT_EQ("\xE8\xA1\xA8\xE3\x81\x95\xE3\x82\x93", QueryFile(Copy(), "SELECT owner FROM usertable"));

  doc.statements = {};
  EXPECT_EQ(1, doc.CopyTmpCopydToBaseFileFile());
  EXPECT_EQ("7203|a", QueryFile(Base(), "SELECT * FROM items ORDER BY code"));

  // Another user's working copy is their unsaved work: a read-only opener leaves it alone.
  Exec(Copy(), "UPDATE usertable SET owner='other'; INSERT INTO items VALUES ('1111','theirs');");
  WritingDocument reader(&me_);
  reader.SetBaseDirFile(C(folder_), C(std::string("doc.db")));
  ASSERT_EQ(1, reader.PrepareConnectMemoryDb());
  EXPECT_EQ("1111|theirs;7203|a", QueryFile(Copy(), "SELECT * FROM items ORDER BY code"));
  EXPECT_EQ(0, answerer.count());
}

}  // namespace

}  // namespace FileOperater2_test
