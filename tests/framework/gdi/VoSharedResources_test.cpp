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

namespace VoSharedResources_test {

namespace {

// Face names are compared byte for byte with the LOGFONTA name the library set, so these literals
// must carry the same bytes as the library's own face names.
const char kMeiryo[] = "メイリオ";
const char kMsPGothic[] = "ＭＳ Ｐゴシック";

// One row per font getter: the face, the lfHeight and the lfWeight the font was created with.
struct FontCase {
  const char* id;
  HFONT (*getter)();
  const char* face;
  int height;
  int weight;
};

// Heights are positive, so these fonts are requested by cell height in pixels rather than from a
// point size; weight 0 is FW_DONTCARE left as stored.
const FontCase kFontCases[] = {
    {"edit", GetEditFont, kMeiryo, 15, 0},          {"midasi", GetMidasiFont, kMeiryo, 12, 0},
    {"header", GetHeaderFont, kMeiryo, 22, 0},      {"menu", GetMenuFont, kMeiryo, 16, 0},
    {"printh", GetPrinthFont, kMeiryo, 15, 0},      {"daimeih", GetDaimeihFont, kMeiryo, 24, 0},
    {"13mh", Get13mhFont, kMeiryo, 13, 0},          {"14mh", Get14mhFont, kMeiryo, 14, 0},
    {"15mh", Get15mhFont, kMeiryo, 15, 0},          {"16mh", Get16mhFont, kMeiryo, 16, 0},
    {"17mh", Get17mhFont, kMeiryo, 17, 0},          {"18mh", Get18mhFont, kMeiryo, 18, 0},
    {"20mh", Get20mhFont, kMeiryo, 20, 0},          {"24mh", Get24mhFont, kMeiryo, 24, 0},
    {"42mh", Get42mhFont, kMeiryo, 42, 0},          {"daimh bold", GetDaimhFont, kMeiryo, 42, 700},
    {"11mspg", Get11mspgFont, kMsPGothic, 11, 500}, {"12mspg", Get12mspgFont, kMsPGothic, 12, 500},
    {"13mspg", Get13mspgFont, kMsPGothic, 13, 500}, {"14mspg", Get14mspgFont, kMsPGothic, 14, 500},
    {"15mspg", Get15mspgFont, kMsPGothic, 15, 500}, {"17mspg", Get17mspgFont, kMsPGothic, 17, 500},
};

TEST(VoSharedResources, FontsHaveTheirFaceHeightWeightAndCharset) {
  // Handles seen so far; a false second from insert means two getters returned the same font.
  std::set<HFONT> seen;
  for (const FontCase& c : kFontCases) {
    SCOPED_TRACE(c.id);
    HFONT font = c.getter();
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(seen.insert(font).second) << "font shared with another getter";
    LOGFONTA lf;
    // GetObjectA returns the bytes it wrote, so a full LOGFONTA size shows the handle is a live
    // font.
    ASSERT_EQ(GetObjectA(font, sizeof(lf), &lf), (int)sizeof(lf));
    EXPECT_STREQ(lf.lfFaceName, c.face);
    EXPECT_EQ(lf.lfHeight, c.height);
    // A width of 0 leaves the width to the font mapper's aspect ratio.
    EXPECT_EQ(lf.lfWidth, 0);
    EXPECT_EQ(lf.lfWeight, c.weight);
    EXPECT_EQ(lf.lfCharSet, SHIFTJIS_CHARSET);
    // None of italic, underline or strike-out may be set.
    EXPECT_FALSE(lf.lfItalic || lf.lfUnderline || lf.lfStrikeOut);
  }
  // The system font getter returns the stock GUI font itself rather than a font of its own, and is
  // checked apart from the distinct-handle set.
  EXPECT_EQ(GetSystemhFont(), (HFONT)GetStockObject(DEFAULT_GUI_FONT));
}

// One row per grey getter and the COLORREF it must return.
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

// One row per brush getter and the colour its LOGBRUSH must hold.
struct BrushCase {
  const char* id;
  HBRUSH (*getter)();
  COLORREF colour;
};

const BrushCase kBrushCases[] = {
    {"sysbuck", GetSysBuckBrush, 0xEEEEEE},   {"menu", GetMenuBrush, 0xF4F4F4},
    {"focusstc", GetFocusStcBrush, 0xFFF8F0}, {"focusbtn", GetFocusBtnBrush, RGB(173, 216, 230)},
    {"gray1", GetGray1Brush, 0xB2B2B2},       {"daisi", GetDaisiBrush, RGB(52, 71, 103)},
    {"gray2", GetGray2Brush, 0xE0E0E0},       {"white", GetWhiteBrush, 0xFFFFFF},
    {"bruck2", GetBruck2Brush, 0x202020},     {"bruck3", GetBruck3Brush, 0x3A3A3A},
    {"gray4", GetGray4Brush, 0xD3D3D3},       {"keikokuover", GetKeikokuOverBrush, RGB(205, 92, 92)},
    {"gray5", GetGray5Brush, 0xF4F4F4},
};

TEST(VoSharedResources, BrushesAreSolidInTheirColours) {
  for (const BrushCase& c : kBrushCases) {
    SCOPED_TRACE(c.id);
    HBRUSH brush = c.getter();
    ASSERT_NE(brush, nullptr);
    LOGBRUSH lb;
    // The size check makes sure the handle is a live brush before its fields are read.
    ASSERT_EQ(GetObjectA(brush, sizeof(lb), &lb), (int)sizeof(lb));
    // Only solid brushes are expected; a hatched or pattern brush fails here.
    EXPECT_EQ(lb.lbStyle, (UINT)BS_SOLID);
    EXPECT_EQ(lb.lbColor, c.colour);
  }
  // The two background getters return one handle, so they share a single brush rather than two of
  // the same colour.
  EXPECT_EQ(GetBuckBrush(), GetSysBuckBrush());
}

// One row per pen getter: the expected style and colour.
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
    // Width is checked only for visible styles, since a PS_NULL pen draws nothing.
    if (c.style != PS_NULL) {
      // lopnWidth.x holds the pen width; the y member is not used by LOGPEN.
      EXPECT_EQ(lp.lopnWidth.x, 1);
    }
    EXPECT_EQ(lp.lopnColor, c.colour);
  }
}

