// The element's displayed value and its formula recalculation. The value format comes from
// the program or from a settings database, so it is used as a printf format only when it holds
// exactly one conversion of a double and nothing that would read a further argument.
#include "base/VoCompat.h"
#include "window/VoPanelControlElement.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

#include "base/VoSjis.h"
#include "text/VoArithmetic.h"
#include "text/VoNumberText.h"
#include "window/VoPanelControlWrapList.h"
#include "window/VoSuusikiListX.h"

namespace {

const int kCutZeroSize = 512;
const char kError[] = "error";

// 1 for a format with exactly one conversion of a double (flags, a width and a precision
// written as digits, an optional 'l', then one of f F e E g G a A) and otherwise only plain
// text and "%%".
bool IsOneDoubleFormat(const char* format) {
  int conversions = 0;
  for (const char* p = format; *p; p = VoSjisNext(p)) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    while (*p && strchr("-+ #0", *p)) ++p;
    while (*p >= '0' && *p <= '9') ++p;
    if (*p == '.') {
      ++p;
      while (*p >= '0' && *p <= '9') ++p;
    }
    if (*p == 'l') ++p;
    if (*p == '\0' || !strchr("fFeEgGaA", *p)) return false;
    ++conversions;
  }
  return conversions == 1;
}

// The whole text reads as a number.
bool ReadWholeNumber(const char* text, double* value) {
  if (text == nullptr || text[0] == '\0') return false;
  char* end = nullptr;
  *value = strtod(text, &end);
  return end != text && *end == '\0';
}

}  // namespace

// The elements whose recalculation is running, outermost first.
class VoPanelControlElement::FormulaPath {
 public:
  std::vector<VoPanelControlElement*> elements;
};

char* VoPanelControlElement::GetElementStrValue() {
  std::string text = caption;
  double value = 0;
  if (valueFormat[0] != '\0' && ReadWholeNumber(caption, &value) && IsOneDoubleFormat(valueFormat)) {
    char formatted[kStrValueSize];
    snprintf(formatted, sizeof(formatted), valueFormat, value);
    char trimmed[kCutZeroSize];
    trimmed[0] = '\0';
    CutZero(formatted, trimmed);
    text = trimmed;
  }
  if (kanmaBl && text.size() < kCutZeroSize) {
    char grouped[kCutZeroSize];
    grouped[0] = '\0';
    ConvertStrKanma(const_cast<char*>(text.c_str()), grouped);
    text = grouped;
  }
  char* shown = new char[kStrValueSize];
  VoStrCopy(shown, kStrValueSize, text.c_str());
  delete[] strValue;
  strValue = shown;
  return strValue;
}

void VoPanelControlElement::SuushikiKeisan(VoPanelControlWrapList* changed) {
  FormulaPath path;
  Recalculate(changed, &path);
}

void VoPanelControlElement::Recalculate(VoPanelControlWrapList* changed, FormulaPath* path) {
  if (suusikiList->GetCount() == 0) return;
  std::vector<VoPanelControlElement*>& running = path->elements;
  for (size_t i = 0; i < running.size(); ++i) {
    if (running[i] != this) continue;
    // A circle: every element from this one's first visit on depends on itself.
    for (size_t j = i; j < running.size(); ++j) {
      running[j]->SetCaption(const_cast<char*>(kError));
      if (changed != nullptr && running[j]->koumokuName[0] != '\0') changed->AddVoPanelControlWrapElement(running[j]);
    }
    return;
  }
  ComputeFormula();
  if (changed != nullptr && koumokuName[0] != '\0') changed->AddVoPanelControlWrapElement(this);
  running.push_back(this);
  for (VoPanelControlWrapElement* e = parentList->GetFirstElement(); e != nullptr;
       e = static_cast<VoPanelControlWrapElement*>(e->GetNextElement())) {
    VoPanelControlElement* dependant = e->GetVoPanelControlElement();
    if (dependant != nullptr) dependant->Recalculate(changed, path);
  }
  running.pop_back();
}

void VoPanelControlElement::ComputeFormula() {
  char* formula = new char[VoSuusikiListX::kFormulaTextSize];
  formula[0] = '\0';
  suusikiList->HenkanSuushiki(formula);
  std::string result;
  if (isEnzanKakko(formula)) {
    std::string reduced;
    double value = 0;
    if (!VoEvaluateArithmetic(formula, &reduced) || !ReadWholeNumber(reduced.c_str(), &value)) {
      result = kError;
    } else {
      char number[kFormulaResultSize];
      // trunc instead of a cast to int: a value beyond the int range stays a number.
      if (kiriage_intBl) {
        snprintf(number, sizeof(number), "%.0f", trunc(value + 0.999999));
      } else if (sisyagonyu_intBl) {
        snprintf(number, sizeof(number), "%.0f", trunc(value + 0.5));
      } else if (snprintf(number, sizeof(number), "%f", value) >= (int)sizeof(number)) {
        VoStrCopy(number, sizeof(number), kError);
      }
      if (strcmp(number, "-0") == 0) VoStrCopy(number, sizeof(number), "0");
      result = number;
    }
  } else if (suusikiList->GetCount() == 1) {
    // A single operand (a referenced word, say) is the value as it is, within the result size.
    char single[kFormulaResultSize];
    VoStrCopy(single, sizeof(single), formula);
    result = single;
  } else {
    result = kError;
  }
  delete[] formula;
  if (result == "0.000000") result.clear();
  SetCaption(const_cast<char*>(result.c_str()));
}
