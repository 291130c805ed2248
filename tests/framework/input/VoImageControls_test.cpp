// Picture controls and the thumbnail strip on real windows: the cell and picture sizes by the
// viewer's height, the scroll range of an empty strip, the panel sliding with the scroll
// command, the cells' reports passed on to the parent, the cell list, a PNG stretched over a
// picture control, and the comment of a picture file: none, or read from a JPEG's Exif segment.
#include "base/VoCompat.h"
#include "frame/VoScrollControl.h"
#include "gdi/VoGdiplusSession.h"
#include "gdi/VoImageSave.h"
#include "input/VoImageControls.h"
#include "MessagePump.h"
#include "PixelReader.h"
#include "PictureFiles.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace VoImageControls_test {

namespace {
char kEmpty[] = "";
char kPathA[] = "C:\\pictures\\a.png";
char kPathB[] = "C:\\pictures\\b.png";

// An ASSERT inside a helper returns only from the helper, so the calling test goes on after a
// failed write.
void WritePng(const std::string& path, int width, int height, COLORREF colour) {
  ASSERT_TRUE(picture_files::WritePicture(path, width, height, colour, L"image/png"));
}

// Maps the child's screen rectangle into its parent's client coordinates, passing the two corners
// of the RECT as two POINTs.
RECT PlaceIn(HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, GetParent(child), (POINT*)&r, 2);
  return r;
}

struct HeightCase {
  const char* id;
  int height;
  int cellWidth;
  RECT picture;  // left, top, width, height
};
void PrintTo(const HeightCase& c, std::ostream* os) { *os << c.id; }
}  // namespace

class VoImageViewerLayout : public testing::TestWithParam<HeightCase> {};

// The WM_SIZE carries a zero size, yet the layout follows c.height, so the viewer lays out from
// its own window size. The second cell starting at x = cellWidth shows the cells packed edge to
// edge from 0. The scroll range of 2 * cellWidth is the width of both cells. The cells fill the
// height above the bar, which sits at height - 17.
TEST_P(VoImageViewerLayout, CellsAndPicturesFollowTheViewersHeight) {
  const HeightCase& c = GetParam();
  RecordingWindow parent(40, 40, 700, 400);
  VoImageControlListViewer viewer(kEmpty, 0, 0, 600, c.height);
  viewer.GetGDIImageList()->CreateElm(kPathA);
  viewer.GetGDIImageList()->CreateElm(kPathB);
  viewer.Show(parent.hwnd(), 3);
  viewer.ShowImageControlList();
  SendMessageA(viewer.GetHWND(), WM_SIZE, 0, 0);
  // Cells are counted from 1, so index 2 is the second cell, the one made from kPathB.
  VoGDIImageControlElement* second = viewer.GetGDIImageList()->GetIndexElement(2);
  ASSERT_NE(second, nullptr);
  RECT cell = PlaceIn(second->GetHWND());
  EXPECT_EQ(cell.left, c.cellWidth);
  EXPECT_EQ(cell.right - cell.left, c.cellWidth);
  EXPECT_EQ(cell.bottom - cell.top, c.height - 17);
  RECT pic = PlaceIn(second->GetGDIIMage()->GetHWND());
  EXPECT_EQ(pic.left, c.picture.left);
  EXPECT_EQ(pic.top, c.picture.top);
  EXPECT_EQ(pic.right - pic.left, c.picture.right);
  EXPECT_EQ(pic.bottom - pic.top, c.picture.bottom);
  EXPECT_STREQ(second->GetGDIIMage()->GetszFile(), kPathB);
  EXPECT_EQ(viewer.GetHorizonScroll()->GetMaxRimit(), 2 * c.cellWidth);
  RECT bar = PlaceIn(viewer.GetHorizonScroll()->GetHWND());
  EXPECT_EQ(bar.top, c.height - 17);
  EXPECT_EQ(bar.right - bar.left, 600);
  DestroyWindow(viewer.GetHWND());
}

