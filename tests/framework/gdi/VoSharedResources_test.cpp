// The shared resources as a loaded library hands them out: GDI objects are read back with
// GetObject, icons through their bitmaps, sounds and menus from the library's own resources.
#include "base/VoCompat.h"
#include <stdio.h>
#include <string.h>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "window/VoControl.h"
#include "base/VoCounters.h"
#include "VoFCResource.h"
#include "gdi/VoSharedResources.h"

namespace {

const char kMeiryo[] = "メイリオ";
const char kMsPGothic[] = "ＭＳ Ｐゴシック";

struct FontCase {
  const char* id;
  HFONT (*getter)();
  const char* face;
  int height;
  int weight;
};

const FontCase kFontCases[] = {
    {"edit", GetEditFont, kMeiryo, 15, 0},         {"midasi", GetMidasiFont, kMeiryo, 12, 0},
    {"header", GetHeaderFont, kMeiryo, 22, 0},     {"menu", GetMenuFont, kMeiryo, 16, 0},
    {"printh", GetPrinthFont, kMeiryo, 15, 0},     {"daimeih", GetDaimeihFont, kMeiryo, 24, 0},
    {"13mh", Get13mhFont, kMeiryo, 13, 0},         {"14mh", Get14mhFont, kMeiryo, 14, 0},
    {"15mh", Get15mhFont, kMeiryo, 15, 0},         {"16mh", Get16mhFont, kMeiryo, 16, 0},
    {"17mh", Get17mhFont, kMeiryo, 17, 0},         {"18mh", Get18mhFont, kMeiryo, 18, 0},
    {"20mh", Get20mhFont, kMeiryo, 20, 0},         {"24mh", Get24mhFont, kMeiryo, 24, 0},
    {"42mh", Get42mhFont, kMeiryo, 42, 0},         {"daimh bold", GetDaimhFont, kMeiryo, 42, 700},
    {"11mspg", Get11mspgFont, kMsPGothic, 11, 500}, {"12mspg", Get12mspgFont, kMsPGothic, 12, 500},
    {"13mspg", Get13mspgFont, kMsPGothic, 13, 500}, {"14mspg", Get14mspgFont, kMsPGothic, 14, 500},
    {"15mspg", Get15mspgFont, kMsPGothic, 15, 500}, {"17mspg", Get17mspgFont, kMsPGothic, 17, 500},
};

TEST(VoSharedResources, FontsHaveTheirFaceHeightWeightAndCharset) {
  std::set<HFONT> seen;
  for (const FontCase& c : kFontCases) {
    SCOPED_TRACE(c.id);
    HFONT font = c.getter();
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(seen.insert(font).second) << "font shared with another getter";
    LOGFONTA lf;
    ASSERT_EQ(GetObjectA(font, sizeof(lf), &lf), (int)sizeof(lf));
    EXPECT_STREQ(lf.lfFaceName, c.face);
    EXPECT_EQ(lf.lfHeight, c.height);
    EXPECT_EQ(lf.lfWidth, 0);
    EXPECT_EQ(lf.lfWeight, c.weight);
    EXPECT_EQ(lf.lfCharSet, SHIFTJIS_CHARSET);
    EXPECT_FALSE(lf.lfItalic || lf.lfUnderline || lf.lfStrikeOut);
  }
  EXPECT_EQ(GetSystemhFont(), (HFONT)GetStockObject(DEFAULT_GUI_FONT));
}

struct ColourCase {
  const char* id;
  COLORREF (*getter)();
  COLORREF colour;
};

const ColourCase kGreyCases[] = {
    {"gray1", GetGray1Cr, 0xB2B2B2}, {"gray2", GetGray2Cr, 0xE0E0E0}, {"gray3", GetGray3Cr, 0xEEEEEE},
    {"gray4", GetGray4Cr, 0xD3D3D3}, {"gray5", GetGray5Cr, 0xF4F4F4}, {"gray6", GetGray6Cr, 0x8A8A8A},
};

TEST(VoSharedResources, GreyColours) {
  for (const ColourCase& c : kGreyCases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.getter(), c.colour);
  }
}

struct BrushCase {
  const char* id;
  HBRUSH (*getter)();
  COLORREF colour;
};

const BrushCase kBrushCases[] = {
    {"sysbuck", GetSysBuckBrush, 0xEEEEEE},     {"menu", GetMenuBrush, 0xF4F4F4},
    {"focusstc", GetFocusStcBrush, 0xFFF8F0},    {"focusbtn", GetFocusBtnBrush, RGB(173, 216, 230)},
    {"gray1", GetGray1Brush, 0xB2B2B2},          {"daisi", GetDaisiBrush, RGB(52, 71, 103)},
    {"gray2", GetGray2Brush, 0xE0E0E0},          {"white", GetWhiteBrush, 0xFFFFFF},
    {"bruck2", GetBruck2Brush, 0x202020},        {"bruck3", GetBruck3Brush, 0x3A3A3A},
    {"gray4", GetGray4Brush, 0xD3D3D3},          {"keikokuover", GetKeikokuOverBrush, RGB(205, 92, 92)},
    {"gray5", GetGray5Brush, 0xF4F4F4},
};

