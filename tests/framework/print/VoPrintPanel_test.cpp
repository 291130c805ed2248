// The print preview's header and panel on real windows: the header's row of elements and its
// starting choices, its commands passed on to the listener, and every change in the header
// turned into the paper's size, margins, scale and page, with the page kept within the count.
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "print/VoPrintPanel.h"
#include "gdi/VoSharedResources.h"
#include "ComboPopupTestSupport.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <string>

namespace VoPrintPanel_test {

namespace {
// A writable empty caption, because the constructors take a non-const char pointer.
char kEmpty[] = "";

// Gives a child window's rectangle in the client coordinates of another window: GetWindowRect
// yields screen coordinates, and MapWindowPoints treats the RECT as its two corner POINTs and maps
// both from the screen into the given window.
RECT RectIn(HWND child, HWND in) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, in, (POINT*)&r, 2);
  return r;
}

// Copies the caption into a std::string, so that EXPECT_EQ against a literal compares the text and
// not two pointers.
std::string Caption(VoPanelControlElement* e) { return e->GetCaption(); }

// A print panel with its header, both shown in one window, as a print dialog holds them.
struct Rig {
  // The header sends its changes to the panel and the panel reads the header back, so both links
  // are set before either window is shown; the panel sits just below the header's 30-pixel band.
  Rig() {
    header.SetListenerCtrl(&panel);
    panel.SetVoPrintHeader(&header);
    header.Show(window.hwnd(), 1);
    header.Move(0, 0, 900, 30, 1);
    panel.Show(window.hwnd(), 2);
    panel.Move(0, 30, 900, 560, 1);
    PumpMessages(20);
  }
  // The windows go before the members do, the panel first and then the header.
  ~Rig() {
    DestroyWindow(panel.GetHWND());
    DestroyWindow(header.GetHWND());
  }
  // Acts as the element would after an edit: the caption is set first, and then kValueChanged
  // reaches the panel with the element itself as lParam, so the panel reads the new text from it.
  void Change(VoPanelControlElement* e, const char* caption) {
    e->SetCaption(const_cast<char*>(caption));
    SendMessageA(panel.GetHWND(), WM_COMMAND, vo_cmd::kValueChanged, (LPARAM)e);
  }
  // The size of the paper's window as placed inside the buck, which is what the zoom changes.
  SIZE PaperWindow() {
    RECT r = RectIn(panel.GetPrintPaper()->GetHWND(), panel.GetPrintBuck()->GetHWND());
    return {r.right - r.left, r.bottom - r.top};
  }
  // Each call adds one empty page to the paper's list, which raises the count the header shows.
  void AddPages(int n) {
    for (int i = 0; i < n; ++i) panel.GetPrintPaper()->GetPrintCtrlListList()->CreateVoPanelControlWrapList();
  }

  // Members are built in this order before the constructor body runs, so the header and panel can
  // take the application object, and the window exists before Show.
  VoApliElement apli;
  RecordingWindow window{30, 30, 900, 600};
  VoPrintHeader header{kEmpty, 0, 0, 0, 0, &apli};
  VoPrintPanel panel{kEmpty, 0, 0, 0, 0, &apli};
};
}  // namespace

TEST(VoPrintPanel, MarginAndZoomTables) {
  struct {
    const char* name;
    bool ok;
    RECT m;
  } margins[] = {{"標準", true, {50, 50, 50, 50}},   {"狭い", true, {40, 40, 40, 40}},
                 {"広い", true, {60, 60, 60, 60}},   {"上広い", true, {50, 60, 50, 50}},
                 {"左広い", true, {60, 50, 50, 50}}, {"下広い", false, {0, 0, 0, 0}}};
  for (const auto& c : margins) {
    SCOPED_TRACE(c.name);
    RECT m;
    // An unknown name such as 下広い gives false and, as its zero row expects, still writes an
    // all-zero rectangle into m.
    EXPECT_EQ(c.ok, VoPrintMargins(c.name, &m));
    EXPECT_EQ(c.m.left, m.left);
    EXPECT_EQ(c.m.top, m.top);
    EXPECT_EQ(c.m.right, m.right);
    EXPECT_EQ(c.m.bottom, m.bottom);
  }
  struct {
    const char* name;
    bool ok;
    float scale;
  } zooms[] = {
      {"120%", true, 1.2f}, {"100%", true, 1.0f}, {"70%", true, 0.7f}, {"50%", true, 0.5f}, {"80%", false, 9.0f}};
  for (const auto& z : zooms) {
    SCOPED_TRACE(z.name);
    // Set to 9 beforehand, so that a failed lookup such as 80% can be seen to leave the scale
    // untouched.
    float s = 9.0f;
    EXPECT_EQ(z.ok, VoPrintZoom(z.name, &s));
    EXPECT_FLOAT_EQ(z.scale, s);
  }
}

