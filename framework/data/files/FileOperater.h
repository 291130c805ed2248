// File-backed record sets for forms: a FileOperater is a data set with the sectioned file that
// reads and writes it at a path; HasRadioFileOperater adds the register / modify / delete
// choice keyed by the first column; FileOperaterList runs save, read, fill and clear over its
// entries in order. Field order and virtual slots are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoList.h"

class VoDataSet;
class VoDataSetFile;
class VoFile;
class VoRow;
class VoEdit;
class VoTourokuRadioButton;

class VOFC_API FileOperater : public VoListElement {
 public:
  static const int kPathSize = 256;

  // An empty path, a new data set and a data-set file bound to it.
  FileOperater();
  // Copies share the data set and the file with the original: only one of them may be
  // destroyed.
  FileOperater(const FileOperater&) = default;
  FileOperater& operator=(const FileOperater&) = default;
  // Deletes the data set (its lists unless borrowed) and the file.
  ~FileOperater() override;
  virtual int SaveFile() = 0;
  virtual int ReadFile() = 0;
  virtual int SetData() = 0;
  virtual int ClearData() = 0;

  char* GetFilePath() { return filePath; }
  // Cut to 255 bytes at a character boundary.
  void SetFilePath(char* path);
  VoDataSet* GetDataSet() { return dataSet; }
  VoFile* GetFile();

 protected:
  VoDataSetFile* GetDataSetFile() { return file; }

 private:
  char filePath[kPathSize];
  VoDataSet* dataSet;   // owned
  VoDataSetFile* file;  // owned; bound to dataSet
};

class VOFC_API HasRadioFileOperater : public FileOperater {
 public:
  // Modes of the selector: the command ids of its three buttons.
  static const int kRegister = 32830;
  static const int kModify = 32831;
  static const int kDelete = 32832;
  static const int kKeySize = 16;  // 15 characters of key and the terminator

  HasRadioFileOperater();
  ~HasRadioFileOperater() override;
  // Saves by the selector's mode with the key edit's text (its first 15 characters): 0
  // without a selector; otherwise as SaveRecord.
  int SaveFile() override;
  // Reads the data set from the file path (read access, shared, the file must exist). 1 when
  // read; 0 when the file failed (the file object has shown why and keeps its result).
  int ReadFile() override;
  // Fills a data-set row from the form's controls.
  virtual void SetRowData(VoRow* row) = 0;

  void SetMainKeyEdit(VoEdit* edit) { mainKeyEdit = edit; }
  void SetTourokuRadioBt(VoTourokuRadioButton* selector) { tourokuRadioBt = selector; }

 protected:
  // The record step of saving for a mode and a key (compared by its first 15 characters
  // with column 1): register inserts a row filled by SetRowData as row 1; modify refills the
  // row holding the key, or registers when none does; delete removes the row holding the key
  // (none: nothing). Then the data set is written to the file path, created anew. 1 when
  // written, and for an unknown mode (nothing written); 0 when the file failed.
  int SaveRecord(int mode, const char* key);

 private:
  VoEdit* mainKeyEdit;                   // not owned
  VoTourokuRadioButton* tourokuRadioBt;  // not owned
};

class VOFC_API FileOperaterList : public VoList {
 public:
  FileOperaterList();
  // Deletes the sentinel only: the entries belong to whoever made them.
  ~FileOperaterList() override;
  // The entries are not owned: nothing to delete.
  void Release() override;

  // Each calls its operation on every entry in order and stops at the first that returns 0.
  void SaveList();
  void ReadList();
  void SetDataList();
  void ClearList();
  // The n-th entry counting from 1, or null.
  FileOperater* GetIndexFileOperaterList(int n);
};
