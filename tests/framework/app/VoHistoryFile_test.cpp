// Snapshot history on a real database: snapshots written per step, undo and redo restoring
// them with their button states and redraws, undo at step 0, a new step after undoing that
// deletes the later snapshots and their labels, a missing snapshot that leaves the live
// document and the step alone, and the exit clean-up of this user's working copies.
#include "base/VoCompat.h"
#include "app/VoHistoryFile.h"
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

namespace VoHistoryFile_test {

namespace {

// The pointer is only valid while s lives, so the helper is used on a temporary or a member only
// as a call's argument, where the string outlives the call.
char* C(const std::string& s) { return const_cast<char*>(s.c_str()); }

// Records the last flag passed to isEnable and the number of calls, so a test can tell a button
// never touched (state -1, calls 0) from one set to 0.
struct Button {
  int state = -1;  // -1: never set
  int calls = 0;
  void isEnable(int flag) {
    state = flag;
    ++calls;
  }
};

// Show does nothing, so no window is made; only Draw calls are counted, to check that each undo or
// redo redraws once.
class CountingView : public VoBitMapControl {
 public:
  CountingView() : VoBitMapControl(const_cast<char*>(""), 0, 0, 10, 10) {}
  void Show(HWND, int) override {}
  void Draw() override { ++draws; }
  int draws = 0;
};

// True for any path whose attributes can be read, file or folder alike.
bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class VoHistoryFileTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    folder_ = dir_.File("履歴");
    // CreateDirectoryA fails if the folder already exists, so each test starts from an empty
    // snapshot folder inside a new temporary directory.
    ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
    ASSERT_EQ(SQLITE_OK, SQL_Open(C(dir_.File("live.db")), live_.GetDb()));
    // The live document is one table with one row, so a single integer shows which snapshot was
    // restored.
    Set("CREATE TABLE t (v INTEGER); INSERT INTO t VALUES (0);");
  }
  void TearDown() override {
    // SQL_Close runs only if SetUp got as far as opening the database; an assertion there can stop
    // SetUp earlier.
    if (*live_.GetDb()) SQL_Close(&live_);
  }
  void Set(const std::string& sql) {
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(*live_.GetDb(), sql.c_str(), nullptr, nullptr, nullptr)) << sql;
  }
  void Edit(int value) { Set("UPDATE t SET v = " + std::to_string(value) + ";"); }
  int Value() {
    sqlite3_stmt* stmt = nullptr;
    // A failed prepare gives -100 and a missing row gives -99, values no test ever writes.
    if (sqlite3_prepare_v2(*live_.GetDb(), "SELECT v FROM t", -1, &stmt, nullptr) != SQLITE_OK) return -100;
    int v = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -99;
    sqlite3_finalize(stmt);
    return v;
  }
  // For example, Snap(2) is the folder followed by "\2.hdb".
  std::string Snap(int n) { return folder_ + "\\" + std::to_string(n) + ".hdb"; }
  // Snapshots 0..3 with values 0, 10, 20, 30, and labels with ids 1..3.
  void ThreeSteps() {
    // Snapshot 0 is written before any step. Each pass then edits, advances the step and snapshots
    // under the new number, so snapshot i holds i * 10.
    BuckupHistoryFile(&step_, C(folder_), &live_);
    for (int i = 1; i <= 3; ++i) {
      Edit(i * 10);
      IncrementHistoryFile(&step_, C(folder_), &undo_, &redo_, &live_, &view_, &labels_);
      BuckupHistoryFile(&step_, C(folder_), &live_);
      labels_.CreateElm(C("step " + std::to_string(i)));
    }
  }
  // Reads the ids in list order, so a test can compare both which labels remain and their order.
  std::vector<unsigned> LabelIds() {
    std::vector<unsigned> ids;
    for (VoListXElement* e = labels_.GetFirstElement(); e; e = e->GetNextElement()) {
      ids.push_back(static_cast<VoStringXElement*>(e)->GetId());
    }
    return ids;
  }

  ScopedTempDir dir_{"vohistory"};
  std::string folder_;
  VoSqlElement live_;
  int step_ = 0;
  Button undo_;
  Button redo_;
  CountingView view_;
  VoStringListX labels_;
};