// Cell heights come to 103, 183 and 283, which fall in the three picture bands tested below: 100 x
// 75, 133 x 100 and 200 x 150. Cell widths follow the viewer's height: 110, 150 and 210.
INSTANTIATE_TEST_SUITE_P(Cases, VoImageViewerLayout,
                         testing::Values(HeightCase{"h120", 120, 110, {5, 10, 100, 75}},
                                         HeightCase{"h200", 200, 150, {8, 10, 133, 100}},
                                         HeightCase{"h300", 300, 210, {5, 10, 200, 150}}),
                         [](const testing::TestParamInfo<HeightCase>& info) { return std::string(info.param.id); });

// Picture widths step at 150 and at 200, and 200 itself returns false. Cell widths step after 150
// and after 250, so each of those bounds belongs to the lower band.
TEST(VoImageViewerLayout, PicturePlacesAndCellWidthsAtTheirEdges) {
  RECT r;
  EXPECT_TRUE(VoImageCellPicturePlace(149, &r));
  EXPECT_EQ(r.right, 100);
  EXPECT_TRUE(VoImageCellPicturePlace(150, &r));
  EXPECT_EQ(r.right, 133);
  EXPECT_TRUE(VoImageCellPicturePlace(199, &r));
  EXPECT_EQ(r.right, 133);
  EXPECT_FALSE(VoImageCellPicturePlace(200, &r));
  EXPECT_TRUE(VoImageCellPicturePlace(201, &r));
  EXPECT_EQ(r.right, 200);
  EXPECT_EQ(VoImageViewerCellWidth(150), 110);
  EXPECT_EQ(VoImageViewerCellWidth(151), 150);
  EXPECT_EQ(VoImageViewerCellWidth(250), 150);
  EXPECT_EQ(VoImageViewerCellWidth(251), 210);
}

TEST(VoImageViewer, EmptyStripScrollsToOneAndTheScrollCommandSlidesThePanel) {
  RecordingWindow parent(40, 40, 700, 400);
  VoImageControlListViewer viewer(kEmpty, 0, 0, 300, 120);
  viewer.Show(parent.hwnd(), 3);
  SendMessageA(viewer.GetHWND(), WM_SIZE, 0, 0);
  // With no cells, the range and the slider sit at 1 rather than 0.
  EXPECT_EQ(viewer.GetHorizonScroll()->GetMaxRimit(), 1);
  EXPECT_EQ(viewer.GetHorizonScroll()->GetSriderPosition(), 1);

  viewer.GetGDIImageList()->CreateElm(kPathA);
  viewer.ShowImageControlList();
  // The lParam is the scroll position: 40 moves the panel 40 pixels to the left.
  SendMessageA(viewer.GetHWND(), WM_COMMAND, vo_cmd::kHorizontalBar, 40);
  RECT panel = PlaceIn(viewer.GetGDIImageControlPanel()->GetHWND());
  EXPECT_EQ(panel.left, -40);
  EXPECT_EQ(panel.top, 0);
  // A cell's report travels through the panel and the viewer to the parent.
  VoGDIImageControlElement* cell = viewer.GetGDIImageList()->GetFirstElement();
  // Sent to the panel, the report must reach the parent exactly once, with the cell pointer
  // unchanged.
  SendMessageA(viewer.GetGDIImageControlPanel()->GetHWND(), WM_COMMAND, kVoImageCellSelected, (LPARAM)cell);
  int seen = 0;
  for (auto& m : parent.messages()) {
    seen += m.msg == WM_COMMAND && m.wParam == (WPARAM)kVoImageCellSelected && m.lParam == (LPARAM)cell;
  }
  EXPECT_EQ(seen, 1);
  DestroyWindow(viewer.GetHWND());
}

