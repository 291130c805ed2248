// A data set as delimiter-separated text: a header line of the column names, then one line
// per row, fields separated by the delimiter and lines ended by CR LF, no quoting. Text is
// written and read plain: Shift-JIS, or UTF-16 (little-endian, with its byte-order mark) when
// the Unicode flag is set, so whatever the writer makes its reader takes back.
#pragma once
#include "base/VoCompat.h"
#include "data/files/VoFile.h"

class VoDataSet;

class VOFC_API VoDataSetTxtFile : public VoFile {
 public:
  explicit VoDataSetTxtFile(VoDataSet* dataSet);
  ~VoDataSetTxtFile() override;
  // Replaces the data set's columns (width 100, named by the header) and rows by the file's.
  // 1; -7 when the file cannot be opened; -99 without a data set, without a delimiter, for an
  // empty file or without memory (the data set is then unchanged, and a box says so).
  int open(const char* path, DWORD desiredAccess, DWORD shareMode, SECURITY_ATTRIBUTES* security,
           DWORD creationDisposition, DWORD flagsAndAttributes) override;
  // Writes the header and every row (cells 1 to the column count, empty where a row has
  // none). 1; -7 when the file cannot be opened or written (the old file then stays as it
  // was); -99 without a data set, without a delimiter, or when a text holds the delimiter,
  // CR or LF and so could not be read back (double quotes are written; the reader drops them).
  int save(const char* path, DWORD desiredAccess, DWORD shareMode, SECURITY_ATTRIBUTES* security,
           DWORD creationDisposition, DWORD flagsAndAttributes) override;
  // Parses Shift-JIS text held in memory into the data set as open does; 1, or -99 without a
  // data set or delimiter.
  int SetTxtData(char* text);

  VoDataSet* GetDataSet() { return dataSet; }
  void SetKugiri(char delimiter) { kugiri = delimiter; }
  // 1: the file is UTF-16 with a byte-order mark; 0: Shift-JIS.
  void IsUnicode(int flag) { unicode = flag; }

 private:
  VoDataSet* dataSet;  // not owned
  char kugiri;
  int unicode;
};
