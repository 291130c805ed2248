// Bars and bar lists. Dates are yyyy-mm-dd texts whose text order is the date order, so the
// look-ups compare texts; week keys use civil-day arithmetic so they hold for any year.
#include "base/VoCompat.h"
#include "workspace/KeisenList.h"
#include "base/VoSjis.h"
#include "text/VoDate.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

namespace {

const size_t kDateWorkSize = 64;

int CompareDate(const char* a, const char* b) { return _stricmp(a, b); }

// _atoi64 of a date part, read by hand when it is one to nine plain digits (every real date):
// the library call was most of the cost of setting a bar's date.
int DatePartOf(const char* work, size_t n) {
  if (n >= 1 && n <= 9) {
    int value = 0;
    size_t i = 0;
    for (; i < n && work[i] >= '0' && work[i] <= '9'; ++i) value = value * 10 + (work[i] - '0');
    if (i == n) return value;
  } else if (n == 0) {
    return 0;
  }
  return static_cast<int>(_atoi64(work));
}

void FormatPrice(const KeisenPrice& p, char* out, size_t size) {
  if (p.has) {
    KeisenFormatHundredths(p.value, out, size);
  } else {
    out[0] = '\0';
  }
}

// strlen of a text that ends inside its buffer of size bytes, eight bytes a step: every line
// value of every bar appends to the bar's read-out text, and the library's byte loop made
// that the largest part of feeding the lines.
size_t TextLength(const char* text, size_t size) {
  const unsigned long long kOnes = 0x0101010101010101ULL;
  const unsigned long long kHighs = 0x8080808080808080ULL;
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    unsigned long long word;
    memcpy(&word, text + i, 8);
    if (((word - kOnes) & ~word & kHighs) != 0) break;
  }
  while (i < size && text[i] != '\0') ++i;
  return i;
}

// A bar's read-out record: the bytes 1 and 0, the number of lines, then per line the number of
// its name in the table below (one byte) and its value (eight bytes).
const size_t kRecordHeader = 3;
const size_t kRecordEntry = 1 + sizeof(double);

// The names of recorded read-out lines, numbered from 1 and kept while the program runs, so
// that a record outlives the series that wrote it. The load's thread adds names while the
// user-interface thread spells records out: a name is complete before its number is counted.
class ReadOutNames {
 public:
  // The name's number; 0 when it is too long for the table or the table is full.
  int NumberOf(const char* name, size_t length) {
    if (length >= sizeof(Entry::text)) return 0;
    int known = count.load(std::memory_order_acquire);
    // A feed writes the lines of each bar in the same order, so the name is most often the one
    // after the last one asked for: that entry is tried first.
    int guess = next.load(std::memory_order_relaxed);
    if (guess >= known) guess = 0;
    if (guess < known && Same(entries[guess], name, length)) {
      next.store(guess + 1, std::memory_order_relaxed);
      return guess + 1;
    }
    int found = Find(name, length, 0, known);
    if (found != 0) {
      next.store(found, std::memory_order_relaxed);
      return found;
    }
    std::lock_guard<std::mutex> hold(lock);
    int now = count.load(std::memory_order_relaxed);
    found = Find(name, length, known, now);
    if (found != 0 || now == kMax) return found;
    memcpy(entries[now].text, name, length);
    entries[now].text[length] = '\0';
    entries[now].length = length;
    count.store(now + 1, std::memory_order_release);
    return now + 1;
  }
  const char* Name(int number, size_t* length) {
    *length = entries[number - 1].length;
    return entries[number - 1].text;
  }

 private:
  static const int kMax = 255;
  struct Entry {
    char text[128];
    size_t length;
  };
  // The entry's text against a name of that length, eight bytes a step (every line value of
  // every bar asks for its name).
  static bool Same(const Entry& entry, const char* name, size_t length) {
    if (entry.length != length) return false;
    size_t i = 0;
    for (; i + 8 <= length; i += 8) {
      unsigned long long a, b;
      memcpy(&a, entry.text + i, 8);
      memcpy(&b, name + i, 8);
      if (a != b) return false;
    }
    for (; i < length; ++i) {
      if (entry.text[i] != name[i]) return false;
    }
    return true;
  }
  int Find(const char* name, size_t length, int from, int to) {
    for (int i = from; i < to; ++i) {
      if (Same(entries[i], name, length)) return i + 1;
    }
    return 0;
  }
  Entry entries[kMax];
  std::atomic<int> count{0};
  std::atomic<int> next{0};  // the entry to try first, a guess only
  std::mutex lock;
};

