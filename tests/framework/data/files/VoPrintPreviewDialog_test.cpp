// The data-set print preview on real windows: its bars and their controls where they belong,
// every choice reaching the sheet and laying the preview out again, the options and pages, the
// save button's questions, the print button without a printer, scrolling, and the creator that
// keeps one preview.
#include "base/VoCompat.h"
#include "ThreadWindows.h"
#include "data/files/PrintPreviewDialogCreater.h"
#include "data/files/VoDataSet.h"
#include "data/files/VoDataSetFile.h"
#include "data/files/VoPrintPreviewDialog.h"
#include "gdi/VoSharedResources.h"
#include "DialogAnswerer.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "PrintPreviewTestSupport.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace VoPrintPreviewDialog_test {

using namespace preview_test;

namespace {
// Reads every entry of the combo's list box in order, with CB_GETCOUNT and CB_GETLBTEXT.
std::vector<std::string> Items(VoComboControl* c) {
  std::vector<std::string> items;
  HWND box = c->GetComboBox()->GetHWND();
  int n = (int)SendMessageA(box, CB_GETCOUNT, 0, 0);
  for (int i = 0; i < n; ++i) {
    char text[64] = "";
    SendMessageA(box, CB_GETLBTEXT, i, (LPARAM)text);
    items.push_back(text);
  }
  return items;
}

class PrintPreview : public testing::Test {
 protected:
  void SetUp() override {
    // The pixel sizes below assume 96 dpi. At that density A4 (210 x 297 mm) comes to 793 x 1122
    // pixels.
    ASSERT_EQ(96, GetLogPixelY());
    // The dialog is owned by owner_. Messages are pumped until the first layout is done, then the
    // update counter is zeroed.
    dialog_ = new CountingPreview(40, 40, 700, 500, owner_.hwnd(), &set_);
    dialog_->Show(owner_.hwnd(), 101);
    ASSERT_NE(nullptr, dialog_->GetHWND());
    PumpMessages(30);
    dialog_->updates = 0;
  }
  void TearDown() override {
    if (dialog_->GetHWND() && IsWindow(dialog_->GetHWND())) DestroyWindow(dialog_->GetHWND());
    delete dialog_;
  }
  // Returns the sheet window's outer size in pixels.
  SIZE PaperWindow() {
    RECT r;
    GetWindowRect(dialog_->GetPaper()->GetHWND(), &r);
    return {r.right - r.left, r.bottom - r.top};
  }

  RecordingWindow owner_{10, 10, 200, 100};
  VoDataSet set_;
  CountingPreview* dialog_ = nullptr;
};
}  // namespace

