// Price formulas. The price functions are replaced by their value lists first, then MAX, MIN
// and AVERAGE from the end of the text backwards (so inner calls go first), then the
// parenthesised groups through the framework's arithmetic, then the rest. Every failure
// leaves "error" in the text, which gives -1; so does a division by zero outside parentheses.
#include "base/VoCompat.h"
#include "workspace/SikiKeisan.h"
#include "text/VoSisokuEnzan.h"
#include "workspace/KeisenList.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const char kError[] = "error";

KeisenPrice& FieldOf(KeisenElm* bar, SikiField field) {
  switch (field) {
    case kSikiOpen:
      return bar->Open();
    case kSikiHigh:
      return bar->High();
    case kSikiLow:
      return bar->Low();
    default:
      return bar->Close();
  }
}

// The bar n bars away: older for a negative n, newer for a positive one; past the newest bar
// comes the list's head (a bar without prices), past the oldest nothing.
KeisenElm* Move(KeisenElm* bar, int n) {
  for (; bar != nullptr && n < 0; ++n) bar = bar->GetNext();
  for (; bar != nullptr && n > 0; --n) bar = bar->GetPrev();
  return bar;
}

std::string Format2(double v) {
  char text[64];
  snprintf(text, sizeof(text), "%.2f", v);
  return text;
}

// The arguments of a MAX(, MIN( or AVERAGE( call starting at pos, or false without ")".
bool CallArguments(const std::string& text, size_t pos, size_t nameLength, size_t* end, std::vector<double>* values);

}  // namespace

std::string KeisenRangeValue(KeisenElm* bar, int from, int to, SikiField field) {
  KeisenElm* start = Move(bar, from);
  KeisenElm* stop = Move(bar, to);
  std::string list;
  for (KeisenElm* e = start; e != nullptr; e = e->GetPrev()) {
    KeisenPrice& p = FieldOf(e, field);
    if (!p.has) return "nullerror";
    if (!list.empty()) list += ",";
    list += Format2(p.value);
    if (list.size() > kSikiListRoom) return kError;
    if (e == stop) break;
  }
  return list;
}

void ReplaceSikiFunction(std::string* text, KeisenElm* bar, const char* name, SikiField field) {
  const size_t nameLength = strlen(name);
  for (;;) {
    size_t pos = text->find(name);
    if (pos == std::string::npos) return;
    std::string args[2];
    int argc = 1;
    bool closed = false;
    bool bad = false;
    size_t i = pos + nameLength;
    for (; i < text->size(); ++i) {
      char c = (*text)[i];
      if (c >= '0' && c <= '9') {
        args[argc - 1] += c;
      } else if (c == '-' && args[argc - 1].empty()) {
        args[argc - 1] += c;
      } else if (c == ',' && argc == 1) {
        argc = 2;
      } else if (c == ')') {
        closed = true;
        break;
      } else {
        bad = true;  // a third argument or a character that has no place here
        break;
      }
      if (args[argc - 1].size() > kSikiArgumentRoom) {
        bad = true;
        break;
      }
    }
    if (bad || !closed) {
      text->replace(pos, std::string::npos, kError);
      return;
    }
    int a = atoi(args[0].c_str());
    int b = argc == 2 ? atoi(args[1].c_str()) : a;
    std::string list = KeisenRangeValue(bar, a < b ? a : b, a < b ? b : a, field);
    if (list.empty()) list = kError;
    text->replace(pos, i - pos + 1, list);
  }
}

namespace {

bool CallArguments(const std::string& text, size_t pos, size_t nameLength, size_t* end, std::vector<double>* values) {
  size_t close = text.find(')', pos + nameLength);
  if (close == std::string::npos) return false;
  std::string inside = text.substr(pos + nameLength, close - pos - nameLength);
  size_t start = 0;
  for (;;) {
    size_t comma = inside.find(',', start);
    values->push_back(
        atof(inside.substr(start, comma == std::string::npos ? std::string::npos : comma - start).c_str()));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  *end = close;
  return true;
}

int ReplaceExtreme(std::string* text, size_t pos, bool isMax) {
  const char* name = isMax ? "MAX(" : "MIN(";
  size_t at = text->find(name, pos);
  if (at == std::string::npos) return 0;
  size_t end = 0;
  std::vector<double> values;
  if (!CallArguments(*text, at, 4, &end, &values)) {
    text->replace(at, std::string::npos, kError);
    return 1;
  }
  double result = 0.0;
  for (double v : values) {
    if (isMax) {
      if (v > result) result = v;
    } else if (v != 0.0 && (result == 0.0 || result > v)) {
      result = v;
    }
  }
  text->replace(at, end - at + 1, Format2(result));
  return 1;
}

}  // namespace

int ReplaceSikiAverage(std::string* text, size_t pos) {
  size_t at = text->find("AVERAGE(", pos);
  if (at == std::string::npos) return 0;
  size_t end = 0;
  std::vector<double> values;
  if (!CallArguments(*text, at, 8, &end, &values)) {
    text->replace(at, std::string::npos, kError);
    return 1;
  }
  double sum = 0.0;
  int n = 0;
  for (double v : values) {
    if (v == 0.0) continue;
    sum += v;
    ++n;
  }
  text->replace(at, end - at + 1, n > 0 ? Format2(sum / n) : std::string());
  return 1;
}

double SikiKeisan(const char* formula, KeisenElm* bar) {
  if (formula == nullptr || bar == nullptr) return -1;
  std::string text = formula;
  ReplaceSikiFunction(&text, bar, "TAKANE(", kSikiHigh);
  ReplaceSikiFunction(&text, bar, "YASUNE(", kSikiLow);
  ReplaceSikiFunction(&text, bar, "OWARINE(", kSikiClose);
  ReplaceSikiFunction(&text, bar, "HAJIMENE(", kSikiOpen);
  if (text.find(kError) != std::string::npos) return -1;

  // Walking back from the end, every call after p is already replaced, so the first call at
  // or after p can only start at p: testing that place alone keeps long value lists linear.
  const size_t length = text.size();
  for (size_t p = length + 1; p-- > 0;) {
    if (text.compare(p < text.size() ? p : text.size(), 4, "MAX(") == 0) ReplaceExtreme(&text, p, true);
    if (text.compare(p < text.size() ? p : text.size(), 4, "MIN(") == 0) ReplaceExtreme(&text, p, false);
    if (text.compare(p < text.size() ? p : text.size(), 8, "AVERAGE(") == 0) ReplaceSikiAverage(&text, p);
  }

  for (size_t open = text.rfind('('); open != std::string::npos; open = text.rfind('(')) {
    size_t close = text.find(')', open);
    // A group beyond the arithmetic step's room is refused rather than cut.
    size_t groupEnd = close == std::string::npos ? text.size() : close;
    if (groupEnd - open - 1 > kSikiGroupRoom) return -1;
    SikiNedanKakko(&text, static_cast<int>(open));
  }
  if (text.find(kError) != std::string::npos) return -1;
  const char* value = SikiNedanSisokuEnzan(text.c_str());
  if (value == nullptr || strstr(value, kError) != nullptr) return -1;
  return atof(value);
}