ReadOutNames& Names() {
  static ReadOutNames* names = new ReadOutNames();
  return *names;
}

}  // namespace

size_t KeisenFormatHundredthsCut(double value, char* out, size_t size) {
  int n = KeisenFormatHundredths(value, out, size);
  return n >= 0 && static_cast<size_t>(n) < size ? static_cast<size_t>(n) : strlen(out);
}

namespace {

// "00" to "99", two characters each.
const char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Of a value whose hundredfold lies within 1e-4 of whole + 0.5 (whole below 1e11): 1 when the
// value itself lies above the midpoint (whole + 0.5) / 100, -1 below it, 0 exactly on it. The
// product with 200 is taken exactly as the sum of two doubles (Dekker's product, 200 needing no
// split), so no rounding decides the side; the compiler must not fuse its steps.
__attribute__((optimize("fp-contract=off"))) int SideOfHalfCent(double value, double whole) {
  const double kSplit = 134217729.0;  // 2^27 + 1
  double c = kSplit * value;
  double high = c - (c - value);
  double low = value - high;
  double product = value * 200.0;
  double error = (high * 200.0 - product) + low * 200.0;
  // product lies within a factor of two of the odd integer, so the difference is exact.
  double difference = (product - (2.0 * whole + 1.0)) + error;
  return difference > 0.0 ? 1 : difference < 0.0 ? -1 : 0;
}

}  // namespace

int KeisenFormatHundredths(double value, char* out, size_t size) {
  // Below 1e9 the product with 100 is within 1e-5 of its exact value, so a fraction more than
  // 1e-4 from one half rounds the same way as the exact decimal. Nearer one half (a line's
  // half value of two prices often is) the exact side of the midpoint decides; a value exactly
  // on it, and the rest, go to the library.
  const double kTieMargin = 1e-4;
  // A negative zero is the library's "-0.00".
  if (size >= 32 && !std::signbit(value) && value < 1e9) {
    double x = value * 100.0;
    double whole = static_cast<double>(static_cast<long long>(x));
    double fraction = x - whole;
    // Which way a value rounds follows no pattern a branch could learn (a half value of two
    // prices lies just above or just below its cent as often), so away from the tie the cent
    // is added without one.
    bool nearTie = fraction >= 0.5 - kTieMargin && fraction <= 0.5 + kTieMargin;
    int side = __builtin_expect(nearTie, 0) ? SideOfHalfCent(value, whole) : 2 * (fraction > 0.5) - 1;
    if (side != 0) {
      // Below 1e9 the whole part fits 32 bits; it is written two digits a step from a table,
      // as every line value of every bar passes here.
      unsigned long long cents = static_cast<unsigned long long>(whole) + (side > 0);
      unsigned units = static_cast<unsigned>(cents / 100);
      unsigned hundredths = static_cast<unsigned>(cents - units * 100ULL);
      int length = 1;
      for (unsigned bound = 10; length < 10 && units >= bound; bound *= 10) ++length;
      char* at = out + length;
      while (units >= 100) {
        unsigned pair = units % 100;
        units /= 100;
        at -= 2;
        memcpy(at, kDigitPairs + 2 * pair, 2);
      }
      if (units >= 10) {
        at -= 2;
        memcpy(at, kDigitPairs + 2 * units, 2);
      } else {
        *--at = static_cast<char>('0' + units);
      }
      out[length++] = '.';
      memcpy(out + length, kDigitPairs + 2 * hundredths, 2);
      length += 2;
      out[length] = '\0';
      return length;
    }
  }
  int length = snprintf(out, size, "%.2f", value);
  return length < 0 ? 0 : length;
}