TEST(VoSharedResources, BrushesAreSolidInTheirColours) {
  for (const BrushCase& c : kBrushCases) {
    SCOPED_TRACE(c.id);
    HBRUSH brush = c.getter();
    ASSERT_NE(brush, nullptr);
    LOGBRUSH lb;
    ASSERT_EQ(GetObjectA(brush, sizeof(lb), &lb), (int)sizeof(lb));
    EXPECT_EQ(lb.lbStyle, (UINT)BS_SOLID);
    EXPECT_EQ(lb.lbColor, c.colour);
  }
  EXPECT_EQ(GetBuckBrush(), GetSysBuckBrush());
}

struct PenCase {
  const char* id;
  HPEN (*getter)();
  UINT style;
  COLORREF colour;
};

const PenCase kPenCases[] = {
    {"bruck", GetBruckPen, PS_SOLID, 0x000000},   {"white", GetWhitePen, PS_SOLID, 0xFFFFFF},
    {"def", GetDefPen, PS_SOLID, 0x8A8A8A},       {"null", GetNullPen, PS_NULL, 0x000000},
    {"buck", GetBuckPen, PS_SOLID, 0xEEEEEE},     {"gray1", GetGray1Pen, PS_SOLID, 0xB2B2B2},
    {"gray2", GetGray2Pen, PS_SOLID, 0xE0E0E0},   {"daisi", GetDaisiPen, PS_DASHDOT, 0x000000},
    {"bruck2", GetBruck2Pen, PS_SOLID, 0x181818}, {"blue1", GetBlue1Pen, PS_SOLID, RGB(70, 130, 180)},
    {"gray4", GetGray4Pen, PS_SOLID, 0xD3D3D3},   {"gray5", GetGray5Pen, PS_SOLID, 0xF4F4F4},
};

TEST(VoSharedResources, PensHaveTheirStyleWidthAndColour) {
  for (const PenCase& c : kPenCases) {
    SCOPED_TRACE(c.id);
    HPEN pen = c.getter();
    ASSERT_NE(pen, nullptr);
    LOGPEN lp;
    ASSERT_EQ(GetObjectA(pen, sizeof(lp), &lp), (int)sizeof(lp));
    EXPECT_EQ(lp.lopnStyle, c.style);
    if (c.style != PS_NULL) {
      EXPECT_EQ(lp.lopnWidth.x, 1);
    }
    EXPECT_EQ(lp.lopnColor, c.colour);
  }
}

// The fourth and fifth greys are one colour whether read as a value, a brush or a pen.
TEST(VoSharedResources, GreyFourAndFiveAgreeAcrossValueBrushAndPen) {
  struct {
    const char* id;
    COLORREF value;
    HBRUSH brush;
    HPEN pen;
  } cases[] = {{"gray4", GetGray4Cr(), GetGray4Brush(), GetGray4Pen()},
               {"gray5", GetGray5Cr(), GetGray5Brush(), GetGray5Pen()}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.id);
    LOGBRUSH lb;
    LOGPEN lp;
    ASSERT_TRUE(GetObjectA(c.brush, sizeof(lb), &lb));
    ASSERT_TRUE(GetObjectA(c.pen, sizeof(lp), &lp));
    EXPECT_EQ(lb.lbColor, c.value);
    EXPECT_EQ(lp.lopnColor, c.value);
  }
}

struct IconCase {
  const char* name;
  HICON (*getter)();
  int size;
};

#define VO_ICON_CASE(name, size) {#name, Get##name##Icon, size},
const IconCase kIconCases[] = {VO_SHARED_ICON_LIST(VO_ICON_CASE)};
#undef VO_ICON_CASE

// Width and height of an icon or cursor as loaded, read from its colour (or mask) bitmap.
SIZE IconSize(HICON icon, ICONINFO* infoOut = nullptr) {
  SIZE size = {0, 0};
  ICONINFO info;
  if (!GetIconInfo(icon, &info)) return size;
  BITMAP bm;
  if (info.hbmColor && GetObjectA(info.hbmColor, sizeof(bm), &bm)) {
    size.cx = bm.bmWidth;
    size.cy = bm.bmHeight;
  } else if (info.hbmMask && GetObjectA(info.hbmMask, sizeof(bm), &bm)) {
    size.cx = bm.bmWidth;
    size.cy = bm.bmHeight / 2;
  }
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  if (infoOut) *infoOut = info;
  return size;
}

