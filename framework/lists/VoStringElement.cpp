// The older text elements. Texts, keys and names are copied with a bound, cut before a
// double-byte character that would not fit, so no input can run past the fixed buffers.
#include "base/VoCompat.h"
#include "lists/VoStringElement.h"

#include <cstring>

#include "gdi/VoColorable.h"
#include "gdi/VoFontable.h"
#include "base/VoSjis.h"

// ---- VoStringElement ----

VoStringElement::VoStringElement() : next(nullptr), prev(nullptr) { memset(str, 0, sizeof(str)); }

// Only this element's own links are cleared; a neighbour that still points at it keeps doing so.
VoStringElement::~VoStringElement() {
  next = nullptr;
  prev = nullptr;
}

void VoStringElement::SetNextStringElm(VoStringElement* element) { next = element; }
VoStringElement* VoStringElement::GetNextStringElm() { return next; }
void VoStringElement::SetPrevStringElm(VoStringElement* element) { prev = element; }
VoStringElement* VoStringElement::GetPrevStringElm() { return prev; }

void VoStringElement::initialize() {
  // The whole 260-byte buffer is zeroed, so GetStr() returns an empty text.
  memset(str, 0, sizeof(str));
  next = nullptr;
  prev = nullptr;
}

char* VoStringElement::GetStr() { return str; }
// The buffer size is passed as the bound, so the copy is cut to fit str together with its
// terminator.
void VoStringElement::SetStr(char* text) { VoStrCopy(str, sizeof(str), text); }

// ---- VoStringKeyElement ----

VoStringKeyElement::VoStringKeyElement() { memset(key, 0, sizeof(key)); }

VoStringKeyElement::~VoStringKeyElement() {}

void VoStringKeyElement::initialize() { memset(key, 0, sizeof(key)); }

// The caller writes the key straight into this buffer and must keep within kKeySize bytes,
// terminator included.
char* VoStringKeyElement::GetKeyStr() { return key; }

// ---- VoStringCheckElement ----

VoStringCheckElement::VoStringCheckElement() : checked(0) {}

VoStringCheckElement::~VoStringCheckElement() {}

// The base initialize() is not called, so the text and the links keep their values.
void VoStringCheckElement::initialize() { checked = 0; }

int VoStringCheckElement::GetChecked() { return checked; }
void VoStringCheckElement::SetChecked(int flag) { checked = flag; }

// ---- VoStringIconElement ----

VoStringIconElement::VoStringIconElement() : defIcon(nullptr) {}

VoStringIconElement::~VoStringIconElement() {}

void VoStringIconElement::initialize() { defIcon = nullptr; }

HICON VoStringIconElement::GetDefIcon() { return defIcon; }
void VoStringIconElement::SetDefIcon(HICON icon) { defIcon = icon; }

// ---- VoStringPenElement ----

VoStringPenElement::VoStringPenElement() : penStyle(0), penWidth(1), penCr(0), cStyle(0) {
  // A width of 1 and an empty dash pattern with cStyle 0 are the defaults that initialize()
  // restores.
  memset(pStyle, 0, sizeof(pStyle));
}

VoStringPenElement::~VoStringPenElement() {}

void VoStringPenElement::initialize() {
  penStyle = 0;
  penWidth = 1;
  penCr = 0;
  memset(pStyle, 0, sizeof(pStyle));
  cStyle = 0;
}

void VoStringPenElement::SetPenStyle(int style) { penStyle = style; }
void VoStringPenElement::SetPenWidth(int width) { penWidth = width; }
void VoStringPenElement::SetPenCr(COLORREF colour) { penCr = colour; }
int VoStringPenElement::GetPenStyle() { return penStyle; }
int VoStringPenElement::GetPenWidth() { return penWidth; }
COLORREF VoStringPenElement::GetPenCr() { return penCr; }
DWORD* VoStringPenElement::GetPStyle() { return pStyle; }

DWORD VoStringPenElement::GetPStyle(int i) {
  // Example: with kPatternSize 16, i = 16 or i = -1 gives 0 instead of reading past the array;
  // entries beyond cStyle but inside the array are still returned.
  if (i < 0 || i >= kPatternSize) return 0;
  return pStyle[i];
}

void VoStringPenElement::SetCStyle(int n) { cStyle = n; }
int VoStringPenElement::GetCStyle() { return cStyle; }

// ---- VoStringFontElement ----

VoStringFontElement::VoStringFontElement() : fontable(new Fontable()) {}

VoStringFontElement::~VoStringFontElement() {
  // The element owns the Fontable, so a caller must not delete the pointer from GetFontable() nor
  // use it after this.
  delete fontable;
  fontable = nullptr;
}

void VoStringFontElement::initialize() {
  // Nothing else owns the replaced description; keeping it would leak.
  delete fontable;
  // A pointer obtained earlier from GetFontable() refers to the deleted object after this call.
  fontable = new Fontable();
}

Fontable* VoStringFontElement::GetFontable() { return fontable; }

// ---- VoStringColorElement ----

VoStringColorElement::VoStringColorElement() : colorable(new Colorable()) {}

VoStringColorElement::~VoStringColorElement() {
  delete colorable;
  colorable = nullptr;
}

void VoStringColorElement::initialize() {
  // As with the font element, the old Colorable is deleted first, and any pointer taken earlier
  // from GetColorable() no longer refers to a live object.
  delete colorable;
  colorable = new Colorable();
}

Colorable* VoStringColorElement::GetColorable() { return colorable; }
