// Stand-in for the browser "InternetExplorer.Application" (registered over Wine's own): a
// window placed by Left, Top, Width, Height and FullScreen; Navigate loads a file or a
// loopback http address on a thread of its own and Busy holds while it loads. Every address
// navigated to is appended to "vo-browser-navigations.txt" in the prefix's temporary folder.
// The process ends at Quit, when its last object goes while invisible, or when its window
// closes.
#include "StandinDispatch.h"
#include "StandinServer.h"

#include <wininet.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

// {7B0E4D1A-3C52-4F6B-9A1D-5E2F6C7A8B91}
static const CLSID kBrowserStandinClsid = {
    0x7b0e4d1a, 0x3c52, 0x4f6b, {0x9a, 0x1d, 0x5e, 0x2f, 0x6c, 0x7a, 0x8b, 0x91}};
// Posted by the loader thread to the window with a heap-allocated wstring in lParam; the window
// procedure takes ownership and deletes it.
static const UINT kLoaded = WM_APP + 1;

// Needed because WM_QUIT is posted by thread id, both from object calls and from the window
// procedure.
static DWORD g_mainThread = 0;
static HWND g_window = nullptr;
static bool g_visible = false;
// Atomic because the loader thread clears it while Busy reads it on the object's thread.
static std::atomic<int> g_busy{0};
static std::wstring g_url;
static std::wstring g_page;  // the loaded text, shown in the window
static std::thread g_loader;

void StandinObjectsChanged() {
  // The process ends only once g_standinCreated is set, no objects remain and the window is
  // hidden; a visible window keeps it running.
  if (g_standinObjects == 0 && g_standinCreated && !g_visible) PostThreadMessageW(g_mainThread, WM_QUIT, 0, 0);
}

static void Record(const std::wstring& url) {
  wchar_t folder[MAX_PATH];
  // A missing temporary folder or a file that cannot be opened drops the record without an error.
  if (GetTempPathW(MAX_PATH, folder) == 0) return;
  std::wstring path = std::wstring(folder) + L"vo-browser-navigations.txt";
  FILE* f = _wfopen(path.c_str(), L"ab");
  if (f == nullptr) return;
  // The size counts the terminating nul, so s carries one trailing nul, where %s stops.
  int n = WideCharToMultiByte(CP_UTF8, 0, url.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, url.c_str(), -1, &s[0], n, nullptr, nullptr);
  fprintf(f, "%s\n", s.c_str());
  fclose(f);
}

