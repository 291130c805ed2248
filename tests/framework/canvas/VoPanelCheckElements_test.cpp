// Check box and radio elements: the form's factories on a real form (a name of "1" checks the
// box and leaves its caption empty, a radio's name is its label), presses and Enter reported
// through the real drawing area and form in the right order to the right windows, radio groups
// (a selected radio stays quiet, choosing one clears its group, also through the area's group
// rows), the "1"/"0" item values, the bounded title, and the drawing of every state by pixels.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelCheckElements.h"
#include "DibDC.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "window/VoCommands.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace VoPanelCheckElements_test {

namespace {
char kEmpty[] = "";
char kOne[] = "1";
char kLabel[] = "選択A";

const int kCheckId = 21;
const int kRedraw = vo_cmd::kElementRedraw;
const int kChanged = vo_cmd::kValueChanged;
const int kRadioChosen = 427;

// One ordered log for the form and the listener: "form:<wParam>" and "listener:<wParam>".
using Log = std::vector<std::string>;

std::string Entry(const char* who, WPARAM wParam) { return std::string(who) + ":" + std::to_string(wParam); }

// A program form that logs the commands reaching it, then lets the base handle them.
class ChoiceForm : public VoCanpusPanelX {
 public:
  explicit ChoiceForm(Log* log) : VoCanpusPanelX(kEmpty, 0, 0, 300, 200, nullptr), log_(log) {}
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override {
    log_->push_back(Entry("form", wParam));
    lastFrom = lParam;
    return VoCanpusPanelX::OnCommand(hwnd, wParam, lParam);
  }
  LPARAM lastFrom = 0;

 private:
  Log* log_;
};

// A control whose window is a recording window that writes into the shared log.
class Listener : public VoControl {
 public:
  Listener(RecordingWindow& w, Log* log) : VoControl(kEmpty, 0, 0, 0, 0) {
    SetHWND(w.hwnd());
    w.SetHandler([log](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT*) {
      if (msg == WM_COMMAND) log->push_back(Entry("listener", wParam));
      return false;
    });
  }
  void Show(HWND, int) override {}
};

// A form shown on a real window with a listener; elements are made by the caller before Show.
struct Rig {
  Log log;
  RecordingWindow parent{40, 40, 400, 300};
  RecordingWindow listenerWindow{460, 40, 100, 100};
  Listener listener{listenerWindow, &log};
  ChoiceForm form{&log};
  HWND area = nullptr;
  void Show() {
    form.Show(parent.hwnd(), 7);
    SendMessageA(form.GetHWND(), WM_SIZE, 0, 0);
    area = form.GetCanpusPanelArea()->GetHWND();
  }
  ~Rig() {
    if (form.GetHWND()) DestroyWindow(form.GetHWND());
  }
};
}  // namespace

// ---- the form's factories ----

TEST(VoPanelCheckFactories, CheckBoxNameOneStartsCheckedWithAnEmptyCaption) {
  Rig rig;
  VoPanelCheckBoxElement* on = rig.form.CreateVoPanelCheckBoxElement(kOne, 10, 20, 120, 22);
  VoPanelCheckBoxElement* off = rig.form.CreateVoPanelCheckBoxElement(kLabel, 10, 50, 120, 22);
  rig.Show();
  VoCanpusPanelXArea* area = rig.form.GetCanpusPanelArea();
  EXPECT_EQ(rig.form.GetPanelElmList()->GetCount(), 2);
  EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElementIndex(on), 1);
  EXPECT_EQ(area->GetMouseCheckList()->GetControlWrapElementIndex(off), 2);
  EXPECT_EQ(on->isSelect(), 1);
  EXPECT_STREQ(on->GetCaption(), "");
  EXPECT_STREQ(on->GetInitCaption(), "1");
  EXPECT_STREQ(on->GetCheckBoxTitle(), "");
  // Only a value of exactly "1" checks.
  EXPECT_EQ(off->isSelect(), 0);
  // The state counts as changed until the page marks the loaded value as the initial one.
  EXPECT_EQ(on->IsUpdate(), 1);
  on->SetInitSelect(1);
  EXPECT_EQ(on->IsUpdate(), 0);
  rig.form.SetDrawLeft(4);
  rig.form.SetDrawTop(9);
  EXPECT_EQ(on->GetDrawLeft(), 4);
  EXPECT_EQ(on->GetDrawTop(), 9);
  EXPECT_STREQ(on->GetMyClassName(), "");
  on->Show(rig.area, kCheckId);
  EXPECT_STREQ(on->GetMyClassName(), "VoPanelCheckBoxElement");
  EXPECT_EQ(on->GetHWND(), rig.area);
}

