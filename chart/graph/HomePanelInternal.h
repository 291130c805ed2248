// What the home workspace's files share: the period tables and the strip's measures, and
// today's answer the request thread leaves for the user-interface thread.
#pragma once
#include "base/VoCompat.h"
#include "workspace/ChartCommands.h"
#include "workspace/TodayKabuka.h"

namespace home_panel {
const char* const kPeriodCodes[4] = {"d", "w", "m", "y"};
const char* const kPeriodCaptions[4] = {"日足", "週足", "月足", "年足"};
const int kTabWidth = 50;
const int kTabStart = 10;
const int kTabTop = 10;
const int kTabHeight = 25;
const COLORREF kTabLineCr = RGB(224, 224, 224);
const COLORREF kTabHoverCr = RGB(228, 228, 228);
const int kDialogIcon = 0x6b;
// Where the title bar of a dialog that has just left the strip is held under the pointer.
const int kGrabLeft = 20;
const int kGrabTop = 10;
// The palette's buttons that act on a code: disabled while there is none.
// Asked before an open (from the dialog or the recent list) drops unsaved drawing steps.
const char kDropUnsavedForOpenText[] =
    "保存されていない描画の変更があります。変更を破棄して別のファイルを開いてもよろしいですか?";
const int kCodePaletteCommands[] = {chart_cmd::kUndo, chart_cmd::kRedo, 110, 111, 112, 114, 115};
}  // namespace home_panel

struct TodayKabukaPending {
  int generation;
  char today[16];
  TodayQuote quote;
};