TEST(VoSharedResources, EveryIconGetterGivesItsOwnIconAtItsGroupSize) {
  ASSERT_EQ(sizeof(kIconCases) / sizeof(kIconCases[0]), 273u);
  std::set<HICON> seen;
  for (const IconCase& c : kIconCases) {
    SCOPED_TRACE(c.name);
    HICON icon = c.getter();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(seen.insert(icon).second) << "icon shared with another getter";
    SIZE size = IconSize(icon);
    EXPECT_EQ(size.cx, c.size);
    EXPECT_EQ(size.cy, c.size);
  }
}

// The page-navigation row is drawn side by side; one odd size would break the row.
TEST(VoSharedResources, PageNavigationIconsAreAllSixteen) {
  HICON icons[] = {GetTopPageIcon(), GetPrevPageIcon(), GetNextPageIcon(), GetLastPageIcon()};
  for (HICON icon : icons) {
    SIZE size = IconSize(icon);
    EXPECT_EQ(size.cx, 16);
    EXPECT_EQ(size.cy, 16);
  }
}

TEST(VoSharedResources, PasswordPicturesAndFrameCursorLoadFromTheLibrary) {
  HINSTANCE lib = GetVoFCInstance();
  for (int id : {IDI_VO_PASSWORD, IDI_VO_PASSWORD_VIEW, IDI_VO_PASSWORD_VIEW_OVER}) {
    SCOPED_TRACE(id);
    HICON icon = (HICON)LoadImageA(lib, MAKEINTRESOURCEA(id), IMAGE_ICON, 16, 16, 0);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(IconSize(icon).cx, 16);
    DestroyIcon(icon);
  }
  HCURSOR cursor = (HCURSOR)LoadImageA(lib, MAKEINTRESOURCEA(IDC_VO_FRAME), IMAGE_CURSOR, 24, 24, 0);
  ASSERT_NE(cursor, nullptr);
  ICONINFO info;
  SIZE size = IconSize(cursor, &info);
  EXPECT_EQ(size.cx, 24);
  EXPECT_EQ(size.cy, 24);
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 0u);
  EXPECT_EQ(info.yHotspot, 0u);
  DestroyCursor(cursor);
}

TEST(VoSharedResources, SoundsAreWholeWaveFiles) {
  struct {
    const char* id;
    HGLOBAL sound;
  } cases[] = {{"chaim1", GetChaim1Wave()}, {"chaim2", GetChaim2Wave()}, {"bakyun", GetBakyunWave()},
               {"gyuin", GetGyuinWave()},   {"zaku", GetZakuWave()}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.id);
    ASSERT_NE(c.sound, nullptr);
    const char* bytes = (const char*)LockResource(c.sound);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(memcmp(bytes, "RIFF", 4), 0);
    EXPECT_EQ(memcmp(bytes + 8, "WAVE", 4), 0);
  }
}

TEST(VoSharedResources, TableClipboardFormatsAreRegisteredByName) {
  struct {
    const char* name;
    UINT id;
  } cases[] = {{"CF_TABLE_EDIT", GetTableEditClipFormat()}, {"CF_TABLE_EDITCOL", GetTableEditColClipFormat()}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GE(c.id, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormatA(c.name), c.id);
    char name[64] = {0};
    ASSERT_GT(GetClipboardFormatNameA(c.id, name, sizeof(name)), 0);
    EXPECT_STREQ(name, c.name);
  }
  EXPECT_NE(cases[0].id, cases[1].id);
}

TEST(VoSharedResources, RichEditClassExistsOnceTheLibraryIsLoaded) {
  WNDCLASSEXA wc;
  ZeroMemory(&wc, sizeof(wc));
  wc.cbSize = sizeof(wc);
  EXPECT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), "RichEdit20A", &wc));
  HWND edit = CreateWindowExA(0, "RichEdit20A", "", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  EXPECT_NE(edit, nullptr);
  if (edit) DestroyWindow(edit);
}