TEST_F(PrintPreview, BarsHoldTheirControlsWhereTheyBelong) {
  HWND hwnd = dialog_->GetHWND();
  char cls[64] = "";
  GetClassNameA(hwnd, cls, sizeof cls);
  EXPECT_STREQ("voprintpreviewdialog", cls);
  EXPECT_EQ("印刷プレビュー", Text(hwnd));
  LONG style = GetWindowLongA(hwnd, GWL_STYLE);
  EXPECT_TRUE(style & WS_THICKFRAME);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  ASSERT_NE(nullptr, owner_.FindCommand(32818));

  HWND top = dialog_->GetMenuBar()->GetHWND();
  HWND bottom = dialog_->GetStatusBar()->GetHWND();
  // Each entry gives a control, the bar it must be a child of, and its rectangle in that bar's
  // client coordinates.
  struct {
    const char* id;
    VoControl* c;
    HWND in;
    int x, y, w, h;
  } places[] = {
      {"print button", dialog_->GetPrintButton(), top, 5, 2, 55, 20},
      {"orientation", dialog_->GetPaperDirection(), top, 60, 2, 115, 20},
      {"paper size", dialog_->GetSizeCombo(), top, 165, 2, 49 + 40 + 5, 21},
      {"pages", dialog_->GetPageControl(), top, 255, 2, 190, 20},
      {"zoom", dialog_->GetZoomCombo(), top, 470, 2, 35 + 80 + 5, 21},
      {"left margin", dialog_->GetLeftCombo(), bottom, 5, 2, 49 + 50 + 5, 21},
      {"right margin", dialog_->GetRightCombo(), bottom, 65, 2, 14 + 50 + 5, 21},
      {"top margin", dialog_->GetTopCombo(), bottom, 105, 2, 14 + 50 + 5, 21},
      {"bottom margin", dialog_->GetBottomCombo(), bottom, 145, 2, 14 + 50 + 5, 21},
      {"date", dialog_->GetDateCheck(), bottom, 205, 0, 70, 20},
      {"page numbers", dialog_->GetPageCheck(), bottom, 285, 0, 100, 20},
      {"save", dialog_->GetSaveButton(), bottom, 450, 2, 45, 18},
  };
  for (const auto& p : places) {
    SCOPED_TRACE(p.id);
    ASSERT_NE(nullptr, p.c->GetHWND());
    EXPECT_EQ(p.in, GetParent(p.c->GetHWND()));
    RECT r = RectIn(p.c->GetHWND(), p.in);
    EXPECT_EQ(p.x, r.left);
    EXPECT_EQ(p.y, r.top);
    EXPECT_EQ(p.w, r.right - r.left);
    EXPECT_EQ(p.h, r.bottom - r.top);
  }
  // The counts match the table: five controls in the top bar and seven in the bottom one (four
  // margins, two checks and save).
  EXPECT_EQ(5, dialog_->GetMenuBar()->GetControlList()->GetCount());
  EXPECT_EQ(7, dialog_->GetStatusBar()->GetControlList()->GetCount());
  EXPECT_EQ(kVoPreviewPrint, GetDlgCtrlID(dialog_->GetPrintButton()->GetHWND()));
  EXPECT_EQ(kVoPreviewSave, GetDlgCtrlID(dialog_->GetSaveButton()->GetHWND()));
  EXPECT_EQ((LRESULT)GetPrintIcon(), SendMessageA(dialog_->GetPrintButton()->GetHWND(), BM_GETIMAGE, IMAGE_ICON, 0));
  EXPECT_EQ("印刷", Text(dialog_->GetPrintButton()->GetHWND()));
  EXPECT_EQ(GetHozonIcon(), dialog_->GetSaveButton()->GetIcon());
  EXPECT_EQ(dialog_->GetMenuBar()->GetBackGroundC()->GetDefCr(),
            dialog_->GetPageControl()->GetBackGroundC()->GetDefCr());

  // The preview between the bars, with the sheet 10 pixels inside its background.
  RECT c;
  // The scroll panel fills the client's width and starts 25 pixels down. Its height is the
  // client's height less 51.
  GetClientRect(hwnd, &c);
  RECT scroll = RectIn(dialog_->GetScrollablePanel()->GetHWND(), hwnd);
  EXPECT_EQ(0, scroll.left);
  EXPECT_EQ(25, scroll.top);
  EXPECT_EQ(c.right, scroll.right - scroll.left);
  EXPECT_EQ(c.bottom - 51, scroll.bottom - scroll.top);
  EXPECT_EQ(RGB(244, 244, 244), dialog_->GetScrollablePanel()->GetBackGroundC()->GetDefCr());
  EXPECT_EQ(dialog_->GetBuckPanel(), dialog_->GetScrollablePanel()->GetControl());
  RECT paper = RectIn(dialog_->GetPaper()->GetHWND(), dialog_->GetBuckPanel()->GetHWND());
  EXPECT_EQ(10, paper.left);
  EXPECT_EQ(10, paper.top);
  // The sheet starts as A4 portrait: 793 x 1122 at 96 dpi.
  EXPECT_EQ(793, paper.right - paper.left);
  EXPECT_EQ(1122, paper.bottom - paper.top);
}

