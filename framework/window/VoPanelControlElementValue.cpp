// The element's displayed value and its formula recalculation. The value format comes from
// the program or from a settings database; VoApplyValueFormat uses it only when it is safe.
#include "base/VoCompat.h"
#include "window/VoPanelControlElement.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

#include "base/VoSjis.h"
#include "text/VoSisokuEnzan.h"
#include "text/VoNumberText.h"
#include "window/VoPanelControlWrapList.h"
#include "window/VoSuusikiListX.h"

namespace {

const int kCutZeroSize = 512;
const char kError[] = "error";

}  // namespace

// The elements whose recalculation is running, outermost first.
class VoPanelControlElement::FormulaPath {
 public:
  std::vector<VoPanelControlElement*> elements;
};

char* VoPanelControlElement::GetElementStrValue() {
  std::string text = caption;
  char formatted[kCutZeroSize];
  if (VoApplyValueFormat(valueFormat, caption, formatted)) text = formatted;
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
    if (!VoEvaluateArithmetic(formula, &reduced) || !VoReadWholeNumber(reduced.c_str(), &value)) {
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
