// The framework's WM_COMMAND numbers: the commands its own controls send, which every program
// and the framework's own headers name from here. One row a number: its name, the control that
// sends it, what it carries, and who acts on it. The programs' own commands are in their
// tables (chart/workspace/ChartCommands.h, collector/CollectorCommands.h); a program command
// may share a number with a row here only where the row says so.
//
// A control reports to its parent (or to a listener it was given); a container that does not
// act on a command sends it on, unchanged, to its own parent. docs/ARCHITECTURE.md shows the
// routes through each program's windows.
#pragma once

namespace vo_cmd {

// ---- Scrolling (the arrow buttons and bars, first and second generation) ----
// number                                  sender -> acts; carries
const int kScrollLeft = 32778;   // scroll arrow "left", tab row's left arrow -> its bar or tab row
const int kScrollRight = 32779;  // scroll arrow "right", tab row's right arrow -> likewise
const int kScrollUp = 32780;     // scroll arrow "up" -> its bar
const int kScrollDown = 32781;   // scroll arrow "down" -> its bar
const int kVerticalBar = 32783;  // a vertical bar moved -> the panel it scrolls; lParam the position
const int kHorizontalBar = 32784;  // a horizontal bar moved -> likewise

// ---- Tabs, dividers and floating title bars ----
const int kTabChosen = 32788;     // a tab clicked -> the tab control's parent and listener; lParam the tab's window
const int kTreeRowClicked = 32798;  // a tree row clicked -> the tree's owner; lParam the tree area
const int kDividerMoved = 32912;  // a divider released -> the panel that lays out its panes
const int kTabDragged = 32913;    // a movable tab dragged out of its strip -> the strip's parent; lParam the tab
const int kTitleDropped = 32914;  // a floating title bar released over an exit rectangle -> its base window

// ---- Canvas elements, edits and select buttons ----
const int kElementRedraw = 32915;  // an element asks its form to redraw it (posted); lParam the element
// An element's value changed in editing, or a select button's drop-down closed -> the listener;
// high word kClosedWithoutChoice when the drop-down closed with no row chosen; lParam the element.
const int kValueChanged = 32916;
const int kClosedWithoutChoice = 399;  // high word of kValueChanged, never a command of its own
const int kEditTextChanged = 32917;    // the shared edit's text changed -> the edit's form and listener
const int kEditNavigation = 32919;     // Enter or an arrow key handed from the shared edit -> the form
const int kSelectOpening = 371;        // a select button about to open its drop-down -> its parent

// ---- Property pages ----
const int kPageInitialised = 339;  // a property page filled its fields -> the page's listener; lParam the page

// ---- Progress pictures ----
const int kProgressRedraw = 608;    // a progress bar's thread moved it (posted to the bar) -> the bar
const int kStatusBarRedraw = 612;   // a picture thread advanced (posted to the status bar or the loading pop-up) -> it

// ---- Timers of the shared pop-ups (SetTimer ids, not commands) ----
const unsigned kFadeInTimer = 32903;   // the shadow panel and loading pop-ups fading in
const unsigned kFadeOutTimer = 32904;  // and fading out

}  // namespace vo_cmd
