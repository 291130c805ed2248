// The list views and the two plain Win32 combo boxes on real windows: row look-ups by text and
// by place, the file lists' images, check marks on the rows really inserted, label edits that
// keep the old text when cancelled, and the combos' styles and fonts.
#include "base/VoCompat.h"
#include "frame/VoEditCombo.h"
#include "frame/VoListTableControl.h"
#include "gdi/VoSharedResources.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>
#include <vector>

namespace VoListTableControl_test {

namespace {

// Casts away const so string literals can be passed to the controls' char* parameters.
char* T(const char* s) { return const_cast<char*>(s); }

// The parent is declared before the list, so it already exists when the constructor shows the list
// in it. With only the two columns, column 2 is past the header.
template <class List>
struct ShownList {
  ShownList() : list(T(""), 10, 10, 300, 200) {
    list.Show(parent.hwnd(), 70);
    list.InsColumn(T("名前"), 120, 0, LVCFMT_LEFT);
    list.InsColumn(T("大きさ"), 80, 1, LVCFMT_RIGHT);
  }
  ~ShownList() { DestroyWindow(list.GetHWND()); }
  RecordingWindow parent;
  List list;
};

TEST(ListTable, LooksUpRowsByTextAndByPlace) {
  ShownList<VoListTableControl> s;
  VoListTableControl& list = s.list;
  EXPECT_EQ(-1, list.GetIndexStr(0, T("a")));
  // Inserting at the current row count appends, giving the rows a, b, a.
  for (const char* name : {"a", "b", "a"}) list.InsItem(LVIF_TEXT, list.GetRowsCount(), 0, 0, 0, T(name), 0, 0, 0);
  list.InsSubItem(LVIF_TEXT, 1, 1, 0, 0, T("12 KB"), 0, 0, 0);
  EXPECT_EQ(3, list.GetRowsCount());
  EXPECT_EQ(0, list.GetIndexStr(0, T("a"))) << "the lower of two equal rows";
  EXPECT_EQ(1, list.GetIndexStr(1, T("12 KB")));
  // The buffer is prefilled so the test can see that a failed look-up leaves it alone.
  char out[VoListTableControl::kCellOutSize] = "unchanged";
  EXPECT_EQ(-1, list.GetIndexStr(0, 3, out)) << "a row equal to the count";
  EXPECT_STREQ("unchanged", out);
  EXPECT_EQ(-1, list.GetIndexStr(2, 0, out)) << "a column past the header's";
  EXPECT_EQ(1, list.GetIndexStr(1, 1, out));
  EXPECT_STREQ("12 KB", out);
  // Gridlines, header drag and full-row select must be on, and check boxes off. Other extended
  // bits are not checked.
  DWORD ex = (DWORD)SendMessageA(list.GetHWND(), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
  EXPECT_EQ((DWORD)(LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT),
            ex & (LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES));
}

// The state image index sits in bits 12 to 15 of the item state. With check boxes, 1 means
// unticked and 2 means ticked.
int CheckState(HWND list, int row) {
  return (int)(SendMessageA(list, LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK) >> 12);
}

TEST(ListTable, FileListsCarryTheirImagesAndTicks) {
  ShownList<VoFileListTableControl> files;
  ASSERT_NE(nullptr, files.list.GetImageList());
  // The file list's three images are also the list view's small image list.
  EXPECT_EQ(3, ImageList_GetImageCount(files.list.GetImageList()));
  EXPECT_EQ(files.list.GetImageList(),
            (HIMAGELIST)SendMessageA(files.list.GetHWND(), LVM_GETIMAGELIST, LVSIL_SMALL, 0));
  // The last argument sets the tick: 1 gives state 2 and 0 gives state 1, as the checks below show
  // for rows 0 to 2.
  files.list.InsItem(LVIF_TEXT | LVIF_IMAGE, 0, 0, 0, 0, T("C:"), 0, 2, 0, 1);
  files.list.InsItem(LVIF_TEXT | LVIF_IMAGE, 1, 0, 0, 0, T("a.csv"), 0, 1, 0, 0);
  // Asked for place 7 of a two-row list: the row lands at 2, and the tick goes with it.
  int at = files.list.InsItem(LVIF_TEXT, 7, 0, 0, 0, T("late"), 0, 1, 0, 1);
  // InsItem returns the row the list view chose, and the tick is applied to that row, not to place
  // 7.
  EXPECT_EQ(2, at);
  EXPECT_EQ(2, CheckState(files.list.GetHWND(), 0));
  EXPECT_EQ(1, CheckState(files.list.GetHWND(), 1));
  EXPECT_EQ(2, CheckState(files.list.GetHWND(), 2));
  LVITEMA get = {};
  get.mask = LVIF_IMAGE;
  get.iItem = 0;
  SendMessageA(files.list.GetHWND(), LVM_GETITEMA, 0, (LPARAM)&get);
  EXPECT_EQ(2, get.iImage);

  // Image 2 is the drive icon: its pixels are the shared drive icon's.
  HDC screen = GetDC(nullptr);
  // Draws into a white 16 x 16 memory bitmap and returns its 256 pixels row by row. The old bitmap
  // is selected back before the new one is deleted.
  auto draw = [&](auto paint) {
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bm = CreateCompatibleBitmap(screen, 16, 16);
    HGDIOBJ old = SelectObject(dc, bm);
    RECT r = {0, 0, 16, 16};
    FillRect(dc, &r, (HBRUSH)GetStockObject(WHITE_BRUSH));
    paint(dc);
    std::vector<COLORREF> bits;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) bits.push_back(GetPixel(dc, x, y));
    }
    SelectObject(dc, old);
    DeleteObject(bm);
    DeleteDC(dc);
    return bits;
  };
  // Channel differences summed over the picture: the list's copy is rounded a little.
  auto distance = [](const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
    long sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      sum += abs(GetRValue(a[i]) - GetRValue(b[i])) + abs(GetGValue(a[i]) - GetGValue(b[i])) +
             abs(GetBValue(a[i]) - GetBValue(b[i]));
    }
    return sum;
  };
  std::vector<COLORREF> fromList =
      draw([&](HDC dc) { ImageList_Draw(files.list.GetImageList(), 2, dc, 0, 0, ILD_NORMAL); });
  std::vector<COLORREF> drive =
      draw([&](HDC dc) { DrawIconEx(dc, 0, 0, GetDriveIcon(), 16, 16, 0, nullptr, DI_NORMAL); });
  std::vector<COLORREF> file =
      draw([&](HDC dc) { DrawIconEx(dc, 0, 0, GetFileIcon(), 16, 16, 0, nullptr, DI_NORMAL); });
  ReleaseDC(nullptr, screen);
  // One pixel can differ by up to 3 x 255. The bound 16 x 16 x 6 allows an average difference of 6
  // per pixel over the three channels. The list's image must also be nearer the drive icon than
  // the file icon.
  EXPECT_LT(distance(drive, fromList), 16 * 16 * 6);
  EXPECT_LT(distance(drive, fromList), distance(file, fromList));

