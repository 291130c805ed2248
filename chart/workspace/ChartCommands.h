// The chart program's WM_COMMAND numbers: the one place each is named. One row a number, in
// the order of its sender: the name, then who sends it, who acts on it and what it carries.
// Every OnCommand switch and every test of the program names its commands from here; the
// framework's own commands (tabs, bars, edits, select buttons) are in window/VoCommands.h.
//
// The route of a command (docs/ARCHITECTURE.md draws it): canvas (GraphPlotAreaPanel) -> its
// listener, the workspace (HomePanel); tool bar and palette (HomeHeadPanel, HomeLeftPanel) ->
// workspace; workspace -> main panel (MainPanel) -> main window (ChartWndProc). Each acts on
// its rows and sends every command on unchanged, except where a row says "not passed on".
//
// A number with two meanings keeps both, as two rows with the window that reads each; the
// second row takes its number from the first row's name (window/VoCommands.h says why): 265
// (the tool bar's 次へ, and a press on a chart with no code, which the main panel reads as 次へ
// too), 551 (the palette's メモ, and the canvas's notice that an object moved), 130 and 131 (the
// workspace's reloads and the analysis editor's buttons). 379 is the palette's 株価データ, which
// the main panel reads as its user-graph page. Framework numbers the main panel acts on (a page's
// back or save button, the help menu, the notice) are named in window/VoCommands.h only.
#pragma once
#include "window/VoCommands.h"

