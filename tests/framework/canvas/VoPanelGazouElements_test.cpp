// Picture elements with real files the tests make (a PNG through the GDI+ encoder, a two-frame
// animated GIF written byte by byte): own size versus a draw size, a second path replacing the
// picture, the reloading kind showing a changed file, the image element's frame, caption and
// reports, and its thread procedure, which leaves drawing to the form.
#include "base/VoCompat.h"
#include "base/VoShellFiles.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelGazouElements.h"
#include "gdi/VoGdiplusSession.h"
#include "gdi/VoImageSave.h"
#include "CanvasFormRig.h"
#include "DibDC.h"
#include "DropFiles.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "PictureFiles.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <vector>

namespace VoPanelGazouElements_test {

namespace {
// Empty caption for elements from the form's factories.
char kName[] = "";
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kWhite = RGB(255, 255, 255);

// A width by height PNG of one colour.
void WritePng(const std::string& path, int width, int height, COLORREF colour) {
  // GDI+ encodes the picture as image/png; a failed ASSERT here leaves only this helper, not the
  // test.
  ASSERT_TRUE(picture_files::WritePicture(path, width, height, colour, L"image/png"));
}

// LZW codes of 3 bits, packed from the low bit: a clear code before every two pixels keeps
// the code size from growing, which every decoder must accept.
std::vector<unsigned char> GifPixels(int count, int index) {
  // out collects bytes; acc holds bits not yet written and bits counts them.
  std::vector<unsigned char> out;
  unsigned acc = 0;
  int bits = 0;
  auto put = [&](unsigned code) {
    // Each 3-bit code goes above the bits already held, and whole bytes leave from the low end.
    acc |= code << bits;
    bits += 3;
    while (bits >= 8) {
      out.push_back((unsigned char)(acc & 0xFF));
      acc >>= 8;
      bits -= 8;
    }
  };
  // Two pixels per clear code: 16 pixels give 8 groups of three codes, 72 bits.
  for (int i = 0; i < count; i += 2) {
    put(4);
    put((unsigned)index);
    // With an odd count the last group has one pixel.
    if (i + 1 < count) put((unsigned)index);
  }
  // End code 5 after the clear code 4, so 72 + 3 = 75 bits.
  put(5);
  // The last partial byte is written: 75 bits make 10 bytes.
  if (bits > 0) out.push_back((unsigned char)(acc & 0xFF));
  return out;
}

// A 4 by 4 animated GIF: a red frame, then a blue one.
void WriteAnimatedGif(const std::string& path) {
  std::vector<unsigned char> g = {'G', 'I', 'F', '8', '9', 'a', 4, 0, 4, 0, 0x81, 0, 0,
                                  // palette: red, blue, black, white
                                  255, 0, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255,
                                  // looping
                                  0x21, 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0};
  for (int frame = 0; frame < 2; ++frame) {
    unsigned char gce[] = {0x21, 0xF9, 4, 0, 10, 0, 0, 0};
    g.insert(g.end(), gce, gce + sizeof(gce));
    unsigned char desc[] = {0x2C, 0, 0, 0, 0, 4, 0, 4, 0, 0, 2};
    g.insert(g.end(), desc, desc + sizeof(desc));
    // Frame 0 uses palette index 0 and frame 1 index 1, so the first frame is red and the second
    // blue.
    std::vector<unsigned char> data = GifPixels(16, frame);
    // One length byte: the 10 data bytes fit a single sub-block.
    g.push_back((unsigned char)data.size());
    g.insert(g.end(), data.begin(), data.end());
    g.push_back(0);
  }
  g.push_back(0x3B);
  FILE* f = fopen(path.c_str(), "wb");
  // If the file can't be created the helper stops here.
  ASSERT_NE(f, nullptr);
  fwrite(g.data(), 1, g.size(), f);
  fclose(f);
}

// Edges are exclusive: (10, 10, 14, 14) holds exactly the 16 pixels of the 4 by 4 GIF drawn at
// (10, 10).
int CountIn(const PixelImage& img, COLORREF c, int l, int t, int r, int b) {
  RECT rect = {l, t, r, b};
  return img.Count(c, rect, 8);
}

// Filled by RecordOpen while it is the shell opener.
std::vector<std::string> opened;
void RecordOpen(HWND, const char* path) { opened.push_back(path); }

// A picture element drawn at (10, 10) in a white 200 by 200 DIB.
template <class E>
PixelImage DrawnAt10(E& e) {
  // offset 1 and Move(11, 11) put the element at (10, 10); 150 by 150 keeps it inside the canvas.
  DibDC canvas(200, 200, kWhite);
  int offset = 1;
  e.SetDrawLeft(&offset);
  e.SetDrawTop(&offset);
  e.Move(11, 11, 150, 150, 0);
  // White pen and background, so every non-white pixel comes from the picture.
  e.GetPenC()->SetDefCr(kWhite);
  e.GetBackGroundC()->SetDefCr(kWhite);
  e.Draw(canvas.dc());
  // Cleared before offset goes out of scope, so no pointer to the local stays set on e.
  e.SetDrawLeft(nullptr);
  e.SetDrawTop(nullptr);
  return canvas.Image();
}
}  // namespace

TEST(VoPanelGazouPng, OwnSizeUnlessBothDrawSizesAreSet) {
  ScopedTempDir dir;
  std::string png = dir.File("red.png");
  // 20 by 10 red, 200 pixels.
  WritePng(png, 20, 10, kRed);
  VoPanelGazouPngElement e;
  e.SetPath(const_cast<char*>(png.c_str()));
  EXPECT_STREQ(e.GetPath(), png.c_str());
  EXPECT_EQ(e.GetGazouWidth(), 20);
  EXPECT_EQ(e.GetGazouHeight(), 10);

  // Only one draw size is set, so the file's own 20 by 10 is used.
  e.SetDrawimgWidth(0);
  e.SetDrawimgHeight(120);
  PixelImage own = DrawnAt10(e);
  EXPECT_EQ(CountIn(own, kRed, 0, 0, 200, 200), 200);
  EXPECT_TRUE(SameColour(kRed, own.At(10, 10)));
  // (29, 19) is the picture's last pixel; (30, 10) is one past its right edge.
  EXPECT_TRUE(SameColour(kRed, own.At(29, 19)));
  EXPECT_FALSE(SameColour(kRed, own.At(30, 10)));

  // Both set: scaled to 40 by 30, covering (10, 10) to (50, 40).
  e.SetDrawimgWidth(40);
  e.SetDrawimgHeight(30);
  PixelImage scaled = DrawnAt10(e);
  // (25, 25) and (45, 35) are inside the scaled picture, (55, 45) outside.
  EXPECT_TRUE(SameColour(kRed, scaled.At(25, 25), 8));
  EXPECT_TRUE(SameColour(kRed, scaled.At(45, 35), 8));
  EXPECT_FALSE(SameColour(kRed, scaled.At(55, 45), 8));
}

TEST(VoPanelGazouPng, ASecondPathReplacesThePictureAndAMissingFileLeavesNone) {
  ScopedTempDir dir;
  std::string red = dir.File("red.png"), blue = dir.File("blue.png");
  WritePng(red, 20, 10, kRed);
  WritePng(blue, 8, 6, kBlue);
  VoPanelGazouPngElement e;
  e.SetPath(const_cast<char*>(red.c_str()));
  e.SetPath(const_cast<char*>(blue.c_str()));
  // The blue 8 by 6 replaces the red one: 48 blue pixels, no red.
  EXPECT_EQ(e.GetGazouWidth(), 8);
  EXPECT_EQ(e.GetGazouHeight(), 6);
  PixelImage img = DrawnAt10(e);
  EXPECT_EQ(CountIn(img, kRed, 0, 0, 200, 200), 0);
  EXPECT_EQ(CountIn(img, kBlue, 0, 0, 200, 200), 48);
  std::string missing = dir.File("missing.png");
  // A missing file empties the size and draws nothing.
  e.SetPath(const_cast<char*>(missing.c_str()));
  EXPECT_EQ(e.GetGazouWidth(), 0);
  EXPECT_EQ(e.GetGazouHeight(), 0);
  EXPECT_EQ(CountIn(DrawnAt10(e), kBlue, 0, 0, 200, 200), 0);
}

TEST(VoPanelGazouPng, AnAnimatedGifLoadsAndDrawsItsFirstFrame) {
  ScopedTempDir dir;
  std::string gif = dir.File("anim.gif");
  WriteAnimatedGif(gif);
  VoPanelGazouPngElement e;
  e.SetPath(const_cast<char*>(gif.c_str()));
  EXPECT_EQ(e.GetGazouWidth(), 4);
  EXPECT_EQ(e.GetGazouHeight(), 4);
  PixelImage img = DrawnAt10(e);
  // Only the first, red frame is drawn: all 16 pixels.
  EXPECT_EQ(CountIn(img, kRed, 10, 10, 14, 14), 16);
}

TEST(VoPanelGazouPng, LongPathsAreCutOnACharacterBoundary) {
  VoPanelGazouPngElement e;
  std::string text(258, 'x');
  text += "あ";  // would need 261 bytes with the terminator
  e.SetPath(const_cast<char*>(text.c_str()));
  // Both kinds keep the 258 x's and drop the whole character rather than part of it.
  EXPECT_EQ(strlen(e.GetPath()), 258u);
  VoPanelImageElement image;
  image.SetPath(const_cast<char*>(text.c_str()));
  EXPECT_EQ(strlen(image.GetPath()), 258u);
}

TEST(VoPanelGazouPng2, KeepsOnlyThePathAndShowsTheFileAsItIsNow) {
  ScopedTempDir dir;
  std::string png = dir.File("changing.png");
  WritePng(png, 12, 12, kRed);
  VoPanelGazouPngElement2 e;
  e.SetPath(const_cast<char*>(png.c_str()));
  // This kind keeps only the path, so it reports no size.
  EXPECT_EQ(e.GetGazouWidth(), 0);
  EXPECT_EQ(e.GetGazouHeight(), 0);
  // The file is read when drawn: 12 by 12 red, 144 pixels.
  EXPECT_EQ(CountIn(DrawnAt10(e), kRed, 0, 0, 200, 200), 144);
  // After the file is rewritten in blue, the next draw shows blue only.
  WritePng(png, 12, 12, kBlue);
  PixelImage after = DrawnAt10(e);
  EXPECT_EQ(CountIn(after, kRed, 0, 0, 200, 200), 0);
  EXPECT_EQ(CountIn(after, kBlue, 0, 0, 200, 200), 144);
  // Show with a null window sets the class name.
  e.Show(nullptr, 1);
  EXPECT_STREQ(e.GetMyClassName(), "VoPanelGazouPngElement2");
}

namespace {
// select and selection set the element's states, hidden hides it; pen is the expected frame
// colour.
struct FrameCase {
  const char* id;
  int select, selection, hidden;
  int penX;  // a column of the left frame line, -1 for none
  COLORREF pen;
};
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoPanelImageFrame : public testing::TestWithParam<FrameCase> {};

TEST_P(VoPanelImageFrame, ThreePixelFrameGrownWhileSelected) {
  const FrameCase& c = GetParam();
  DibDC canvas(100, 80, kWhite);
  VoPanelImageElement e;
  int offset = 1;
  e.SetDrawLeft(&offset);
  e.SetDrawTop(&offset);
  e.Move(21, 21, 40, 30, 0);  // drawn at (20, 20) to (60, 50)
  e.GetPenC()->SetDefCr(RGB(0, 0, 0));
  // Each state gets its own pen colour; the background is the same green in all of them, so only
  // the frame changes.
  e.GetPenC()->SetSelectCr(kRed);
  e.GetPenC()->SetSelectionCr(kBlue);
  e.GetBackGroundC()->SetDefCr(RGB(0, 200, 0));
  e.GetBackGroundC()->SetSelectCr(RGB(0, 200, 0));
  e.GetBackGroundC()->SetSelectionCr(RGB(0, 200, 0));
  e.isSelect(c.select);
  e.isSelection(c.selection);
  e.isHidden(c.hidden);
  e.Draw(canvas.dc());
  PixelImage img = canvas.Image();
  // Hidden, every pixel stays white.
  if (c.hidden) {
    EXPECT_EQ(img.Count(kWhite), 100 * 80);
    return;
  }
  // A 3-pixel pen is centred on the frame's edge.
  EXPECT_TRUE(SameColour(c.pen, img.At(c.penX - 1, 35)));
  EXPECT_TRUE(SameColour(c.pen, img.At(c.penX + 1, 35)));
  // Worked: normal, penX 20 gives pen at 19 and 21 and white at 17; selected, penX 18 gives pen at
  // 17 and 19 and white at 15, the frame 2 pixels further out.
  EXPECT_TRUE(SameColour(kWhite, img.At(c.penX - 3, 35)));
  EXPECT_TRUE(SameColour(RGB(0, 200, 0), img.At(40, 35)));
}

// The hidden row's penX of -1 is never read, as that case returns before the pen checks.
INSTANTIATE_TEST_SUITE_P(Cases, VoPanelImageFrame,
                         testing::Values(FrameCase{"normal_on_the_rectangle", 0, 0, 0, 20, RGB(0, 0, 0)},
                                         FrameCase{"selected_two_outside", 1, 0, 0, 18, kRed},
                                         FrameCase{"selection_two_outside", 0, 1, 0, 18, kBlue},
                                         FrameCase{"hidden_draws_nothing", 1, 0, 1, -1, 0}),
                         [](const testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.id); });

TEST(VoPanelImage, PictureAtTheIndentedCornerUntilTheDeleteKeyEmptiesThePath) {
  ScopedTempDir dir;
  std::string png = dir.File("red.png");
  WritePng(png, 10, 10, kRed);
  VoPanelImageElement e;
  // A new image element's ok list has five entries.
  EXPECT_EQ(e.GetOkList()->GetElmCount(), 5);
  // Indents of 5 and 7 put the picture's corner at (15, 17) for an element at (10, 10).
  e.GetFontable()->SetLeftIndent(5);
  e.GetFontable()->SetTopIndent(7);
  e.SetPath(const_cast<char*>(png.c_str()));
  PixelImage img = DrawnAt10(e);
  // The whole 10 by 10 picture, 100 pixels.
  EXPECT_EQ(CountIn(img, kRed, 0, 0, 200, 200), 100);
  EXPECT_TRUE(SameColour(kRed, img.At(15, 17)));
  EXPECT_FALSE(SameColour(kRed, img.At(14, 17)));
  // SelectedClear empties the path, and nothing red is drawn afterwards.
  e.SelectedClear();
  EXPECT_STREQ(e.GetPath(), "");
  EXPECT_EQ(CountIn(DrawnAt10(e), kRed, 0, 0, 200, 200), 0);
}

TEST(VoPanelImage, ReportsDropsAndRightClicksAndOpensOnlyExistingFilesOfEnabledElements) {
  ScopedTempDir dir;
  std::string png = dir.File("red.png");
  WritePng(png, 4, 4, kRed);
  RecordingWindow parent(40, 40, 340, 260);
  canvas_rig::CommandForm<300, 200> form;
  VoPanelImageElement* e = form.CreateVoPanelImageElement(kName, 11, 11, 50, 50);
  form.Show(parent.hwnd(), 7);
  HWND area = form.GetCanpusPanelArea()->GetHWND();
  e->Show(area, 9);
  // A drop holding the written PNG.
  HDROP drop = MakeDrop({png});
  EXPECT_EQ(e->OnDropFiles(area, (WPARAM)drop, 0), 1);
  // The element keeps the very HDROP it was given and reports kVoImageDropped once.
  EXPECT_EQ(e->GetHDrop(), drop);
  EXPECT_EQ(form.Count(kVoImageDropped, e), 1);
  // The test releases the drop handle itself.
  DragFinish(drop);
  // A right click returns 1 and is reported once.
  EXPECT_EQ(e->OnRButtonUp(area, 0, 0), 1);
  EXPECT_EQ(form.Count(kVoImageRightClicked, e), 1);

  opened.clear();
  // The previous opener is restored below, before the check.
  VoShellOpener previous = VoSetShellOpener(RecordOpen);
  e->OnLbuttonDclick(area, 0, 0);  // no path yet
  e->SetPath(const_cast<char*>(png.c_str()));
  e->OnLbuttonDclick(area, 0, 0);
  e->isEnable(0);
  e->OnLbuttonDclick(area, 0, 0);
  VoSetShellOpener(previous);
  // Only the middle double click, with the path set and the element enabled, opened the file.
  EXPECT_EQ(opened, std::vector<std::string>{png});
  DestroyWindow(form.GetHWND());
}

TEST(VoPanelImage, ThreadProcedureDrawsNothingAndAsksTheFormToRedraw) {
  RecordingWindow parent(40, 40, 340, 260);
  canvas_rig::CommandForm<300, 200> form;
  VoPanelImageElement* e = form.CreateVoPanelImageElement(kName, 11, 11, 50, 50);
  form.Show(parent.hwnd(), 7);
  e->Show(form.GetCanpusPanelArea()->GetHWND(), 9);
  DibDC canvas(100, 100, kWhite);
  e->SetMemHDC(canvas.dc());
  // The element is the thread procedure's argument.
  HANDLE thread = CreateThread(nullptr, 0, DrawVoPanelImageElement, e, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  // Up to five seconds for the thread to finish.
  EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
  DWORD code = 1;
  GetExitCodeThread(thread, &code);
  CloseHandle(thread);
  EXPECT_EQ(code, 0u);
  // The canvas given as memory DC stays all white: the procedure drew nothing.
  EXPECT_EQ(canvas.Image().Count(kWhite), 100 * 100);
  // Messages are pumped before counting, so a request sent from the other thread reaches the form.
  PumpMessages(50);
  EXPECT_EQ(form.Count(kVoElementRedraw, e), 1);
  DestroyWindow(form.GetHWND());
}

TEST(VoPanelGazouFactories, PicturesAreNumberedInThePictureListImagesJoinTheMouseList) {
  RecordingWindow parent(40, 40, 340, 260);
  canvas_rig::CommandForm<300, 200> form;
  VoCanpusPanelXArea* area = form.GetCanpusPanelArea();
  VoPanelGazouPngElement* a = form.CreateVoPanelGazouPngElement(kName, 1, 1, 10, 10);
  VoPanelGazouPngElement2* b = form.CreateVoPanelGazouPngElement2(kName, 1, 1, 10, 10);
  VoPanelImageElement* c = form.CreateVoPanelImageElement(kName, 1, 1, 10, 10);
  // Both picture kinds go into the picture list, numbered 1 and 2 in creation order; the image
  // element goes into the ordinary list.
  EXPECT_EQ(form.GetGazouPanelElmList()->GetCount(), 2);
  EXPECT_EQ(form.GetPanelElmList()->GetCount(), 1);
  EXPECT_EQ(a->GetId(), 1);
  EXPECT_EQ(b->GetId(), 2);
  // Pictures are checked in the picture mouse list, the image element in the ordinary mouse list.
  EXPECT_NE(area->GetGazouMouseCheckList()->GetControlWrapElement(a), nullptr);
  EXPECT_NE(area->GetGazouMouseCheckList()->GetControlWrapElement(b), nullptr);
  EXPECT_NE(area->GetMouseCheckList()->GetControlWrapElement(c), nullptr);
  EXPECT_STREQ(a->GetMyClassName(), "VoPanelGazouPngElement");
  EXPECT_STREQ(c->GetMyClassName(), "VoPanelImageElement");
  // Offsets set on the form reach every element, whichever list holds it.
  form.SetDrawLeft(5);
  form.SetDrawTop(8);
  for (VoPanelControlElement* e : {(VoPanelControlElement*)a, (VoPanelControlElement*)b, (VoPanelControlElement*)c}) {
    EXPECT_EQ(e->GetDrawLeft(), 5);
    EXPECT_EQ(e->GetDrawTop(), 8);
  }
}

}  // namespace VoPanelGazouElements_test
