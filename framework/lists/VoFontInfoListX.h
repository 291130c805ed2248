// Per-character colour entries that a canvas edit element keeps for the table sheet: each
// entry holds a colour and a short modifier text. The list owns its entries; field order is a
// contract with the programs, which compile the inline accessors.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"

class VOFC_API VoFontInfoListXElement : public VoListXElement {
 public:
  // Room for the modifier text and its terminator.
  static const int kModiStrSize = 8;

  VoFontInfoListXElement();
  ~VoFontInfoListXElement() override;
  // Zeroes the colour and the text.
  void initialize() override;

  COLORREF GetCr() { return cr; }
  void SetCr(COLORREF colour) { cr = colour; }
  char* GetModiStr() { return modiStr; }
  // Copies the text, cut to 7 bytes at a character boundary.
  void SetModiStr(const char* text);

 private:
  COLORREF cr;
  char modiStr[kModiStrSize];
};

class VOFC_API VoFontInfoListX : public VoListX {
 public:
  VoFontInfoListX();
  ~VoFontInfoListX() override;

  // Appends a zeroed entry and returns it; the list owns it.
  VoFontInfoListXElement* CreateElm();
};