TEST_F(PrintPreview, AFreshOrTurnedPreviewShowsABlankSheet) {
  HWND paper = dialog_->GetPaper()->GetHWND();
  struct {
    const char* id;
    int turn;
  } steps[] = {{"fresh", 0}, {"turned", 1}};
  // A fresh sheet, and then the same sheet turned by checking the landscape radio, must both read
  // as all white.
  for (const auto& s : steps) {
    SCOPED_TRACE(s.id);
    if (s.turn) SendMessageA(dialog_->GetPaperDirection()->GetHorizonRadio()->GetHWND(), BM_SETCHECK, 1, 0);
    UpdateWindow(dialog_->GetHWND());
    PumpMessages(30);
    // The part of the sheet inside the preview's visible area.
    RECT r = RectIn(paper, paper);
    RECT visible;
    GetClientRect(dialog_->GetScrollablePanel()->GetHWND(), &visible);
    // The read area is clipped to the scroll panel's client less 40 pixels, so only pixels that
    // are on screen are compared.
    int w = std::min((int)(r.right - r.left), (int)visible.right - 40);
    int h = std::min((int)(r.bottom - r.top), (int)visible.bottom - 40);
    HDC dc = GetDC(paper);
    PixelImage image = ReadDC(dc, RECT{0, 0, w, h});
    ReleaseDC(paper, dc);
    EXPECT_EQ(w * h, image.Count(RGB(255, 255, 255)));
  }
}

TEST_F(PrintPreview, ListsAndOptionsStartAsGiven) {
  EXPECT_EQ((std::vector<std::string>{"A4", "A3", "B5", "B4"}), Items(dialog_->GetSizeCombo()));
  EXPECT_EQ((std::vector<std::string>{"標準", "拡大+25％", "縮小-25％"}), Items(dialog_->GetZoomCombo()));
  VoComboControl* margins[] = {dialog_->GetLeftCombo(), dialog_->GetRightCombo(), dialog_->GetTopCombo(),
                               dialog_->GetBottomCombo()};
  const char* captions[] = {"余白:左", "右", "上", "下"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(captions[i]);
    EXPECT_EQ((std::vector<std::string>{"標準", "狭い", "広い"}), Items(margins[i]));
    EXPECT_STREQ(captions[i], margins[i]->GetCaption());
    EXPECT_EQ(dialog_, margins[i]->GetListener());
  }
  EXPECT_EQ(1, dialog_->GetDateCheck()->GetValue());
  EXPECT_EQ(1, dialog_->GetPageCheck()->GetValue());
  EXPECT_EQ(1, dialog_->IsDatePrint());
  EXPECT_EQ(1, dialog_->IsPagePrint());
  EXPECT_EQ(dialog_, dialog_->GetPageControl()->GetListener());
  EXPECT_EQ(dialog_, dialog_->GetPaperDirection()->GetListener());
  EXPECT_EQ(&set_, dialog_->GetDataSet());
  ASSERT_NE(nullptr, dialog_->GetOwnDataSet());
  // The dialog keeps its own data set, separate from set_, and that copy is the one its data set
  // file holds.
  EXPECT_NE(&set_, dialog_->GetOwnDataSet());
  EXPECT_EQ(dialog_->GetOwnDataSet(), dialog_->GetDataSetFile()->GetDataSet());
  EXPECT_STREQ("", dialog_->GetFileName());
  // Ten controls take focus, in this order: both orientation radios, size, zoom, the four margins,
  // then the date and page checks.
  ASSERT_EQ(10, dialog_->GetFocusCount());
  VoControl* order[] = {dialog_->GetPaperDirection()->GetVerticalRadio(),
                        dialog_->GetPaperDirection()->GetHorizonRadio(),
                        dialog_->GetSizeCombo(),
                        dialog_->GetZoomCombo(),
                        margins[0],
                        margins[1],
                        margins[2],
                        margins[3],
                        dialog_->GetDateCheck(),
                        dialog_->GetPageCheck()};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(order[i], dialog_->GetFocusControls()[i]) << i;
  EXPECT_EQ(1, dialog_->FileDataSet());
  EXPECT_EQ(1, dialog_->ReadFile());
}

