// Conversion buffer of the SQLite layer: texts go to SQLite as UTF-8 and come back as
// Shift-JIS, each converted into a buffer sized for that text (UTF-8 may need up to three
// bytes per Shift-JIS byte) instead of a fixed block. One buffer is reused across the rows of
// a batch, and plain ASCII, the same bytes in both code pages, is passed through unconverted.
// Internal to the library; nothing here throws.
#pragma once
#include "base/VoCompat.h"
#include "base/VoCodePage.h"

#include <climits>
#include <cstdlib>
#include <cstring>

class VoSqlTextBuffer {
 public:
  VoSqlTextBuffer() = default;
  ~VoSqlTextBuffer() { free(data_); }
  VoSqlTextBuffer(const VoSqlTextBuffer&) = delete;
  VoSqlTextBuffer& operator=(const VoSqlTextBuffer&) = delete;

  // 1 when every byte of the first len bytes is 7-bit ASCII.
  static bool IsAscii(const char* text, size_t len) {
    for (size_t i = 0; i < len; ++i) {
      if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    }
    return true;
  }

  // The UTF-8 form of a Shift-JIS text: the text itself when it is ASCII, else the buffer.
  // *length receives the byte count. Null when memory runs out.
  const char* FromSjis(const char* sjis, size_t* length) {
    size_t len = strlen(sjis);
    if (IsAscii(sjis, len)) {
      *length = len;
      return sjis;
    }
    if (!Reserve(len * 3 + 1)) return nullptr;
    ConvSJIStoUTF(const_cast<char*>(sjis), data_, static_cast<int>(capacity_));
    *length = strlen(data_);
    return data_;
  }

  // The Shift-JIS form of a UTF-8 text (never longer than the UTF-8); null on memory failure.
  const char* ToSjis(const char* utf8) {
    size_t len = strlen(utf8);
    if (IsAscii(utf8, len)) return utf8;
    if (!Reserve(len + 1)) return nullptr;
    ConvUTFtoSJIS(const_cast<char*>(utf8), data_, static_cast<int>(capacity_));
    return data_;
  }

 private:
  bool Reserve(size_t n) {
    if (n <= capacity_) return true;
    if (n > static_cast<size_t>(INT_MAX)) return false;
    char* grown = static_cast<char*>(realloc(data_, n));
    if (grown == nullptr) return false;
    data_ = grown;
    capacity_ = n;
    return true;
  }

  char* data_ = nullptr;  // owned
  size_t capacity_ = 0;
};
