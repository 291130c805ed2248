// The chart program's own pictures and the state its shared pop-ups start in: the splash
// picture and the logo are resources of quillmarket.exe, the started program shows the
// splash picture while it builds itself and the logo on an empty chart, and the pop-ups every
// control borrows wait hidden.
#include "base/VoCompat.h"
#include "ChartProgramRig.h"

#include <string>
#include <vector>

namespace ChartProgramPictures_test {

using namespace chart_rig;

namespace {

const COLORREF kThemeBlue = RGB(0, 104, 183);

bool NearColour(COLORREF a, COLORREF b, int tolerance = 24) {
  return abs(GetRValue(a) - GetRValue(b)) <= tolerance && abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// Pixels of a rectangle of the screen that are near the colour.
int CountOnScreen(const RECT& r, COLORREF colour, int step = 2) {
  HDC screen = GetDC(nullptr);
  int count = 0;
  for (int y = r.top; y < r.bottom; y += step) {
    for (int x = r.left; x < r.right; x += step) {
      if (NearColour(GetPixel(screen, x, y), colour)) ++count;
    }
  }
  ReleaseDC(nullptr, screen);
  return count;
}

class ChartPictures : public testing::Test {
 protected:
  static void SetUpTestSuite() { folder_ = new ProgramFolder(); }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(folder_->ok());
    RemoveTree(DataRoot());
  }
  void TearDown() override { RemoveTree(DataRoot()); }

  static ProgramFolder* folder_;
  ChartLock lock_;
};

ProgramFolder* ChartPictures::folder_ = nullptr;

class DataModule {
 public:
  explicit DataModule(const std::string& path)
      : module_(LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}
  ~DataModule() {
    if (module_) FreeLibrary(module_);
  }
  HMODULE get() const { return module_; }

 private:
  HMODULE module_;  // owned
};

}  // namespace

TEST_F(ChartPictures, TheSplashPictureAndTheLogoAreResourcesOfTheProgram) {
  DataModule exe(folder_->File("quillmarket.exe"));
  ASSERT_NE(exe.get(), nullptr);

  HBITMAP splash = LoadBitmapA(exe.get(), "IDB_SPRMP");
  ASSERT_NE(splash, nullptr);
  BITMAP info = {};
  GetObjectA(splash, sizeof(info), &info);
  EXPECT_EQ(info.bmWidth, 500);
  EXPECT_EQ(info.bmHeight, 300);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, splash);
  // The band along the top is the theme blue; where the window writes its caption and its
  // version the picture stays white, so the blue text reads on it.
  EXPECT_TRUE(NearColour(GetPixel(dc, 250, 2), kThemeBlue, 0));
  const POINT plain[] = {{210, 255}, {470, 265}, {420, 15}, {470, 25}};
  for (const POINT& p : plain) EXPECT_EQ(GetPixel(dc, p.x, p.y), RGB(255, 255, 255)) << p.x << "," << p.y;
  SelectObject(dc, old);
  DeleteObject(splash);

  HICON logo = static_cast<HICON>(LoadImageA(exe.get(), MAKEINTRESOURCEA(143), IMAGE_ICON, 500, 100, 0));
  ASSERT_NE(logo, nullptr);
  ICONINFO icon = {};
  ASSERT_TRUE(GetIconInfo(logo, &icon));
  BITMAP colour = {};
  GetObjectA(icon.hbmColor, sizeof(colour), &colour);
  EXPECT_EQ(colour.bmWidth, 500);
  EXPECT_EQ(colour.bmHeight, 100);
  DeleteObject(icon.hbmColor);
  DeleteObject(icon.hbmMask);
  // Drawn on white: the name in the theme blue, the ground shows through around it.
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = 500;
  bi.bmiHeader.biHeight = -100;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP canvas = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(canvas, nullptr);
  old = SelectObject(dc, canvas);
  RECT all = {0, 0, 500, 100};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawIconEx(dc, 0, 0, logo, 500, 100, 0, nullptr, DI_NORMAL);
  int blue = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 500; ++x) blue += NearColour(GetPixel(dc, x, y), kThemeBlue, 0) ? 1 : 0;
  }
  EXPECT_GT(blue, 2000);
  EXPECT_EQ(GetPixel(dc, 499, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, 0, 99), RGB(255, 255, 255));
  SelectObject(dc, old);
  DeleteObject(canvas);
  DestroyIcon(logo);
  DeleteDC(dc);
}

