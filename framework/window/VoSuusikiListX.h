// The formula of a canvas element as a list of tokens: references to other elements, numbers,
// the four operators and parentheses. The list turns itself into an arithmetic text
// (HenkanSuushiki) that the element evaluates; a reference also enters the owner into the
// referenced element's parent list, so that a change there recalculates the owner.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"

class VoPanelControlElement;

class VOFC_API VoSuusikiListXElement : public VoListXElement {
 public:
  static const int kTextSize = 64;

  VoSuusikiListXElement();
  ~VoSuusikiListXElement() override;
  // Clears the links, the element, both texts and every flag.
  void initialize() override;

  VoPanelControlElement* GetCtrlElm() { return ctrlElm; }
  void SetCtrlElm(VoPanelControlElement* element) { ctrlElm = element; }
  char* GetSuuji() { return suuji; }
  // Copies the number text, cut to 63 bytes on a character boundary.
  void SetSuuji(char* text);
  // The token's text: a referenced element's caption ("0" when it is empty, at most 63
  // bytes), the operator or parenthesis, the number text, or "" for a token of no kind. Held
  // in the token's own buffer until the next call.
  char* GetValue();

  int IsCtrlElmBl() { return ctrlElmBl; }
  void IsCtrlElmBl(int v) { ctrlElmBl = v; }
  int IsPlusBl() { return plusBl; }
  void IsPlusBl(int v) { plusBl = v; }
  int IsMinusBl() { return minusBl; }
  void IsMinusBl(int v) { minusBl = v; }
  int IsKakezanBl() { return kakezanBl; }
  void IsKakezanBl(int v) { kakezanBl = v; }
  int IsWarizanBl() { return warizanBl; }
  void IsWarizanBl(int v) { warizanBl = v; }
  int IsKakkoStartBl() { return kakkoStartBl; }
  void IsKakkoStartBl(int v) { kakkoStartBl = v; }
  int IsKakkoEndBl() { return kakkoEndBl; }
  void IsKakkoEndBl(int v) { kakkoEndBl = v; }
  int IsSuujiBl() { return suujiBl; }
  void IsSuujiBl(int v) { suujiBl = v; }

  bool IsOperatorToken() { return plusBl || minusBl || kakezanBl || warizanBl; }
  bool IsParenthesisToken() { return kakkoStartBl || kakkoEndBl; }

 private:
  VoPanelControlElement* ctrlElm;  // not owned
  char value[kTextSize];
  char suuji[kTextSize];
  int ctrlElmBl;
  int plusBl;
  int minusBl;
  int kakezanBl;
  int warizanBl;
  int kakkoStartBl;
  int kakkoEndBl;
  int suujiBl;
};

class VOFC_API VoSuusikiListX : public VoListX {
 public:
  // The text buffer callers of HenkanSuushiki pass.
  static const int kFormulaTextSize = 8196;

  explicit VoSuusikiListX(VoPanelControlElement* owner);
  ~VoSuusikiListX() override;

  VoPanelControlElement* GetOwner() { return owner; }
  // Appends a reference to element and enters the owner into element's parent list.
  VoSuusikiListXElement* CreateVoPanelControlElm(VoPanelControlElement* element);
  // Appends "+", "-", "*", "/", "(" or ")"; any other text gives a token of no kind.
  VoSuusikiListXElement* CreateFugouElm(char* text);
  // Appends a number token (text cut to 63 bytes).
  VoSuusikiListXElement* CreateSuujiElm(char* text);

  // Appends the formula text to out (kFormulaTextSize bytes, not cleared first): values as
  // they are; an operator only before a parenthesis, or before a non-empty value when out
  // already holds something, so leading, trailing and doubled operators vanish.
  void HenkanSuushiki(char* out);

 private:
  VoSuusikiListXElement* Append();

  VoPanelControlElement* owner;  // not owned: the element whose formula this is
};