TEST_F(VoHistoryFileTest, UndoAndRedoWalkTheSnapshots) {
  ThreeSteps();
  EXPECT_EQ(3, step_);
  EXPECT_EQ(1, undo_.state);
  EXPECT_EQ(0, redo_.state);
  for (int i = 0; i <= 3; ++i) EXPECT_TRUE(Exists(Snap(i))) << i;
  struct Move {
    const char* action;
    int result;
    int step;
    int value;
    int undo;
    int redo;
  };
  const Move moves[] = {
      {"undo", 1, 2, 20, 1, 1}, {"undo", 1, 1, 10, 1, 1},
      {"undo", 1, 0, 0, 0, 1},  {"undo", 0, 0, 0, 0, 1},  // at step 0 only undo is disabled
      {"redo", 1, 1, 10, 1, 1}, {"redo", 1, 2, 20, 1, 1},
      {"redo", 1, 3, 30, 1, 0}, {"redo", 0, 3, 30, 1, 0},  // nothing further: nothing changes
  };
  // Starts from the draws ThreeSteps already made. Every move adds exactly one, including the two
  // refused moves that return 0.
  int draws = view_.draws;
  for (const Move& m : moves) {
    SCOPED_TRACE(std::string(m.action) + " to " + std::to_string(m.step));
    // The action text picks the function. Both take the same arguments, and only
    // IncrementHistoryFile takes the label list.
    int result = std::string(m.action) == "undo"
                     ? DecrementHistoryFile(&step_, C(folder_), &undo_, &redo_, &live_, &view_)
                     : ReIncrementHistoryFile(&step_, C(folder_), &undo_, &redo_, &live_, &view_);
    EXPECT_EQ(m.result, result);
    EXPECT_EQ(m.step, step_);
    EXPECT_EQ(m.value, Value());
    EXPECT_EQ(m.undo, undo_.state);
    EXPECT_EQ(m.redo, redo_.state);
    EXPECT_EQ(++draws, view_.draws);
  }
}

TEST_F(VoHistoryFileTest, UndoAtStepZeroOnlyDisablesUndo) {
  BuckupHistoryFile(&step_, C(folder_), &live_);
  Edit(5);  // a change not yet recorded as a step
  // No snapshot is restored, so the unrecorded value 5 stays live and step_ stays 0. Only the undo
  // button is touched, and the view is still drawn once.
  EXPECT_EQ(0, DecrementHistoryFile(&step_, C(folder_), &undo_, &redo_, &live_, &view_));
  EXPECT_EQ(0, step_);
  EXPECT_EQ(5, Value());
  EXPECT_EQ(0, undo_.state);
  EXPECT_EQ(0, redo_.calls);
  EXPECT_EQ(1, view_.draws);
}

TEST_F(VoHistoryFileTest, AnEditAfterUndoingDeletesTheLaterSnapshots) {
  ThreeSteps();
  EXPECT_EQ((std::vector<unsigned>{1, 2, 3}), LabelIds());
  DecrementHistoryFile(&step_, C(folder_), &undo_, &redo_, &live_, &view_);
  DecrementHistoryFile(&step_, C(folder_), &undo_, &redo_, &live_, &view_);
  ASSERT_EQ(1, step_);
  Edit(99);
  // Step 1 plus this edit makes step 2. Snapshots 2 and 3 from before the undos go, and so do the
  // labels of the steps dropped.
  IncrementHistoryFile(&step_, C(folder_), &undo_, &redo_, &live_, &view_, &labels_);
  EXPECT_EQ(2, step_);
  EXPECT_FALSE(Exists(Snap(2)));
  EXPECT_FALSE(Exists(Snap(3)));
  EXPECT_TRUE(Exists(Snap(1)));
  EXPECT_EQ((std::vector<unsigned>{1}), LabelIds());
  EXPECT_EQ(1, undo_.state);
  EXPECT_EQ(0, redo_.state);
  // The new step is snapshotted as the normal flow does, and GetSqlRet 0 shows that the write
  // succeeded.
  BuckupHistoryFile(&step_, C(folder_), &live_);
  EXPECT_EQ(0, live_.GetSqlRet());
  // Redo finds nothing beyond the new step; undo returns to the value before the edit.
  EXPECT_EQ(0, ReIncrementHistoryFile(&step_, C(folder_), &undo_, &redo_, &live_, &view_));
  EXPECT_EQ(99, Value());
  EXPECT_EQ(1, DecrementHistoryFile(&step_, C(folder_), &undo_, &redo_, &live_, &view_));
  EXPECT_EQ(10, Value());
  EXPECT_EQ(1, ReIncrementHistoryFile(&step_, C(folder_), &undo_, &redo_, &live_, &view_));
  EXPECT_EQ(99, Value());
}

