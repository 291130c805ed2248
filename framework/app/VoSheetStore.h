// The document store as a table sheet uses it: its file gets the sheet's tables, an edit past an
// undo drops the history from that step on, and a save writes the state of the current step.
#pragma once
#include "base/VoCompat.h"
#include "app/FileOperater2.h"
#include "data/sql/VoSqlAccess.h"
#include "app/VoSheetDocument.h"

class VoSheetStore : public FileOperater2 {
 public:
  using FileOperater2::FileOperater2;
  void PrepareCreateTableDb(int drop) override {
    char base[MAX_PATH];
    SetBaseFilePath(base);
    VoSqlElement* file = GetCpSqlElm();
    if (SQL_Open(base, file->GetDb()) == SQLITE_OK) VoSheetCreateTables(file, drop);
    if (*file->GetDb() != nullptr) SQL_Close(file);
  }
  void DeleteUpdNumDB(int n) override { VoSheetDeleteFromStep(GetMMSqlElm(), n); }
  void UpdateCopydDbToMemoryDb() override {
    VoSheetWriteBack(GetMMSqlElm(), GetCpSqlElm(), GetUpdCnt(), GetMaxUpdCnt());
  }
};