TEST_F(ChartPictures, TheStartedProgramShowsTheLogoOnTheEmptyChartAndHidesTheSharedPopups) {
  ChartProcess p;
  ASSERT_TRUE(p.Start(folder_->path()));
  HWND main = p.WaitShown();
  ASSERT_NE(main, nullptr);

  // No code list yet: the daily chart shows the start screen with the logo in its middle.
  HWND daily = nullptr;
  for (HWND canvas : WindowsOf(p.Id(), "GraphPlotAreaPanel", main)) {
    if (IsWindowVisible(canvas)) daily = canvas;
  }
  ASSERT_NE(daily, nullptr);
  SetForegroundWindow(main);
  PumpUntil([] { return false; }, 300);
  RECT r;
  GetClientRect(daily, &r);
  POINT centre = {r.right / 2, r.bottom / 2};
  ClientToScreen(daily, &centre);
  RECT logo = {centre.x - 250, centre.y - 50, centre.x + 250, centre.y + 50};
  EXPECT_GT(CountOnScreen(logo, kThemeBlue), 300) << "the logo's name in the theme blue";

  // The shared pop-ups wait hidden under the main window until a control opens one (panels
  // that keep a drop-down list of their own may leave theirs as the framework makes it).
  for (const char* cls : {"shadowpanel", "vocombopopup", "VoComboCheckPopup", "vocarenderpopup"}) {
    SCOPED_TRACE(cls);
    int hidden = 0;
    for (HWND w : WindowsOf(p.Id(), cls)) {
      if (GetWindow(w, GW_OWNER) == main && !IsWindowVisible(w)) ++hidden;
    }
    EXPECT_GE(hidden, 1);
  }
  EXPECT_TRUE(p.Close(main));
}

TEST_F(ChartPictures, TheSplashShowsItsPictureAndItsTextsWhileTheProgramStarts) {
  ChartProcess p;
  ASSERT_TRUE(p.Start(folder_->path()));
  bool picture = false;
  bool texts = false;
  PumpUntil(
      [&] {
        for (HWND w : WindowsOf(p.Id(), "VoSplashWindow2")) {
          if (!IsWindowVisible(w)) continue;
          RECT r;
          GetWindowRect(w, &r);
          RECT band = {r.left + 100, r.top, r.left + 400, r.top + 6};
          if (CountOnScreen(band, kThemeBlue) > 100) picture = true;
          // The version in the top right corner and the step's caption over the white picture,
          // both in the theme blue, while creation is still busy.
          RECT version = {r.left + 400, r.top + 10, r.left + 480, r.top + 30};
          RECT caption = {r.left + 200, r.top + 250, r.left + 480, r.top + 270};
          if (CountOnScreen(version, kThemeBlue, 1) > 10 && CountOnScreen(caption, kThemeBlue, 1) > 10) texts = true;
        }
        HWND main = FindWindowA("Quillmarket", "Quillmarket");
        bool built = main != nullptr && GetWindowLongPtrA(main, 0) != 0;
        return (picture && texts) || built;
      },
      30000);
  EXPECT_TRUE(picture) << "the splash's blue band never reached the screen";
  EXPECT_TRUE(texts) << "the splash's version and caption never reached the screen";
  HWND main = p.WaitShown();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(p.Close(main));
}

}  // namespace ChartProgramPictures_test
