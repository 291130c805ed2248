// Font and text-placement description. The single-line DrawText codes carry their placement in
// the low nibble (vertical in bits 2-3, horizontal in bits 0-1), which SetFormat keeps apart.
#include "base/VoCompat.h"
#include "gdi/VoFontable.h"

namespace {
const unsigned kSingleLineBase = DT_END_ELLIPSIS | DT_SINGLELINE;  // 0x8020

// True for the nine codes 0x8020..0x802A that name one vertical and one horizontal placement.
bool IsPlacementCode(unsigned code) {
  if ((code & ~0xFu) != kSingleLineBase) return false;
  unsigned v = code & 0xCu;
  unsigned h = code & 0x3u;
  return v != 0xC && h != 0x3;
}
}  // namespace

Fontable::Fontable()
    : fontC(new Colorable()),
      mojiBKMode(TRANSPARENT),
      format(0x8025),
      vIchi(DT_VCENTER),
      hIchi(DT_CENTER),
      leftIndent(0),
      topIndent(0),
      fontSize(10),
      fontWeight(400),
      fontWSize(0),
      nEscapement(0),
      nOrientation(0),
      fdwItalic(0),
      fdwUnderline(0),
      fdwStrikeOut(0),
      fdwCharSet(SHIFTJIS_CHARSET),
      fdwOutputPrecision(0),
      fdwClipPrecision(0),
      fdwQuality(0),
      fdwPitchAndFamily(0) {
  fontC->SetDefCr(0x000000);
  fontC->SetOverCr(0x000000);
  fontC->SetSelectCr(0x000000);
  fontC->SetOnLbtDownCr(0x000000);
  fontC->SetEnableCr(0xD3D3D3);
  memset(fontMenu, 0, sizeof(fontMenu));
  lstrcpynA(fontMenu, "メイリオ", sizeof(fontMenu));
}

Fontable::~Fontable() { delete fontC; }

void Fontable::SetFormat(unsigned code) {
  format = code;
  if (IsPlacementCode(code)) {
    vIchi = code & 0xCu;
    hIchi = code & 0x3u;
  }
}

void Fontable::SetFontMenu(char* face) {
  if (!face) face = const_cast<char*>("");
  lstrcpynA(fontMenu, face, sizeof(fontMenu));
}

HFONT VoCreateFontFromFontable(HDC hdc, Fontable* font) {
  if (!font) return nullptr;
  int height = MulDiv(font->GetFontSize(), -GetDeviceCaps(hdc, LOGPIXELSY), 72);
  return CreateFontA(height, font->GetFontWSize(), font->GetnEscapement(), font->GetnOrientation(),
                     font->GetFontWeight(), font->GetfdwItalic(), font->GetfdwUnderline(), font->GetfdwStrikeOut(),
                     font->GetfdwCharSet(), font->GetfdwOutputPrecision(), font->GetfdwClipPrecision(),
                     font->GetfdwQuality(), font->GetfdwPitchAndFamily(), font->GetFontMenu());
}