TEST(VoPrintHeader, ARowOfElementsWithItsStartingChoices) {
  Rig rig;
  VoPrintHeader& h = rig.header;
  char cls[64] = "";
  // The header registers its own window class under its name.
  GetClassNameA(h.GetHWND(), cls, sizeof cls);
  EXPECT_STREQ("VoPrintHeader", cls);
  EXPECT_EQ(rig.apli.GetMenuCr(), h.GetCanpusPanelArea()->GetBackGroundC()->GetDefCr());
  struct {
    const char* id;
    VoPanelControlElement* e;
    int x, y, w, h;
  } places[] = {
      {"print", h.GetPrintBt(), 10, 2, 25, 25},     {"pdf", h.GetPdfBt(), 45, 2, 25, 25},
      {"settings", h.GetSetteiBt(), 80, 2, 25, 25}, {"orientation", h.GetMukiCb(), 165, 3, 50, 25},
      {"up", h.GetUpBt(), 285, 3, 25, 13},          {"down", h.GetDownBt(), 285, 15, 25, 13},
      {"page", h.GetPageEdit(), 310, 3, 30, 25},    {"count", h.GetPageLastLb(), 360, 3, 30, 25},
      {"zoom", h.GetKakudaiCb(), 460, 3, 60, 25},   {"paper", h.GetSizeYousiCb(), 620, 3, 60, 25},
      {"margin", h.GetYohakuCb(), 730, 3, 60, 25},
  };
  // The up and down buttons share column 285 and split the row into two 13-pixel halves, starting
  // at 3 and at 15.
  for (const auto& p : places) {
    SCOPED_TRACE(p.id);
    EXPECT_EQ(p.x, p.e->GetLeft());
    EXPECT_EQ(p.y, p.e->GetTop());
    EXPECT_EQ(p.w, p.e->GetWidth());
    EXPECT_EQ(p.h, p.e->GetHeight());
  }
  EXPECT_EQ("縦", Caption(h.GetMukiCb()));
  EXPECT_EQ("100%", Caption(h.GetKakudaiCb()));
  EXPECT_EQ("A4", Caption(h.GetSizeYousiCb()));
  EXPECT_EQ("標準", Caption(h.GetYohakuCb()));
  // Five margin names, four zooms and two orientations: the same sets that the table lookups above
  // accept.
  EXPECT_EQ(5, h.GetYohakuCb()->GetStringList()->GetElmCount());
  EXPECT_EQ(4, h.GetKakudaiCb()->GetStringList()->GetElmCount());
  EXPECT_EQ(2, h.GetMukiCb()->GetStringList()->GetElmCount());
  EXPECT_EQ(360, h.GetSizeYousiCb()->GetComboPopHeight());
  EXPECT_EQ(60, h.GetSizeYousiCb()->GetComboPopWidth());
  EXPECT_EQ("pdf出力", Caption(h.GetPdfBt()));
  EXPECT_EQ(GetPdf32Icon(), h.GetPdfBt()->GetDefIcon());
  EXPECT_EQ(GetSetteiOnIcon(), h.GetSetteiBt()->GetOverIcon());
}