TEST(VoPanelCheckFactories, RadioNameIsItsLabelAndItsGroupStartsEmpty) {
  Rig rig;
  VoPanelRadioButtonElement* r = rig.form.CreateVoPanelRadioButtonElement(kLabel, 10, 20, 120, 22);
  rig.Show();
  EXPECT_EQ(rig.form.GetCanpusPanelArea()->GetMouseCheckList()->GetControlWrapElementIndex(r), 1);
  EXPECT_STREQ(r->GetCaption(), "選択A");
  EXPECT_EQ(r->isSelect(), 0);
  EXPECT_EQ(r->IsUpdate(), 0);
  EXPECT_EQ(r->GetOtherRadioWrapList()->GetCount(), 0);
  EXPECT_EQ(r->GetFontable()->GetFormat(), 0x8024u);
  EXPECT_EQ(r->GetFontable()->GetVIchi(), (unsigned)DT_VCENTER);
  EXPECT_EQ(r->GetFontable()->GetHIchi(), (unsigned)DT_LEFT);
  EXPECT_EQ(r->GetFontable()->GetLeftIndent(), 2);
  r->Show(rig.area, 22);
  EXPECT_STREQ(r->GetMyClassName(), "VoPanelRadioButtonElement");
}

// ---- check box presses and keys ----

struct CheckInputCase {
  const char* id;
  bool press;  // else a key
  WPARAM key;
  bool focused;
  bool enabled;
  bool listener;
  int before;
  int after;
  Log log;  // in the order the windows received it
};
inline void PrintTo(const CheckInputCase& c, std::ostream* os) { *os << c.id; }

class VoPanelCheckBoxInput : public testing::TestWithParam<CheckInputCase> {};

TEST_P(VoPanelCheckBoxInput, TogglesAndReports) {
  const CheckInputCase& c = GetParam();
  Rig rig;
  VoPanelCheckBoxElement* e = rig.form.CreateVoPanelCheckBoxElement(kEmpty, 10, 20, 120, 22);
  if (c.listener) e->SetListener(&rig.listener);
  rig.Show();
  e->Show(rig.area, kCheckId);
  e->isSelect(c.before);
  e->isEnable(c.enabled ? 1 : 0);
  if (c.focused) e->isFocus(1);
  if (c.press) {
    e->OnLButtonDown(rig.area, 0, 0);
  } else {
    e->OnKeyDown(rig.area, c.key, 0);
  }
  EXPECT_EQ(e->isSelect(), c.after);
  EXPECT_EQ(rig.log, c.log);
  if (!rig.log.empty()) EXPECT_EQ(rig.form.lastFrom, (LPARAM)e);
  // Only an enabled press holds the box.
  EXPECT_EQ(e->isOnLbtDown(), c.press && c.enabled ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoPanelCheckBoxInput,
    testing::Values(
        CheckInputCase{"press_checks", true, 0, false, true, true, 0, 1, {"form:21", "listener:32916"}},
        CheckInputCase{"press_unchecks", true, 0, false, true, true, 1, 0, {"form:21", "listener:32916"}},
        CheckInputCase{"press_without_listener", true, 0, false, true, false, 0, 1, {"form:21"}},
        CheckInputCase{"press_disabled", true, 0, false, false, true, 0, 0, {}},
        // Enter asks the form for a redraw instead of sending the command id.
        CheckInputCase{"enter_focused", false, VK_RETURN, true, true, true, 0, 1, {"form:32915", "listener:32916"}},
        CheckInputCase{"enter_unchecks", false, VK_RETURN, true, true, true, 1, 0, {"form:32915", "listener:32916"}},
        CheckInputCase{"enter_not_focused", false, VK_RETURN, false, true, true, 0, 0, {}},
        CheckInputCase{"enter_disabled", false, VK_RETURN, true, false, true, 0, 0, {}},
        CheckInputCase{"space_is_not_a_toggle", false, VK_SPACE, true, true, true, 0, 0, {}}),
    [](const testing::TestParamInfo<CheckInputCase>& info) { return std::string(info.param.id); });

TEST(VoPanelCheckBoxRelease, ClearsTheHeldFlagOnlyWhenEnabled) {
  VoPanelCheckBoxElement e;
  e.isOnLbtDown(1);
  e.isEnable(0);
  e.OnLButtonUp(nullptr, 0, 0);
  EXPECT_EQ(e.isOnLbtDown(), 1);
  e.isEnable(1);
  e.OnLButtonUp(nullptr, 0, 0);
  EXPECT_EQ(e.isOnLbtDown(), 0);
}

TEST(VoPanelCheckBoxEnter, TheFormRedrawsTheTickIntoTheAreaBitmap) {
  Rig rig;
  VoPanelCheckBoxElement* e = rig.form.CreateVoPanelCheckBoxElement(kEmpty, 11, 21, 120, 22);
  rig.Show();
  e->Show(rig.area, kCheckId);
  rig.form.GetCanpusPanelArea()->Draw();
  // Drawn at (10, 20); the box at (12, 22); a point inside the tick.
  const int tx = 12 + 6, ty = 22 + 9;
  PixelImage before = ReadBitmap(rig.form.GetCanpusPanelArea()->GetMemHBIT());
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), before.At(tx, ty)));
  e->isFocus(1);
  e->OnKeyDown(rig.area, VK_RETURN, 0);
  PixelImage after = ReadBitmap(rig.form.GetCanpusPanelArea()->GetMemHBIT());
  EXPECT_TRUE(SameColour(RGB(138, 138, 138), after.At(tx, ty)));
}

