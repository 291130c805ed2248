// Editing a formula edit element with the real keyboard focus (so these run alone: another
// test's window taking the activation would end the editing): when the formula edit gives the
// typed text back, the cell's formula flag, reference list and decimals follow the text.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelSuusikiEditElement.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <string>

namespace VoPanelSuusikiEditElementInput_test {

namespace {
char kEmpty[] = "";

class CellForm : public VoCanpusPanelX {
 public:
  CellForm() : VoCanpusPanelX(kEmpty, 0, 0, 300, 200, nullptr) {}
};
}  // namespace

TEST(VoPanelSuusikiEditEditing, TheTextHandedBackSetsTheFormulaData) {
  struct Case {
    const char* id;
    const char* typed;
    int decimalsBefore;
    int flag;
    int references;
    int decimals;
  } cases[] = {
      {"formula", "=A1+B2*C3", -1, 1, 3, -1},
      {"equals-alone-keeps-references", "=", -1, 1, 1, -1},
      {"number-gives-its-decimals", "12.345", -1, 0, 0, 3},
      {"many-decimals-cut-to-eight", "1.123456789", -1, 0, 0, 8},
      {"negative-number", "-0.5", -1, 0, 0, 1},
      {"own-decimals-kept", "1.5", 2, 0, 0, 2},
      {"whole-number", "12", -1, 0, 0, -1},
      {"word", "abc", -1, 0, 0, -1},
  };
  for (const Case& c : cases) {
    RecordingWindow parent(40, 40, 400, 300);
    CellForm form;
    char before[] = "=D4";
    VoPanelSuusikiEditElement* e = form.CreateVoPanelSuusikiEditElement(before, 20, 30, 100, 24);
    e->SubstringSuusikiRowColList();
    e->IsSuusikiBl(1);
    e->SetKanmaIchi(c.decimalsBefore);
    form.Show(parent.hwnd(), 7);
    PumpMessages(30);
    HWND area = form.GetCanpusPanelArea()->GetHWND();
    HWND edit = form.GetCanpusPanelArea()->GetVoSuusikiEdit()->GetHWND();
    e->Show(area, 9);
    e->isFocus(1);
    ASSERT_EQ(GetFocus(), edit) << c.id;
    SetWindowTextA(edit, c.typed);
    SetFocus(area);
    PumpMessages(10);
    EXPECT_STREQ(e->GetCaption(), c.typed) << c.id;
    EXPECT_EQ(e->IsSuusikiBl(), c.flag) << c.id;
    EXPECT_EQ(e->GetSuusikiRowColList()->GetCount(), c.references) << c.id;
    EXPECT_EQ(e->GetKanmaIchi(), c.decimals) << c.id;
    DestroyWindow(form.GetHWND());
  }
}

}  // namespace VoPanelSuusikiEditElementInput_test
