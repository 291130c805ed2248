// Shared fonts, colours, brushes, pens, icons, sounds and screen values of the library. Each
// family is one table (face/height/weight, colour, style/colour, resource id/size) expanded
// into its storage, its creation loop and its getters, so adding an object is one line.
// Fonts, brushes, pens, sounds and screen values are written once under the loader lock at load
// and only read afterwards. Icons are loaded on first use: a program draws a few dozen of the
// library's 275, and under Wine each load costs about ten server requests (the icon's handle and
// three looks at the display settings), some 2,800 requests in every process that loads the
// library.
#include "base/VoCompat.h"
#include "gdi/VoSharedResources.h"
#include "gdi/VoSharedResourcesInternal.h"
#include "VoFCResource.h"

namespace {

const char kMeiryo[] = "メイリオ";
const char kMsPGothic[] = "ＭＳ Ｐゴシック";

// X(getter, face, height, weight)
#define VO_SHARED_FONT_LIST(X)          \
  X(GetEditFont, kMeiryo, 15, 0)        \
  X(GetMidasiFont, kMeiryo, 12, 0)      \
  X(GetHeaderFont, kMeiryo, 22, 0)      \
  X(GetMenuFont, kMeiryo, 16, 0)        \
  X(GetPrinthFont, kMeiryo, 15, 0)      \
  X(GetDaimeihFont, kMeiryo, 24, 0)     \
  X(Get13mhFont, kMeiryo, 13, 0)        \
  X(Get14mhFont, kMeiryo, 14, 0)        \
  X(Get15mhFont, kMeiryo, 15, 0)        \
  X(Get16mhFont, kMeiryo, 16, 0)        \
  X(Get17mhFont, kMeiryo, 17, 0)        \
  X(Get18mhFont, kMeiryo, 18, 0)        \
  X(Get20mhFont, kMeiryo, 20, 0)        \
  X(Get24mhFont, kMeiryo, 24, 0)        \
  X(Get42mhFont, kMeiryo, 42, 0)        \
  X(GetDaimhFont, kMeiryo, 42, 700)     \
  X(Get11mspgFont, kMsPGothic, 11, 500) \
  X(Get12mspgFont, kMsPGothic, 12, 500) \
  X(Get13mspgFont, kMsPGothic, 13, 500) \
  X(Get14mspgFont, kMsPGothic, 14, 500) \
  X(Get15mspgFont, kMsPGothic, 15, 500) \
  X(Get17mspgFont, kMsPGothic, 17, 500)

// X(getter, colour)
#define VO_SHARED_BRUSH_LIST(X)            \
  X(GetSysBuckBrush, kVoGray3)             \
  X(GetMenuBrush, kVoGray5)                \
  X(GetFocusStcBrush, 0xFFF8F0)            \
  X(GetFocusBtnBrush, RGB(173, 216, 230))  \
  X(GetGray1Brush, kVoGray1)               \
  X(GetDaisiBrush, RGB(52, 71, 103))       \
  X(GetGray2Brush, kVoGray2)               \
  X(GetWhiteBrush, 0xFFFFFF)               \
  X(GetBruck2Brush, 0x202020)              \
  X(GetBruck3Brush, 0x3A3A3A)              \
  X(GetGray4Brush, kVoGray4)               \
  X(GetKeikokuOverBrush, RGB(205, 92, 92)) \
  X(GetGray5Brush, kVoGray5)               \
  X(VoGetDropButtonBrush, kVoGray6)

// X(getter, style, colour)
#define VO_SHARED_PEN_LIST(X)                 \
  X(GetBruckPen, PS_SOLID, 0x000000)          \
  X(GetWhitePen, PS_SOLID, 0xFFFFFF)          \
  X(GetDefPen, PS_SOLID, kVoGray6)            \
  X(GetNullPen, PS_NULL, 0x000000)            \
  X(GetBuckPen, PS_SOLID, kVoGray3)           \
  X(GetGray1Pen, PS_SOLID, kVoGray1)          \
  X(GetGray2Pen, PS_SOLID, kVoGray2)          \
  X(GetDaisiPen, PS_DASHDOT, 0x000000)        \
  X(GetBruck2Pen, PS_SOLID, 0x181818)         \
  X(GetBlue1Pen, PS_SOLID, RGB(70, 130, 180)) \
  X(GetGray4Pen, PS_SOLID, kVoGray4)          \
  X(GetGray5Pen, PS_SOLID, kVoGray5)          \
  X(VoGetCheckMarkPen, PS_SOLID, 0xFACE87)

#define VO_SLOT(getter, ...) k_##getter,
enum FontSlot { VO_SHARED_FONT_LIST(VO_SLOT) kFontCount };
enum BrushSlot { VO_SHARED_BRUSH_LIST(VO_SLOT) kBrushCount };
enum PenSlot { VO_SHARED_PEN_LIST(VO_SLOT) kPenCount };
#undef VO_SLOT
#define VO_ICON_SLOT(name, size) kIcon_##name,
enum IconSlot { VO_SHARED_ICON_LIST(VO_ICON_SLOT) kIconCount };
#undef VO_ICON_SLOT

struct FontDef {
  const char* face;
  int height;
  int weight;
};
struct PenDef {
  int style;
  COLORREF colour;
};
struct IconDef {
  int id;
  int size;
};

#define VO_FONT_DEF(getter, face, height, weight) {face, height, weight},
const FontDef kFontDefs[kFontCount] = {VO_SHARED_FONT_LIST(VO_FONT_DEF)};
#undef VO_FONT_DEF
#define VO_BRUSH_DEF(getter, colour) colour,
const COLORREF kBrushDefs[kBrushCount] = {VO_SHARED_BRUSH_LIST(VO_BRUSH_DEF)};
#undef VO_BRUSH_DEF
#define VO_PEN_DEF(getter, style, colour) {style, colour},
const PenDef kPenDefs[kPenCount] = {VO_SHARED_PEN_LIST(VO_PEN_DEF)};
#undef VO_PEN_DEF
#define VO_ICON_DEF(name, size) {IDI_VO_##name, size},
const IconDef kIconDefs[kIconCount] = {VO_SHARED_ICON_LIST(VO_ICON_DEF)};
#undef VO_ICON_DEF

const char* const kSoundNames[] = {"IDW_CHAIM1", "IDW_CHAIM2", "IDW_BAKYUN", "IDW_GYUIN", "IDW_ZAKU"};
enum SoundSlot { kChaim1, kChaim2, kBakyun, kGyuin, kZaku, kSoundCount };

const int kMsgFtpMenu = IDM_VO_FTP;
const int kMsgCpCpMenu = IDM_VO_CPCP;

// All owned by the library; created at load, the GDI objects deleted at unload.
HINSTANCE g_instance = nullptr;
HFONT g_systemFont = nullptr;  // stock object: never deleted
HFONT g_fonts[kFontCount];
HBRUSH g_brushes[kBrushCount];
HPEN g_pens[kPenCount];
// Each slot is written once, by the first getter call that loads its icon.
HICON g_icons[kIconCount];
HICON g_passwordIcon = nullptr;
HICON g_passwordViewIcon = nullptr;
HICON g_passwordViewOverIcon = nullptr;
HCURSOR g_frameCursor = nullptr;
HGLOBAL g_sounds[kSoundCount];
COLORREF g_gray1, g_gray2, g_gray3, g_gray4, g_gray5, g_gray6;
int g_logPixelX = 0;
int g_logPixelY = 0;
float g_inchi = 0.0f;
UINT g_tableEditFormat = 0;
UINT g_tableEditColFormat = 0;

// The icon in slot, loaded into it by the first call. Two threads asking at once may both
// load it: the first to store keeps its icon and the other destroys its own.
HICON SharedIcon(HICON* slot, int id, int size) {
  HICON icon = (HICON)InterlockedCompareExchangePointer((PVOID*)slot, nullptr, nullptr);
  if (icon) return icon;
  icon = (HICON)LoadImageA(g_instance, MAKEINTRESOURCEA(id), IMAGE_ICON, size, size, 0);
  if (!icon) return nullptr;
  HICON stored = (HICON)InterlockedCompareExchangePointer((PVOID*)slot, icon, nullptr);
  if (stored) {
    DestroyIcon(icon);
    return stored;
  }
  return icon;
}

}  // namespace