// ---- radio groups ----

namespace {
// Three radio elements of one group; each element's group list holds all three.
struct RadioRig : Rig {
  VoPanelRadioButtonElement* r[3];
  explicit RadioRig(bool listen = true) {
    char* names[3] = {(char*)"A", (char*)"B", (char*)"C"};
    for (int i = 0; i < 3; ++i) {
      r[i] = form.CreateVoPanelRadioButtonElement(names[i], 10, 20 + 30 * i, 120, 22);
      if (listen) r[i]->SetListener(&listener);
    }
    for (VoPanelRadioButtonElement* e : r) {
      for (VoPanelRadioButtonElement* member : r) e->GetOtherRadioWrapList()->AddVoPanelControlWrapElement(member);
    }
    Show();
    for (int i = 0; i < 3; ++i) r[i]->Show(area, 30 + i);
  }
  std::vector<int> States() { return {r[0]->isSelect(), r[1]->isSelect(), r[2]->isSelect()}; }
};
}  // namespace

struct RadioCase {
  const char* id;
  bool press;    // else Enter on the focused element
  int selected;  // the group's selected element before, -1 none
  int target;
  bool enabled;
  std::vector<int> after;
  Log log;
};
inline void PrintTo(const RadioCase& c, std::ostream* os) { *os << c.id; }

class VoPanelRadioGroup : public testing::TestWithParam<RadioCase> {};