TEST(VoPrintHeader, PassesEveryCommandToItsListener) {
  VoApliElement apli;
  RecordingWindow window(30, 30, 600, 60);
  RecordingWindow listenerWindow(30, 200, 100, 60);
  combotest::ListenerStandIn listener(listenerWindow.hwnd());
  VoPrintHeader header(kEmpty, 0, 0, 600, 30, &apli);
  header.Show(window.hwnd(), 1);
  // Without a listener the command goes no further.
  SendMessageA(header.GetHWND(), WM_COMMAND, vo_cmd::kPrint, 0);
  EXPECT_EQ(nullptr, listenerWindow.FindCommand(vo_cmd::kPrint));
  // Nor does it fall back to the parent window.
  EXPECT_EQ(nullptr, window.FindCommand(vo_cmd::kPrint));
  header.SetListenerCtrl(&listener);
  // Besides the named commands, the two ids that the page test below sends as the spin buttons are
  // passed on as well.
  int commands[] = {vo_cmd::kPrint, vo_cmd::kPrintPdf, vo_cmd::kPrintSettings, 32910, 32911};
  for (int c : commands) {
    // The lParam 77 must reach the listener unchanged.
    SendMessageA(header.GetHWND(), WM_COMMAND, c, 77);
    const RecordedMessage* m = listenerWindow.FindCommand(c);
    ASSERT_NE(nullptr, m) << c;
    EXPECT_EQ(77, m->lParam);
  }
  DestroyWindow(header.GetHWND());
}

TEST(VoPrintPanel, StartsFromTheHeadersChoicesAtPageOne) {
  Rig rig;
  rig.panel.InitPanel();
  VoBitMapPrintPaper* paper = rig.panel.GetPrintPaper();
  // 793 × 1122 is A4 (210 × 297 mm) at 96 pixels per inch, with the fractions dropped.
  EXPECT_EQ(793, paper->GetPaperWidth());
  EXPECT_EQ(1122, paper->GetPaperHeight());
  RECT at = RectIn(paper->GetHWND(), rig.panel.GetPrintBuck()->GetHWND());
  // The paper sits 20 pixels in from the buck's corner, and the buck's view is 30 pixels larger
  // than the sheet each way: 793 + 30 = 823 and 1122 + 30 = 1152.
  EXPECT_EQ(20, at.left);
  EXPECT_EQ(20, at.top);
  EXPECT_EQ(823, rig.panel.GetPrintBuck()->GetViewWidth());
  EXPECT_EQ(1152, rig.panel.GetPrintBuck()->GetViewHeight());
  // An empty page list: the count shows 0 and the edit is set back to 1.
  EXPECT_EQ("0", Caption(rig.header.GetPageLastLb()));
  EXPECT_EQ("1", Caption(rig.header.GetPageEdit()));
  EXPECT_EQ(1, paper->GetPageNum());
  // Only the red part of the buck's background is checked.
  EXPECT_EQ(211, GetRValue(rig.panel.GetPrintBuck()->GetBackGroundC()->GetDefCr()));
}

TEST(VoPrintPanel, HeaderChangesReachThePaper) {
  Rig rig;
  rig.panel.InitPanel();
  VoBitMapPrintPaper* paper = rig.panel.GetPrintPaper();
  VoPrintHeader& h = rig.header;

  rig.Change(h.GetMukiCb(), "横");
  // Landscape swaps the two sides.
  EXPECT_EQ(1122, paper->GetPaperWidth());
  EXPECT_EQ(793, paper->GetPaperHeight());
  rig.Change(h.GetMukiCb(), "縦");
  rig.Change(h.GetSizeYousiCb(), "B5");
  // B5 here is 182 × 257 mm, likewise truncated at 96 pixels per inch.
  EXPECT_EQ(687, paper->GetPaperWidth());
  EXPECT_EQ(971, paper->GetPaperHeight());
  rig.Change(h.GetSizeYousiCb(), "A4");

  rig.Change(h.GetKakudaiCb(), "70%");
  // At 70% the window is 793 × 0.7 = 555.1 → 555 wide and 1122 × 0.7 = 785.4 → 785 high, and the
  // view again adds 30 to each side.
  SIZE s = rig.PaperWindow();
  EXPECT_EQ(555, s.cx);
  EXPECT_EQ(785, s.cy);
  EXPECT_EQ(585, rig.panel.GetPrintBuck()->GetViewWidth());
  EXPECT_EQ(815, rig.panel.GetPrintBuck()->GetViewHeight());
  // The bitmap keeps the sheet's size; only the window shows it smaller.
  EXPECT_EQ(793, paper->GetBitWidth());

  rig.Change(h.GetYohakuCb(), "上広い");
  // With the top at 60 and the other sides at 50, the draw area runs 50..743 across (793 − 50) and
  // 60..1072 down (1122 − 50); the header band is the 25 pixels above it and the footer the 25
  // below.
  RECT* d = paper->GetDrawAreaRc();
  RECT* hd = paper->GetHeaderRc();
  RECT* ft = paper->GetFooterRc();
  EXPECT_EQ(50, d->left);
  EXPECT_EQ(60, d->top);
  EXPECT_EQ(743, d->right);
  EXPECT_EQ(1072, d->bottom);
  EXPECT_EQ(35, hd->top);
  EXPECT_EQ(60, hd->bottom);
  EXPECT_EQ(1072, ft->top);
  EXPECT_EQ(1097, ft->bottom);
  EXPECT_EQ(743, ft->right);

  // A zoom text outside the four keeps the scale.
  rig.Change(h.GetKakudaiCb(), "80%");
  // The earlier 70% stays.
  EXPECT_FLOAT_EQ(0.7f, paper->GetScale());
}

