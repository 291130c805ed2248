// Controls chained in an X list (plain and state controls): the control part and the list part
// of one object, the owning list deleting the controls through the list base, and a Show() that
// makes no window; and the child-control list mix-in, which does not own its controls.
#include "base/VoCompat.h"
#include "window/VoControlListXElement.h"
#include "window/VoControlListable.h"
#include "lists/VoListX.h"
#include "window/VoStateControlListXElement.h"
#include <gtest/gtest.h>

namespace VoControlListXElement_test {

namespace {

int g_controlsDestroyed = 0;
struct CountedControl : VoControlListXElement {
  CountedControl(char* caption) : VoControlListXElement(caption, 1, 2, 30, 40) {}
  ~CountedControl() override { ++g_controlsDestroyed; }
};

struct CountedStateControl : VoStateControlListXElement {
  CountedStateControl(char* caption) : VoStateControlListXElement(caption, 0, 0, 10, 10) {}
  ~CountedStateControl() override { ++g_controlsDestroyed; }
};

class ControlChain : public VoListX {
 public:
  void Add(VoListXElement* e) { AppendElement(e); }
};

TEST(VoControlListXElementTest, ChainedControlsAreOwnedByTheList) {
  g_controlsDestroyed = 0;
  char first[] = "first";
  char second[] = "second";
  {
    ControlChain chain;
    CountedControl* a = new CountedControl(first);
    CountedControl* b = new CountedControl(second);
    chain.Add(a);
    chain.Add(b);
    EXPECT_EQ(chain.GetDummyElement(), a->GetPrevElement());
    EXPECT_EQ(static_cast<VoListXElement*>(b), a->GetNextElement());
    EXPECT_EQ(30, a->GetWidth());
    // Back from the list part to the control part of the same object.
    VoListXElement* link = chain.GetLastElement();
    EXPECT_STREQ("second", static_cast<CountedControl*>(link)->GetCaption());
    a->Show(nullptr, 5);
    EXPECT_EQ(nullptr, a->GetHWND());
    chain.DeleteElm(a);
    EXPECT_EQ(1, g_controlsDestroyed);
  }
  EXPECT_EQ(2, g_controlsDestroyed);
}

TEST(VoControlListXElementTest, StateControlsStartClearAndChain) {
  g_controlsDestroyed = 0;
  char tab[] = "tab";
  {
    ControlChain chain;
    CountedStateControl* s = new CountedStateControl(tab);
    EXPECT_EQ(0, s->isSelect());
    EXPECT_EQ(0, s->isMouseOver());
    EXPECT_EQ(0, s->isOnLbtDown());
    EXPECT_EQ(0, s->isFocus());
    EXPECT_EQ(0, s->GetInitSelect());
    EXPECT_EQ(nullptr, s->GetListener());
    EXPECT_EQ(nullptr, s->GetNextElement());
    chain.Add(s);
    chain.Add(new CountedStateControl(tab));
    VoListXElement* link = chain.GetFirstElement();
    EXPECT_EQ(s, static_cast<CountedStateControl*>(link));
    s->SetInitSelect(1);
    EXPECT_EQ(1, s->isSelect());
  }
  EXPECT_EQ(2, g_controlsDestroyed);
}

}  // namespace

// The mix-in's list holds controls it does not own: deleting the mix-in leaves them alive.
TEST(VoControlListable, ListHoldsWithoutOwning) {
  char caption[] = "";
  auto* a = new CountedControl(caption);
  auto* b = new CountedControl(caption);
  auto* holder = new VoControlListable();
  holder->GetControlList()->AddControl(a);
  holder->GetControlList()->AddControl(b);
  EXPECT_EQ(2, holder->GetControlList()->GetCount());
  EXPECT_EQ(b, holder->GetControlList()->GetIndexElement(2)->GetControl());
  int before = g_controlsDestroyed;
  delete holder;
  EXPECT_EQ(before, g_controlsDestroyed);
  delete a;
  delete b;
}

}  // namespace VoControlListXElement_test