TEST_P(VoPanelRadioGroup, ChoosingClearsTheGroup) {
  const RadioCase& c = GetParam();
  RadioRig rig;
  if (c.selected >= 0) rig.r[c.selected]->isSelect(1);
  VoPanelRadioButtonElement* t = rig.r[c.target];
  t->isEnable(c.enabled ? 1 : 0);
  if (c.press) {
    t->OnLButtonDown(rig.area, 0, 0);
  } else {
    t->isFocus(1);
    t->OnKeyDown(rig.area, VK_RETURN, 0);
  }
  EXPECT_EQ(rig.States(), c.after);
  EXPECT_EQ(rig.log, c.log);
  // A press holds the element even when it was selected already.
  EXPECT_EQ(t->isOnLbtDown(), c.press && c.enabled ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VoPanelRadioGroup,
    testing::Values(
        // A press reports 427 to the area, which keeps it: only the listener hears of it.
        RadioCase{"press_moves_the_choice", true, 0, 1, true, {0, 1, 0}, {"listener:32916"}},
        RadioCase{"press_first_choice", true, -1, 2, true, {0, 0, 1}, {"listener:32916"}},
        RadioCase{"press_on_selected_sends_nothing", true, 1, 1, true, {0, 1, 0}, {}},
        RadioCase{"press_disabled", true, 0, 1, false, {1, 0, 0}, {}},
        // Enter reports 427 to the form.
        RadioCase{"enter_moves_the_choice", false, 2, 0, true, {1, 0, 0}, {"form:427", "listener:32916"}},
        RadioCase{"enter_on_selected_sends_nothing", false, 0, 0, true, {1, 0, 0}, {}},
        RadioCase{"enter_disabled", false, 0, 2, false, {1, 0, 0}, {}}),
    [](const testing::TestParamInfo<RadioCase>& info) { return std::string(info.param.id); });

TEST(VoPanelRadioGroupKeys, OnlyEnterOnTheFocusedElementChooses) {
  RadioRig rig;
  rig.r[0]->isSelect(1);
  rig.r[1]->OnKeyDown(rig.area, VK_RETURN, 0);  // not focused
  rig.r[1]->isFocus(1);
  rig.r[1]->OnKeyDown(rig.area, VK_SPACE, 0);
  rig.r[1]->OnKeyDown(rig.area, VK_DOWN, 0);
  EXPECT_EQ(rig.States(), (std::vector<int>{1, 0, 0}));
  EXPECT_TRUE(rig.log.empty());
}

TEST(VoPanelRadioGroupArea, AnEmptyGroupListStillChoosesAndTheAreaClearsItsRow) {
  // The group is known only to the area: the element's own list is empty, so the others are
  // cleared only because the press reached the area with 427.
  Rig rig;
  VoPanelRadioButtonElement* a = rig.form.CreateVoPanelRadioButtonElement(kLabel, 10, 20, 120, 22);
  VoPanelRadioButtonElement* b = rig.form.CreateVoPanelRadioButtonElement(kLabel, 10, 50, 120, 22);
  VoPanelRadioButtonElement* apart = rig.form.CreateVoPanelRadioButtonElement(kLabel, 10, 80, 120, 22);
  VoPanelControlWrapList* row = rig.form.GetCanpusPanelArea()->GetRadioBtListList()->CreateVoPanelControlWrapList();
  row->AddVoPanelControlWrapElement(a);
  row->AddVoPanelControlWrapElement(b);
  rig.Show();
  a->Show(rig.area, 1);
  b->Show(rig.area, 2);
  apart->Show(rig.area, 3);
  a->isSelect(1);
  apart->isSelect(1);
  b->OnLButtonDown(rig.area, 0, 0);
  EXPECT_EQ(b->isSelect(), 1);
  EXPECT_EQ(a->isSelect(), 0);
  EXPECT_EQ(apart->isSelect(), 1) << "not in the row";
  EXPECT_EQ(b->IsUpdate(), 1);
}

// ---- item values ----

struct ValueCase {
  const char* id;
  const char* text;
  int selected;
};
inline void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.id; }

class VoPanelChoiceValue : public testing::TestWithParam<ValueCase> {};