TEST(VoPrintPanel, PagesStayWithinTheCount) {
  Rig rig;
  // Twelve pages are added before InitPanel, so the count label starts at 12.
  rig.AddPages(12);
  rig.panel.InitPanel();
  VoPrintHeader& h = rig.header;
  VoBitMapPrintPaper* paper = rig.panel.GetPrintPaper();
  EXPECT_EQ("12", Caption(h.GetPageLastLb()));
  struct {
    const char* id;
    const char* typed;  // null: a spin button
    int spin;
    const char* page;
  } steps[] = {
      {"typed past the count", "15", 0, "12"}, {"up at the count", nullptr, 32910, "12"},
      {"down", nullptr, 32911, "11"},          {"typed 0", "0", 0, "1"},
      {"down at 1", nullptr, 32911, "1"},      {"up", nullptr, 32910, "2"},
  };
  // A typed page past the count is pulled back to 12 and a typed 0 up to 1; the up id at 12 and
  // the down id at 1 leave the page where it is, and each step checks that the edit and the
  // paper's page agree.
  for (const auto& s : steps) {
    SCOPED_TRACE(s.id);
    if (s.typed) {
      rig.Change(h.GetPageEdit(), s.typed);
    } else {
      // lParam 0: the spin commands here carry no element.
      SendMessageA(rig.panel.GetHWND(), WM_COMMAND, s.spin, 0);
    }
    EXPECT_EQ(s.page, Caption(h.GetPageEdit()));
    EXPECT_EQ(atoi(s.page), paper->GetPageNum());
  }
}

TEST(VoPrintPanel, OtherCommandsGoToTheParent) {
  Rig rig;
  // kPrint is not handled by the panel, so the parent window records it with its lParam of 5.
  SendMessageA(rig.panel.GetHWND(), WM_COMMAND, vo_cmd::kPrint, 5);
  const RecordedMessage* m = rig.window.FindCommand(vo_cmd::kPrint);
  ASSERT_NE(nullptr, m);
  EXPECT_EQ(5, m->lParam);
}

// The theme lives in the application object above this area: the bars take its colours when
// they have one, and their own greys when they have none.
TEST(VoPrintPanel, BarsTakeTheApplicationsThemeOrTheirOwnGreys) {
  VoApliElement apli;
  // Distinct colours, so the checks can tell the theme's colours from the bars' own.
  apli.SetMenuCr(RGB(1, 2, 3));
  apli.SetPanelInPanelCr(RGB(4, 5, 6));
  VoPrintHeader themedHeader(kEmpty, 0, 0, 0, 0, &apli);
  VoPrintBuck themedBuck(kEmpty, 0, 0, 0, 0, &apli);
  // No application object: the bars fall back to their own colours.
  VoPrintHeader plainHeader(kEmpty, 0, 0, 0, 0, nullptr);
  VoPrintBuck plainBuck(kEmpty, 0, 0, 0, 0, nullptr);
  EXPECT_EQ(RGB(1, 2, 3), themedHeader.GetCanpusPanelArea()->GetBackGroundC()->GetDefCr());
  EXPECT_EQ(RGB(4, 5, 6), themedBuck.GetBackGroundC()->GetDefCr());
  EXPECT_EQ(GetGray3Cr(), plainHeader.GetCanpusPanelArea()->GetBackGroundC()->GetDefCr());
  // For the buck, only the absence of the theme colour is checked.
  EXPECT_NE(RGB(4, 5, 6), plainBuck.GetBackGroundC()->GetDefCr());
}

}  // namespace VoPrintPanel_test
