// Typed X elements: texts and keys copied with a bound (a 300-byte text keeps 259 bytes, a
// double-byte character is never cut in half), initialize() resetting what each class holds,
// wrappers that never delete what they wrap, and the owned Fontable of FontablElement.
#include "base/VoCompat.h"
#include "lists/FontList.h"
#include "gdi/VoFontable.h"
#include "lists/VoListX.h"
#include "lists/VoPointListX.h"
#include "lists/VoTypedListElements.h"
#include <gtest/gtest.h>
#include <string>

namespace VoTypedListElements_test {

namespace {

// Counts destructions of wrapped targets; every check in the wrapper test expects it to stay 0.
int g_wrappedDestroyed = 0;
struct CountedElement : VoListXElement {
  ~CountedElement() override { ++g_wrappedDestroyed; }
};

// Makes the protected AppendElement reachable so that the test can append wrapper elements.
class WrapList : public VoListX {
 public:
  VoWrapListElement* Wrap(VoListXElement* target) {
    VoWrapListElement* w = new VoWrapListElement();
    w->SetVoListXElement(target);
    AppendElement(w);
    return w;
  }
  VoPanelControlWrapElement* WrapPanel(VoPanelControlElement* target) {
    VoPanelControlWrapElement* w = new VoPanelControlWrapElement();
    w->SetVoPanelControlElement(target);
    AppendElement(w);
    return w;
  }
};

// Joins n copies of s, to build multibyte inputs whose byte length is n times that of s.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

struct TextCase {
  const char* id;
  std::string input;
  std::string expected;
};

TEST(VoTypedListElementsTest, TextsAreCutAtCapacity) {
  const TextCase cases[] = {
      {"short", "abc", "abc"},
      {"300-ascii", std::string(300, 'x'), std::string(259, 'x')},
      {"259-exact", std::string(259, 'y'), std::string(259, 'y')},
      // 130 two-byte characters need 260 bytes: the last one does not fit whole.
      {"double-byte", Repeat("表", 130), Repeat("表", 129)},
      {"odd-offset", "a" + Repeat("ソ", 130), "a" + Repeat("ソ", 129)},
      {"kana-kept", "表示\tソフト", "表示\tソフト"},
  };
  for (const TextCase& c : cases) {
    VoStringXKeyElement e;
    // The input is copied because SetStr and SetKey take a writable char pointer. Both fields are
    // expected to be cut at the same place.
    std::string in = c.input;
    e.SetStr(&in[0]);
    e.SetKey(&in[0]);
    EXPECT_EQ(c.expected, std::string(e.GetStr())) << c.id;
    EXPECT_EQ(c.expected, std::string(e.GetKey())) << c.id;
  }
}

TEST(VoTypedListElementsTest, InitializeResetsEverythingTheClassHolds) {
  VoListXElement other;
  char text[] = "text";

  // For the bool element, initialize() clears the inherited links, id and text as well as its own
  // flag.
  VoStringXBoolElement b;
  b.SetNextElement(&other);
  b.SetPrevElement(&other);
  b.SetId(5);
  b.SetStr(text);
  b.SetBl(1);
  b.initialize();
  EXPECT_EQ(nullptr, b.GetNextElement());
  EXPECT_EQ(nullptr, b.GetPrevElement());
  EXPECT_EQ(0u, b.GetId());
  EXPECT_STREQ("", b.GetStr());
  EXPECT_EQ(0, b.GetBl());

  VoStringXKeyElement k;
  k.SetKey(text);
  k.SetStr(text);
  k.initialize();
  EXPECT_STREQ("", k.GetKey());
  EXPECT_STREQ("", k.GetStr());

  VoPointListXElement p;
  p.GetPt()->x = 3;
  p.GetPt()->y = 4;
  p.SetNextElement(&other);
  p.initialize();
  EXPECT_EQ(0, p.GetPt()->x);
  EXPECT_EQ(0, p.GetPt()->y);
  EXPECT_EQ(nullptr, p.GetNextElement());

  VoIntXElement n;
  n.SetNum(8);
  n.initialize();
  EXPECT_EQ(0, n.GetNum());

  VoTableColNumElement col;
  col.SetId(12);
  col.initialize();
  EXPECT_EQ(0u, col.GetId());
}

TEST(VoTypedListElementsTest, WrappersNeverDeleteWrappedObjects) {
  g_wrappedDestroyed = 0;
  CountedElement target;
  VoPanelControlElement* panel = reinterpret_cast<VoPanelControlElement*>(&target);
  {
    WrapList list;
    list.Wrap(&target);
    list.Wrap(&target);
    list.WrapPanel(panel);
    EXPECT_EQ(&target, static_cast<VoWrapListElement*>(list.GetFirstElement())->GetVoListXElement());
    // The first wrapper is deleted by position, Release() frees the rest and the scope end
    // destroys the list; the count staying 0 shows that none of these reached the target.
    list.Delete(1);
    list.Release();
    list.initialize();
    list.Wrap(&target);
  }
  EXPECT_EQ(0, g_wrappedDestroyed);

  VoWrapListElement w;
  w.SetVoListXElement(&target);
  // initialize() forgets the wrapped pointer without deleting its target.
  w.initialize();
  EXPECT_EQ(nullptr, w.GetVoListXElement());
  VoPanelControlWrapElement pw;
  pw.SetVoPanelControlElement(panel);
  pw.initialize();
  EXPECT_EQ(nullptr, pw.GetVoPanelControlElement());
}

TEST(VoTypedListElementsTest, FontableElementOwnsADefaultFontable) {
  FontList fonts;
  FontablElement* e = fonts.CreateFontablElement();
  ASSERT_NE(nullptr, e->GetFontable());
  EXPECT_EQ(10, e->GetFontable()->GetFontSize());
  EXPECT_STREQ("メイリオ", e->GetFontable()->GetFontMenu());
  e->GetFontable()->SetFontSize(24);
  // After initialize() the element still has a Fontable, back at size 10, and its next link is
  // cleared.
  e->initialize();
  ASSERT_NE(nullptr, e->GetFontable());
  EXPECT_EQ(10, e->GetFontable()->GetFontSize());
  EXPECT_EQ(nullptr, e->GetNextElement());
  // initialize() cut the element loose: reset the list before appending again.
  fonts.Release();
  fonts.initialize();
  fonts.CreateFontablElement();
  fonts.CreateFontablElement();
  EXPECT_EQ(2, fonts.GetCount());

  VoPointListX points;
  VoPointListXElement* p = points.CreateElm();
  // A point element starts at (0, 0). GetPt() points into the element itself, so the change made
  // through p shows when the element is looked up by position.
  EXPECT_EQ(0, p->GetPt()->x);
  p->GetPt()->x = 7;
  EXPECT_EQ(7, static_cast<VoPointListXElement*>(points.GetIndexElement(1))->GetPt()->x);
  EXPECT_EQ(p, points.GetLastElement());
}

}  // namespace

}  // namespace VoTypedListElements_test