void VoSharedSetInstance(HINSTANCE instance) { g_instance = instance; }

void VoSharedCreateFonts() {
  g_systemFont = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
  for (int i = 0; i < kFontCount; i++) {
    const FontDef& d = kFontDefs[i];
    g_fonts[i] = CreateFontA(d.height, 0, 0, 0, d.weight, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, d.face);
  }
}

void VoSharedLoadCursor() {
  g_frameCursor = (HCURSOR)LoadImageA(g_instance, MAKEINTRESOURCEA(IDC_VO_FRAME), IMAGE_CURSOR, 24, 24, 0);
}

void VoSharedCreateBrushesAndPens() {
  g_gray1 = kVoGray1;
  g_gray2 = kVoGray2;
  g_gray3 = kVoGray3;
  g_gray4 = kVoGray4;
  g_gray5 = kVoGray5;
  g_gray6 = kVoGray6;
  for (int i = 0; i < kBrushCount; i++) g_brushes[i] = CreateSolidBrush(kBrushDefs[i]);
  for (int i = 0; i < kPenCount; i++) g_pens[i] = CreatePen(kPenDefs[i].style, 1, kPenDefs[i].colour);
}

void VoSharedReadScreenResolution() {
  HDC screen = GetDC(nullptr);
  if (screen) {
    g_logPixelY = GetDeviceCaps(screen, LOGPIXELSY);
    g_logPixelX = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
  }
  g_inchi = 25.4f;
}