TEST_F(PrintPreview, EveryChoiceReachesTheSheetAndLaysThePreviewOutAgain) {
  PreviewPaper* paper = dialog_->GetPaper();
  struct {
    const char* id;
    VoComboControl* combo;
    int index;
  } steps[] = {
      {"B5", dialog_->GetSizeCombo(), 2},          {"enlarged", dialog_->GetZoomCombo(), 1},
      {"narrow left", dialog_->GetLeftCombo(), 1}, {"wide right", dialog_->GetRightCombo(), 2},
      {"narrow top", dialog_->GetTopCombo(), 1},   {"wide bottom", dialog_->GetBottomCombo(), 2},
      {"reduced", dialog_->GetZoomCombo(), 2},     {"standard zoom", dialog_->GetZoomCombo(), 0},
  };
  int updates = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.id);
    // Every choice must cause exactly one update. The counter is compared with a running total.
    Choose(s.combo, s.index);
    EXPECT_EQ(++updates, dialog_->updates);
  }
  EXPECT_STREQ("B5", paper->GetPaperSize());
  SIZE size = PaperWindow();
  // B5 (182 x 257 mm) at 96 dpi comes to 687 x 971 pixels.
  EXPECT_EQ(687, size.cx);
  EXPECT_EQ(971, size.cy);
  EXPECT_EQ(11, paper->GetLeftMargin());
  EXPECT_EQ(56, paper->GetRightMargin());
  EXPECT_EQ(11, paper->GetTopMargin());
  EXPECT_EQ(56, paper->GetBottomMargin());
  // The last step put the zoom back to standard, which gives scale 0.75.
  EXPECT_FLOAT_EQ(0.75f, paper->GetScale());

  // Enlarged: the scale becomes 1.0, the sheet keeps its size and the view follows the scale.
  struct {
    int index;
    float scale;
    int viewHeight;
  } zooms[] = {{1, 1.0f, 10 + 971 + 20}, {2, 0.5f, (10 + 971) / 2 + 20}, {0, 0.75f, (int)((10 + 971) * 0.75f + 20)}};
  for (const auto& z : zooms) {
    SCOPED_TRACE(z.index);
    Choose(dialog_->GetZoomCombo(), z.index);
    EXPECT_FLOAT_EQ(z.scale, paper->GetScale());
    EXPECT_EQ(971, PaperWindow().cy);
    EXPECT_EQ(z.viewHeight, dialog_->GetBuckPanel()->GetViewHeight());
  }
}

TEST_F(PrintPreview, TheOrientationTurnsTheSheet) {
  VoRadioButton* landscape = dialog_->GetPaperDirection()->GetHorizonRadio();
  // Setting the check on the landscape radio is enough to turn the paper, with exactly one update.
  SendMessageA(landscape->GetHWND(), BM_SETCHECK, 1, 0);
  EXPECT_EQ(0, dialog_->GetPaper()->IsVertical());
  EXPECT_EQ(1, dialog_->updates);
  SIZE size = PaperWindow();
  EXPECT_EQ(1122, size.cx);
  EXPECT_EQ(793, size.cy);
  SendMessageA(dialog_->GetPaperDirection()->GetVerticalRadio()->GetHWND(), BM_SETCHECK, 1, 0);
  EXPECT_EQ(1, dialog_->GetPaper()->IsVertical());
  EXPECT_EQ(793, PaperWindow().cx);
}

