// A font and text-placement description: the LOGFONT-like values a control turns into a font
// while it draws, the DrawText format with its vertical and horizontal placement, indents and
// the text colours per state. Sizes are points, made into pixel heights with the DC's
// LOGPIXELSY (VoCreateFontFromFontable).
#pragma once
#include "base/VoCompat.h"
#include "gdi/VoColorable.h"

class VOFC_API Fontable {
 public:
  Fontable();
  virtual ~Fontable();
  Fontable(const Fontable&) = delete;
  Fontable& operator=(const Fontable&) = delete;

  Colorable* GetFontC() { return fontC; }
  int GetMojiBKMode() const { return mojiBKMode; }
  void SetMojiBKMode(int mode) { mojiBKMode = mode; }
  unsigned GetFormat() const { return format; }
  // Stores the DrawText flags; one of the nine single-line codes 0x8020..0x802A also sets the
  // two placements, any other code leaves them as they were.
  void SetFormat(unsigned code);
  unsigned GetVIchi() const { return vIchi; }
  void SetVIchi(unsigned v) { vIchi = v; }
  unsigned GetHIchi() const { return hIchi; }
  void SetHIchi(unsigned h) { hIchi = h; }
  int GetLeftIndent() const { return leftIndent; }
  void SetLeftIndent(int indent) { leftIndent = indent; }
  int GetTopIndent() const { return topIndent; }
  void SetTopIndent(int indent) { topIndent = indent; }
  int GetFontSize() const { return fontSize; }
  void SetFontSize(int points) { fontSize = points; }
  char* GetFontMenu() { return fontMenu; }
  // Copies the face name, cut to the buffer.
  void SetFontMenu(char* face);
  int GetFontWeight() const { return fontWeight; }
  void SetFontWeight(int weight) { fontWeight = weight; }
  int GetFontWSize() const { return fontWSize; }
  void SetFontWSize(int width) { fontWSize = width; }
  int GetnEscapement() const { return nEscapement; }
  void SetnEscapement(int v) { nEscapement = v; }
  int GetnOrientation() const { return nOrientation; }
  void SetnOrientation(int v) { nOrientation = v; }
  DWORD GetfdwItalic() const { return fdwItalic; }
  void SetfdwItalic(DWORD v) { fdwItalic = v; }
  DWORD GetfdwUnderline() const { return fdwUnderline; }
  void SetfdwUnderline(DWORD v) { fdwUnderline = v; }
  DWORD GetfdwStrikeOut() const { return fdwStrikeOut; }
  void SetfdwStrikeOut(DWORD v) { fdwStrikeOut = v; }
  DWORD GetfdwCharSet() const { return fdwCharSet; }
  void SetfdwCharSet(DWORD v) { fdwCharSet = v; }
  DWORD GetfdwOutputPrecision() const { return fdwOutputPrecision; }
  void SetfdwOutputPrecision(DWORD v) { fdwOutputPrecision = v; }
  DWORD GetfdwClipPrecision() const { return fdwClipPrecision; }
  void SetfdwClipPrecision(DWORD v) { fdwClipPrecision = v; }
  DWORD GetfdwQuality() const { return fdwQuality; }
  void SetfdwQuality(DWORD v) { fdwQuality = v; }
  DWORD GetfdwPitchAndFamily() const { return fdwPitchAndFamily; }
  void SetfdwPitchAndFamily(DWORD v) { fdwPitchAndFamily = v; }

 protected:
  Colorable* fontC;  // owned: text colour per state
  int mojiBKMode;    // for SetBkMode before drawing text
  unsigned format;   // DrawText flags
  unsigned vIchi;    // DT_TOP, DT_VCENTER or DT_BOTTOM
  unsigned hIchi;    // DT_LEFT, DT_CENTER or DT_RIGHT
  int leftIndent;
  int topIndent;
  int fontSize;  // points
  char fontMenu[256];
  int fontWeight;
  int fontWSize;
  int nEscapement;
  int nOrientation;
  DWORD fdwItalic;
  DWORD fdwUnderline;
  DWORD fdwStrikeOut;
  DWORD fdwCharSet;
  DWORD fdwOutputPrecision;
  DWORD fdwClipPrecision;
  DWORD fdwQuality;
  DWORD fdwPitchAndFamily;
};

// The font a Fontable describes, sized for the given device context (points to pixels with its
// LOGPIXELSY). The caller deletes the font.
VOFC_API HFONT VoCreateFontFromFontable(HDC hdc, Fontable* font);