TEST(VoSharedResources, MenuResourcesLoadWithTheirItems) {
  EXPECT_EQ(GetMsgFtpMenu(), 561);
  EXPECT_EQ(GetMsgCpCpMenu(), 565);
  struct {
    int id;
    const char* firstItem;
  } cases[] = {{GetMsgFtpMenu(), "ダウンロード"}, {GetMsgCpCpMenu(), "コピー"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.id);
    HMENU menu = LoadMenuA(GetVoFCInstance(), MAKEINTRESOURCEA(c.id));
    ASSERT_NE(menu, nullptr);
    HMENU popup = GetSubMenu(menu, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_GE(GetMenuItemCount(popup), 2);
    char text[64] = {0};
    GetMenuStringA(popup, 0, text, sizeof(text), MF_BYPOSITION);
    EXPECT_STREQ(text, c.firstItem);
    DestroyMenu(menu);
  }
}

TEST(VoSharedResources, ScreenResolutionAndInch) {
  HDC screen = GetDC(nullptr);
  int y = GetDeviceCaps(screen, LOGPIXELSY);
  int x = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(GetLogPixelY(), y);
  EXPECT_EQ(GetLogPixelX(), x);
  EXPECT_FLOAT_EQ(GetINCHI(), 25.4f);
}

TEST(VoSharedResources, LibraryInstanceIsTheLoadedModule) {
  EXPECT_EQ(GetVoFCInstance(), (HINSTANCE)GetModuleHandleA("VoFC.dll"));
}

// A second copy of the library, loaded and freed on its own, shows what unloading does: the
// fonts, brushes and pens it made are gone, the stock font is untouched.
TEST(VoSharedResources, UnloadDeletesWhatTheLibraryCreated) {
  char libPath[MAX_PATH] = {0};
  ASSERT_GT(GetModuleFileNameA(GetModuleHandleA("VoFC.dll"), libPath, sizeof(libPath)), 0u);
  char copyPath[MAX_PATH] = {0};
  snprintf(copyPath, sizeof(copyPath), "%.*sVoFCUnload%lu.dll", (int)(strrchr(libPath, '\\') - libPath + 1), libPath,
           GetCurrentProcessId());
  ASSERT_TRUE(CopyFileA(libPath, copyPath, FALSE));
  HMODULE copy = LoadLibraryA(copyPath);
  ASSERT_NE(copy, nullptr);
  // Exported with C++ linkage: the decorated names of the getters.
  auto font = ((HFONT(*)())GetProcAddress(copy, "_Z11GetEditFontv"))();
  auto stock = ((HFONT(*)())GetProcAddress(copy, "_Z14GetSystemhFontv"))();
  auto brush = ((HBRUSH(*)())GetProcAddress(copy, "_Z16GetFocusBtnBrushv"))();
  auto pen = ((HPEN(*)())GetProcAddress(copy, "_Z11GetBruckPenv"))();
  auto clip = ((UINT(*)())GetProcAddress(copy, "_Z22GetTableEditClipFormatv"))();
  LOGFONTA lf;
  LOGBRUSH lb;
  LOGPEN lp;
  ASSERT_NE(GetObjectA(font, sizeof(lf), &lf), 0);
  EXPECT_NE(font, GetEditFont());
  EXPECT_EQ(clip, GetTableEditClipFormat());  // registered names are one per session
  EXPECT_TRUE(FreeLibrary(copy));
  EXPECT_EQ(GetObjectA(font, sizeof(lf), &lf), 0);
  EXPECT_EQ(GetObjectA(brush, sizeof(lb), &lb), 0);
  EXPECT_EQ(GetObjectA(pen, sizeof(lp), &lp), 0);
  EXPECT_NE(GetObjectA(stock, sizeof(lf), &lf), 0);
  // The rich-edit library stays for the first copy, which still holds its own reference.
  WNDCLASSEXA wc = {sizeof(wc)};
  EXPECT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), "RichEdit20A", &wc));
  DeleteFileA(copyPath);
}

// The programs show icon 0x6b at 32 pixels (window) and 16 (title bar and tray): both images
// must be in the icon group, or Windows scales one from the other.
TEST(VoSharedResources, ProgramIconsCarryBothSizes) {
  char dir[MAX_PATH] = {0};
  GetModuleFileNameA(nullptr, dir, sizeof(dir));
  char* slash = strrchr(dir, '\\');
  ASSERT_NE(slash, nullptr);
  slash[1] = '\0';
  for (const char* exe : {"quillmarket.exe", "dunmorrow.exe"}) {
    SCOPED_TRACE(exe);
    std::string path = std::string(dir) + exe;
    HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    HRSRC group = FindResourceA(module, MAKEINTRESOURCEA(0x6b), (LPCSTR)RT_GROUP_ICON);
    ASSERT_NE(group, nullptr);
    const BYTE* dirBytes = (const BYTE*)LockResource(LoadResource(module, group));
    ASSERT_NE(dirBytes, nullptr);
    // GRPICONDIR: reserved, type, count, then 14-byte entries that start with width and height.
    int count = dirBytes[4] | (dirBytes[5] << 8);
    std::set<int> widths;
    for (int i = 0; i < count; i++) widths.insert(dirBytes[6 + 14 * i]);
    EXPECT_EQ(widths, (std::set<int>{16, 32}));
    FreeLibrary(module);
  }
}

}  // namespace
