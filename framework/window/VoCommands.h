// The framework's WM_COMMAND numbers: the commands its own controls send, which every program
// and the framework's own headers name from here. One row a number: its name, the control that
// sends it, what it carries, and who acts on it. The programs' own commands are in their
// tables (chart/workspace/ChartCommands.h, collector/engine/CollectorCommands.h).
//
// A row that writes its number owns it; a row that takes its number from another row's name
// shares it on purpose (the same number read by another receiver). A second owner of a number,
// here or in a program's table, is a clash: tests/build/command_tables_test.py fails on it.
// Values carried in lParam or the high word are enumerators, not rows: they are not commands.
//
// A control reports to its parent (or to a listener it was given); a container that does not
// act on a command sends it on, unchanged, to its own parent. docs/ARCHITECTURE.md shows the
// routes through each program's windows.
#pragma once

namespace vo_cmd {

// ---- Scrolling (the arrow buttons and bars, first and second generation) ----
// number                                  sender -> acts; carries
const int kScrollLeft = 32778;     // scroll arrow "left", tab row's left arrow -> its bar or tab row
const int kScrollRight = 32779;    // scroll arrow "right", tab row's right arrow -> likewise
const int kScrollUp = 32780;       // scroll arrow "up" -> its bar
const int kScrollDown = 32781;     // scroll arrow "down" -> its bar
const int kVerticalBar = 32783;    // a vertical bar moved -> the panel it scrolls; lParam the position
const int kHorizontalBar = 32784;  // a horizontal bar moved -> likewise

// ---- Tabs, dividers and floating title bars ----
const int kTabChosen = 32788;       // a tab clicked -> the tab control's parent and listener; lParam the tab's window
const int kTreeRowClicked = 32798;  // a tree row clicked -> the tree's owner; lParam the tree area
const int kDividerMoved = 32912;    // a divider released -> the panel that lays out its panes
const int kTabDragged = 32913;      // a movable tab dragged out of its strip -> the strip's parent; lParam the tab
const int kTitleDropped = 32914;    // a floating title bar released over an exit rectangle -> its base window
// A node tree's leaf clicked -> the tree view, then its parent.
const int kTreeLeafClicked = 32799;

// ---- Canvas elements, edits and select buttons ----
const int kElementRedraw = 32915;  // an element asks its form to redraw it (posted); lParam the element
// An element's value changed in editing, or a select button's drop-down closed -> the listener;
// high word kClosedWithoutChoice when the drop-down closed with no row chosen; lParam the element.
const int kValueChanged = 32916;
enum ValueChangedHigh { kClosedWithoutChoice = 399 };  // high word of kValueChanged
const int kEditTextChanged = 32917;                    // the shared edit's text changed -> the edit's form and listener
const int kEditNavigation = 32919;                     // Enter or an arrow key handed from the shared edit -> the form
const int kSelectOpening = 371;                        // a select button about to open its drop-down -> its parent

// ---- Property pages ----
// A page's 参照 button (the settings pages', the folder dialog's, the sheet's import page's) -> its
// page: the file or folder chooser.
const int kBrowse = 275;
const int kPageInitialised = 339;  // a property page filled its fields -> the page's listener; lParam the page
// A property page's back or close button (window and canvas pages, the sheet-tab pages, the
// print options' arrow) -> the page, then the page's listener (the programs' main panels: the
// chart's saves the page it came from, lParam the page, and closes the side dialog).
const int kPageBack = 302;
// A property page's save button -> climbs to the property dialog's listener (the chart's main
// panel lays the shown page out again, AdjustSidePage).
const int kPageSave = 337;

// ---- Pop-ups shared by the application ----
const int kMenuChosen = 381;     // a row of the menu pop-up chosen -> its listener; lParam the pop-up
const int kNoticeClicked = 595;  // the notice pop-up's text clicked -> its listener; lParam the pop-up
const int kPopupCancel = 557;    // the loading pop-up's キャンセル -> its listener
const int kPopupMinimise = 568;  // the loading pop-up's 最小化 -> its listener

// ---- Printing (the print preview's header and the print dialog) ----
const int kPrintSettings = 323;  // the header's settings button -> the print dialog: opens the options
const int kPrint = 375;          // the header's printer button -> the dialog a program derives: prints
const int kPrintPdf = 408;       // the header's PDF button -> likewise: writes a PDF file

// ---- The table sheet: tool bar (VoTableToolHeader), element ids and what its parent receives ----
// lParam the bar. A command that needs a page goes on to the sheet's host, which opens it.
const int kToolAlignLeft = 361;
const int kToolAlignCenter = 363;
const int kToolAlignRight = 365;
const int kToolMerge = 367;
const int kToolAlignTop = 428;
const int kToolAlignMiddle = 430;
const int kToolAlignBottom = 432;
const int kToolBold = 434;
const int kToolComma = 436;
const int kToolMorePlaces = 438;
const int kToolFewerPlaces = 440;
const int kToolYen = 444;
const int kToolUndo = 446;
const int kToolRedo = 448;
const int kToolBorders = 450;  // also "その他の線" to the host: the ruled-line page
const int kToolFontColour = 452;
const int kToolBackColour = 453;
const int kToolPicture = 466;
const int kToolDateFormat = 468;
const int kToolDropDown = 470;  // to the host: the drop-down cell page
const int kToolCut = 472;
const int kToolCopy = 474;
const int kToolPaste = 476;
const int kToolPageSetup = 487;  // to the host: the page setup page
const int kToolImport = 489;     // to the host: the import page
const int kToolExport = 491;     // to the host: the export page
const int kToolSave = 523;       // also to the host after the document was written
// An icon element asks its canvas area to show the element's caption as a tooltip -> the area;
// lParam the element. The area is another receiver of the tool bar's number.
const int kAreaToolTip = kToolComma;

// ---- The table sheet: its table area (VoTableCPXArea) -> the sheet; lParam 0 unless said ----
const int kTablePictureDropped = 512;  // lParam the picture element
const int kTableCopy = 514;
const int kTableCut = 515;
const int kTablePaste = 516;
const int kTableDelete = 518;

// ---- The table sheet (VoTableCanpusPanelX) -> its host; lParam 0 unless said ----
const int kSheetRecordCell = 511;     // lParam the cell whose value was committed
const int kSheetPictureDelete = 482;  // lParam the picture ("削除" of menu 481)
const int kSheetLabelMenu = 496;      // the header menu "ラベル"
const int kSheetInsertLines = 497;    // "挿入" of menu 496
const int kSheetDeleteLines = 498;    // "削除" of menu 496
const int kSheetCopyLines = 499;
const int kSheetPasteLines = 500;

// ---- The sheet-tab strip (VoTabBottomCanpusPanel) -> its parent; the tab menu's numbers are its items' ids ----
const int kSheetTabDelete = 502;    // a tab was deleted; lParam as the menu command came
const int kSheetTabRename = 503;    // "名前の変更" chosen; lParam the strip
const int kSheetTabMoveCopy = 504;  // "移動またはコピー" chosen; lParam the strip
const int kSheetTabColour = 505;    // "シートの色" chosen; lParam the strip
const int kSheetTabSearch = 527;    // "検索" chosen; lParam the strip
const int kSheetTabAdded = 521;     // the plus button added a tab; lParam the tab

// ---- The sheet's pages: each page's 実行 -> the page, then its host ----
const int kSheetKeisenRun = 484;       // ruled lines (KeisenPP)
const int kSheetComboRun = 485;        // drop-down cells (ComboPP)
const int kSheetPageRun = 493;         // page setup (PagePP)
const int kSheetTabRenameRun = 506;    // tab name (NamePP)
const int kSheetTabMoveCopyRun = 507;  // move or copy a tab (MoveCopyTabPP)
const int kSheetTabColourRun = 508;    // tab colour (TabColorPP)
const int kSheetImportRun = 509;       // workbook import (ImportExlPP)
const int kSheetExportRun = 510;       // workbook export (ExportExlPP)
const int kSheetTabSearchRun = 526;    // tab search (SearchPP)
// The import page's 参照 -> the page: the open-file dialog.
const int kSheetImportBrowse = kBrowse;
// The ruled-line and tab-colour pages' colour-choice elements: the number of the tool bar's
// background colour, on a page's window.
const int kSheetKeisenSwatch = kToolBackColour;
const int kSheetTabColourSwatch = kToolBackColour;

// ---- The update check ----
// The check's thread has words for the user (posted to the application's main window) -> the
// main window says them over itself (VoSayUpdateCheckWords).
const int kUpdateCheckWord = 32930;

// ---- Progress pictures ----
const int kProgressRedraw = 608;   // a progress bar's thread moved it (posted to the bar) -> the bar
const int kStatusBarRedraw = 612;  // a picture thread advanced (posted to the status bar or the loading pop-up) -> it

// ---- Timers of the shared pop-ups (SetTimer ids, not commands) ----
const unsigned kFadeInTimer = 32903;   // the shadow panel and loading pop-ups fading in
const unsigned kFadeOutTimer = 32904;  // and fading out

}  // namespace vo_cmd