TEST_F(PrintPreview, OptionsAndANewPageRedrawAFreshSheet) {
  struct {
    const char* id;
    VoCheckbox* box;
    // A member pointer to each option's getter lets the date and page-number checks share one
    // loop.
    int (CountingPreview::*flag)();
  } options[] = {{"date", dialog_->GetDateCheck(), &CountingPreview::IsDatePrint},
                 {"page numbers", dialog_->GetPageCheck(), &CountingPreview::IsPagePrint}};
  for (const auto& o : options) {
    SCOPED_TRACE(o.id);
    int before = dialog_->updates;
    // Clearing a check turns its flag to 0 and lays the preview out again at least once.
    SendMessageA(o.box->GetHWND(), BM_SETCHECK, 0, 0);
    EXPECT_EQ(0, (dialog_->*o.flag)());
    EXPECT_GT(dialog_->updates, before);
    SendMessageA(o.box->GetHWND(), BM_SETCHECK, 1, 0);
    EXPECT_EQ(1, (dialog_->*o.flag)());
  }

  // A new page: the sheet a derived dialog drew on is cleared for the page to come.
  HWND paper = dialog_->GetPaper()->GetHWND();
  // The black fill stands in for a derived dialog's drawing. After the next-page click, none of it
  // may remain in the top-left 200 x 200 pixels.
  FillBlack(paper);
  int before = dialog_->updates;
  PageControl* pages = dialog_->GetPageControl();
  SendMessageA(pages->GetNextButton()->GetHWND(), BM_CLICK, 0, 0);
  EXPECT_EQ("2", Text(pages->GetNowEdit()->GetHWND()));
  EXPECT_EQ(before + 1, dialog_->updates);
  HDC dc = GetDC(paper);
  PixelImage image = ReadDC(dc, RECT{0, 0, 200, 200});
  ReleaseDC(paper, dc);
  EXPECT_EQ(0, image.Count(RGB(0, 0, 0)));
}