double KeisenParseHundredths(const char* text) {
  // cents / 100 is the correctly rounded quotient of two exact integers, which is the double
  // nearest the decimal: the value atof gives.
  long long cents = 0;
  const char* p = text;
  int digits = 0;
  // Up to 12 digits before the point keep the cents below 2^53, where every integer is exact.
  while (*p >= '0' && *p <= '9' && digits < 13) {
    cents = cents * 10 + (*p++ - '0');
    ++digits;
  }
  if (digits > 0 && digits <= 12 && p[0] == '.' && p[1] >= '0' && p[1] <= '9' && p[2] >= '0' && p[2] <= '9' &&
      p[3] == '\0') {
    cents = cents * 100 + (p[1] - '0') * 10 + (p[2] - '0');
    return static_cast<double>(cents) / 100.0;
  }
  return atof(text);
}

// ---- KeisenElm ----

KeisenElm::KeisenElm() {
  open = high = low = close = KeisenNoPrice();
  Clear();
}

KeisenElm::~KeisenElm() {}

void KeisenElm::Clear() {
  // The four value texts are left as they are: every reader formats them from the prices
  // first, so without flags they read empty. A load makes some 12,500 bars, and clearing those
  // texts touched four of each new bar's cache lines that the load uses for nothing else.
  date[0] = '\0';
  open.has = high.has = low.has = close.has = 0;
  volume = 0;
  splitRatio[0] = '\0';
  next = nullptr;
  prev = nullptr;
  readOut[0] = '\0';
  emptyDay = 0;
  year = month = day = 0;
  id = 0;
}

void KeisenElm::ClearValues() {
  open.has = high.has = low.has = close.has = 0;
  openText[0] = highText[0] = lowText[0] = closeText[0] = '\0';
  volume = 0;
  splitRatio[0] = '\0';
  readOut[0] = '\0';
  emptyDay = 0;
}

void KeisenElm::SetDate(const char* text) {
  VoStrCopy(date, sizeof(date), text);
  year = month = day = 0;
  char work[kDateWorkSize];
  size_t n = 0;
  for (const char* p = date; *p; ++p) {
    if (*p == '-' || *p == '/') {
      work[n] = '\0';
      int value = DatePartOf(work, n);
      if (year == 0) {
        year = value;
      } else if (month == 0) {
        month = value;
      }
      n = 0;
    } else if (n + 1 < kDateWorkSize) {
      work[n++] = *p;
    }
  }
  work[n] = '\0';
  day = DatePartOf(work, n);
}

int KeisenElm::GetWeekNum() {
  if (year < 1970) {
    char text[32];
    snprintf(text, sizeof(text), "%04d%02d%02d", year, month, day);
    return GetWeekNum1970(atoi(text));
  }
  struct tm t;
  memset(&t, 0, sizeof(t));
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_isdst = -1;
  mktime(&t);
  char text[16];
  if (strftime(text, sizeof(text), "%W", &t) == 0) return 0;
  return atoi(text);
}

int KeisenElm::GetDateInt() {
  // While every part keeps its printed width the text read back is the plain sum; this runs
  // for every bar of a load, where the formatting cost more than the rest of the step.
  if (year >= 0 && year <= 9999 && month >= 0 && month <= 99 && day >= 0 && day <= 99) {
    return year * 10000 + month * 100 + day;
  }
  char text[48];
  snprintf(text, sizeof(text), "%04d%02d%02d", year, month, day);
  return atoi(text);
}

int KeisenElm::GetWeekMondayInt() { return VoWeekMonday(year * 10000 + month * 100 + day); }

char* KeisenElm::GetOpenText() {
  FormatPrice(open, openText, sizeof(openText));
  return openText;
}

char* KeisenElm::GetHighText() {
  FormatPrice(high, highText, sizeof(highText));
  return highText;
}

char* KeisenElm::GetLowText() {
  FormatPrice(low, lowText, sizeof(lowText));
  return lowText;
}

char* KeisenElm::GetCloseText() {
  FormatPrice(close, closeText, sizeof(closeText));
  return closeText;
}

int KeisenElm::GetLowInt() { return low.has ? static_cast<int>(low.value) : 0; }

void KeisenElm::SetSplitRatio(const char* text) { VoStrCopy(splitRatio, sizeof(splitRatio), text); }

void KeisenElm::DivideRatio(const char* ratio) {
  if (splitRatio[0] == '\0') {
    SetSplitRatio(ratio);
    return;
  }
  char text[64];
  snprintf(text, sizeof(text), "%.2f", atof(splitRatio) * atof(ratio));
  SetSplitRatio(text);
}