void VoSharedLoadSounds() {
  for (int i = 0; i < kSoundCount; i++) {
    HRSRC found = FindResourceA(g_instance, kSoundNames[i], "WAV_DAT");
    g_sounds[i] = found ? LoadResource(g_instance, found) : nullptr;
  }
}

void VoSharedRegisterClipFormats() {
  g_tableEditFormat = RegisterClipboardFormatA("CF_TABLE_EDIT");
  g_tableEditColFormat = RegisterClipboardFormatA("CF_TABLE_EDITCOL");
}

void VoSharedDeleteGdiObjects() {
  for (HFONT& f : g_fonts) {
    if (f) DeleteObject(f);
    f = nullptr;
  }
  for (HBRUSH& b : g_brushes) {
    if (b) DeleteObject(b);
    b = nullptr;
  }
  for (HPEN& p : g_pens) {
    if (p) DeleteObject(p);
    p = nullptr;
  }
}

#define VO_FONT_GETTER(getter, ...) \
  HFONT getter() { return g_fonts[k_##getter]; }
VO_SHARED_FONT_LIST(VO_FONT_GETTER)
#undef VO_FONT_GETTER
HFONT GetSystemhFont() { return g_systemFont; }

COLORREF GetGray1Cr() { return g_gray1; }
COLORREF GetGray2Cr() { return g_gray2; }
COLORREF GetGray3Cr() { return g_gray3; }
COLORREF GetGray4Cr() { return g_gray4; }
COLORREF GetGray5Cr() { return g_gray5; }
COLORREF GetGray6Cr() { return g_gray6; }

#define VO_BRUSH_GETTER(getter, ...) \
  HBRUSH getter() { return g_brushes[k_##getter]; }
VO_SHARED_BRUSH_LIST(VO_BRUSH_GETTER)
#undef VO_BRUSH_GETTER
HBRUSH GetBuckBrush() { return g_brushes[k_GetSysBuckBrush]; }

#define VO_PEN_GETTER(getter, ...) \
  HPEN getter() { return g_pens[k_##getter]; }
VO_SHARED_PEN_LIST(VO_PEN_GETTER)
#undef VO_PEN_GETTER

#define VO_ICON_GETTER(name, size) \
  HICON Get##name##Icon() { return SharedIcon(&g_icons[kIcon_##name], kIconDefs[kIcon_##name].id, size); }
VO_SHARED_ICON_LIST(VO_ICON_GETTER)
#undef VO_ICON_GETTER

HICON VoGetPasswordIcon() { return SharedIcon(&g_passwordIcon, IDI_VO_PASSWORD, 16); }
HICON VoGetPasswordViewIcon() { return SharedIcon(&g_passwordViewIcon, IDI_VO_PASSWORD_VIEW, 16); }
HICON VoGetPasswordViewOverIcon() { return SharedIcon(&g_passwordViewOverIcon, IDI_VO_PASSWORD_VIEW_OVER, 16); }
HCURSOR VoGetFrameCursor() { return g_frameCursor; }

HGLOBAL GetChaim1Wave() { return g_sounds[kChaim1]; }
HGLOBAL GetChaim2Wave() { return g_sounds[kChaim2]; }
HGLOBAL GetBakyunWave() { return g_sounds[kBakyun]; }
HGLOBAL GetGyuinWave() { return g_sounds[kGyuin]; }
HGLOBAL GetZakuWave() { return g_sounds[kZaku]; }

int GetLogPixelY() { return g_logPixelY; }
int GetLogPixelX() { return g_logPixelX; }
float GetINCHI() { return g_inchi; }

int GetMsgFtpMenu() { return kMsgFtpMenu; }
int GetMsgCpCpMenu() { return kMsgCpCpMenu; }

UINT GetTableEditClipFormat() { return g_tableEditFormat; }
UINT GetTableEditColClipFormat() { return g_tableEditColFormat; }

HINSTANCE GetVoFCInstance() { return g_instance; }