TEST_F(VoHistoryFileTest, AMissingSnapshotKeepsTheLiveDocumentAndTheStep) {
  ThreeSteps();
  ASSERT_TRUE(DeleteFileA(Snap(2).c_str()));
  // Fresh buttons, so any call made by the failed undo would show as calls above 0.
  Button undo, redo;
  EXPECT_EQ(0, DecrementHistoryFile(&step_, C(folder_), &undo, &redo, &live_, &view_));
  EXPECT_EQ(3, step_);
  EXPECT_EQ(30, Value());
  EXPECT_EQ(0, undo.calls);
  EXPECT_EQ(0, redo.calls);
  EXPECT_FALSE(Exists(Snap(2)));  // never created by the attempt
  // A snapshot that is not a database fails the same way.
  HANDLE f = CreateFileA(Snap(2).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  // 2048 bytes of 'x' carry no database header, so opening the file as a database fails.
  std::string junk(2048, 'x');
  DWORD n = 0;
  WriteFile(f, junk.data(), (DWORD)junk.size(), &n, nullptr);
  CloseHandle(f);
  EXPECT_EQ(0, DecrementHistoryFile(&step_, C(folder_), &undo, &redo, &live_, &view_));
  EXPECT_EQ(3, step_);
  EXPECT_EQ(30, Value());
}

// A working copy with a lock row naming owner, or without the table when owner is null.
void MakeCopy(const std::string& path, const char* owner) {
  sqlite3* db = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &db));
  sqlite3_exec(db, "CREATE TABLE items (v);", nullptr, nullptr, nullptr);
  if (owner) {
    sqlite3_exec(db, "CREATE TABLE usertable (owner TEXT PRIMARY KEY,createdate TEXT);", nullptr, nullptr, nullptr);
    std::string sql = std::string("INSERT INTO usertable VALUES ('") + owner + "','2024-01-01 09:00');";
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  }
  sqlite3_close(db);
}

TEST_F(VoHistoryFileTest, ExitCleanUpDeletesOnlyThisUsersWorkingCopies) {
  // The user name set here is the one the lock rows are compared against.
  VoApliElement app;
  VoStrCopy(app.GetCpUserName(), VoApliElement::kTextSize, "me");
  struct Case {
    const char* id;
    const char* owner;  // null: no lock table; "" : the file is never made
    bool survives;
  };
  const Case cases[] = {
      {"mine", "me", false},       {"taken over", "someone else", true}, {"no lock", nullptr, true},
      {"already gone", "", false}, {"also mine", "me", false},
  };
  std::vector<std::string> paths;
  for (const Case& c : cases) {
    std::string path = dir_.File((std::string("~") + c.id + ".db").c_str());
    paths.push_back(path);
    // An empty owner means no file is made, which tests clean-up of a listed path that does not
    // exist.
    if (c.owner == nullptr || c.owner[0] != '\0') MakeCopy(path, c.owner);
    // Every path is listed, whether or not its file was made.
    app.GetMyCreateTmpFileList()->CreateTmpElm()->SetFilePath(C(path));
  }
  DialogAnswerer answerer;
  CleanMyCreateTmpFile(&app);
  for (size_t i = 0; i < paths.size(); ++i) {
    SCOPED_TRACE(cases[i].id);
    EXPECT_EQ(cases[i].survives, Exists(paths[i]));
  }
  int listed = 0;
  for (VoListXElement* e = app.GetMyCreateTmpFileList()->GetFirstElement(); e; e = e->GetNextElement()) ++listed;
  // The clean-up deletes files but keeps all five list entries.
  EXPECT_EQ(5, listed);
  // No dialog may appear during clean-up.
  EXPECT_EQ(0, answerer.count());
}

}  // namespace

}  // namespace VoHistoryFile_test
