// The one order in which every kind picks its look state, the colour a set gives for each
// state, and the framed shapes drawn in those colours, read back by pixels.
#include "base/VoCompat.h"
#include "gdi/VoStateColour.h"
#include "DibDC.h"
#include "PixelReader.h"
#include <gtest/gtest.h>

namespace VoStateColour_test {

namespace {

const COLORREF kNormal = RGB(1, 1, 1);
const COLORREF kOver = RGB(2, 2, 2);
const COLORREF kSelect = RGB(3, 3, 3);
const COLORREF kHeld = RGB(4, 4, 4);
const COLORREF kDisabled = RGB(5, 5, 5);
const COLORREF kFocus = RGB(6, 6, 6);
const COLORREF kSelection = RGB(7, 7, 7);

// A set whose every state has a colour of its own.
void Distinct(Colorable* c, int shift) {
  c->SetDefCr(kNormal + shift);
  c->SetOverCr(kOver + shift);
  c->SetSelectCr(kSelect + shift);
  c->SetOnLbtDownCr(kHeld + shift);
  c->SetEnableCr(kDisabled + shift);
  c->SetFocusCr(kFocus + shift);
  c->SetSelectionCr(kSelection + shift);
}

struct PickCase {
  const char* id;
  int enabled, pressed, selection, focus, over;
  VoDrawState state;
  COLORREF colour;
};

TEST(VoStateColour, TheFirstStateThatHoldsWins) {
  const PickCase cases[] = {
      {"normal", 1, 0, 0, 0, 0, VoDrawState::kNormal, kNormal},
      {"over", 1, 0, 0, 0, 1, VoDrawState::kOver, kOver},
      {"focus-over-hover", 1, 0, 0, 1, 1, VoDrawState::kFocus, kFocus},
      {"selection-over-focus", 1, 0, 1, 1, 1, VoDrawState::kSelection, kSelection},
      {"pressed-over-selection", 1, 1, 1, 1, 1, VoDrawState::kSelect, kSelect},
      {"pressed-alone", 1, 1, 0, 0, 0, VoDrawState::kSelect, kSelect},
      {"disabled-over-everything", 0, 1, 1, 1, 1, VoDrawState::kDisabled, kDisabled},
      {"disabled-alone", 0, 0, 0, 0, 0, VoDrawState::kDisabled, kDisabled},
      // Any non-zero flag counts, as the elements' getters return it.
      {"flags-not-just-one", 7, 0, 0, 0, -1, VoDrawState::kOver, kOver},
  };
  Colorable c;
  Distinct(&c, 0);
  for (const PickCase& k : cases) {
    VoDrawState state = VoPickDrawState(k.enabled, k.pressed, k.selection, k.focus, k.over);
    EXPECT_EQ(k.state, state) << k.id;
    EXPECT_EQ(k.colour, VoStateColour(&c, state)) << k.id;
  }
}

TEST(VoStateColour, EveryStateReadsItsOwnColour) {
  Colorable c;
  Distinct(&c, 0);
  EXPECT_EQ(kHeld, VoStateColour(&c, VoDrawState::kHeld));
  EXPECT_EQ(kSelection, VoStateColour(&c, VoDrawState::kSelection));
  // The text and arrow of a box mark no selection; every other state stays.
  EXPECT_EQ(VoDrawState::kNormal, VoInnerState(VoDrawState::kSelection));
  EXPECT_EQ(VoDrawState::kFocus, VoInnerState(VoDrawState::kFocus));
  EXPECT_EQ(VoDrawState::kDisabled, VoInnerState(VoDrawState::kDisabled));
}

TEST(VoStateColour, ArrowFaceFramesFillsAndDrawsTheArrowInOneState) {
  Colorable frame, fill, arrowPen, arrowFill;
  Distinct(&frame, 0x100);
  Distinct(&fill, 0x200);
  Distinct(&arrowPen, 0x300);
  Distinct(&arrowFill, 0x400);
  const POINT arrow[3] = {{10, 14}, {6, 10}, {14, 10}};
  {
    DibDC canvas(30, 30, RGB(0, 0, 0));
    HGDIOBJ penBefore = GetCurrentObject(canvas.dc(), OBJ_PEN);
    VoDrawArrowFace(canvas.dc(), RECT{2, 2, 20, 20}, &frame, &fill, arrow, 3, &arrowPen, &arrowFill,
                    VoDrawState::kOver);
    PixelImage img = canvas.Image();
    EXPECT_EQ(kOver + 0x100, img.At(2, 12)) << "frame";
    EXPECT_EQ(kOver + 0x200, img.At(4, 4)) << "fill";
    EXPECT_EQ(kOver + 0x300, img.At(10, 10)) << "arrow outline";
    EXPECT_EQ(kOver + 0x400, img.At(10, 12)) << "arrow inside";
    EXPECT_EQ(RGB(0, 0, 0), img.At(22, 22)) << "outside";
    EXPECT_EQ(penBefore, GetCurrentObject(canvas.dc(), OBJ_PEN)) << "the DC's pen is put back";
  }
  {
    // Without points only the box is drawn.
    DibDC canvas(30, 30, RGB(0, 0, 0));
    VoDrawArrowFace(canvas.dc(), RECT{2, 2, 20, 20}, &frame, &fill, arrow, 0, &arrowPen, &arrowFill,
                    VoDrawState::kDisabled);
    PixelImage img = canvas.Image();
    EXPECT_EQ(kDisabled + 0x100, img.At(2, 12));
    EXPECT_EQ(kDisabled + 0x200, img.At(10, 12));
  }
}

}  // namespace

}  // namespace VoStateColour_test