TEST_P(VoPanelChoiceValue, OnlyExactlyOneSelects) {
  const ValueCase& c = GetParam();
  VoPanelCheckBoxElement box;
  VoPanelRadioButtonElement radio;
  box.isSelect(1 - c.selected);
  radio.isSelect(1 - c.selected);
  box.SetKoumokuValue((char*)c.text);
  radio.SetKoumokuValue((char*)c.text);
  EXPECT_EQ(box.isSelect(), c.selected);
  EXPECT_EQ(radio.isSelect(), c.selected);
  EXPECT_STREQ(box.GetKoumokuValue(), c.selected ? "1" : "0");
  EXPECT_STREQ(radio.GetKoumokuValue(), c.selected ? "1" : "0");
  // The caption of a check box only sets the state too.
  box.isSelect(1 - c.selected);
  box.SetCaption((char*)c.text);
  EXPECT_EQ(box.isSelect(), c.selected);
  EXPECT_STREQ(box.GetCaption(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelChoiceValue,
                         testing::Values(ValueCase{"one", "1", 1}, ValueCase{"zero", "0", 0},
                                         ValueCase{"true", "true", 0}, ValueCase{"zero_one", "01", 0},
                                         ValueCase{"one_space", "1 ", 0}, ValueCase{"empty", "", 0},
                                         ValueCase{"null", nullptr, 0}),
                         [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.id); });

TEST(VoPanelChoiceValue, UpdateComparesTheStateWithTheInitialSelection) {
  VoPanelCheckBoxElement box;
  VoPanelRadioButtonElement radio;
  box.SetInitSelect(1);
  radio.SetInitSelect(0);
  EXPECT_EQ(box.IsUpdate(), 0);
  EXPECT_EQ(radio.IsUpdate(), 0);
  // Two presses bring the box back: not updated.
  box.OnLButtonDown(nullptr, 0, 0);
  EXPECT_EQ(box.IsUpdate(), 1);
  box.OnLButtonDown(nullptr, 0, 0);
  EXPECT_EQ(box.IsUpdate(), 0);
  // A changed label alone is no update of a radio element.
  radio.SetCaption((char*)"other");
  EXPECT_EQ(radio.IsUpdate(), 0);
  radio.OnLButtonDown(nullptr, 0, 0);
  EXPECT_EQ(radio.IsUpdate(), 1);
}

TEST(VoPanelChoiceValue, InitControlUnchecksTheBoxAndEmptiesTheRadioLabel) {
  VoPanelCheckBoxElement box;
  box.SetCheckBoxTitle((char*)"title");
  box.isSelect(1);
  box.InitControl();
  EXPECT_EQ(box.isSelect(), 0);
  EXPECT_STREQ(box.GetCheckBoxTitle(), "title");
  VoPanelRadioButtonElement radio;
  radio.SetCaption((char*)"label");
  radio.isSelect(1);
  radio.InitControl();
  EXPECT_STREQ(radio.GetCaption(), "");
  EXPECT_EQ(radio.isSelect(), 1);
}

TEST(VoPanelCheckBoxTitle, IsCutToTheFieldAtACharacterBoundary) {
  VoPanelCheckBoxElement box;
  std::string longText(300, 'x');
  box.SetCheckBoxTitle((char*)longText.c_str());
  EXPECT_EQ(strlen(box.GetCheckBoxTitle()), 255u);
  // A double-byte character that would end on byte 256 is left out whole.
  std::string split = std::string(254, 'a') + "あい";
  box.SetCheckBoxTitle((char*)split.c_str());
  EXPECT_EQ(std::string(box.GetCheckBoxTitle()), std::string(254, 'a'));
  box.SetCheckBoxTitle(nullptr);
  EXPECT_STREQ(box.GetCheckBoxTitle(), "");
}

// ---- drawing ----

namespace {
const COLORREF kBack = RGB(0, 0, 0);
const COLORREF kFrame = RGB(200, 0, 0);
const COLORREF kFill = RGB(0, 0, 200);

// Each state of a colour set its own colour, so that a pixel tells the state drawn.
void Distinct(Colorable* c, int base) {
  c->SetDefCr(RGB(base, 10, 10));
  c->SetOverCr(RGB(base, 20, 20));
  c->SetSelectCr(RGB(base, 30, 30));
  c->SetOnLbtDownCr(RGB(base, 40, 40));
  c->SetEnableCr(RGB(base, 50, 50));
  c->SetFocusCr(RGB(base, 60, 60));
  c->SetSelectionCr(RGB(base, 70, 70));
}

struct States {
  bool checked, over, enabled, held, focus;
};

void Apply(VoPanelControlElement* e, const States& s) {
  e->isSelect(s.checked ? 1 : 0);
  e->isMouseOver(s.over ? 1 : 0);
  e->isEnable(s.enabled ? 1 : 0);
  e->isOnLbtDown(s.held ? 1 : 0);
  e->isFocus(s.focus ? 1 : 0);
}
}  // namespace

struct CheckDrawCase {
  const char* id;
  States states;
  int boxState;  // the second channel of the box pen and box fill: 10 normal ... 60 focus
  int tick;      // 0 none, else the second channel of the tick colour
};
inline void PrintTo(const CheckDrawCase& c, std::ostream* os) { *os << c.id; }

class VoPanelCheckBoxDraw : public testing::TestWithParam<CheckDrawCase> {};

TEST_P(VoPanelCheckBoxDraw, BoxColoursFollowTheState) {
  const CheckDrawCase& c = GetParam();
  DibDC canvas(160, 40, kBack);
  int offsets = 1;
  VoPanelCheckBoxElement e;
  e.SetDrawLeft(&offsets);
  e.SetDrawTop(&offsets);
  e.Move(11, 6, 120, 24, 0);
  e.SetCheckBoxLeft(3);
  e.SetCheckBoxTop(4);
  e.GetPenC()->SetDefCr(kFrame);
  e.GetBackGroundC()->SetDefCr(kFill);
  Distinct(e.GetFuchiC(), 100);
  Distinct(e.GetNakaC(), 150);
  Distinct(e.GetCheckC(), 250);
  Apply(&e, c.states);
  e.Draw(canvas.dc());
  PixelImage img = canvas.Image();
  // Drawn at (10, 5): the element frame, its fill, and the box at (13, 9).
  EXPECT_TRUE(SameColour(kFrame, img.At(10, 5)));
  EXPECT_TRUE(SameColour(kBack, img.At(9, 4)));
  EXPECT_TRUE(SameColour(kFill, img.At(11, 6)));
  EXPECT_TRUE(SameColour(RGB(100, c.boxState, c.boxState), img.At(13, 17)));
  EXPECT_TRUE(SameColour(RGB(150, c.boxState, c.boxState), img.At(13 + 13, 9 + 13)));
  COLORREF tickPoint = img.At(13 + 6, 9 + 9);
  if (c.tick) {
    EXPECT_TRUE(SameColour(RGB(250, c.tick, c.tick), tickPoint));
  } else {
    EXPECT_TRUE(SameColour(RGB(150, c.boxState, c.boxState), tickPoint));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelCheckBoxDraw,
                         testing::Values(CheckDrawCase{"unchecked", {false, false, true, false, false}, 10, 0},
                                         CheckDrawCase{"checked", {true, false, true, false, false}, 10, 30},
                                         CheckDrawCase{"over", {true, true, true, false, false}, 20, 30},
                                         CheckDrawCase{"focus_before_over", {false, true, true, false, true}, 60, 0},
                                         CheckDrawCase{"held_before_focus", {true, true, true, true, true}, 40, 30},
                                         CheckDrawCase{"disabled_before_all", {true, true, false, true, true}, 50, 50}),
                         [](const testing::TestParamInfo<CheckDrawCase>& info) { return std::string(info.param.id); });

TEST(VoPanelCheckBoxDraw, DefaultColoursAndTheTitleBesideTheBox) {
  DibDC canvas(160, 40, kBack);
  int offsets = 1;
  VoPanelCheckBoxElement e;
  e.SetDrawLeft(&offsets);
  e.SetDrawTop(&offsets);
  e.Move(11, 6, 140, 24, 0);
  e.GetFontable()->GetFontC()->SetDefCr(RGB(0, 160, 0));
  e.GetFontable()->GetFontC()->SetEnableCr(RGB(160, 0, 160));
  e.SetCheckBoxTitle((char*)"WWW");
  e.isSelect(1);
  e.Draw(canvas.dc());
  PixelImage img = canvas.Image();
  // Box at (12, 7): grey frame, white inside, dark grey tick.
  EXPECT_TRUE(SameColour(RGB(224, 224, 224), img.At(12, 15)));
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), img.At(12 + 13, 7 + 13)));
  EXPECT_TRUE(SameColour(RGB(138, 138, 138), img.At(12 + 6, 7 + 9)));
  // The title starts right of the box (box right 28, + 2).
  RECT beside = {29, 6, 150, 29};
  RECT box = {11, 6, 29, 29};
  EXPECT_GT(img.Count(RGB(0, 160, 0), beside), 0);
  EXPECT_EQ(img.Count(RGB(0, 160, 0), box), 0);
  e.isMouseOver(1);
  e.Draw(canvas.dc());
  EXPECT_TRUE(SameColour(RGB(178, 178, 178), canvas.Image().At(12, 15)));
  e.isEnable(0);
  e.Draw(canvas.dc());
  img = canvas.Image();
  EXPECT_TRUE(SameColour(RGB(238, 238, 238), img.At(12 + 13, 7 + 13)));
  EXPECT_TRUE(SameColour(RGB(224, 224, 224), img.At(12 + 6, 7 + 9)));
  EXPECT_EQ(img.Count(RGB(0, 160, 0), beside), 0);
  EXPECT_GT(img.Count(RGB(160, 0, 160), beside), 0);
}

