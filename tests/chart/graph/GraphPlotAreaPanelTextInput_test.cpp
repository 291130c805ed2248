// The text tool with the real mouse and keyboard: a press opens the editor on a bar, keys type
// into it, and the second press makes the text object; a press on that text opens it again for
// a change, and a text emptied there hides the object.
#include "base/VoCompat.h"
#include "graph/GraphDrawElement.h"
#include "graph/GraphPlotEdit.h"
#include "window/VoControl.h"
#include "CursorCanvasRig.h"
#include "InputDriver.h"
#include "MessagePump.h"
#include "workspace/ChartCommands.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace GraphPlotAreaPanelTextInput_test {

using cursortest::CursorCanvasRig;

namespace {

char kNoCaption[] = "";

class ListenerStandIn : public VoControl {
 public:
  explicit ListenerStandIn(HWND hwnd) : VoControl(kNoCaption, 0, 0, 0, 0) { hWnd = hwnd; }
  void Show(HWND, int) override {}
};

struct TextRig {
  TextRig() : listener(rig.host.hwnd()) {
    GetCursorPos(&savedCursor);
    rig.host.Record(WM_COMMAND);
    rig.canvas->SetListener(&listener);
    rig.settei.textTool = 1;
  }
  ~TextRig() {
    SetFocus(nullptr);
    SetCursorPos(savedCursor.x, savedCursor.y);
  }
  // Real input on the canvas, then time for the canvas to handle it.
  ::testing::AssertionResult Run(InputDriver& input) {
    bool ok = input.Run();
    PumpMessages(80);
    if (!ok) return ::testing::AssertionFailure() << input.error();
    return ::testing::AssertionSuccess();
  }
  int Texts() {
    int n = 0;
    for (GraphDrawElement* e = rig.canvas->GetGraphDrawList()->First(); e != nullptr; e = GraphDrawList::Next(e)) {
      if (dynamic_cast<TextElm*>(e) != nullptr) ++n;
    }
    return n;
  }
  CursorCanvasRig rig;
  ListenerStandIn listener;
  POINT savedCursor;
};

}  // namespace

TEST(GraphTextInput, TypedTextBecomesAnObjectAndCanBeChangedAndEmptied) {
  TextRig t;
  GraphPlotEdit* editor = t.rig.canvas->GetEditor();
  HWND edit = editor->GetEditInCanpus()->GetHWND();
  ASSERT_NE(edit, nullptr);
  // First press on bar 5 at price 100: the editor opens there with the focus.
  const int pressY = CursorCanvasRig::RowOf(100);
  {
    InputDriver input(t.rig.canvas->GetHWND());
    input.LeftClick(45, pressY);
    ASSERT_TRUE(t.Run(input));
  }
  ASSERT_EQ(t.rig.settei.toolInProgress, 1);
  EXPECT_TRUE(editor->IsOpen());
  EXPECT_EQ(GetFocus(), edit);
  {
    InputDriver input(t.rig.canvas->GetHWND());
    input.Key('A').Key('B');
    ASSERT_TRUE(t.Run(input));
  }
  // The second press, on another bar, commits it as a text object at the first bar.
  {
    InputDriver input(t.rig.canvas->GetHWND());
    input.LeftClick(405, 60);
    ASSERT_TRUE(t.Run(input));
  }
  ASSERT_EQ(t.Texts(), 1);
  TextElm* text = dynamic_cast<TextElm*>(t.rig.canvas->GetGraphDrawList()->First());
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text->text, "ab");
  EXPECT_STREQ(text->date, t.rig.Bar(5)->GetDate());
  // The press row measured from the bar's low (95).
  EXPECT_EQ(text->yOffset, pressY - CursorCanvasRig::RowOf(95));
  EXPECT_EQ(text->textCr, t.rig.settei.text.textCr);
  EXPECT_STREQ(text->face, t.rig.settei.text.face);
  EXPECT_EQ(text->visible, 1);
  EXPECT_EQ(t.rig.host.CountCommands(chart_cmd::kObjectCreated), 1);
  EXPECT_EQ(t.rig.settei.toolInProgress, 0);
  EXPECT_FALSE(editor->IsOpen());
  ASSERT_GT(text->width, 0);

  // A press on the text opens it for a change; End and a key add to it; a second press
  // elsewhere commits the change into the same object.
  const int tx = text->left + text->width / 2;
  const int ty = text->top + text->height / 2;
  {
    InputDriver input(t.rig.canvas->GetHWND());
    input.StepGap(60);
    input.MoveTo(tx - 2, ty).MoveTo(tx, ty).Pause(150);
    input.LeftClick(tx, ty);
    ASSERT_TRUE(t.Run(input));
  }
  ASSERT_EQ(t.rig.settei.toolInProgress, 1);
  EXPECT_EQ(editor->GetEditInCanpus()->GetGraphDrawElement(), text);
  char shown[GraphPlotEditInCanpus::kTextSize];
  editor->GetEditInCanpus()->ReadText(shown, sizeof(shown));
  EXPECT_STREQ(shown, "ab");
  {
    InputDriver input(t.rig.canvas->GetHWND());
    input.Key(VK_END).Key('C').LeftClick(405, 60);
    ASSERT_TRUE(t.Run(input));
  }
  EXPECT_EQ(t.Texts(), 1);
  EXPECT_STREQ(text->text, "abc");
  EXPECT_EQ(text->visible, 1);
  EXPECT_EQ(t.rig.host.CountCommands(chart_cmd::kObjectCreated), 2);
  EXPECT_EQ(editor->GetEditInCanpus()->GetGraphDrawElement(), nullptr);

  // Emptied in the editor, the text hides its object.
  {
    InputDriver input(t.rig.canvas->GetHWND());
    input.StepGap(60);
    input.MoveTo(tx - 2, ty).MoveTo(tx, ty).Pause(150);
    input.LeftClick(tx, ty);
    ASSERT_TRUE(t.Run(input));
  }
  ASSERT_EQ(t.rig.settei.toolInProgress, 1);
  {
    InputDriver input(t.rig.canvas->GetHWND());
    input.Key(VK_END).Key(VK_BACK).Key(VK_BACK).Key(VK_BACK).LeftClick(405, 60);
    ASSERT_TRUE(t.Run(input));
  }
  EXPECT_EQ(t.Texts(), 1);
  EXPECT_EQ(text->visible, 0);
  EXPECT_EQ(t.rig.host.CountCommands(chart_cmd::kObjectsHidden), 1);
  EXPECT_EQ(t.rig.settei.toolInProgress, 0);
}

TEST(GraphTextInput, ATextLeftEmptyCreatesNothing) {
  TextRig t;
  InputDriver input(t.rig.canvas->GetHWND());
  input.LeftClick(45, CursorCanvasRig::RowOf(100)).Pause(100).LeftClick(405, 60);
  ASSERT_TRUE(t.Run(input));
  EXPECT_EQ(t.Texts(), 0);
  EXPECT_EQ(t.rig.host.CountCommands(chart_cmd::kObjectCreated), 0);
  EXPECT_EQ(t.rig.settei.toolInProgress, 0);
  EXPECT_FALSE(t.rig.canvas->GetEditor()->IsOpen());
}

}  // namespace GraphPlotAreaPanelTextInput_test
