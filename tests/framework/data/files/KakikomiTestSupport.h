// What the data-write dialog's tests share: a small data set whose texts hold double-byte
// characters (a trail byte 0x5C among them), the dialog's parts, and the written file read back.
#pragma once
#include "base/VoCompat.h"
#include "data/files/VoDataKakikomiDialog.h"
#include "data/files/VoDataSet.h"
#include <string>

namespace kakikomi_test {

inline void FillDataSet(VoDataSet* set) {
  VoColumnList* columns = set->GetColumnList();
  columns->CreateColumn(1, 100, const_cast<char*>("コード"));
  columns->CreateColumn(2, 100, const_cast<char*>("名前"));
  VoRowList* rows = set->GetRowList();
  VoRow* r = rows->CreateRow();
  r->SetCell(1, const_cast<char*>("7203"));
  r->SetCell(2, const_cast<char*>("トヨタ"));
  r = rows->CreateRow();
  r->SetCell(1, const_cast<char*>("9984"));
  r->SetCell(2, const_cast<char*>("ソフト表"));
}

// The text the set above makes, in Shift-JIS, with the delimiter d.
inline std::string ExpectedText(char d) {
  std::string s;
  s += "コード";
  s += d;
  s += "名前\r\n7203";
  s += d;
  s += "トヨタ\r\n9984";
  s += d;
  s += "ソフト表\r\n";
  return s;
}

// The byte-order mark and the text as UTF-16 little-endian.
inline std::string AsUtf16File(const std::string& sjis) {
  int n = MultiByteToWideChar(932, 0, sjis.data(), (int)sjis.size(), nullptr, 0);
  std::wstring wide(n, L'\0');
  MultiByteToWideChar(932, 0, sjis.data(), (int)sjis.size(), &wide[0], n);
  std::string bytes("\xFF\xFE", 2);
  bytes.append((const char*)wide.data(), wide.size() * 2);
  return bytes;
}

// The file's bytes; the dialog's text file may still hold its handle (read and write, sharing
// both), so the reader shares both too. "<missing>" when it cannot be opened.
inline std::string ReadFileBytes(const std::string& path) {
  HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return "<missing>";
  std::string bytes;
  char buf[4096];
  DWORD got = 0;
  while (ReadFile(f, buf, sizeof buf, &got, nullptr) && got > 0) bytes.append(buf, got);
  CloseHandle(f);
  return bytes;
}

inline std::string WindowText(HWND hwnd) {
  char text[1024] = "";
  GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

inline HWND FolderEdit(VoDataKakikomiDialog* d) {
  return d->GetKihonPage()->GetFolderPanel()->GetSearchEdit()->GetHWND();
}
inline HWND NameEdit(VoDataKakikomiDialog* d) { return d->GetKihonPage()->GetFolderPanel()->GetBaseEdit()->GetHWND(); }

// r in the coordinates of the window's client area.
inline RECT RectIn(HWND child, HWND in) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, in, (POINT*)&r, 2);
  return r;
}

}  // namespace kakikomi_test