TEST(VoGDIImageList, CellsInOrderCountedFromOne) {
  VoGDIImageList list;
  EXPECT_EQ(list.GetFirstElement(), nullptr);
  VoGDIImageControlElement* a = list.CreateElm(kPathA);
  VoGDIImageControlElement* b = list.CreateElm(kPathB);
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetIndexElement(1), a);
  EXPECT_EQ(list.GetIndexElement(2), b);
  // Index 0 and any index past the count give null.
  EXPECT_EQ(list.GetIndexElement(3), nullptr);
  EXPECT_EQ(list.GetIndexElement(0), nullptr);
  EXPECT_EQ(list.GetLastElement(), b);
  EXPECT_EQ(b->GetPrevElement(), a);
  EXPECT_STREQ(a->GetszFile(), kPathA);
  list.Release();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetFirstElement(), nullptr);
  // Release empties the list but keeps its dummy element as the last one, while GetFirstElement
  // gives null.
  EXPECT_EQ(list.GetLastElement(), list.GetDummyElement());
}

TEST(VoGDIImage, StretchesItsFileOverTheControlAndReadsNoCommentWhereThereIsNone) {
  ScopedTempDir dir;
  std::string png = dir.File("red.png");
  WritePng(png, 4, 4, RGB(255, 0, 0));
  RecordingWindow parent(40, 40, 300, 200);
  VoGDIImageUserComment image(kEmpty, 10, 10, 40, 30);
  image.SetszFile(png.c_str());
  image.Show(parent.hwnd(), 2);
  PixelImage shown = ReadWindow(image.GetHWND());
  // A 4 x 4 picture stretched over the 40 x 30 control must turn more than half of its 1200 pixels
  // red.
  EXPECT_GT(shown.Count(RGB(255, 0, 0), 8), 40 * 30 / 2);
  // A PNG written this way carries no Exif comment, so the comment is empty.
  EXPECT_STREQ(image.GetUserComment(), "");
  DestroyWindow(image.GetHWND());
}

// The comment of a JPEG is read from its Exif segment in either byte order; a damaged or
// foreign segment gives no comment and reads nothing past its end.
TEST(VoReadPictureComment, TheExifCommentInEitherByteOrderAndNothingFromADamagedSegment) {
  struct Case {
    const char* id;
    picture_files::ExifForm form;
    const char* comment;
  };
  // Each form changes one thing from the default little-endian segment: the byte order, a tag
  // other than the comment's, or a count running past the end of the segment.
  picture_files::ExifForm bigEndian, otherTag, countPastTheEnd;
  bigEndian.bigEndian = true;
  otherTag.tag = 0x9287;
  countPastTheEnd.count = 5000;
  const Case cases[] = {
      {"little-endian", picture_files::ExifForm(), "日経平均 月足"},
      {"big-endian", bigEndian, "日経平均 月足"},
      {"another tag", otherTag, ""},
      {"count past the segment", countPastTheEnd, ""},
  };
  ScopedTempDir dir("vocomment");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Each case rewrites the same file, which has a non-ASCII name.
    std::string jpeg = dir.File("写真.jpg");
    ASSERT_TRUE(picture_files::WritePicture(jpeg, 8, 8, RGB(0, 0, 255), L"image/jpeg"));
    std::string value = picture_files::UserCommentValue(L"日経平均 月足");
    ASSERT_TRUE(picture_files::AddJpegSegment(jpeg, picture_files::ExifUserCommentSegment(value, c.form)));
    // The buffer is prefilled, so an empty result proves the reader wrote an empty string rather
    // than leaving the buffer alone.
    char comment[64] = "kept?";
    VoReadPictureComment(jpeg.c_str(), comment, sizeof comment);
    EXPECT_STREQ(c.comment, comment);
  }
  // A comment longer than the field is cut on a character boundary.
  std::string jpeg = dir.File("長い.jpg");
  // This writer puts the ten-character comment in itself.
  ASSERT_TRUE(picture_files::WritePicture(jpeg, 8, 8, RGB(0, 0, 255), L"image/jpeg", L"株価株価株価株価株価"));
  char comment[8];
  VoReadPictureComment(jpeg.c_str(), comment, sizeof comment);
  // Eight bytes leave seven for text and one for the terminator. Only three characters come back,
  // so the cut falls between whole characters rather than mid-character.
  EXPECT_STREQ("株価株", comment);
}

}  // namespace VoImageControls_test
