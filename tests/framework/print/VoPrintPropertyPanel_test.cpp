// The print options panels and dialog on real windows: their starting choices, the sections'
// layout, commands passed to the listener or parent (the page's back button with the page
// itself), and a paper that reads a real panel leaving out what is unticked.
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "print/VoPrintPropertyPanel.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPanelEditElement.h"
#include "print/VoPrintPaper.h"
#include "gdi/VoSharedResources.h"
#include "ComboPopupTestSupport.h"
#include "DibDC.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <string>

namespace VoPrintPropertyPanel_test {

namespace {
// Kept as writable arrays so they can be passed where a char* is taken; kFace is the face name
// handed to DrawHiduke.
char kEmpty[] = "";
char kFace[] = "ＭＳ Ｐゴシック";

// Returns a std::string so that EXPECT_EQ compares caption text rather than pointers.
std::string Caption(VoPanelControlElement* e) { return e->GetCaption(); }

// Checks the choices a newly built VoPrintPropertyPanel or VoPrintPropertyPP holds. Each row pairs
// one section's tick box with its area and position combo boxes and the captions they should start
// on.
void ExpectFreshChoices(VoPrintPropertyBasePanel* p) {
  struct {
    const char* id;
    VoPanelCheckBoxElement* check;
    VoPanelComboBoxElement* area;
    VoPanelComboBoxElement* position;
    const char* areaText;
    const char* positionText;
  } rows[] = {{"page", p->GetPageCh(), p->GetPageAreaCm(), p->GetPageFontIchiCm(), "ヘッダー", "右寄せ"},
              {"date", p->GetHidukeCh(), p->GetHidukeAreaCm(), p->GetHidukeFontIchiCm(), "フッター", "右寄せ"},
              {"title", p->GetTitleCh(), p->GetTitleAreaCm(), p->GetTitleFontIchiCm(), "ヘッダー", "左寄せ"}};
  for (const auto& r : rows) {
    // Names the section in any failure, since all three rows run through the same checks.
    SCOPED_TRACE(r.id);
    EXPECT_EQ(1, r.check->isSelect());
    EXPECT_STREQ("表示", r.check->GetCheckBoxTitle());
    EXPECT_EQ(r.areaText, Caption(r.area));
    EXPECT_EQ(r.positionText, Caption(r.position));
    // The area list holds two entries and the position list three. Index 2 yields the area list's
    // second and last entry, so the string list is looked up from 1.
    EXPECT_EQ(2, r.area->GetStringList()->GetElmCount());
    EXPECT_EQ(3, r.position->GetStringList()->GetElmCount());
    EXPECT_STREQ("フッター", r.area->GetStringList()->GetIndexStringElm(2)->GetStr());
    EXPECT_STREQ("中央", r.position->GetStringList()->GetIndexStringElm(2)->GetStr());
  }
  // The title text starts empty while the title section is still ticked.
  EXPECT_EQ("", Caption(p->GetTitleEd()));
}
}  // namespace

TEST(VoPrintPropertyPanel, FreshChoicesAndTheSectionsLaidOut) {
  VoApliElement apli;
  RecordingWindow window(30, 30, 420, 520);
  // Built with a zero rectangle; the sections are placed only once the panel is shown and moved.
  VoPrintPropertyPanel panel(kEmpty, 0, 0, 0, 0, &apli);
  ExpectFreshChoices(&panel);
  panel.Show(window.hwnd(), 1);
  ASSERT_NE(nullptr, panel.GetHWND());
  // The places below follow from this 400 by 500 size. Each label spans 370 pixels from x 20, and
  // its row sits 35 pixels below it: the page label at 10 and its row at 45, then the date label
  // at 80 and its row at 115.
  panel.Move(0, 0, 400, 500, 1);
  char cls[64] = "";
  GetClassNameA(panel.GetHWND(), cls, sizeof cls);
  EXPECT_STREQ("VoPrintPropertyPanel", cls);
  // Five labels exist, although only three sections use them.
  EXPECT_EQ(5, panel.GetLabelCount());
  EXPECT_EQ("ページ", Caption(panel.GetLabel(0)));
  EXPECT_EQ("日付", Caption(panel.GetLabel(1)));
  EXPECT_EQ("タイトル", Caption(panel.GetLabel(2)));
  // The labels' background comes from the application object's grey.
  EXPECT_EQ(apli.GetGray2Cr(), panel.GetLabel(0)->GetBackGroundC()->GetDefCr());

  struct {
    const char* id;
    VoPanelControlElement* e;
    int x, y, w, h;
  } places[] = {
      {"page label", panel.GetLabel(0), 20, 10, 370, 25},
      {"page check", panel.GetPageCh(), 30, 45, 75, 25},
      {"page area", panel.GetPageAreaCm(), 110, 45, 80, 25},
      {"page position", panel.GetPageFontIchiCm(), 195, 45, 80, 25},
      {"date label", panel.GetLabel(1), 20, 80, 370, 25},
      {"date check", panel.GetHidukeCh(), 30, 115, 75, 25},
      {"title label", panel.GetLabel(2), 20, 150, 370, 25},
      {"title position", panel.GetTitleFontIchiCm(), 195, 185, 80, 25},
      {"title edit", panel.GetTitleEd(), 30, 215, 245, 25},
      // The spare labels keep the zero rectangle they were made with.
      {"fourth label", panel.GetLabel(3), 0, 0, 0, 0},
      {"fifth label", panel.GetLabel(4), 0, 0, 0, 0},
  };
  for (const auto& p : places) {
    SCOPED_TRACE(p.id);
    EXPECT_EQ(p.x, p.e->GetLeft());
    EXPECT_EQ(p.y, p.e->GetTop());
    EXPECT_EQ(p.w, p.e->GetWidth());
    EXPECT_EQ(p.h, p.e->GetHeight());
  }
  // The view height follows the 500 given to Move, while the view width is 330, narrower than the
  // 400-pixel panel.
  EXPECT_EQ(330, panel.GetViewWidth());
  EXPECT_EQ(500, panel.GetViewHeight());
  DestroyWindow(panel.GetHWND());
}

TEST(VoPrintPropertyPanel, CommandsReachTheListener) {
  VoApliElement apli;
  RecordingWindow window(30, 30, 420, 520);
  RecordingWindow listenerWindow(30, 300, 100, 60);
  combotest::ListenerStandIn listener(listenerWindow.hwnd());
  VoPrintPropertyPanel panel(kEmpty, 0, 0, 400, 500, &apli);
  panel.Show(window.hwnd(), 1);
  // Without a listener the command goes no further.
  SendMessageA(panel.GetHWND(), WM_COMMAND, 32916, 8);
  EXPECT_EQ(nullptr, listenerWindow.FindCommand(32916));
  EXPECT_EQ(nullptr, window.FindCommand(32916));
  // Commands are passed on only after a listener is set; neither the listener nor the parent saw
  // the first one.
  panel.SetListenerCtrl(&listener);
  SendMessageA(panel.GetHWND(), WM_COMMAND, 32916, 9);
  const RecordedMessage* m = listenerWindow.FindCommand(32916);
  ASSERT_NE(nullptr, m);
  EXPECT_EQ(9, m->lParam);
  DestroyWindow(panel.GetHWND());
}

TEST(VoPrintPropertyPP, TitledPageWhoseBackButtonSendsThePageItself) {
  VoApliElement apli;
  RecordingWindow window(30, 30, 420, 520);
  VoPrintPropertyPP page(kEmpty, 0, 0, 0, 0, &apli);
  ExpectFreshChoices(&page);
  // The page adds a heading label above the sections the panel has.
  EXPECT_EQ("印刷の設定", Caption(page.GetDaimeiLb()));
  page.Show(window.hwnd(), 1);
  ASSERT_NE(nullptr, page.GetHWND());
  page.Move(0, 0, 400, 500, 1);
  char cls[64] = "";
  GetClassNameA(page.GetHWND(), cls, sizeof cls);
  EXPECT_STREQ("VoPrintPropertyPP", cls);
  EXPECT_EQ(330, page.GetViewWidth());
  EXPECT_EQ(500, page.GetViewHeight());
  // The sections start under the collapsed explanation, at the page's icon.
  EXPECT_EQ(page.GetIConLb()->GetLeft(), page.GetLabel(0)->GetLeft());
  // As on the panel, the tick-box row lies 35 pixels under its section label.
  EXPECT_EQ(page.GetLabel(0)->GetTop() + 35, page.GetPageCh()->GetTop());

  // Command 302 reaches the parent window with lParam set to the page itself. The pointer is cast
  // through VoControl* because that base pointer is the value passed on.
  SendMessageA(page.GetHWND(), WM_COMMAND, 302, 0);
  const RecordedMessage* back = window.FindCommand(302);
  ASSERT_NE(nullptr, back);
  EXPECT_EQ((LPARAM)(VoControl*)&page, back->lParam);
  // Other commands also go to the parent, with their lParam unchanged, and need no listener.
  SendMessageA(page.GetHWND(), WM_COMMAND, 32916, 44);
  const RecordedMessage* other = window.FindCommand(32916);
  ASSERT_NE(nullptr, other);
  EXPECT_EQ(44, other->lParam);
  DestroyWindow(page.GetHWND());
}

TEST(VoPrintPropertyDialog, HoldsOnePrintOptionsPage) {
  VoApliElement apli;
  RecordingWindow owner(30, 30, 300, 200);
  VoPrintPropertyDialog dialog(kEmpty, 0, 0, 1, 0, &apli);
  ASSERT_NE(nullptr, dialog.GetVoPrintPropertyPP());
  // The dialog makes exactly one property page, which it also returns.
  EXPECT_EQ(1, dialog.GetPropCtrlList()->GetCount());
  EXPECT_STREQ("印刷プロパティ", dialog.GetVoPrintPropertyPP()->GetCaption());
  dialog.Show(owner.hwnd(), 1);
  ASSERT_NE(nullptr, dialog.GetHWND());
  char cls[64] = "";
  GetClassNameA(dialog.GetHWND(), cls, sizeof cls);
  EXPECT_STREQ("VoPrintPropertyDialog", cls);
  EXPECT_TRUE(GetWindowLongA(dialog.GetHWND(), GWL_STYLE) & WS_POPUP);
  // The accordion width of 340 is read only after the page is set as the property panel.
  dialog.SetPropertyPanel(dialog.GetVoPrintPropertyPP());
  EXPECT_EQ(340, dialog.GetAccordWidth());
  DestroyWindow(dialog.GetHWND());
}

TEST(VoPrintPropertyPanel, APaperReadingThePanelLeavesOutWhatIsUnticked) {
  VoApliElement apli;
  VoPrintPropertyPanel panel(kEmpty, 0, 0, 400, 500, &apli);
  VoBitMapPrintPaper paper(kEmpty, 0, 0, 10, 10, &apli);
  // The paper reads its choices from this panel on each draw, so ticking or unticking afterwards
  // changes what it prints.
  paper.SetVoPrintPropertyPanel(&panel);
  paper.SetTime(const_cast<char*>("2026/12/13"));
  // The footer rectangle is copied before drawing; the date's fresh choice is the footer.
  RECT footer = *paper.GetFooterRc();
  // 793 by 1122 is A4 at 96 dpi: 210 mm × 96 / 25.4 ≈ 793 and 297 mm ≈ 1122.
  DibDC shown(793, 1122, RGB(255, 255, 255));
  paper.DrawHiduke(shown.dc(), 96, kFace);
  // Fewer white pixels than the footer's area means the date was drawn there.
  EXPECT_LT(shown.Image().Count(RGB(255, 255, 255), footer),
            (footer.right - footer.left) * (footer.bottom - footer.top));
  // Unticking the date section leaves every pixel of the page white on the next draw.
  panel.GetHidukeCh()->isSelect(0);
  DibDC hidden(793, 1122, RGB(255, 255, 255));
  paper.DrawHiduke(hidden.dc(), 96, kFace);
  EXPECT_EQ(793 * 1122, hidden.Image().Count(RGB(255, 255, 255)));
}

// The options take the application's theme colours when they have an application object, and
// are still made, on the default greys, without one (they used to read through a null object).
TEST(VoPrintPropertyPanel, TakesTheThemeOrItsOwnGreys) {
  VoApliElement apli;
  apli.SetApliThema1Cr(RGB(7, 8, 9));
  apli.SetApliThema2Cr(RGB(10, 11, 12));
  VoPrintPropertyPanel themed(kEmpty, 0, 0, 0, 0, &apli);
  EXPECT_EQ(RGB(7, 8, 9), themed.GetTitleEd()->GetPenC()->GetFocusCr());
  EXPECT_EQ(RGB(10, 11, 12), themed.GetTitleEd()->GetPenC()->GetOverCr());
  // With no application object, the options fall back to the default greys instead of the theme.
  VoPrintPropertyPanel plain(kEmpty, 0, 0, 0, 0, nullptr);
  EXPECT_EQ(GetGray2Cr(), plain.GetLabel(0)->GetBackGroundC()->GetDefCr());
  // Without the theme, the focus colour is something other than the themed one set above.
  EXPECT_NE(RGB(7, 8, 9), plain.GetTitleEd()->GetPenC()->GetFocusCr());
}

}  // namespace VoPrintPropertyPanel_test