  // The FTP list holds two images, and the VoFileListNoCheckControl window carries WS_BORDER.
  ShownList<VoFtpFileListTableControl> ftp;
  EXPECT_EQ(2, ImageList_GetImageCount(ftp.list.GetImageList()));
  ShownList<VoFileListNoCheckControl> plain;
  EXPECT_TRUE(GetWindowLongA(plain.list.GetHWND(), GWL_STYLE) & WS_BORDER);
}

TEST(ListTable, ALabelEditCancelledWithEscapeKeepsTheOldText) {
  ShownList<VoListTableCheckControl> s;
  VoListTableCheckControl& list = s.list;
  // The list view reports to its parent, so the parent's handler is where the list's OnNotify
  // receives WM_NOTIFY.
  s.parent.SetHandler([&](HWND, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg != WM_NOTIFY) return false;
    // The list view goes on with the edit (FALSE), and keeps the text the control wrote.
    list.OnNotify(list.GetHWND(), wParam, lParam);
    *result = FALSE;
    return true;
  });
  list.InsItem(LVIF_TEXT, 0, 0, 0, 0, T("old"), 0, 0, 0, 0);
  HWND lv = list.GetHWND();
  // The list view needs the focus before LVM_EDITLABEL opens an edit box.
  SetFocus(lv);
  HWND edit = (HWND)SendMessageA(lv, LVM_EDITLABELA, 0, 0);
  ASSERT_NE(nullptr, edit);
  SetWindowTextA(edit, "typed");
  // Escape cancels the edit, so the typed text must not reach the row.
  SendMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 0);
  PumpMessages(50);
  char out[VoListTableControl::kCellOutSize];
  list.GetIndexStr(0, 0, out);
  EXPECT_STREQ("old", out);

  edit = (HWND)SendMessageA(lv, LVM_EDITLABELA, 0, 0);
  ASSERT_NE(nullptr, edit);
  std::string longText = "ab";
  while (longText.size() < 70) longText += "漢";
  // The loop stops at the first length of 70 bytes or more, so the text is longer than what the
  // cell keeps.
  SetWindowTextA(edit, longText.c_str());
  SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
  PumpMessages(50);
  list.GetIndexStr(0, 0, out);
  EXPECT_EQ(longText.substr(0, 62), std::string(out)) << "63 bytes end between characters";
}

TEST(Win32Combos, EditComboAndSimpleBoxStylesAndFonts) {
  RecordingWindow parent;
  VoEditCombo edit(T(""), 10, 10, 120, 100);
  VoComboSimpleBox simple(T(""), 140, 10, 120, 100);
  edit.Show(parent.hwnd(), 5);
  simple.Show(parent.hwnd(), 6);
  LONG editStyle = GetWindowLongA(edit.GetHWND(), GWL_STYLE);
  LONG simpleStyle = GetWindowLongA(simple.GetHWND(), GWL_STYLE);
  // The low two style bits give the combo type: CBS_SIMPLE for the edit combo and CBS_DROPDOWN for
  // VoComboSimpleBox.
  EXPECT_EQ(CBS_SIMPLE, editStyle & 3);
  // Wine's combo box drops WS_BORDER at creation, as its EDIT does: the style cannot be read back.
  EXPECT_EQ(GetEditFont(), (HFONT)SendMessageA(edit.GetHWND(), WM_GETFONT, 0, 0));
  EXPECT_EQ(CBS_DROPDOWN, simpleStyle & 3);
  // VoComboSimpleBox uses neither the shared edit font nor the menu font.
  EXPECT_NE(GetEditFont(), (HFONT)SendMessageA(simple.GetHWND(), WM_GETFONT, 0, 0));
  EXPECT_NE(GetMenuFont(), (HFONT)SendMessageA(simple.GetHWND(), WM_GETFONT, 0, 0));
  DestroyWindow(edit.GetHWND());
  DestroyWindow(simple.GetHWND());
}

}  // namespace

}  // namespace VoListTableControl_test
