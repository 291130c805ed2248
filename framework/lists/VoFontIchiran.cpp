// Font faces by EnumFontFamiliesExA on the screen DC with SHIFTJIS_CHARSET, the faces taken
// in the order the system reports them.
#include "base/VoCompat.h"
#include "lists/VoFontIchiran.h"
#include "gdi/VoFontable.h"
#include "base/VoSjis.h"
#include "lists/VoStringList.h"

#include <locale.h>

namespace {

// Returning 1 lets EnumFontFamiliesExA go on; returning 0 ends the enumeration.
int CALLBACK AddFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM param) {
  auto* list = reinterpret_cast<VoStringList*>(param);
  char face[LF_FACESIZE + 1];
  // The buffer is one byte longer than LF_FACESIZE, so a face name filling all of lfFaceName still
  // gets its terminator.
  VoStrCopyN(face, sizeof(face), font->lfFaceName, LF_FACESIZE);
  // A Shift-JIS-aware search, so a trail byte equal to '@' inside a double-byte character is not
  // taken for the marker.
  if (VoSjisFindChar(face, '@') != nullptr) return 1;
  VoStringFontElement* e = nullptr;
  try {
    e = list->CreateFontStringElm(face);
  } catch (...) {
    return 0;  // out of memory: stop the enumeration
  }
  // Every LOGFONT field but the height and the width is copied; those stay at the Fontable's
  // defaults.
  Fontable* f = e->GetFontable();
  f->SetFontMenu(face);
  f->SetFontWeight(font->lfWeight);
  f->SetnEscapement(font->lfEscapement);
  f->SetnOrientation(font->lfOrientation);
  f->SetfdwItalic(font->lfItalic);
  f->SetfdwUnderline(font->lfUnderline);
  f->SetfdwStrikeOut(font->lfStrikeOut);
  f->SetfdwCharSet(font->lfCharSet);
  f->SetfdwOutputPrecision(font->lfOutPrecision);
  f->SetfdwClipPrecision(font->lfClipPrecision);
  f->SetfdwQuality(font->lfQuality);
  f->SetfdwPitchAndFamily(font->lfPitchAndFamily);
  return 1;
}

}  // namespace

void GetFontIchiran(VoStringList* list) {
  if (list == nullptr) return;
  setlocale(LC_ALL, "");
  LOGFONTA query;
  ZeroMemory(&query, sizeof(query));
  query.lfCharSet = SHIFTJIS_CHARSET;
  HDC dc = GetDC(nullptr);
  // An empty lfFaceName with a fixed character set makes the system report the faces of that set;
  // the list travels through LPARAM to AddFace.
  EnumFontFamiliesExA(dc, &query, AddFace, reinterpret_cast<LPARAM>(list), 0);
  ReleaseDC(nullptr, dc);
}