TEST(VoPanelCheckBoxDraw, AZeroWidthElementDrawsNothing) {
  DibDC canvas(60, 40, kBack);
  int offsets = 1;
  VoPanelCheckBoxElement e;
  e.SetDrawLeft(&offsets);
  e.SetDrawTop(&offsets);
  e.Move(11, 6, 0, 24, 0);
  e.isSelect(1);
  e.Draw(canvas.dc());
  EXPECT_EQ(canvas.Image().Count(kBack), 60 * 40);
}

struct RadioDrawCase {
  const char* id;
  States states;
  int circle;  // the second channel of ring and fill: 10 normal, 20 over, 40 held, 50 disabled
  int dot;     // 0 none, 30 the select colour, 50 the disabled colour
};
inline void PrintTo(const RadioDrawCase& c, std::ostream* os) { *os << c.id; }

class VoPanelRadioDraw : public testing::TestWithParam<RadioDrawCase> {};

TEST_P(VoPanelRadioDraw, CircleAndDotFollowTheState) {
  const RadioDrawCase& c = GetParam();
  DibDC canvas(160, 40, kBack);
  int offsets = 1;
  VoPanelRadioButtonElement e;
  e.SetDrawLeft(&offsets);
  e.SetDrawTop(&offsets);
  e.Move(11, 6, 140, 24, 0);
  e.SetCaption((char*)"WWW");
  e.GetPenC()->SetDefCr(kFrame);
  e.GetBackGroundC()->SetDefCr(kFill);
  e.GetFontable()->GetFontC()->SetDefCr(RGB(0, 160, 0));
  e.GetFontable()->GetFontC()->SetEnableCr(RGB(160, 0, 160));
  Distinct(e.GetFuchiC(), 100);
  Distinct(e.GetNakaC(), 150);
  Distinct(e.GetCheckC(), 250);
  Apply(&e, c.states);
  e.Draw(canvas.dc());
  PixelImage img = canvas.Image();
  // Drawn at L = 10, T = 5: circle from (12, 8) to (29, 25), dot from (16, 12) to (25, 21).
  EXPECT_TRUE(SameColour(kFrame, img.At(10, 5)));
  EXPECT_TRUE(SameColour(kFill, img.At(11, 6)));
  EXPECT_TRUE(SameColour(kBack, img.At(9, 5)));
  EXPECT_TRUE(SameColour(RGB(100, c.circle, c.circle), img.At(12, 16)));
  EXPECT_TRUE(SameColour(RGB(150, c.circle, c.circle), img.At(14, 16)));
  COLORREF centre = img.At(20, 16);
  if (c.dot) {
    EXPECT_TRUE(SameColour(RGB(250, c.dot, c.dot), centre));
  } else {
    EXPECT_TRUE(SameColour(RGB(150, c.circle, c.circle), centre));
  }
  // The label starts at L + 23 + indent 2, in the normal text colour whatever the state.
  RECT gap = {29, 5, 35, 29};
  RECT label = {35, 5, 150, 29};
  EXPECT_EQ(img.Count(RGB(0, 160, 0), gap), 0);
  EXPECT_GT(img.Count(RGB(0, 160, 0), label), 0);
  EXPECT_EQ(img.Count(RGB(160, 0, 160)), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoPanelRadioDraw,
                         testing::Values(RadioDrawCase{"unselected", {false, false, true, false, false}, 10, 0},
                                         RadioDrawCase{"selected", {true, false, true, false, false}, 10, 30},
                                         RadioDrawCase{"over", {true, true, true, false, false}, 20, 30},
                                         RadioDrawCase{"focus_draws_normal", {false, false, true, false, true}, 10, 0},
                                         RadioDrawCase{"held_before_over", {true, true, true, true, false}, 40, 30},
                                         RadioDrawCase{"disabled", {true, true, false, true, false}, 50, 50}),
                         [](const testing::TestParamInfo<RadioDrawCase>& info) { return std::string(info.param.id); });

}  // namespace VoPanelCheckElements_test