// The fourth and fifth greys are one colour whether read as a value, a brush or a pen.
TEST(VoSharedResources, GreyFourAndFiveAgreeAcrossValueBrushAndPen) {
  // Each row fetches the value, brush and pen once, up front, then compares the colours read back.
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
    // A zero return would mean a dead handle; these asserts stop the row before stale fields are
    // compared.
    ASSERT_TRUE(GetObjectA(c.brush, sizeof(lb), &lb));
    ASSERT_TRUE(GetObjectA(c.pen, sizeof(lp), &lp));
    EXPECT_EQ(lb.lbColor, c.value);
    EXPECT_EQ(lp.lopnColor, c.value);
  }
}

// The name is the getter's own identifier, made by VO_ICON, so a failure names the getter.
struct NamedIcon {
  const char* name;
  HICON (*getter)();
};

// Every getter by the size of its group, written out here rather than taken from the
// library's own icon list, so that a getter listed at the wrong size is caught.
#define VO_ICON(getter) \
  { #getter, getter }
// Each group is one square size in pixels and the getters whose icons must load at that size.
const struct IconGroup {
  int size;
  std::vector<NamedIcon> icons;
} kIconGroups[] = {
    {16,
     {VO_ICON(GetTopPageIcon),
      VO_ICON(GetPrevPageIcon),
      VO_ICON(GetNextPageIcon),
      VO_ICON(GetLastPageIcon),
      VO_ICON(GetCheckBoxIcon),
      VO_ICON(GetCheckBoxCheckIcon),
      VO_ICON(GetF3Icon),
      VO_ICON(GetF4Icon),
      VO_ICON(GetHomeIcon),
      VO_ICON(GetYubinIcon),
      VO_ICON(GetSakuhyoIcon),
      VO_ICON(GetOpenFolderIcon),
      VO_ICON(GetCloseFolderIcon),
      VO_ICON(GetYomikomiIcon),
      VO_ICON(GetKakikomiIcon),
      VO_ICON(GetInitialIcon),
      VO_ICON(GetHozonIcon),
      VO_ICON(GetPreviewIcon),
      VO_ICON(GetPasoconIcon),
      VO_ICON(GetMasterTableIcon),
      VO_ICON(GetMasterTableMenteIcon),
      VO_ICON(GetUpFolderIcon),
      VO_ICON(GetDriveIcon),
      VO_ICON(GetFileIcon),
      VO_ICON(GetFolderSearchIcon),
      VO_ICON(GetTsugiheMiniIcon),
      VO_ICON(GetTemaeMiniIcon),
      VO_ICON(GetTsugiheMiniOnIcon),
      VO_ICON(GetTemaeMiniOnIcon),
      VO_ICON(GetToolbarSetteiIcon),
      VO_ICON(GetToolbarFileIcon),
      VO_ICON(GetToolbarSetteiOnIcon),
      VO_ICON(GetToolbarFileOnIcon),
      VO_ICON(GetToolbarFileDisIcon),
      VO_ICON(GetSettei16Icon),
      VO_ICON(GetToolbarOverWriteIcon),
      VO_ICON(GetToolbarOverWriteOnIcon),
      VO_ICON(GetToolbarMojiLeftIcon),
      VO_ICON(GetToolbarMojiLeftOnIcon),
      VO_ICON(GetToolbarMojiCenterIcon),
      VO_ICON(GetToolbarMojiCenterOnIcon),
      VO_ICON(GetToolbarMojiRightIcon),
      VO_ICON(GetToolbarMojiRightOnIcon),
      VO_ICON(GetToolbarConnectIcon),
      VO_ICON(GetToolbarConnectOnIcon),
      VO_ICON(GetToolbarFontAIcon),
      VO_ICON(GetToolbarPenkiIcon),
      VO_ICON(GetToolbarPrinterIcon),
      VO_ICON(GetToolbarPrinterOnIcon),
      VO_ICON(GetToolbarPrinterEnIcon),
      VO_ICON(GetToolbarListCtrlIcon),
      VO_ICON(GetToolbarListCtrlOnIcon),
      VO_ICON(GetToolbarCarenderIcon),
      VO_ICON(GetToolbarCarenderOnIcon),
      VO_ICON(GetToolbarCarenderDisIcon),
      VO_ICON(GetToolbarStarIcon),
      VO_ICON(GetRedCheckIcon),
      VO_ICON(GetBikkuriIcon),
      VO_ICON(GetBikkuriRedIcon),
      VO_ICON(GetOkCheckIcon),
      VO_ICON(GetToolbarMojiVTopIcon),
      VO_ICON(GetToolbarMojiVTopOnIcon),
      VO_ICON(GetToolbarMojiVCenterIcon),
      VO_ICON(GetToolbarMojiVCenterOnIcon),
      VO_ICON(GetToolbarMojiVBottomIcon),
      VO_ICON(GetToolbarMojiVBottomOnIcon),
      VO_ICON(GetToolbarFontBIcon),
      VO_ICON(GetToolbarFontBOnIcon),
      VO_ICON(GetKanmaIcon),
      VO_ICON(GetKanmaOnIcon),
      VO_ICON(GetSyousuutenfuyasuIcon),
      VO_ICON(GetSyousuutenfuyasuOnIcon),
      VO_ICON(GetSyousuutenherasuIcon),
      VO_ICON(GetSyousuutenherasuOnIcon),
      VO_ICON(GetOrikaesiIcon),
      VO_ICON(GetOrikaesiOnIcon),
      VO_ICON(GetCoinIcon),
      VO_ICON(GetCoinOnIcon),
      VO_ICON(GetMotonimodosuIcon),
      VO_ICON(GetMotonimodosuEnIcon),
      VO_ICON(GetMotonimodosuOnIcon),
      VO_ICON(GetYarinaosiIcon),
      VO_ICON(GetYarinaosiEnIcon),
      VO_ICON(GetYarinaosiOnIcon),
      VO_ICON(GetWakusenIcon),
      VO_ICON(GetWakusenOnIcon),
      VO_ICON(GetWakusenueIcon),
      VO_ICON(GetWakusenhidariIcon),
      VO_ICON(GetWakusenmigiIcon),
      VO_ICON(GetWakusenwakunasiIcon),
      VO_ICON(GetWakusenkousiIcon),
      VO_ICON(GetWakusensotowakuIcon),
      VO_ICON(GetWakusenfutowakuIcon),
      VO_ICON(GetWakusensitafutosenIcon),
      VO_ICON(GetWakusenuefutosenIcon),
      VO_ICON(GetWakusensitaIcon),
      VO_ICON(GetGazouIcon),
      VO_ICON(GetGazouOnIcon),
      VO_ICON(GetHidukeIcon),
      VO_ICON(GetHidukeOnIcon),
      VO_ICON(GetControlIcon),
      VO_ICON(GetControlOnIcon),
      VO_ICON(GetKiritoriIcon),
      VO_ICON(GetKiritoriOnIcon),
      VO_ICON(GetCopyIcon),
      VO_ICON(GetCopyOnIcon),
      VO_ICON(GetHaritukeIcon),
      VO_ICON(GetHaritukeOnIcon),
      VO_ICON(GetKansuuIcon),
      VO_ICON(GetKansuuOnIcon),
      VO_ICON(GetPagesetteiIcon),
      VO_ICON(GetPagesetteiOnIcon),
      VO_ICON(GetExcelimportIcon),
      VO_ICON(GetExcelimportOnIcon),
      VO_ICON(GetExcelexportIcon),
      VO_ICON(GetExcelexportOnIcon),
      VO_ICON(GetKoujyou16Icon),
      VO_ICON(GetToolbarOverWrite16Icon),
      VO_ICON(GetToolbarOverWrite16OnIcon),
      VO_ICON(GetOpenFolder16Icon),
      VO_ICON(GetCloseFolder16Icon),
      VO_ICON(GetPrev16Icon),
      VO_ICON(GetNext16Icon),
      VO_ICON(GetSearch16Icon),
      VO_ICON(GetSearch16OnIcon),
      VO_ICON(GetText16Icon),
      VO_ICON(GetPrev16StopIcon),
      VO_ICON(GetNext16StopIcon),
      VO_ICON(GetKousin16Icon),
      VO_ICON(GetToolbarFilePlus16Icon),
      VO_ICON(GetToolbarFileUser16Icon),
      VO_ICON(GetToolbarFileTime16Icon),
      VO_ICON(GetFileIta16Icon),
      VO_ICON(GetHeart16Icon),
      VO_ICON(GetHeart16OnIcon),
      VO_ICON(GetLibrary16Icon),
      VO_ICON(GetLibrary16OnIcon),
      VO_ICON(GetTimerIcon),
      VO_ICON(GetNewFileIcon),
      VO_ICON(GetFukidashiIcon),
      VO_ICON(GetFusenIcon),
      VO_ICON(GetPlus16Icon),
      VO_ICON(GetGomi16Icon),
      VO_ICON(GetFileCopyIcon),
      VO_ICON(GetShutDownIcon),
      VO_ICON(GetBatsuIcon),
      VO_ICON(GetBatsuUenIcon),
      VO_ICON(GetCloudDownLoadIcon),
      VO_ICON(GetCloudUpLoadIcon),
      VO_ICON(GetUeniikuIcon),
      VO_ICON(GetCloudConnectIcon),
      VO_ICON(GetDialogIcon),
      VO_ICON(GetFile16Icon),
      VO_ICON(GetKousin16UenIcon),
      VO_ICON(GetFolder2_16Icon),
      VO_ICON(GetFolder2_16UenIcon),
      VO_ICON(GetGomiFile16Icon),
      VO_ICON(GetGomiFile16UenIcon),
      VO_ICON(GetFileExport16Icon),
      VO_ICON(GetFileExport16OnIcon),
      VO_ICON(GetFileImport16Icon),
      VO_ICON(GetFileImport16OnIcon),
      VO_ICON(GetYajirusiHidari16Icon),
      VO_ICON(GetYajirusiHidari16OnIcon),
      VO_ICON(GetYajirusiHidari16UenIcon),
      VO_ICON(GetYajirusiMigi16Icon),
      VO_ICON(GetYajirusiMigi16OnIcon),
      VO_ICON(GetYajirusiMigi16UenIcon),
      VO_ICON(GetYajirusiUe16Icon),
      VO_ICON(GetYajirusiUe16OnIcon),
      VO_ICON(GetYajirusiUe16UenIcon),
      VO_ICON(GetYajirusiSita16Icon),
      VO_ICON(GetYajirusiSita16OnIcon),
      VO_ICON(GetYajirusiSita16UenIcon),
      VO_ICON(GetRowInIcon),
      VO_ICON(GetRowDelIcon),
      VO_ICON(GetZubanJyunIcon),
      VO_ICON(GetSeihinJyunIcon),
      VO_ICON(GetHidukeJyunIcon),
      VO_ICON(GetKaburiBackIcon),
      VO_ICON(GetSearchPlusIcon),
      VO_ICON(GetNamaeJyunIcon),
      VO_ICON(GetTimerDisIcon),
      VO_ICON(GetSimpleFileIcon),
      VO_ICON(GetSimpleFileDisIcon)}},
    {24,
     {VO_ICON(GetTsugiheIcon), VO_ICON(GetTsugiheOnIcon), VO_ICON(GetTimeIcon), VO_ICON(GetTimeOnIcon),
      VO_ICON(GetModoruIcon), VO_ICON(GetModoruOnIcon), VO_ICON(GetSusumuIcon), VO_ICON(GetSusumuOnIcon),
      VO_ICON(GetToolOverWriteIcon), VO_ICON(GetToolOverWriteOnIcon), VO_ICON(GetFile24Icon), VO_ICON(GetFile24OnIcon),
      VO_ICON(GetKoujyou24Icon)}},
    {32, {VO_ICON(GetFolderIcon),       VO_ICON(GetPrintIcon),          VO_ICON(GetHozon2Icon),
          VO_ICON(GetHozon2OverIcon),   VO_ICON(GetHelpIcon),           VO_ICON(GetHelpOverIcon),
          VO_ICON(GetNetWorkDriveIcon), VO_ICON(GetReloadIcon),         VO_ICON(GetReloadOnIcon),
          VO_ICON(GetTemaeIcon),        VO_ICON(GetSaigomadeIcon),      VO_ICON(GetSaisyoheIcon),
          VO_ICON(GetHozon3Icon),       VO_ICON(GetUwagakihozonIcon),   VO_ICON(GetFileOpenIcon),
          VO_ICON(GetSearchIcon),       VO_ICON(GetListIcon),           VO_ICON(GetPlusIcon),
          VO_ICON(GetMinusIcon),        VO_ICON(GetListSearchIcon),     VO_ICON(GetListHensyuIcon),
          VO_ICON(GetHozon3OnIcon),     VO_ICON(GetUwagakihozonOnIcon), VO_ICON(GetFileOpenOnIcon),
          VO_ICON(GetPrintOnIcon),      VO_ICON(GetTemaeOnIcon),        VO_ICON(GetListOnIcon),
          VO_ICON(GetPlusOnIcon),       VO_ICON(GetMinusOnIcon),        VO_ICON(GetListSearchOnIcon),
          VO_ICON(GetListHensyuOnIcon), VO_ICON(GetPenkiIcon),          VO_ICON(GetPenkiOnIcon),
          VO_ICON(GetUserNinsyoOnIcon), VO_ICON(GetSetteiIcon),         VO_ICON(GetSetteiOnIcon),
          VO_ICON(GetFileItaIcon),      VO_ICON(GetFileItaOnIcon),      VO_ICON(GetFile32Icon),
          VO_ICON(GetFile32OnIcon),     VO_ICON(GetFile32UnEnIcon),     VO_ICON(GetGomi32Icon),
          VO_ICON(GetGomi32OnIcon),     VO_ICON(GetGomi32UnEnIcon),     VO_ICON(GetPdf32Icon),
          VO_ICON(GetPdf32OnIcon),      VO_ICON(GetPdf32UnEnIcon),      VO_ICON(GetUpload32Icon),
          VO_ICON(GetUpload32OnIcon),   VO_ICON(GetKousin32Icon),       VO_ICON(GetKousin32OnIcon),
          VO_ICON(GetServer32Icon),     VO_ICON(GetServer32OnIcon),     VO_ICON(GetListCtrl32Icon),
          VO_ICON(GetListCtrl32OnIcon), VO_ICON(GetCarenderCtrl32Icon), VO_ICON(GetCarenderCtrl32OnIcon),
          VO_ICON(GetYokoBou32Icon),    VO_ICON(GetYokoBou32OnIcon),    VO_ICON(GetTateBou32Icon),
          VO_ICON(GetTateBou32OnIcon)}},
    {48,
     {VO_ICON(GetDaiCheckDefIcon), VO_ICON(GetDaiCheckEnableIcon), VO_ICON(GetDaiCheckOnIcon),
      VO_ICON(GetDaiCheckSelectIcon), VO_ICON(GetDaiCheckSelectEnableIcon), VO_ICON(GetDaiCheckSelectOnIcon)}},
    {64,
     {VO_ICON(GetMasterMenteButtonIcon), VO_ICON(GetUserIcon), VO_ICON(GetMasterSetteiIcon), VO_ICON(GetFileSetteiIcon),
      VO_ICON(GetFolderSetteiIcon), VO_ICON(GetSonotaSetteiIcon), VO_ICON(GetKaisya64Icon), VO_ICON(GetPenki64Icon),
      VO_ICON(GetGazouPlusIcon)}},
};
#undef VO_ICON

// Width and height of an icon or cursor as loaded, read from its colour (or mask) bitmap.
SIZE IconSize(HICON icon, ICONINFO* infoOut = nullptr) {
  // Stays {0, 0} when nothing can be read, so the size checks then fail rather than crash.
  SIZE size = {0, 0};
  ICONINFO info;
  if (!GetIconInfo(icon, &info)) return size;
  BITMAP bm;
  // A colour icon's size comes straight from its colour bitmap.
  if (info.hbmColor && GetObjectA(info.hbmColor, sizeof(bm), &bm)) {
    size.cx = bm.bmWidth;
    size.cy = bm.bmHeight;
  } else if (info.hbmMask && GetObjectA(info.hbmMask, sizeof(bm), &bm)) {
    size.cx = bm.bmWidth;
    size.cy = bm.bmHeight / 2;
  }
  // GetIconInfo hands back new bitmaps that the caller must delete, so both are freed here whether
  // or not a size was read.
  if (info.hbmColor) DeleteObject(info.hbmColor);
  if (info.hbmMask) DeleteObject(info.hbmMask);
  // The copied ICONINFO still names the deleted bitmaps; only fields such as fIcon and the hotspot
  // are meant to be read from it.
  if (infoOut) *infoOut = info;
  return size;
}

// Every getter in the groups must return a non-null icon that no other getter returns, square at
// its group's size.
TEST(VoSharedResources, EveryIconGetterGivesItsOwnIconAtItsGroupSize) {
  std::set<HICON> seen;
  for (const IconGroup& group : kIconGroups) {
    for (const NamedIcon& c : group.icons) {
      SCOPED_TRACE(c.name);
      HICON icon = c.getter();
      ASSERT_NE(icon, nullptr);
      EXPECT_TRUE(seen.insert(icon).second) << "icon shared with another getter";
      SIZE size = IconSize(icon);
      EXPECT_EQ(size.cx, group.size);
      EXPECT_EQ(size.cy, group.size);
    }
  }
}

// The page-navigation row is drawn side by side; one odd size would break the row.
TEST(VoSharedResources, PageNavigationIconsAreAllSixteen) {
  // These four are also in the 16 group above; here they are checked together, apart from the
  // handle check.
  HICON icons[] = {GetTopPageIcon(), GetPrevPageIcon(), GetNextPageIcon(), GetLastPageIcon()};
  for (HICON icon : icons) {
    SIZE size = IconSize(icon);
    EXPECT_EQ(size.cx, 16);
    EXPECT_EQ(size.cy, 16);
  }
}

TEST(VoSharedResources, PasswordPicturesAndFrameCursorLoadFromTheLibrary) {
  // The pictures are loaded straight from the library's instance by resource id, not through a
  // getter.
  HINSTANCE lib = GetVoFCInstance();
  for (int id : {IDI_VO_PASSWORD, IDI_VO_PASSWORD_VIEW, IDI_VO_PASSWORD_VIEW_OVER}) {
    SCOPED_TRACE(id);
    // Without LR_SHARED the loaded icon belongs to the test, so it is destroyed after its size is
    // read.
    HICON icon = (HICON)LoadImageA(lib, MAKEINTRESOURCEA(id), IMAGE_ICON, 16, 16, 0);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(IconSize(icon).cx, 16);
    DestroyIcon(icon);
  }
  // The frame cursor is asked for at 24 by 24 and must come back at that size.
  HCURSOR cursor = (HCURSOR)LoadImageA(lib, MAKEINTRESOURCEA(IDC_VO_FRAME), IMAGE_CURSOR, 24, 24, 0);
  ASSERT_NE(cursor, nullptr);
  ICONINFO info;
  // IconSize also copies out the ICONINFO so the cursor flag and hotspot can be checked.
  SIZE size = IconSize(cursor, &info);
  EXPECT_EQ(size.cx, 24);
  EXPECT_EQ(size.cy, 24);
  // fIcon is false for a cursor, and the hotspot sits at the top-left corner.
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 0u);
  EXPECT_EQ(info.yHotspot, 0u);
  DestroyCursor(cursor);
}

