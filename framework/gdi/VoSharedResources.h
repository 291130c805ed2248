// Process-wide drawing resources of the library: fonts, grey colours, brushes, pens, icons and
// sounds made once when the library loads (see VoFCLibrary.cpp) and handed out by getters.
// Callers select them into device contexts but never delete or destroy them; the library
// deletes the fonts, brushes and pens when it unloads.
#pragma once
#include "base/VoCompat.h"
#include "gdi/VoSharedIconList.h"

// Fonts ("メイリオ" unless said; the height in pixels is the number in the name).
VOFC_API HFONT GetEditFont();     // 15
VOFC_API HFONT GetMidasiFont();   // 12
VOFC_API HFONT GetHeaderFont();   // 22
VOFC_API HFONT GetMenuFont();     // 16
VOFC_API HFONT GetPrinthFont();   // 15
VOFC_API HFONT GetDaimeihFont();  // 24
VOFC_API HFONT Get13mhFont();
VOFC_API HFONT Get14mhFont();
VOFC_API HFONT Get15mhFont();
VOFC_API HFONT Get16mhFont();
VOFC_API HFONT Get17mhFont();
VOFC_API HFONT Get18mhFont();
VOFC_API HFONT Get20mhFont();
VOFC_API HFONT Get24mhFont();
VOFC_API HFONT Get42mhFont();
VOFC_API HFONT GetDaimhFont();  // 42, bold
// "ＭＳ Ｐゴシック", weight 500.
VOFC_API HFONT Get11mspgFont();
VOFC_API HFONT Get12mspgFont();
VOFC_API HFONT Get13mspgFont();
VOFC_API HFONT Get14mspgFont();
VOFC_API HFONT Get15mspgFont();
VOFC_API HFONT Get17mspgFont();
// The stock DEFAULT_GUI_FONT.
VOFC_API HFONT GetSystemhFont();

// Grey colours.
VOFC_API COLORREF GetGray1Cr();  // 0xB2B2B2
VOFC_API COLORREF GetGray2Cr();  // 0xE0E0E0
VOFC_API COLORREF GetGray3Cr();  // 0xEEEEEE
VOFC_API COLORREF GetGray4Cr();  // 0xD3D3D3
VOFC_API COLORREF GetGray5Cr();  // 0xF4F4F4
VOFC_API COLORREF GetGray6Cr();  // 0x8A8A8A

// Solid brushes.
VOFC_API HBRUSH GetSysBuckBrush();  // 0xEEEEEE
VOFC_API HBRUSH GetBuckBrush();     // the same brush as GetSysBuckBrush
VOFC_API HBRUSH GetMenuBrush();
VOFC_API HBRUSH GetFocusStcBrush();
VOFC_API HBRUSH GetFocusBtnBrush();
VOFC_API HBRUSH GetGray1Brush();
VOFC_API HBRUSH GetDaisiBrush();
VOFC_API HBRUSH GetGray2Brush();
VOFC_API HBRUSH GetWhiteBrush();
VOFC_API HBRUSH GetBruck2Brush();
VOFC_API HBRUSH GetBruck3Brush();
VOFC_API HBRUSH GetGray4Brush();
VOFC_API HBRUSH GetKeikokuOverBrush();
VOFC_API HBRUSH GetGray5Brush();
// 0x8A8A8A, the drop-down type button's fill; used inside the library only.
HBRUSH VoGetDropButtonBrush();

// One-pixel pens.
VOFC_API HPEN GetBruckPen();
VOFC_API HPEN GetWhitePen();
VOFC_API HPEN GetDefPen();
VOFC_API HPEN GetNullPen();
VOFC_API HPEN GetBuckPen();
VOFC_API HPEN GetGray1Pen();
VOFC_API HPEN GetGray2Pen();
VOFC_API HPEN GetDaisiPen();
VOFC_API HPEN GetBruck2Pen();
VOFC_API HPEN GetBlue1Pen();
VOFC_API HPEN GetGray4Pen();
VOFC_API HPEN GetGray5Pen();
// PS_SOLID 0xFACE87, the check box's mark pen; used inside the library only.
HPEN VoGetCheckMarkPen();

// Icons: HICON Get<name>Icon() for every row of VoSharedIconList.h.
#define VO_DECLARE_SHARED_ICON(name, size) VOFC_API HICON Get##name##Icon();
VO_SHARED_ICON_LIST(VO_DECLARE_SHARED_ICON)
#undef VO_DECLARE_SHARED_ICON

// Pictures without a public getter, used directly by controls of the library: the password
// button's 16 x 16 pictures (the password mark, the reveal eye and its hover form) and the
// 24 x 24 tab-drag cursor. Their resource ids are in VoFCResource.h.
HICON VoGetPasswordIcon();
HICON VoGetPasswordViewIcon();
HICON VoGetPasswordViewOverIcon();
HCURSOR VoGetFrameCursor();

// Sounds: the loaded "WAV_DAT" resources; lock them (LockResource) for the WAV bytes.
VOFC_API HGLOBAL GetChaim1Wave();
VOFC_API HGLOBAL GetChaim2Wave();
VOFC_API HGLOBAL GetBakyunWave();
VOFC_API HGLOBAL GetGyuinWave();
VOFC_API HGLOBAL GetZakuWave();

// The screen's resolution read at load, and millimetres per inch (25.4).
VOFC_API int GetLogPixelY();
VOFC_API int GetLogPixelX();
VOFC_API float GetINCHI();

// Ids of the library's two pop-up menu resources: FTP operations (561), copy and paste (565).
VOFC_API int GetMsgFtpMenu();
VOFC_API int GetMsgCpCpMenu();

// Clipboard format ids registered at load for the table's copy and paste: "CF_TABLE_EDIT" and
// "CF_TABLE_EDITCOL".
VOFC_API UINT GetTableEditClipFormat();
VOFC_API UINT GetTableEditColClipFormat();

// The library's own module instance (icons, cursors, sounds and menus are loaded from it).
VOFC_API HINSTANCE GetVoFCInstance();
