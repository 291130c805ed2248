// The in-place text editor on a real canvas: where its rich edit lies in the frame, and what
// a focus change does to a text under way.
#include "base/VoCompat.h"
#include "graph/GraphPlotEdit.h"
#include "CursorCanvasRig.h"
#include "PixelReader.h"

#include <richedit.h>

#include <cstring>

#include <gtest/gtest.h>

namespace GraphPlotEdit_test {

using cursortest::CursorCanvasRig;

namespace {

// The rig's editor opened at (30, 40) as the text tool opens it, with the focus in its edit.
GraphPlotEditInCanpus* OpenEditor(CursorCanvasRig& rig) {
  GraphPlotEdit* frame = rig.canvas->GetEditor();
  // Move places the frame at (30, 40) at the editor's standard size before anything else, so the
  // edit already lies in its final place when it takes the focus.
  frame->Move(30, 40, GraphPlotEdit::kEditorWidth, GraphPlotEdit::kEditorHeight, 1);
  GraphPlotEditInCanpus* edit = frame->GetEditInCanpus();
  // The flag marks a text under way, and the focus tests below depend on it: with it set, focus
  // leaving for another window drops the text.
  rig.settei.toolInProgress = 1;
  // The focus is set last, so the caller starts with the edit focused and can move the focus
  // elsewhere from there.
  SetFocus(edit->GetHWND());
  return edit;
}

}  // namespace

TEST(GraphPlotEdit, CanvasOwnsAHiddenEditorWhoseBorderLiesOutsideTheFrame) {
  CursorCanvasRig rig;
  GraphPlotEdit* frame = rig.canvas->GetEditor();
  ASSERT_NE(frame->GetHWND(), nullptr);
  EXPECT_EQ(GetParent(frame->GetHWND()), rig.canvas->GetHWND());
  // Adding 0 makes a temporary int, so EXPECT_EQ's reference parameters bind to that temporary and
  // not to the class constant itself.
  EXPECT_EQ(GetDlgCtrlID(frame->GetHWND()), 0 + GraphPlotEdit::kEditorId);
  // The editor exists from the start but stays closed until a tool opens it.
  EXPECT_FALSE(frame->IsOpen());
  HWND edit = frame->GetEditInCanpus()->GetHWND();
  ASSERT_NE(edit, nullptr);
  char className[32] = {0};
  GetClassNameA(edit, className, sizeof(className));
  // The class name is compared without regard to case; RichEdit20A is the ANSI class of rich edit
  // 2.0.
  EXPECT_STRCASEEQ(className, "RichEdit20A");
  // ES_WANTRETURN makes Enter insert a line break in the edit.
  EXPECT_TRUE(GetWindowLongPtrA(edit, GWL_STYLE) & ES_WANTRETURN);

  frame->Move(30, 40, GraphPlotEdit::kEditorWidth, GraphPlotEdit::kEditorHeight, 1);
  RECT r;
  GetWindowRect(edit, &r);
  // A null source maps from screen coordinates, and the RECT is passed as two POINTs, so both
  // corners land in the frame's client coordinates.
  MapWindowPoints(nullptr, frame->GetHWND(), (POINT*)&r, 2);
  // The edit starts 2 pixels before the frame's origin and is 4 pixels wider and taller, so with
  // width W it spans -2..W+2 and its 2-pixel border falls outside on every side.
  EXPECT_EQ(r.left, -2);
  EXPECT_EQ(r.top, -2);
  EXPECT_EQ(r.right - r.left, GraphPlotEdit::kEditorWidth + 4);
  EXPECT_EQ(r.bottom - r.top, GraphPlotEdit::kEditorHeight + 4);
}

TEST(GraphPlotEdit, FocusElsewhereDropsTheTextAndTheCanvasKeepsIt) {
  // toCanvas chooses where the focus goes, and the two last fields give the expected flag and open
  // state afterwards.
  struct {
    const char* id;
    int toCanvas;
    int toolInProgressAfter;
    int openAfter;
  } cases[] = {{"to-the-canvas", 1, 1, 1}, {"to-another-window", 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    CursorCanvasRig rig;
    GraphPlotEditInCanpus* edit = OpenEditor(rig);
    ASSERT_EQ(GetFocus(), edit->GetHWND());
    SetWindowTextA(edit->GetHWND(), "メモ");
    // Moving the focus to the canvas keeps the flag at 1 and the editor open, while moving it to
    // the host window resets both to 0.
    SetFocus(c.toCanvas ? rig.canvas->GetHWND() : rig.host.hwnd());
    EXPECT_EQ(rig.settei.toolInProgress, c.toolInProgressAfter);
    EXPECT_EQ(rig.canvas->GetEditor()->IsOpen(), c.openAfter);
    // The focus is cleared before the rig is destroyed at the end of the iteration.
    SetFocus(nullptr);
  }
}

TEST(GraphPlotEdit, FocusLossWithoutATextUnderWayLeavesTheEditorAlone) {
  CursorCanvasRig rig;
  OpenEditor(rig);
  // The flag is cleared before the focus leaves, so the focus change finds no text under way and
  // the editor stays open.
  rig.settei.toolInProgress = 0;
  SetFocus(rig.host.hwnd());
  EXPECT_TRUE(rig.canvas->GetEditor()->IsOpen());
  SetFocus(nullptr);
}

TEST(GraphPlotEdit, ReadTextKeepsWholeCharactersInItsBuffer) {
  CursorCanvasRig rig;
  GraphPlotEditInCanpus* edit = rig.canvas->GetEditor()->GetEditInCanpus();
  SetWindowTextA(edit->GetHWND(), "日経平均");
  char out[GraphPlotEditInCanpus::kTextSize];
  // Four characters give 8 bytes, two per character in the multibyte code page.
  EXPECT_EQ(edit->ReadText(out, sizeof(out)), 8);
  EXPECT_STREQ(out, "日経平均");
  char small[6];
  // A 6-byte buffer leaves 5 bytes for text, and a third character would need bytes 5 and 6, so
  // ReadText stops after two whole characters and returns 4 instead of splitting one.
  EXPECT_EQ(edit->ReadText(small, sizeof(small)), 4);
  EXPECT_STREQ(small, "日経");
}

TEST(GraphPlotEdit, FrameDrawsItsOutlineInThePenColour) {
  CursorCanvasRig rig;
  GraphPlotEdit* frame = rig.canvas->GetEditor();
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 40, 30);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all = {0, 0, 40, 30};
  // White is painted first, so any pixel Draw leaves alone reads back as white.
  FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
  frame->Draw(dc, &all);
  PixelImage img = ReadDC(dc, all);
  const COLORREF kBlue = RGB(0, 0, 255);
  // All four corners are blue and the centre (20, 15) stays white, so Draw paints only the outline
  // of the rectangle it is given.
  EXPECT_TRUE(SameColour(kBlue, img.At(0, 0)));
  EXPECT_TRUE(SameColour(kBlue, img.At(0, 29)));
  EXPECT_TRUE(SameColour(kBlue, img.At(39, 29)));
  EXPECT_TRUE(SameColour(kBlue, img.At(39, 0)));
  EXPECT_TRUE(SameColour(RGB(255, 255, 255), img.At(20, 15)));
  // The old bitmap goes back into the DC before the bitmap is deleted, because a bitmap still
  // selected into a DC should not be deleted.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

TEST(GraphPlotEdit, OpenShowsTheTextInItsFontAndCloseEmptiesAndHides) {
  CursorCanvasRig rig;
  GraphPlotEdit* frame = rig.canvas->GetEditor();
  GraphPlotEditInCanpus* edit = frame->GetEditInCanpus();
  frame->OpenAt(30, 40, "既存の文字", RGB(1, 2, 3), "ＭＳ Ｐゴシック", 12);
  EXPECT_TRUE(frame->IsOpen());
  EXPECT_EQ(frame->GetLeft(), 30);
  EXPECT_EQ(frame->GetTop(), 40);
  // Opening the editor also gives the focus to the edit.
  EXPECT_EQ(GetFocus(), edit->GetHWND());
  char text[64];
  edit->ReadText(text, sizeof(text));
  EXPECT_STREQ(text, "既存の文字");
  // The font reaches the rich edit's text: 12 points is 240 twips.
  CHARFORMATA cf = {};
  cf.cbSize = sizeof(cf);
  cf.dwMask = CFM_SIZE | CFM_FACE;
  // SCF_DEFAULT reads the edit's default format, and the mask asks for only the size and the face.
  SendMessageA(edit->GetHWND(), EM_GETCHARFORMAT, SCF_DEFAULT, (LPARAM)&cf);
  EXPECT_EQ(cf.yHeight, 240);
  EXPECT_STREQ(cf.szFaceName, "ＭＳ Ｐゴシック");
  // The colour is checked through the edit's font holder rather than through CHARFORMAT.
  EXPECT_EQ(edit->GetFontable()->GetFontC()->GetDefCr(), RGB(1, 2, 3));

  // Closing both hides the editor and empties its text.
  frame->Close();
  EXPECT_FALSE(frame->IsOpen());
  edit->ReadText(text, sizeof(text));
  EXPECT_STREQ(text, "");
  SetFocus(nullptr);
}

TEST(GraphPlotEdit, TextToolOpensTheEditorOnTheBarsSlotInTheTextLook) {
  CursorCanvasRig rig;
  rig.settei.text.textCr = RGB(10, 20, 30);
  strcpy(rig.settei.text.face, "ＭＳ Ｐゴシック");
  // The size is kept as text, and the editor reads it as 14 points.
  strcpy(rig.settei.text.size, "14");
  // Bar 5 spans x 40..49; its low 95 sits at row 450.
  rig.canvas->BeginText(rig.Bar(5), 44, 300);
  GraphPlotEdit* frame = rig.canvas->GetEditor();
  GraphPlotEditInCanpus* edit = frame->GetEditInCanpus();
  EXPECT_EQ(rig.settei.toolInProgress, 1);
  EXPECT_TRUE(frame->IsOpen());
  // The left edge snaps to the bar's left x of 40, not the click's x of 44, while the top keeps
  // the click's row of 300.
  EXPECT_EQ(frame->GetLeft(), 40);
  EXPECT_EQ(frame->GetTop(), 300);
  // The offset is the click row minus the row of the bar's low: 300 - 450 = -150.
  EXPECT_EQ(edit->GetYOffset(), 300 - 450);
  // A new text has no drawn element attached yet.
  EXPECT_EQ(edit->GetGraphDrawElement(), nullptr);
  EXPECT_EQ(GetFocus(), edit->GetHWND());
  EXPECT_EQ(edit->GetFontable()->GetFontSize(), 14);
  EXPECT_EQ(edit->GetFontable()->GetFontC()->GetDefCr(), RGB(10, 20, 30));
  // Focus leaving for another window drops the text just begun.
  SetFocus(rig.host.hwnd());
  EXPECT_EQ(rig.settei.toolInProgress, 0);
  EXPECT_FALSE(frame->IsOpen());
  SetFocus(nullptr);
}

}  // namespace GraphPlotEdit_test