// Each getter hands back the loaded resource handle of a wave sound.
TEST(VoSharedResources, SoundsAreWholeWaveFiles) {
  struct {
    const char* id;
    HGLOBAL sound;
  } cases[] = {{"chaim1", GetChaim1Wave()},
               {"chaim2", GetChaim2Wave()},
               {"bakyun", GetBakyunWave()},
               {"gyuin", GetGyuinWave()},
               {"zaku", GetZakuWave()}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.id);
    ASSERT_NE(c.sound, nullptr);
    // LockResource gives a pointer to the resource bytes; nothing needs unlocking or freeing for a
    // resource.
    const char* bytes = (const char*)LockResource(c.sound);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(memcmp(bytes, "RIFF", 4), 0);
    // A wave file starts with RIFF, a four-byte chunk size, then WAVE, so the second tag sits at
    // offset 8.
    EXPECT_EQ(memcmp(bytes + 8, "WAVE", 4), 0);
  }
}

// Each table format must be a registered format whose name reads back unchanged.
TEST(VoSharedResources, TableClipboardFormatsAreRegisteredByName) {
  struct {
    const char* name;
    UINT id;
  } cases[] = {{"CF_TABLE_EDIT", GetTableEditClipFormat()}, {"CF_TABLE_EDITCOL", GetTableEditColClipFormat()}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Registered clipboard formats are numbered from 0xC000 to 0xFFFF.
    ASSERT_GE(c.id, 0xC000u);
    // Registering the same name again returns the same id within a session, so this matches only
    // if the library registered exactly this name.
    EXPECT_EQ(RegisterClipboardFormatA(c.name), c.id);
    char name[64] = {0};
    // A positive return is the length of the name copied into the buffer.
    ASSERT_GT(GetClipboardFormatNameA(c.id, name, sizeof(name)), 0);
    EXPECT_STREQ(name, c.name);
  }
  // The two names must map to different formats.
  EXPECT_NE(cases[0].id, cases[1].id);
}

