// The option panels' radio buttons and the register / modify / delete selector under the real
// pointer: each click makes its button the choice, unchecks the others, and reaches the owner
// as the panel hands it on (the panels report no check of their own; the selector does).
#include "base/VoCompat.h"
#include "frame/VoSurroundPanel.h"
#include "frame/VoTourokuRadioButton.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "RecordingWindow.h"
#include "LookPause.h"
#include "ScreenShot.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VoSurroundPanelInput_test {

namespace {
char kEmpty[] = "";

// make builds the panel, buttons lists its radios in order, and selected returns its current
// choice.
struct Panel {
  const char* id;
  std::function<VoControl*()> make;
  std::function<std::vector<VoRadioButton*>(VoControl*)> buttons;
  std::function<VoRadioButton*(VoControl*)> selected;
};

// Clicks the button's round mark with the real pointer.
bool ClickRadio(VoRadioButton* b) {
  RECT r;
  GetClientRect(b->GetHWND(), &r);
  InputDriver input(b->GetHWND());
  // 30 ms between steps and a 60 ms pause give the button time to handle each input.
  input.StepGap(30);
  input.LeftClick(7, r.bottom / 2).Pause(60);
  bool ok = input.Run();
  PumpMessages(30);
  return ok;
}
}  // namespace

TEST(VoSurroundPanelInput, EachClickedRadioBecomesTheChoiceAndOnlyItsClickReachesTheOwner) {
  // Moves the pointer away from the windows first, so no hover is left over when the clicks start.
  SetCursorPos(0, 0);
  const Panel panels[] = {
      {"character code", [] { return (VoControl*)new VoMojisyuPanel(kEmpty, 0, 0, 0, 0); },
       [](VoControl* p) {
         auto* m = (VoMojisyuPanel*)p;
         return std::vector<VoRadioButton*>{m->GetUnicodeRadio(), m->GetJisRadio()};
       },
       [](VoControl* p) { return ((VoMojisyuPanel*)p)->GetSelectRadio(); }},
      {"delimiter", [] { return (VoControl*)new VoKugiriPanel(kEmpty, 0, 0, 0, 0); },
       [](VoControl* p) {
         auto* k = (VoKugiriPanel*)p;
         return std::vector<VoRadioButton*>{k->GetKanmaRadio(), k->GetTabRadio()};
       },
       [](VoControl* p) { return ((VoKugiriPanel*)p)->GetSelectRadio(); }},
      {"key file", [] { return (VoControl*)new VoMainKeyPanel(kEmpty, 0, 0, 0, 0); },
       [](VoControl* p) {
         auto* k = (VoMainKeyPanel*)p;
         return std::vector<VoRadioButton*>{k->GetMainkeyRadio(), k->GetConnectkeyRadio()};
       },
       [](VoControl* p) { return ((VoMainKeyPanel*)p)->GetSelectRadio(); }},
      {"order", [] { return (VoControl*)new VoJyunbanPanel(kEmpty, 0, 0, 0, 0); },
       [](VoControl* p) {
         auto* j = (VoJyunbanPanel*)p;
         return std::vector<VoRadioButton*>{j->GetIdRadio(), j->GetGojyuonRadio(), j->GetNenreiRadio()};
       },
       [](VoControl* p) { return ((VoJyunbanPanel*)p)->GetSelectRadio(); }},
  };
  for (const Panel& c : panels) {
    SCOPED_TRACE(c.id);
    RecordingWindow parent(40, 40, 500, 120);
    // Both are recorded: the panel must pass the click on but never send a check report of its
    // own.
    parent.Record(WM_COMMAND);
    parent.Record(BM_SETCHECK);
    // SW_SHOWNA shows the parent without activating it; real input needs a visible window.
    ShowWindow(parent.hwnd(), SW_SHOWNA);
    std::unique_ptr<VoControl> panel(c.make());
    panel->Show(parent.hwnd(), 40);
    // The panel picks its own size, so a width and height of 0 do no harm.
    panel->Move(5, 5, 0, 0, 1);
    std::vector<VoRadioButton*> buttons = c.buttons(panel.get());
    // Last to first, so that every click changes the choice whatever the default is.
    for (int i = (int)buttons.size() - 1; i >= 0; --i) {
      SCOPED_TRACE(buttons[i]->GetCaption());
      parent.Clear();
      ASSERT_TRUE(ClickRadio(buttons[i]));
      EXPECT_EQ(buttons[i], c.selected(panel.get()));
      // Exactly one button is checked: the one just clicked.
      for (int k = 0; k < (int)buttons.size(); ++k) EXPECT_EQ(k == i ? 1 : 0, buttons[k]->GetValue()) << k;
      const RecordedMessage* click = parent.Find(WM_COMMAND);
      ASSERT_NE(nullptr, click) << parent.Dump();
      // The notification carries the clicked button's control id and BN_CLICKED.
      EXPECT_EQ(GetDlgCtrlID(buttons[i]->GetHWND()), LOWORD(click->wParam));
      EXPECT_EQ(BN_CLICKED, HIWORD(click->wParam));
      // Panels report no check of their own.
      EXPECT_EQ(0, parent.Count(BM_SETCHECK));
    }
    PauseToLook();
    SaveWindowShotIfAsked(panel->GetHWND(), (std::string("radio_panel_") + c.id).c_str());
    DestroyWindow(panel->GetHWND());
  }
}

TEST(VoTourokuRadioButtonInput, ClicksSwitchTheModeItsColoursAndReportTheCheck) {
  SetCursorPos(0, 0);
  RecordingWindow parent(40, 40, 300, 100);
  ShowWindow(parent.hwnd(), SW_SHOWNA);
  VoTourokuRadioButton selector(kEmpty, 10, 10, 200, 30);
  selector.Show(parent.hwnd(), 90);
  VoRadioButton* buttons[3] = {selector.GetAddButton(), selector.GetUpdButton(), selector.GetDelButton()};
  struct Step {
    int button, mode;
    COLORREF field;
  };
  // Update, then delete, then add, each with its mode value and the colour expected in the field.
  const Step steps[] = {{1, 32831, RGB(255, 255, 224)}, {2, 32832, RGB(255, 174, 185)}, {0, 32830, RGB(240, 248, 255)}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.mode);
    parent.Clear();
    ASSERT_TRUE(ClickRadio(buttons[s.button]));
    EXPECT_EQ(s.mode, selector.GetSelectBt());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(i == s.button ? 1 : 0, buttons[i]->GetValue()) << i;
    bool reported = false;
    for (const RecordedMessage& m : parent.messages())
      if (m.msg == BM_SETCHECK && m.wParam == 1 && (HWND)m.lParam == buttons[s.button]->GetHWND()) reported = true;
    EXPECT_TRUE(reported) << parent.Dump();
    // RDW_ALLCHILDREN repaints the buttons too, so the pixels read show the new mode's colours.
    RedrawWindow(selector.GetHWND(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PixelImage image = ReadWindow(selector.GetHWND());
    // (195, 15) lies in the 200 by 30 selector to the right of the buttons.
    EXPECT_TRUE(SameColour(s.field, image.At(195, 15))) << "field right of the buttons";
  }
  PauseToLook();
  SaveWindowShotIfAsked(selector.GetHWND(), "touroku_selector");
  DestroyWindow(selector.GetHWND());
}

}  // namespace VoSurroundPanelInput_test
