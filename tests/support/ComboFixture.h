// The combo boxes' fixture: a recording parent and the one shared drop-down list every combo
// box of a program opens, made as the application object makes it (shown owned by the main
// window, folded to nothing), so the boxes are tested without the application area.
#pragma once
#include "base/VoCompat.h"
#include <gtest/gtest.h>
#include "ComboPopupTestSupport.h"
#include "RecordingWindow.h"
#include "frame/VoComboPopup.h"
#include "input/VoComboBoxX.h"

class ComboFixture : public testing::Test {
 protected:
  void SetUp() override {
    shared.Show(parent.hwnd(), 1);
    ASSERT_NE(nullptr, shared.GetHWND());
    shared.Move(0, 0, 0, 0, 1);
  }
  // The list's window goes before the object: the parent outlives this fixture's members.
  void TearDown() override {
    if (IsWindow(shared.GetHWND())) DestroyWindow(shared.GetHWND());
  }

  // Points a box (a combo box or an edit combo) at the shared list, as wide as the box.
  template <typename Box>
  void Attach(Box* box) {
    box->SetPopUp(popup);
    box->SetComboPopWidth(box->GetWidth());
  }
  // A combo box on the shared list with rows "row0" ... , a list 100 pixels high at 20 a row,
  // shown in the parent with id.
  void Make(VoComboBoxX* box, int id, int rows) {
    Attach(box);
    combotest::FillRows(box->GetStringList(), rows);
    box->SetComboPopHeight(100);
    box->SetComboPopRowHeight(20);
    box->Show(parent.hwnd(), id);
  }
  // Ticks the shared list's slide to its end; the number of ticks sent.
  int SlideOpen() { return (int)combotest::SlideOpen(shared).size(); }
  static int WindowHeight(HWND h) {
    RECT r;
    GetWindowRect(h, &r);
    return r.bottom - r.top;
  }

  RecordingWindow parent{40, 40, 400, 300};
  VoComboPopup shared{combotest::kEmpty, 0, 0, 0, 0};
  VoComboPopup* popup = &shared;
};