// Rich edit is looked up and created with the executable's instance, which works for a class
// registered as global for the process.
TEST(VoSharedResources, RichEditClassExistsOnceTheLibraryIsLoaded) {
  WNDCLASSEXA wc;
  ZeroMemory(&wc, sizeof(wc));
  wc.cbSize = sizeof(wc);
  EXPECT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), "RichEdit20A", &wc));
  // Creating a small hidden popup shows the class can make windows, not only that it is
  // registered.
  HWND edit = CreateWindowExA(0, "RichEdit20A", "", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, GetModuleHandleA(nullptr),
                              nullptr);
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
    // Menus are loaded from the library's instance, so the ids must be resources of the library,
    // not of the executable.
    HMENU menu = LoadMenuA(GetVoFCInstance(), MAKEINTRESOURCEA(c.id));
    ASSERT_NE(menu, nullptr);
    // Position 0 of the loaded menu must be a popup holding at least two items.
    HMENU popup = GetSubMenu(menu, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_GE(GetMenuItemCount(popup), 2);
    char text[64] = {0};
    // MF_BYPOSITION makes 0 the first item rather than a command id.
    GetMenuStringA(popup, 0, text, sizeof(text), MF_BYPOSITION);
    EXPECT_STREQ(text, c.firstItem);
    // DestroyMenu also destroys the popup got from GetSubMenu, so that popup is not destroyed on
    // its own.
    DestroyMenu(menu);
  }
}

