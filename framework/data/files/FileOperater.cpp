// File-backed record sets. The record operations change the data set in memory and then save
// it whole; a failed save is reported by the data-set file's own box and by the result.
#include "data/files/FileOperater.h"
#include "data/files/VoDataSet.h"
#include "data/files/VoDataSetFile.h"
#include "base/VoSjis.h"
#include "frame/VoTourokuRadioButton.h"
#include "input/VoEdit.h"
#include <string>
#include <string.h>

FileOperater::FileOperater() : dataSet(new VoDataSet()), file(nullptr) {
  filePath[0] = '\0';
  // The file is made after the data set because it binds to it; the destructor deletes them in the
  // reverse order.
  file = new VoDataSetFile(dataSet);
}

FileOperater::~FileOperater() {
  delete file;
  delete dataSet;
}

void FileOperater::SetFilePath(char* path) { VoStrCopy(filePath, sizeof(filePath), path); }

VoFile* FileOperater::GetFile() { return file; }

HasRadioFileOperater::HasRadioFileOperater() : mainKeyEdit(nullptr), tourokuRadioBt(nullptr) {}

HasRadioFileOperater::~HasRadioFileOperater() {}

int HasRadioFileOperater::SaveFile() {
  // Without a selector there is no mode, so nothing is saved.
  if (!tourokuRadioBt) return 0;
  // The whole text is read and cut to the key's size at a character boundary by SaveRecord.
  std::string key;
  HWND edit = mainKeyEdit ? mainKeyEdit->GetHWND() : nullptr;
  if (edit) {
    int length = GetWindowTextLengthA(edit);
    if (length > 0) {
      // GetWindowTextA needs room for the terminator, hence length + 1. The string is then cut to
      // the count actually copied. An empty or missing edit leaves the key empty.
      key.resize((size_t)length + 1);
      int got = GetWindowTextA(edit, &key[0], length + 1);
      key.resize(got > 0 ? (size_t)got : 0);
    }
  }
  return SaveRecord(tourokuRadioBt->GetSelectBt(), key.c_str());
}

int HasRadioFileOperater::ReadFile() {
  int rc = GetDataSetFile()->open(GetFilePath(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0);
  return rc == VoFile::kOk ? 1 : 0;
}

int HasRadioFileOperater::SaveRecord(int mode, const char* key) {
  char keyText[kKeySize];
  // The key is cut to kKeySize - 1 bytes at a character boundary, so a 20-character key is
  // compared by its first 15.
  VoStrCopy(keyText, sizeof(keyText), key);
  VoRowList* rows = GetDataSet()->GetRowList();
  VoRow* found = nullptr;
  switch (mode) {
    case kRegister:
      break;
    case kModify:
    case kDelete:
      // Column 1 holds the key.
      found = rows->SearchRow(1, keyText);
      break;
    default:
      // An unknown mode returns 1 before saving, so the file is left untouched.
      return 1;
  }
  if (mode == kDelete) {
    if (found) rows->DeleteRow(found->GetID());
  } else if (found) {
    // A found row is emptied and refilled in place, keeping its position in the list.
    found->Release();
    found->VoList::initialize();
    SetRowData(found);
  } else {
    // A new row at the top.
    VoRow* row = nullptr;
    // Register, and modify with no match, arrive here. A non-empty list gets a new row inserted at
    // position 1; an empty list or a failed insert falls back to CreateRow.
    if (rows->GetFirstElement() && rows->InsertRow(1)) {
      row = rows->GetIndexRow(1);
    } else {
      row = rows->CreateRow();
    }
    if (row) SetRowData(row);
  }
  // CREATE_ALWAYS rewrites the whole file from the data set in memory, also after a delete that
  // found nothing.
  int rc = GetDataSetFile()->save(GetFilePath(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, CREATE_ALWAYS, 0);
  return rc == VoFile::kOk ? 1 : 0;
}

FileOperaterList::FileOperaterList() {}

FileOperaterList::~FileOperaterList() {}

void FileOperaterList::Release() {}

namespace {

template <typename Op>
void ForEachUntilZero(VoList* list, Op op) {
  for (VoListElement* e = list->GetFirstElement(); e; e = e->GetNextElement()) {
    // The cast relies on every entry being a FileOperater.
    if (op(static_cast<FileOperater*>(e)) == 0) return;
  }
}

}  // namespace

void FileOperaterList::SaveList() {
  ForEachUntilZero(this, [](FileOperater* f) { return f->SaveFile(); });
}

void FileOperaterList::ReadList() {
  ForEachUntilZero(this, [](FileOperater* f) { return f->ReadFile(); });
}

void FileOperaterList::SetDataList() {
  ForEachUntilZero(this, [](FileOperater* f) { return f->SetData(); });
}

void FileOperaterList::ClearList() {
  ForEachUntilZero(this, [](FileOperater* f) { return f->ClearData(); });
}

FileOperater* FileOperaterList::GetIndexFileOperaterList(int n) {
  // Positions count from 1. Zero, a negative n or an n past the end gives null.
  if (n < 1) return nullptr;
  int i = 1;
  for (VoListElement* e = GetFirstElement(); e; e = e->GetNextElement(), ++i) {
    if (i == n) return static_cast<FileOperater*>(e);
  }
  return nullptr;
}
