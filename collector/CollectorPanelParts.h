// What the collector's panes and main panel share: the maker's site and the pane measures.
#pragma once

namespace collector_panel {
const char kMakerSite[] = "https://www.dunmorrow.jp";
const int kToolBarHeight = 35;
const int kWebWidth = 400;
}  // namespace collector_panel