// The library's pixels-per-inch getters must agree with the live screen values read here.
TEST(VoSharedResources, ScreenResolutionAndInch) {
  HDC screen = GetDC(nullptr);
  int y = GetDeviceCaps(screen, LOGPIXELSY);
  int x = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(GetLogPixelY(), y);
  EXPECT_EQ(GetLogPixelX(), x);
  // 25.4 is millimetres per inch; EXPECT_FLOAT_EQ allows for float rounding.
  EXPECT_FLOAT_EQ(GetINCHI(), 25.4f);
}

TEST(VoSharedResources, LibraryInstanceIsTheLoadedModule) {
  // GetModuleHandleA finds the library by file name only because it is already loaded in the
  // process.
  EXPECT_EQ(GetVoFCInstance(), (HINSTANCE)GetModuleHandleA("VoFC.dll"));
}

// A second copy of the library, loaded and freed on its own, shows what unloading does: the
// fonts, brushes and pens it made are gone, the stock font is untouched.
TEST(VoSharedResources, UnloadDeletesWhatTheLibraryCreated) {
  char libPath[MAX_PATH] = {0};
  ASSERT_GT(GetModuleFileNameA(GetModuleHandleA("VoFC.dll"), libPath, sizeof(libPath)), 0u);
  char copyPath[MAX_PATH] = {0};
  // The copy goes next to the library: %.*s prints the path up to and including its last
  // backslash, and the process id keeps the name apart from copies made by other processes.
  snprintf(copyPath, sizeof(copyPath), "%.*sVoFCUnload%lu.dll", (int)(strrchr(libPath, '\\') - libPath + 1), libPath,
           GetCurrentProcessId());
  ASSERT_TRUE(CopyFileA(libPath, copyPath, FALSE));
  // A copy under another name loads as a separate module with its own resources, so freeing it
  // does not touch the first copy.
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
  // The copy's font is live before unloading, and it is a different handle from the first copy's
  // font.
  ASSERT_NE(GetObjectA(font, sizeof(lf), &lf), 0);
  EXPECT_NE(font, GetEditFont());
  EXPECT_EQ(clip, GetTableEditClipFormat());  // registered names are one per session
  // FreeLibrary returns nonzero when it succeeds, and this copy was loaded only once here.
  EXPECT_TRUE(FreeLibrary(copy));
  // GetObjectA returns 0 for a handle whose object has been deleted, so each of these zeroes shows
  // that unloading deleted that object.
  EXPECT_EQ(GetObjectA(font, sizeof(lf), &lf), 0);
  EXPECT_EQ(GetObjectA(brush, sizeof(lb), &lb), 0);
  EXPECT_EQ(GetObjectA(pen, sizeof(lp), &lp), 0);
  // The stock font is owned by the system and must still read back.
  EXPECT_NE(GetObjectA(stock, sizeof(lf), &lf), 0);
  // The rich-edit library stays for the first copy, which still holds its own reference.
  WNDCLASSEXA wc = {sizeof(wc)};
  EXPECT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), "RichEdit20A", &wc));
  // The DLL file is deleted only after FreeLibrary, since a loaded module's file cannot be
  // deleted.
  DeleteFileA(copyPath);
}