namespace chart_cmd {

// ---- Tool bar (HomeHeadPanel) -> workspace -> main panel ----
const int kSearch = 532;         // the search field's icon or a suggestion -> workspace: HomePanel::SearchCode
const int kFirstCode = 537;      // 最初へ -> main panel: MainPanel::FirstCode
const int kPrevCode = 266;       // 前へ -> main panel: MainPanel::PrevCode
const int kNextCode = 265;       // 次へ -> main panel: MainPanel::NextCode
const int kLastCode = 538;       // 最後へ -> main panel: MainPanel::LastCode
const int kReloadCode = 539;     // 更新 -> main panel: MainPanel::ReloadCode
const int kFavouriteList = 546;  // お気に入りリスト (toggle) -> main panel: the favourites-only filter
const int kFavouriteAdd = 544;   // お気に入り追加 (toggle) -> main panel: the code's favourite mark
const int kSaveAs = 270;         // "名前を付けて保存" (any sender) -> workspace: HomePanel::SaveAsChartFile
const int kSave = 271;           // 保存 -> workspace: HomePanel::SaveChartFile
const int kOpenFile = 528;       // ファイルを開く -> workspace: HomePanel::OpenChartFile; not passed on
const int kNewFile = 549;        // 新規ファイル -> workspace: HomePanel::NewChartFile
// 印刷 -> main panel: places and opens the print dialog (DataPrintDialog); the number of the
// print header's printer button, which the dialog keeps to itself.
const int kPrintDialog = vo_cmd::kPrint;
// The save menu's and the recent drop-down's select buttons: vo_cmd::kValueChanged (the
// workspace reads the chosen row) and vo_cmd::kSelectOpening (the recent drop-down opening:
// the workspace shades the charts).

// ---- Print tab (GraphPrintPanel) and print dialog (DataPrintDialog) ----
const int kPrintTabPrint = 285;   // the tab's print button -> the tab: GraphPrintPanel::PrintOut
const int kPrintTabUpdate = 132;  // the options page's 更新 -> the tab: nothing more than a repaint
// The dialog header's printer and PDF icons: vo_cmd::kPrint (OutputPrint) and vo_cmd::kPrintPdf
// (OutputPDF), acted on by the dialog.

// ---- Palette (HomeLeftPanel) -> workspace -> main panel ----
// The nine drawing tools: their rows, captions and icons are the tool table (graph/DrawingTools.h).
const int kCrosshair = 110;   // 十字カーソル -> workspace: tool choice
const int kHighLow = 111;     // 高安値表示 -> likewise
const int kDayCount = 112;    // 日数計算 -> likewise
const int kPriceRange = 114;  // 値幅計算 -> likewise
const int kLine = 115;        // 直線 -> likewise
const int kPriceTime = 144;   // 値幅時間 -> likewise
const int kSelect = 146;      // 選択ツール -> likewise
const int kText = 535;        // 文字 -> likewise
const int kMemo = 551;        // メモ -> likewise (shares its number with kObjectRelocated)
const int kAnalysis = 127;    // 分析 -> main panel: the analysis page
// プロパティ -> workspace tells the style page the tool; main panel opens it (the print header's
// settings number, which the print dialog keeps to itself).
const int kProperty = vo_cmd::kPrintSettings;
const int kColour = 373;              // 色 -> main panel: the colour page
const int kKabukaData = 379;          // 株価データ -> main panel: the user-graph page
const int kUndo = vo_cmd::kToolUndo;  // 元に戻す -> workspace: the document's undo
const int kRedo = vo_cmd::kToolRedo;  // やり直し -> workspace: the document's redo
const int kUserGraph = 540;           // ユーザーグラフ作成 (not shown) -> main panel: the user-graph page
const int kUserData = 541;   // ユーザーグラフデータを開く -> workspace: the code's user CSV in the shell
const int kTodayData = 542;  // 当日のデータを開く -> workspace: today's-data file in the shell
const int kListEdit = 543;   // リストの表示編集 (not shown) -> nobody yet

// ---- Canvas (GraphPlotAreaPanel) -> its chart panel's listener, the workspace ----
// lParam the canvas.
const int kObjectCreated = 138;      // an object drawn, or a text committed -> workspace: a history step
const int kObjectEdited = 139;       // an object's text edited -> workspace: a history step
const int kObjectsHidden = 140;      // the selected objects deleted -> workspace: a history step
const int kListObjectsEdited = 142;  // objects edited through a list -> workspace: a history step
const int kMemoOpened = 147;         // a memo clicked with the memo tool -> main panel: the memo page
const int kObjectRelocated = kMemo;  // an object moved -> workspace: a history step; the tool kept
// A press on a chart of no code goes to the chart panel's parent (the workspace or a floating
// chart dialog) and on to the main panel, which reads it as kNextCode.
const int kNoCodePressed = kNextCode;
// Chart panel (GraphPanel): its slider ids; it sends its canvas's listener kToListener.
const int kVerticalSlider = 32885;  // the vertical range slider moved -> chart panel
const int kHorizonSlider = 32878;   // the horizontal range slider moved -> chart panel
const int kToListener = 237;        // anything for the listener -> chart panel sends it on with itself as lParam
// A floating chart dialog's close or minimise (the system's SC_CLOSE number) -> workspace:
// HomePanel::CloseChartDialog; lParam the dialog.
const int kChartDialogClosed = 61536;

// ---- The workspace's own and its threads' ----
const int kUserGraphRegister = 130;  // a reload request -> workspace: reload (see kBunsekiRegister)
const int kUserGraphDelete = 131;    // likewise (see kBunsekiDelete)
const int kReloadRequest = 135;      // any -> workspace: reload
// Posted by the worker threads to the workspace, which acts on the lParam below.
const int kDataNotify = 160;
// lParam of kDataNotify (not commands).
enum DataNotice {
  kLoaded = 161,          // the reload thread's lists are ready
  kTodayPrice = 162,      // today's bar came from the collector
  kQuickRedraw = 163,     // redraw only
  kDocumentOpened = 164,  // a document thread ended (result in the high word)
  kDocumentSaved = 165,   // likewise
  kYomikomiStart = 166,   // show the loading pop-ups
  kYomikomiEnd = 167      // hide them
};

// ---- Main panel (MainPanel) and its pages ----
const int kTourokuPreview = 149;  // the CSV registration page's preview -> main panel
const int kTouroku = 150;         // its registration -> main panel
const int kOldDataPage = 151;     // the old-data restore page -> main panel
const int kBuckupPage = 152;      // the backup restore page -> main panel
const int kFukugen = 153;         // restore -> main panel
const int kOldDataTake = 154;     // the old-data page's 実行 -> main panel: says nothing was taken over
const int kCodeListReload = 155;  // the settings code-list page saved -> main panel: lists read again
const int kDailyDownload = 156;   // 株価ダウンロード (account checked) -> main panel: the download job
const int kSetUserCsv = 158;      // the user-graph page sets a user CSV -> main panel
const int kClearUserCsv = 159;    // the user-graph page clears it -> main panel
// A side page's next button, the framework's back button (vo_cmd::kPageBack, lParam the page)
// -> main panel: the page's save, then the side dialog closes. Its save button
// (vo_cmd::kPageSave) -> main panel: the shown page laid out again. A row of the help menu
// (vo_cmd::kMenuChosen) and the update notice clicked (vo_cmd::kNoticeClicked) -> main panel.
// The side dialog's close -> main panel (the number of the sheet's tab-colour 実行, which never
// reaches this panel).
const int kCloseSide = vo_cmd::kSheetTabColourRun;
// The loading popup's キャンセル -> main panel: the download stops after the file.
const int kDownloadCancel = vo_cmd::kPopupCancel;
// The loading popup's 最小化 -> main panel -> main window, minimised.
const int kMinimize = vo_cmd::kPopupMinimise;
// Posted by the download job at its end -> main panel: the data import tab reads its folder.
const int kDownloadEnded = 1124;
// Posted by a background job of the main panel (registration, download, restore) -> main
// panel, which acts on the lParam below; the job itself never draws.
const int kJobNotice = 1125;
// lParam of kJobNotice (not commands).
enum JobNotice {
  kJobComment = 1,  // the job's status text changed: the status bar's comment shows it
  kJobEnded = 2     // the job's thread is ending: its popup stops, its slot is reaped
};

// Posted by the data import tab's jobs to the main panel (shell/import/ImportJobs.h).
const int kJobProgress = 1126;   // new progress texts -> main panel: status bar, loading popup
const int kTourokuEnded = 1127;  // the registration ended -> main panel: joined, reported
const int kFukugenEnded = 1128;  // the restore ended -> main panel: joined, reported
// Posted by the reference files' renewal thread at its end (workspace/ReferenceFiles.h) -> each
// window that asked meanwhile: the workspace takes the renewed files into a load, the main panel
// starts the KABU+ download that waited for the calendar.
const int kReferencesRenewed = 1129;
// Posted by any road whose login refused the data server's certificate (the start, the
// renewal, an index load; workspace/ReferenceFiles.h) -> main window: says it once a day.
const int kCertificateRefused = 1133;

// ---- Side pages of the property dialog (PropertyDialog) ----
// The analysis editor's buttons act in the editor and go no further; 130 and 131 also name the
// workspace's reload rows above, which only the workspace's own senders reach.
const int kBunsekiRegister = kUserGraphRegister;  // 分析 editor's 登録 -> the editor: a row added or updated
const int kBunsekiDelete = kUserGraphDelete;      // its 削除 -> the editor: the row removed
const int kPageDefaults = 134;                    // 初期値に戻す of the colour and style pages -> the page
const int kMemoExport = 148;      // the memo page's メモ帳に書き出し -> the page: memo.txt in Notepad
const int kCodeCsvRead = 137;     // the code-master CSV page's 読み込み実行 -> the page: its grid filled
const int kCodeCsvBrowse = 272;   // its 参照 -> the page: the open-file dialog
const int kCodeCsvSaved = 340;    // its save done (lParam the page) -> the page's listener
const int kCodeCsvComma = 32830;  // its delimiter radios -> the page
const int kCodeCsvTab = 32831;
const int kPaletteOther = 370;   // a page palette's その他の色 chosen -> the page
const int kPaletteSwatch = 372;  // a page palette's swatch (high word 455 for a click) -> the page

// ---- Title-bar tabs: known by their row, never by the caption, which is only shown ----
// "印刷" is the print tab's: without a row of its own the main panel's print tab could not be
// reached, so it follows "ヘルプ" and leaves the first four where they were.
enum ChartTab { kTabHome, kTabImport, kTabSettei, kTabHelp, kTabPrint, kChartTabCount };
struct ChartTabRow {
  const char* caption;
  int x;  // place in the title bar
  int width;
};
const ChartTabRow kChartTabs[kChartTabCount] = {
    {"ホーム", 2, 70}, {"データ取込", 74, 110}, {"設定", 186, 50}, {"ヘルプ", 238, 50}, {"印刷", 290, 50}};

// ---- Timers of the main panel and window (SetTimer ids, not commands) ----
const unsigned kNoticeSlideInTimer = 596;
const unsigned kNoticeSlideOutTimer = 597;
const unsigned kUpdateNoticeTimer = 536;    // the main window's wait before the update notice
const unsigned kKabukaDbClosedTimer = 598;  // the main window's wait before saying kabuka.db did not open
const unsigned kCodeListRefusedTimer = 595;  // the main window's wait before saying the code list yielded no code
const unsigned kHandOverWaitTimer = 599;    // the main window's look at the collector's busy marker
const unsigned kCertificateRefusedTimer = 594;  // the main window's wait before saying the start's refused certificate
const unsigned kHeldCloseTimer = 591;           // the main window's close held for a document thread, judged again
const unsigned kSideInTimer = 32903;        // the side dialog sliding in
const unsigned kSideOutTimer = 32904;       // and out

}  // namespace chart_cmd