TEST_F(PrintPreview, SaveAsksFirstAndSavesOnlyOnOk) {
  struct {
    const char* id;
    int selected;
    int answer;
    int boxes;
    int saves;
  } cases[] = {{"ok", 1, IDOK, 2, 1}, {"cancel", 1, IDCANCEL, 1, 0}, {"not selected", 0, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    dialog_->saves = 0;
    DialogAnswerer answerer;
    if (c.answer) answerer.Answer(c.answer);
    // A second IDOK is queued to answer the confirmation that follows a save.
    if (c.answer == IDOK) answerer.Answer(IDOK);
    VoIconString* save = dialog_->GetSaveButton();
    save->isSelect(c.selected);
    SendMessageA(dialog_->GetHWND(), WM_COMMAND, kVoPreviewSave, (LPARAM)save->GetHWND());
    ASSERT_EQ(c.boxes, answerer.count());
    EXPECT_EQ(c.saves, dialog_->saves);
    EXPECT_EQ(0, save->isSelect());
    if (c.boxes >= 1) {
      const AnsweredDialog& ask = answerer.dialogs()[0];
      EXPECT_EQ("", ask.caption);
      EXPECT_EQ("現在の設定を上書きします。\r\nよろしいですか？", ask.text);
      EXPECT_TRUE(ask.expected);
    }
    if (c.boxes == 2) {
      EXPECT_EQ("", answerer.dialogs()[1].caption);
      EXPECT_EQ("現在の設定を上書きしました。", answerer.dialogs()[1].text);
    }
  }
}

TEST_F(PrintPreview, APrintThatCannotStartEndsWithZeroAndLeavesThePreviewAsItWas) {
  DialogAnswerer answerer;
  // With no printer the print handler returns 0, but its print dialog record is still filled in.
  int result = dialog_->OnJikkouBt(dialog_->GetHWND(), WM_COMMAND, 0);
  EXPECT_EQ(0, result);
  PRINTDLGA* pd = dialog_->GetPrintDlg();
  // The record carries its own size (the 64-bit one) and the preview's page range.
  EXPECT_EQ(sizeof(PRINTDLGA), (size_t)pd->lStructSize);
  EXPECT_EQ(dialog_->GetHWND(), pd->hwndOwner);
  EXPECT_EQ(999, pd->nMaxPage);
  EXPECT_EQ(1, pd->nMinPage);
  EXPECT_EQ(500, pd->nToPage);
  // A print that could not start leaves the preview as it was: no update, still portrait, and both
  // unprintable edges still 0.
  EXPECT_EQ(0, dialog_->updates);
  EXPECT_EQ(1, dialog_->GetPaper()->IsVertical());
  EXPECT_EQ(0, dialog_->GetRightUnprintable());
  EXPECT_EQ(0, dialog_->GetBottomUnprintable());

  // A click of the print button (its report passed on by the top bar) asks the same.
  dialog_->prints = 0;
  // A real click on the button must reach the print handler exactly once.
  SendMessageA(dialog_->GetPrintButton()->GetHWND(), BM_CLICK, 0, 0);
  EXPECT_EQ(1, dialog_->prints);
}

TEST_F(PrintPreview, ScrollingMovesTheSheetWithItsBackground) {
  // Enlarged on a small dialog: the sheet is taller than the preview.
  MoveWindow(dialog_->GetHWND(), 40, 40, 500, 400, TRUE);
  Choose(dialog_->GetZoomCombo(), 1);
  VoScrollablePanel* scroll = dialog_->GetScrollablePanel();
  ASSERT_TRUE(IsWindowVisible(scroll->GetVScroll()->GetHWND()));
  EXPECT_GT(scroll->GetHeightDiffer(), 0);
  // After this command to the scroll panel, the background must sit 100 pixels above the panel's
  // top.
  SendMessageA(scroll->GetHWND(), WM_COMMAND, 32783, 101);
  HWND buck = dialog_->GetBuckPanel()->GetHWND();
  RECT inScroll = RectIn(buck, scroll->GetHWND());
  EXPECT_EQ(-100, inScroll.top);
  // After the background's own size handling runs again, the sheet is still at (10, 10) inside it,
  // so the sheet scrolls with its background.
  dialog_->GetBuckPanel()->OnSize(buck, 0, 0);
  RECT paper = RectIn(dialog_->GetPaper()->GetHWND(), buck);
  EXPECT_EQ(10, paper.left);
  EXPECT_EQ(10, paper.top);
}

// The second show must destroy the first dialog and leave one dialog window for the thread, placed
// 10 pixels in from the base window at the base's size. Once the creator goes out of scope, none
// remain.
TEST(PrintPreviewDialogCreater, TwoCreationsLeaveExactlyOnePreviewForTheDataSet) {
  RecordingWindow base(60, 60, 640, 480);
  VoDataSet set;
  {
    PrintPreviewDialogCreater creator(&set);
    EXPECT_EQ(&set, creator.GetDataSet());
    EXPECT_EQ(nullptr, creator.GetDialogControl());
    ShowDialogAndYomikomiPopup(nullptr, &creator, base.hwnd(), GetPreviewIcon());
    VoDialogControl* first = creator.GetDialogControl();
    ASSERT_NE(nullptr, first);
    HWND firstWindow = first->GetHWND();
    ASSERT_NE(nullptr, firstWindow);
    ShowDialogAndYomikomiPopup(nullptr, &creator, base.hwnd(), GetPreviewIcon());
    VoPrintPreviewDialog* second = dynamic_cast<VoPrintPreviewDialog*>(creator.GetDialogControl());
    ASSERT_NE(nullptr, second);
    EXPECT_FALSE(IsWindow(firstWindow));
    EXPECT_EQ(1, CountThreadWindowsOfClass("voprintpreviewdialog"));
    EXPECT_EQ(&set, second->GetDataSet());
    EXPECT_EQ("印刷プレビュー", Text(second->GetHWND()));
    EXPECT_EQ(GetPreviewIcon(), second->GetIcon());
    RECT b, r;
    GetWindowRect(base.hwnd(), &b);
    GetWindowRect(second->GetHWND(), &r);
    EXPECT_EQ(b.left + 10, r.left);
    EXPECT_EQ(b.top + 10, r.top);
    EXPECT_EQ(b.right - b.left, r.right - r.left);
    EXPECT_EQ(b.bottom - b.top, r.bottom - r.top);
  }
  EXPECT_EQ(0, CountThreadWindowsOfClass("voprintpreviewdialog"));
}

}  // namespace VoPrintPreviewDialog_test