int KeisenElm::AppendReadOut(const char* line) {
  if (IsReadOutRecord()) SpellReadOut();
  size_t have = TextLength(readOut, sizeof(readOut));
  size_t add = strlen(line);
  if (have + add + 1 > sizeof(readOut)) return 0;
  memcpy(readOut + have, line, add + 1);
  // The text "\x01" must not pass for a record.
  if (have + add == 1) readOut[2] = '\0';
  return 1;
}

int KeisenElm::AppendReadOutLine(const char* name, size_t nameLength, const char* value, size_t valueLength) {
  if (IsReadOutRecord()) SpellReadOut();
  size_t have = TextLength(readOut, sizeof(readOut));
  size_t add = nameLength + 1 + valueLength + 2;
  if (have + add + 1 > sizeof(readOut)) return 0;
  char* at = readOut + have;
  memcpy(at, name, nameLength);
  at += nameLength;
  *at++ = ' ';
  memcpy(at, value, valueLength);
  at += valueLength;
  *at++ = '\r';
  *at++ = '\n';
  *at = '\0';
  return 1;
}

void KeisenElm::AddReadOutValue(const char* name, size_t nameLength, double value, const char* text,
                                size_t textLength) {
  // Writing the text took most of a load's line feed: its lines (about 90 bytes a bar) fell
  // into memory the load touched for nothing else. A record takes nine bytes a line.
  const bool record = IsReadOutRecord();
  if (readOut[0] == '\0' || record) {
    size_t lines = record ? static_cast<unsigned char>(readOut[2]) : 0;
    int number = kRecordHeader + (lines + 1) * kRecordEntry <= sizeof(readOut) && lines < 255
                     ? Names().NumberOf(name, nameLength)
                     : 0;
    if (number != 0) {
      readOut[0] = '\x01';
      readOut[1] = '\0';
      char* at = readOut + kRecordHeader + lines * kRecordEntry;
      at[0] = static_cast<char>(number);
      memcpy(at + 1, &value, sizeof(value));
      readOut[2] = static_cast<char>(lines + 1);
      return;
    }
  }
  // A full record or a name the table cannot hold: the text from here on.
  AppendReadOutLine(name, nameLength, text, textLength);
}

void KeisenElm::SpellReadOut() {
  const size_t lines = static_cast<unsigned char>(readOut[2]);
  char record[sizeof(readOut)];
  memcpy(record, readOut, kRecordHeader + lines * kRecordEntry);
  readOut[0] = '\0';
  for (size_t i = 0; i < lines; ++i) {
    const char* at = record + kRecordHeader + i * kRecordEntry;
    double value;
    memcpy(&value, at + 1, sizeof(value));
    size_t nameLength = 0;
    const char* name = Names().Name(static_cast<unsigned char>(at[0]), &nameLength);
    char text[kReadOutValueRoom];
    size_t textLength = KeisenFormatHundredthsCut(value, text, sizeof(text));
    AppendReadOutLine(name, nameLength, text, textLength);
  }
}

// ---- KeisenList ----

KeisenList::KeisenList()
    : nextId(0),
      head(new KeisenElm()),
      last(nullptr),
      yearKey(0),
      monthKey(0),
      weekKey(0),
      appendHold(0),
      cursor(nullptr) {
  last = head;
  cursor = head;
}

KeisenList::~KeisenList() {
  DeleteAll();
  delete head;
}

void KeisenList::DeleteAll() {
  KeisenElm* e = head->GetNext();
  while (e != nullptr) {
    KeisenElm* following = e->GetNext();
    delete e;
    e = following;
  }
  head->SetNext(nullptr);
}

void KeisenList::Initialize() {
  head->Clear();
  last = head;
  nextId = 0;
  yearKey = monthKey = weekKey = 0;
  appendHold = 0;
  cursor = head;
}

void KeisenList::ClearAllValues() {
  for (KeisenElm* e = GetFirst(); e != nullptr; e = e->GetNext()) e->ClearValues();
}

KeisenElm* KeisenList::NewBar(KeisenPrice o, KeisenPrice h, KeisenPrice l, KeisenPrice c) {
  KeisenElm* e = new KeisenElm();
  e->SetId(++nextId);
  e->Open() = o;
  e->High() = h;
  e->Low() = l;
  e->Close() = c;
  return e;
}