// The page's bytes: a file path or file: address from disk, an http address through WinINet.
static std::string Load(const std::wstring& url) {
  std::string bytes;
  if (url.compare(0, 7, L"http://") == 0) {
    HINTERNET net = InternetOpenW(L"VoBrowserStandin", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
    if (net == nullptr) return bytes;
    HINTERNET page =
        InternetOpenUrlW(net, url.c_str(), nullptr, 0, INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE, 0);
    if (page != nullptr) {
      char buf[4096];
      DWORD got = 0;
      // Reading stops once 1048576 bytes are held, so a page can end up to 4095 bytes past that; a
      // failed read ends it as well.
      while (InternetReadFile(page, buf, sizeof(buf), &got) && got > 0 && bytes.size() < (1u << 20))
        bytes.append(buf, got);
      InternetCloseHandle(page);
    }
    InternetCloseHandle(net);
    return bytes;
  }
  std::wstring path = url.compare(0, 8, L"file:///") == 0 ? url.substr(8) : url;
  FILE* f = _wfopen(path.c_str(), L"rb");
  if (f == nullptr) return bytes;
  char buf[4096];
  size_t got;
  while ((got = fread(buf, 1, sizeof(buf), f)) > 0 && bytes.size() < (1u << 20)) bytes.append(buf, got);
  fclose(f);
  return bytes;
}

static void StartLoad(const std::wstring& url) {
  // The previous load is joined first, so at most one loader runs and g_loader can be reassigned.
  if (g_loader.joinable()) g_loader.join();
  // Busy is set before the thread starts, so a Busy read right after Navigate already sees it.
  g_busy = 1;
  g_url = url;
  Record(url);
  // The thread captures url by value and never reads g_url, which a later Navigate can overwrite.
  g_loader = std::thread([url]() {
    std::string bytes = Load(url);
    int n = MultiByteToWideChar(CP_UTF8, 0, bytes.c_str(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring* text = new std::wstring(static_cast<size_t>(n), L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, bytes.c_str(), static_cast<int>(bytes.size()), &(*text)[0], n);
    // Busy is cleared before the post, so a caller can see it false just before the window shows
    // the new text.
    g_busy = 0;
    // The text goes to the window's thread, which owns what is shown.
    if (!PostMessageW(g_window, kLoaded, 0, reinterpret_cast<LPARAM>(text))) delete text;
  });
}

class BrowserObject : public StandinDispatch {
 public:
  static const wchar_t* const* Names() {
    static const wchar_t* const kNames[] = {L"Visible", L"Navigate", L"Busy",   L"Refresh", L"FullScreen", L"Left",
                                            L"Top",     L"Width",    L"Height", L"HWND",    L"Quit"};
    return kNames;
  }
  // A member's index m is its position in Names(): Visible is 0, HWND 9, Quit 10.
  BrowserObject() : StandinDispatch(Names(), 11) {}
  HRESULT Call(int m, WORD flags, const StandinArgs& args, VARIANT* r, StandinError* e) override {
    if (StandinIsPut(flags)) {
      // Every property write takes a 4-byte integer.
      HRESULT hr = StandinExpect(args.PutValue(), VT_I4, e);
      if (FAILED(hr)) return hr;
      long v = args.PutValue()->lVal;
      RECT rc;
      // The current rectangle is read first so Left, Top, Width and Height each change one value
      // and keep the rest: Left = 50 on a window at (100,100)-(900,700) moves it to x = 50 at its
      // 800 by 600 size.
      GetWindowRect(g_window, &rc);
      switch (m) {
        case 0:
          g_visible = v != 0;
          ShowWindow(g_window, g_visible ? SW_SHOWNORMAL : SW_HIDE);
          return S_OK;
        case 4:
          // A zero value leaves the window as it is.
          if (v != 0) {
            SetWindowLongPtrW(g_window, GWL_STYLE, WS_POPUP | (g_visible ? WS_VISIBLE : 0));
            SetWindowPos(g_window, HWND_TOP, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                         SWP_FRAMECHANGED);
          }
          return S_OK;
        case 5:
          MoveWindow(g_window, v, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
          return S_OK;
        case 6:
          MoveWindow(g_window, rc.left, v, rc.right - rc.left, rc.bottom - rc.top, TRUE);
          return S_OK;
        case 7:
          MoveWindow(g_window, rc.left, rc.top, v, rc.bottom - rc.top, TRUE);
          return S_OK;
        case 8:
          MoveWindow(g_window, rc.left, rc.top, rc.right - rc.left, v, TRUE);
          return S_OK;
      }
      return StandinFail(e, L"not available that way");
    }
    switch (m) {
      case 0:
        StandinSetBool(r, g_visible);
        return S_OK;
      case 1: {
        HRESULT hr = StandinExpect(args.At(0), VT_BSTR, e);
        if (FAILED(hr)) return hr;
        std::wstring url = args.At(0)->bstrVal != nullptr ? args.At(0)->bstrVal : L"";
        if (url.empty()) return StandinFail(e, L"no address");
        if (url.compare(0, 7, L"http://") == 0 && url.compare(7, 9, L"127.0.0.1") != 0 &&
            url.compare(7, 9, L"localhost") != 0) {
          return StandinFail(e, L"only loopback addresses are loaded here");
        }
        StartLoad(url);
        return S_OK;
      }
      case 2:
        StandinSetBool(r, g_busy != 0);
        return S_OK;
      case 3:
        // Refresh repeats the last address; before any Navigate there is none.
        if (g_url.empty()) return StandinFail(e, L"nothing to refresh");
        StartLoad(g_url);
        return S_OK;
      case 9:
        StandinSetI4(r, static_cast<long>(reinterpret_cast<LONG_PTR>(g_window)));
        return S_OK;
      case 10:
        // Quit ends the message loop whether or not objects remain.
        PostThreadMessageW(g_mainThread, WM_QUIT, 0, 0);
        return S_OK;
    }
    return StandinFail(e, L"not available that way");
  }
};

static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case kLoaded: {
      std::wstring* text = reinterpret_cast<std::wstring*>(lp);
      g_page = *text;
      delete text;
      // The title becomes the address followed by a fixed suffix.
      SetWindowTextW(hwnd, (g_url + L" - Internet Explorer").c_str());
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT rc;
      GetClientRect(hwnd, &rc);
      FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      // A 24-pixel grey bar holds the address; the page text is wrapped below it from y = 30.
      RECT bar = {0, 0, rc.right, 24};
      FillRect(dc, &bar, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
      SetBkMode(dc, TRANSPARENT);
      RECT urlRc = {6, 4, rc.right - 6, 22};
      DrawTextW(dc, g_url.c_str(), -1, &urlRc, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
      RECT body = {6, 30, rc.right - 6, rc.bottom - 6};
      DrawTextW(dc, g_page.c_str(), -1, &body, DT_WORDBREAK | DT_NOPREFIX);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_DESTROY:
      // Cleared so wWinMain does not destroy the window a second time.
      g_window = nullptr;
      PostThreadMessageW(g_mainThread, WM_QUIT, 0, 0);
      return 0;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

static IDispatch* CreateBrowser() { return new BrowserObject(); }

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  g_mainThread = GetCurrentThreadId();
  if (FAILED(CoInitialize(nullptr))) return 1;
  g_window = StandinCreateWindow(instance, L"VoBrowserStandin", WindowProc, L"Internet Explorer", 100, 100, 800, 600);
  bool served = StandinServe(kBrowserStandinClsid, CreateBrowser);
  // The loader is joined before the window is destroyed, so no load is still running then.
  if (g_loader.joinable()) g_loader.join();
  if (g_window != nullptr) DestroyWindow(g_window);
  CoUninitialize();
  return served ? 0 : 1;
}
