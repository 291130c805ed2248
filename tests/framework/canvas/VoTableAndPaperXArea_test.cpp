// The paper area's picture: with the draw-paper flag set, the outlines of the papers in its list
// are drawn over the table; with the flag down, or without a list, the list is ignored.
#include "base/VoCompat.h"
#include "CanvasFormRig.h"
#include <gtest/gtest.h>

#include "PixelReader.h"
#include "RecordingWindow.h"
#include "canvas/VoTableAndPaperXArea.h"

namespace VoTableAndPaperXArea_test {

namespace {
using Form = canvas_rig::CommandForm<300, 200>;
const COLORREF kOutline = RGB(255, 0, 0);

TEST(VoTableAndPaperXArea, PapersAreDrawnOnlyWithTheFlagAndAList) {
  struct Case {
    const char* id;
    int flag;
    bool list;
    bool drawn;
  };
  const Case cases[] = {{"flag_and_list", 1, true, true}, {"flag_down", 0, true, false}, {"no_list", 1, false, false}};
  for (const Case& c : cases) {
    RecordingWindow parent(40, 40, 320, 220);
    Form form;
    form.CreateVoTableAndPaperXArea();
    VoTableAndPaperXArea* area = static_cast<VoTableAndPaperXArea*>(form.GetCanpusPanelArea());
    VoPanelPaperElement* paper = form.CreateVoPanelPaperElement(const_cast<char*>(""), 20, 20, 100, 80);
    paper->GetPenC()->SetDefCr(kOutline);
    VoPanelControlWrapList papers;
    papers.AddVoPanelControlWrapElement(paper);
    form.Show(parent.hwnd(), 7);
    MoveWindow(form.GetHWND(), 0, 0, 300, 200, TRUE);
    SendMessageA(form.GetHWND(), WM_SIZE, 0, 0);
    area->IsDrawPaperBl(c.flag);
    area->SetPaperList(c.list ? &papers : nullptr);
    area->Draw();
    PixelImage image = ReadBitmap((HBITMAP)GetCurrentObject(area->GetMemHDC(), OBJ_BITMAP));
    // The outline's left edge runs at x 19 (20 less the offset 1), from y 19 to y 98.
    RECT edge = {19, 19, 20, 99};
    EXPECT_EQ(image.Count(kOutline, edge) > 0, c.drawn) << c.id;
    area->SetPaperList(nullptr);
    DestroyWindow(form.GetHWND());
  }
}

}  // namespace

}  // namespace VoTableAndPaperXArea_test
