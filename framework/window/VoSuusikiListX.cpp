// Formula tokens of canvas elements and the formula text made of them.
#include "base/VoCompat.h"
#include "window/VoSuusikiListX.h"

#include <string.h>

#include "base/VoSjis.h"
#include "window/VoPanelControlElement.h"
#include "window/VoPanelControlWrapList.h"

// The qualified call runs this class's initialize, which clears the links through the base, then
// the element, both texts and all eight flags.
VoSuusikiListXElement::VoSuusikiListXElement() : ctrlElm(nullptr) { VoSuusikiListXElement::initialize(); }

VoSuusikiListXElement::~VoSuusikiListXElement() {}

void VoSuusikiListXElement::initialize() {
  VoListXElement::initialize();
  ctrlElm = nullptr;
  memset(value, 0, sizeof(value));
  memset(suuji, 0, sizeof(suuji));
  ctrlElmBl = plusBl = minusBl = kakezanBl = warizanBl = 0;
  kakkoStartBl = kakkoEndBl = suujiBl = 0;
}

void VoSuusikiListXElement::SetSuuji(char* text) { VoStrCopy(suuji, sizeof(suuji), text); }

// The flags are tested in a fixed order, so a token with several flags takes the first one: a
// reference wins over an operator. A reference with a null element or an empty caption yields "0",
// so the formula still evaluates.
char* VoSuusikiListXElement::GetValue() {
  value[0] = '\0';
  if (ctrlElmBl) {
    if (ctrlElm != nullptr) VoStrCopy(value, sizeof(value), ctrlElm->GetCaption());
    if (value[0] == '\0') VoStrCopy(value, sizeof(value), "0");
  } else if (plusBl) {
    VoStrCopy(value, sizeof(value), "+");
  } else if (minusBl) {
    VoStrCopy(value, sizeof(value), "-");
  } else if (kakezanBl) {
    VoStrCopy(value, sizeof(value), "*");
  } else if (warizanBl) {
    VoStrCopy(value, sizeof(value), "/");
  } else if (kakkoStartBl) {
    VoStrCopy(value, sizeof(value), "(");
  } else if (kakkoEndBl) {
    VoStrCopy(value, sizeof(value), ")");
  } else if (suujiBl) {
    VoStrCopy(value, sizeof(value), suuji);
  }
  return value;
}

VoSuusikiListX::VoSuusikiListX(VoPanelControlElement* owner) : owner(owner) {}

VoSuusikiListX::~VoSuusikiListX() {}

VoSuusikiListXElement* VoSuusikiListX::Append() {
  VoSuusikiListXElement* token = new VoSuusikiListXElement();
  AppendElement(token);
  return token;
}

VoSuusikiListXElement* VoSuusikiListX::CreateVoPanelControlElm(VoPanelControlElement* element) {
  VoSuusikiListXElement* token = Append();
  token->SetCtrlElm(element);
  token->IsCtrlElmBl(1);
  // With a null element or a null owner, the token is still appended and reads as "0", but nothing
  // is registered for recalculation.
  if (element != nullptr && owner != nullptr) element->GetParentList()->AddVoPanelControlWrapElement(owner);
  return token;
}

VoSuusikiListXElement* VoSuusikiListX::CreateFugouElm(char* text) {
  VoSuusikiListXElement* token = Append();
  // A null text leaves a token of no kind. HenkanSuushiki treats it as a value of "" and, after an
  // operator, drops that operator.
  if (text == nullptr) return token;
  if (strcmp(text, "+") == 0) {
    token->IsPlusBl(1);
  } else if (strcmp(text, "-") == 0) {
    token->IsMinusBl(1);
  } else if (strcmp(text, "*") == 0) {
    token->IsKakezanBl(1);
  } else if (strcmp(text, "/") == 0) {
    token->IsWarizanBl(1);
  } else if (strcmp(text, "(") == 0) {
    token->IsKakkoStartBl(1);
  } else if (strcmp(text, ")") == 0) {
    token->IsKakkoEndBl(1);
  }
  return token;
}

VoSuusikiListXElement* VoSuusikiListX::CreateSuujiElm(char* text) {
  VoSuusikiListXElement* token = Append();
  token->SetSuuji(text);
  token->IsSuujiBl(1);
  return token;
}

// Example: the tokens "-", a ref with caption "5", "+", "(", 2, ")", "*" give "5+(2)". The "-" is
// dropped because out is still empty, the "+" is kept before "(", and the "*" is dropped because
// no token follows it.
void VoSuusikiListX::HenkanSuushiki(char* out) {
  if (out == nullptr) return;
  for (VoListXElement* e = GetFirstElement(); e != nullptr; e = e->GetNextElement()) {
    VoSuusikiListXElement* token = static_cast<VoSuusikiListXElement*>(e);
    if (!token->IsOperatorToken()) {
      VoStrAppend(out, kFormulaTextSize, token->GetValue());
      continue;
    }
    VoSuusikiListXElement* next = static_cast<VoSuusikiListXElement*>(token->GetNextElement());
    bool keep = false;
    // An operator before either parenthesis is kept whatever out holds, so "-(" survives at the
    // start.
    if (next != nullptr && next->IsParenthesisToken()) {
      keep = true;
    } else if (next != nullptr && (next->IsCtrlElmBl() || next->IsSuujiBl())) {
      // A reference's value is never empty, thanks to the "0" fallback, so for a reference only
      // out matters. An empty number token drops the operator before it. An operator followed by
      // another operator is dropped: "5", "+", "+", "3" gives "5+3".
      keep = next->GetValue()[0] != '\0' && out[0] != '\0';
    }
    if (keep) VoStrAppend(out, kFormulaTextSize, token->GetValue());
  }
}