KeisenElm* KeisenList::AddElm(KeisenPrice o, KeisenPrice h, KeisenPrice l, KeisenPrice c) {
  KeisenElm* e = NewBar(o, h, l, c);
  if (appendHold != 0) return e;
  last->SetNext(e);
  e->SetPrev(last);
  last = e;
  return e;
}

KeisenElm* KeisenList::InsertElm(KeisenElm* before, KeisenPrice o, KeisenPrice h, KeisenPrice l, KeisenPrice c) {
  KeisenElm* e = NewBar(o, h, l, c);
  KeisenElm* previous = before->GetPrev();
  e->SetNext(before);
  e->SetPrev(previous);
  if (previous != nullptr) previous->SetNext(e);
  before->SetPrev(e);
  return e;
}

KeisenElm* KeisenList::FindDate(const char* date) {
  KeisenElm* hit = nullptr;
  if (cursor == head) {
    for (KeisenElm* e = last; e != nullptr && e != head; e = e->GetPrev()) {
      if (CompareDate(e->GetDate(), date) == 0) {
        hit = e;
        break;
      }
    }
  } else {
    for (KeisenElm* e = cursor->GetNext(); e != nullptr; e = e->GetNext()) {
      if (CompareDate(e->GetDate(), date) == 0) {
        hit = e;
        break;
      }
    }
    if (hit == nullptr) {
      for (KeisenElm* e = cursor; e != nullptr && e != head; e = e->GetPrev()) {
        if (CompareDate(e->GetDate(), date) == 0) {
          hit = e;
          break;
        }
      }
    }
  }
  if (hit != nullptr) cursor = hit;
  return hit;
}

KeisenElm* KeisenList::SearchDate(const char* date) {
  for (KeisenElm* e = GetFirst(); e != nullptr; e = e->GetNext()) {
    int c = CompareDate(e->GetDate(), date);
    if (c == 0) return e;
    if (c < 0) return e->GetNext();
  }
  return nullptr;
}

KeisenElm* KeisenList::FindDataDate(const char* date) {
  for (KeisenElm* e = GetFirst(); e != nullptr; e = e->GetNext()) {
    int c = CompareDate(e->GetDate(), date);
    if (c == 0 && e->Close().has) return e;
    if (c < 0 && e->GetNext() != nullptr && e->Close().has) return e;
  }
  return nullptr;
}

KeisenElm* KeisenList::FindMonth(int y, int m) {
  for (KeisenElm* e = GetFirst(); e != nullptr; e = e->GetNext()) {
    if (e->GetYear() == y && e->GetMonth() == m) return e;
  }
  return nullptr;
}

int KeisenList::GetDateNo(const char* date) {
  int n = 0;
  for (KeisenElm* e = last; e != nullptr && e != head; e = e->GetPrev()) {
    ++n;
    if (CompareDate(e->GetDate(), date) == 0) return n;
  }
  return 0;
}

__int64 KeisenList::GetMaxVolume() {
  __int64 most = 0;
  for (KeisenElm* e = GetFirst(); e != nullptr; e = e->GetNext()) {
    if (e->GetVolume() > most) most = e->GetVolume();
  }
  return most;
}

int GetKeisenElmNo(KeisenElm* start, KeisenElm* target) {
  if (start == target) return 1;
  int n = 1;
  for (KeisenElm* e = start; e != nullptr; e = e->GetPrev()) {
    if (e == target) return n;
    ++n;
  }
  return 0;
}

KeisenElm* GetNthKeisenElm(int offset, int pitch, int start, KeisenList* list) {
  if (pitch == 0 || list == nullptr) return nullptr;
  int n = offset / pitch + start;
  if (n < 1) return nullptr;
  int i = 1;
  for (KeisenElm* e = list->GetLast(); e != nullptr; e = e->GetPrev()) {
    if (e == list->GetHead() && list->GetLast() == list->GetHead()) return nullptr;
    if (i == n) return e;
    ++i;
  }
  return nullptr;
}

// Howard Hinnant's days-from-civil: exact for every Gregorian date, no time library needed.
int KeisenDaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int>(doe) - 719468;
}

int KeisenCivilFromDays(int z) {
  z += 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int y = static_cast<int>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
  return y * 10000 + static_cast<int>(m) * 100 + static_cast<int>(d);
}