// The programs show icon 0x6b at 32 pixels (window) and 16 (title bar and tray): both images
// must be in the icon group, or Windows scales one from the other.
TEST(VoSharedResources, ProgramIconsCarryBothSizes) {
  // The programs are looked up in the same folder as the running test executable.
  char dir[MAX_PATH] = {0};
  GetModuleFileNameA(nullptr, dir, sizeof(dir));
  char* slash = strrchr(dir, '\\');
  ASSERT_NE(slash, nullptr);
  // Cutting after the last backslash keeps just the folder with its trailing separator.
  slash[1] = '\0';
  for (const char* exe : {"quillmarket.exe", "dunmorrow.exe"}) {
    SCOPED_TRACE(exe);
    std::string path = std::string(dir) + exe;
    // Loaded as a data file, the program's resources can be read without running any of its code.
    HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    HRSRC group = FindResourceA(module, MAKEINTRESOURCEA(0x6b), (LPCSTR)RT_GROUP_ICON);
    ASSERT_NE(group, nullptr);
    // LoadResource and LockResource give the raw GRPICONDIR bytes of the group.
    const BYTE* dirBytes = (const BYTE*)LockResource(LoadResource(module, group));
    ASSERT_NE(dirBytes, nullptr);
    // GRPICONDIR: reserved, type, count, then 14-byte entries that start with width and height.
    int count = dirBytes[4] | (dirBytes[5] << 8);
    std::set<int> widths;
    // Each entry's first byte is its width, with entries 14 bytes apart after the 6-byte header; a
    // set collapses repeats, so several colour depths at one size still pass.
    for (int i = 0; i < count; i++) widths.insert(dirBytes[6 + 14 * i]);
    // Exactly these two widths must be present: a third size or a missing one fails.
    EXPECT_EQ(widths, (std::set<int>{16, 32}));
    // FreeLibrary also releases a module loaded as a data file.
    FreeLibrary(module);
  }
}

}  // namespace

}  // namespace VoSharedResources_test
