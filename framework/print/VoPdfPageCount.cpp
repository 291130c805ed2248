// The page count of a PDF file from its page tree. Every page tree node is a dictionary with
// /Type /Pages and a /Count of the pages below it, so the root holds the largest; other
// dictionaries carry a /Count of other things (an outline's entries), which must not be taken.
// Writers of PDF 1.5 and later keep such dictionaries inside Flate-compressed object streams.
#include "base/VoCompat.h"
#include "print/VoPdfPageCount.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include <zlib.h>

namespace {
// An object stream inflated beyond this is not a PDF we print: the rest is left unread.
const size_t kMaxInflated = 64u * 1024u * 1024u;

bool IsWhite(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\f' || c == '\0'; }
bool IsDelimiter(char c) { return c != '\0' && strchr("()<>[]{}/%", c) != nullptr; }
// A name ends at white space, a delimiter or the end of the bytes: "/Pages" is not "/Page".
bool NameEndsAt(const char* p, const char* end) { return p >= end || IsWhite(*p) || IsDelimiter(*p); }

const char* Find(const char* from, const char* end, const char* needle) {
  size_t n = strlen(needle);
  if (from >= end || (size_t)(end - from) < n) return nullptr;
  const char* hit = std::search(from, end, needle, needle + n);
  return hit == end ? nullptr : hit;
}

// A name token at p ("/Count", "/Type"), ending where a name ends.
const char* FindName(const char* from, const char* end, const char* name) {
  size_t n = strlen(name);
  for (const char* p = Find(from, end, name); p; p = Find(p + 1, end, name))
    if (NameEndsAt(p + n, end)) return p;
  return nullptr;
}

// The "<<" that opens the dictionary holding pos: the nearest one not closed before pos.
const char* DictionaryStart(const char* begin, const char* pos) {
  int depth = 0;
  for (const char* p = pos - 1; p > begin; --p) {
    if (p[-1] == '>' && p[0] == '>') {
      ++depth;
      --p;
    } else if (p[-1] == '<' && p[0] == '<') {
      if (depth == 0) return p - 1;
      --depth;
      --p;
    }
  }
  return nullptr;
}

// The ">>" that closes the dictionary whose contents begin at from; end when it is cut off.
const char* DictionaryEnd(const char* from, const char* end) {
  int depth = 0;
  for (const char* p = from; p + 1 < end; ++p) {
    if (p[0] == '<' && p[1] == '<') {
      ++depth;
      ++p;
    } else if (p[0] == '>' && p[1] == '>') {
      if (depth == 0) return p;
      --depth;
      ++p;
    }
  }
  return end;
}

// "/Type /Pages" somewhere in [from, end).
bool IsPageTreeNode(const char* from, const char* end) {
  for (const char* t = FindName(from, end, "/Type"); t; t = FindName(t + 1, end, "/Type")) {
    const char* p = t + 5;
    while (p < end && IsWhite(*p)) ++p;
    if ((size_t)(end - p) >= 6 && memcmp(p, "/Pages", 6) == 0 && NameEndsAt(p + 6, end)) return true;
  }
  return false;
}

// A non-negative decimal at p after white space (line breaks included); -1 without one.
int NumberAt(const char* p, const char* end) {
  while (p < end && IsWhite(*p)) ++p;
  if (p >= end || *p < '0' || *p > '9') return -1;
  long long v = 0;
  while (p < end && *p >= '0' && *p <= '9' && v < 100000000) v = v * 10 + (*p++ - '0');
  return (int)v;
}

int LargestPageTreeCount(const char* begin, const char* end) {
  int largest = 0;
  for (const char* c = FindName(begin, end, "/Count"); c; c = FindName(c + 6, end, "/Count")) {
    const char* open = DictionaryStart(begin, c);
    if (!open) continue;
    const char* close = DictionaryEnd(open + 2, end);
    if (!IsPageTreeNode(open, close)) continue;
    largest = std::max(largest, NumberAt(c + 6, close));
  }
  return largest;
}

bool Inflate(const char* data, size_t n, std::string* out) {
  z_stream z;
  memset(&z, 0, sizeof z);
  if (inflateInit(&z) != Z_OK) return false;
  z.next_in = (Bytef*)data;
  z.avail_in = (uInt)n;
  char chunk[16384];
  int rc = Z_OK;
  while (rc == Z_OK && out->size() < kMaxInflated) {
    z.next_out = (Bytef*)chunk;
    z.avail_out = sizeof chunk;
    rc = inflate(&z, Z_NO_FLUSH);
    out->append(chunk, sizeof chunk - z.avail_out);
    if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) break;  // input cut short
  }
  inflateEnd(&z);
  return rc == Z_STREAM_END || rc == Z_OK;
}

// The page tree nodes kept in the file's Flate-compressed object streams.
int LargestInObjectStreams(const char* begin, const char* end) {
  int largest = 0;
  for (const char* s = FindName(begin, end, "/ObjStm"); s; s = FindName(s + 7, end, "/ObjStm")) {
    const char* open = DictionaryStart(begin, s);
    if (!open) continue;
    const char* close = DictionaryEnd(open + 2, end);
    if (close >= end || !FindName(open, close, "/FlateDecode")) continue;
    const char* p = close + 2;
    while (p < end && IsWhite(*p)) ++p;
    if ((size_t)(end - p) < 6 || memcmp(p, "stream", 6) != 0) continue;
    p += 6;
    if (p < end && *p == '\r') ++p;
    if (p < end && *p == '\n') ++p;
    // A direct /Length that fits is exact; otherwise the data runs to "endstream".
    const char* stop = nullptr;
    const char* length = FindName(open, close, "/Length");
    int n = length ? NumberAt(length + 7, close) : -1;
    if (n >= 0 && (size_t)n <= (size_t)(end - p)) stop = p + n;
    if (!stop) stop = Find(p, end, "endstream");
    if (!stop) stop = end;
    std::string inflated;
    if (Inflate(p, (size_t)(stop - p), &inflated) && !inflated.empty())
      largest = std::max(largest, LargestPageTreeCount(inflated.data(), inflated.data() + inflated.size()));
  }
  return largest;
}
}  // namespace

int VoPdfPageCountOf(const char* data, size_t n) {
  if (!data || n == 0) return 0;
  const char* end = data + n;
  return std::max(LargestPageTreeCount(data, end), LargestInObjectStreams(data, end));
}

int GetPDFPageCount(char* path) {
  if (!path) return 0;
  FILE* f = fopen(path, "rb");
  if (!f) return 0;
  std::vector<char> bytes;
  char chunk[65536];
  size_t got;
  while ((got = fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  fclose(f);
  return VoPdfPageCountOf(bytes.data(), bytes.size());
}
