// Window object base and the framework's one window procedure. The window is bound to its
// object at WM_NCCREATE through VoCtrl (the object being created) and the window's user data;
// every later message goes to the object's message switch, which calls one virtual handler and
// maps its result to what Windows receives.
#include "base/VoCompat.h"
#include "window/VoControl.h"
#include "window/VoMoveBox.h"

#include <cstdio>
#include <vector>

#include "base/VoCounters.h"
#include "gdi/VoEraseFill.h"
#include "base/VoModalOwner.h"
#include "base/VoScopeGuard.h"
#include "gdi/VoSharedResources.h"
#include "window/VoStandbyPopup.h"

VoControl* VoControl::VoCtrl = nullptr;

namespace {
// The control that VoShowHidden is making: its own top-level window is created hidden.
thread_local VoControl* gShowingHidden = nullptr;

DWORD CreationStyle(VoControl* control, DWORD style) {
  if (control == gShowingHidden && !(style & WS_CHILD)) return style & ~WS_VISIBLE;
  return style;
}

// Heap copy of text, zero-filled to its length plus one (null counts as empty).
char* CopyText(const char* text) {
  if (!text) text = "";
  size_t size = strlen(text) + 1;
  char* copy = new char[size]();
  memcpy(copy, text, size);
  return copy;
}

// Windows receives 1 when the handler answered non-zero, else 0.
LRESULT Flag(int result) { return result ? 1 : 0; }

// The pictures every framework class is registered with, made once per process: the system's
// arrow and application icon, and the small form of that icon that Windows would otherwise copy
// from it for each class registered without one, the same copy (from the icon's resource at
// the small-icon size). Under Wine the loads and the copy cost some thirty server requests a
// class, and the chart's main panel registers about a hundred classes.
struct ClassPictures {
  HICON icon;
  HICON smallIcon;
  HCURSOR cursor;
};

const ClassPictures& SharedClassPictures() {
  static const ClassPictures pictures = [] {
    ClassPictures p;
    p.icon = LoadIconA(nullptr, (LPCSTR)IDI_APPLICATION);
    p.cursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
    p.smallIcon = p.icon ? (HICON)CopyImage(p.icon, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                            GetSystemMetrics(SM_CYSMICON), LR_COPYFROMRESOURCE)
                         : nullptr;
    return p;
  }();
  return pictures;
}

// The class both window-creating functions register; they differ only in the background.
// Only the first object of a class registers it; later attempts would fail and change nothing.
// So a class already registered here is not registered again: under Wine the failed attempt
// and the icon and cursor it loads cost seven server requests, for each of the hundreds of
// windows a panel makes, while the look-up costs none.
void RegisterVoClass(const char* className, HINSTANCE instance, HBRUSH background, HICON iconSm) {
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof(wc);
  if (GetClassInfoExA(instance, className, &wc) && wc.lpfnWndProc == VoControl::DispatchVoControlWndProc) return;
  const ClassPictures& pictures = SharedClassPictures();
  wc = WNDCLASSEXA{};
  wc.cbSize = sizeof(wc);
  wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  wc.lpfnWndProc = VoControl::DispatchVoControlWndProc;
  wc.hInstance = instance;
  wc.hIcon = pictures.icon;
  wc.hCursor = pictures.cursor;
  wc.hbrBackground = background;
  wc.lpszClassName = className;
  wc.hIconSm = iconSm ? iconSm : pictures.smallIcon;
  RegisterClassExA(&wc);
}
}  // namespace

VoControl::VoControl(char* caption, int x, int y, int width, int height)
    : hMenu(nullptr),
      hWnd(nullptr),
      left(x),
      top(y),
      width(width),
      height(height),
      cnIcon(nullptr),
      cnIconsm(nullptr),
      backGroundC(new Colorable()),
      penC(new Colorable()),
      fontable(new Fontable()),
      enable(1),
      hInst(nullptr),
      caption(CopyText(caption)),
      captionCopy(nullptr),
      initCaption(nullptr),
      viewHeight(0),
      viewWidth(0) {
  memset(myClassName, 0, sizeof(myClassName));
  backGroundC->SetDefCr(0xFFFFFF);
}

VoControl::~VoControl() {
  delete penC;
  delete backGroundC;
  delete fontable;
  delete[] caption;
  delete[] initCaption;
  delete[] captionCopy;
}

void VoControl::ReplaceCaption(char* text) {
  // Copy first: text may point into the caption being replaced.
  char* copy = CopyText(text);
  delete[] caption;
  caption = copy;
}

char* VoControl::GetCaption() {
  // The new copy is made before the old one is freed, so two calls never share a buffer.
  char* copy = CopyText(caption);
  delete[] captionCopy;
  captionCopy = copy;
  return captionCopy;
}

void VoControl::GetCaption(char* out) {
  if (out && caption) lstrcpyA(out, caption);
}

void VoControl::SetCaption(char* text) {
  ReplaceCaption(text);
  if (hWnd) {
    SetWindowTextA(hWnd, caption);
    InvalidateRect(hWnd, nullptr, TRUE);
  }
}

void VoControl::SetInitCaption(char* text) {
  char* copy = CopyText(text);
  delete[] initCaption;
  initCaption = copy;
  SetCaption(initCaption);
}

int VoControl::IsUpdate() { return lstrcmpA(caption, initCaption) != 0 ? 1 : 0; }

void VoControl::Draw(HDC, RECT*) {}

void VoShowMoveWithoutWindow(VoMoveBoxKind kind) {
  if (kind == kVoMoveBoxHwndNull) {
    MessageBoxA(VoModalOwner(nullptr), "VoControl::Move__hWndがNULLです。", "エラー", MB_OK);
    return;
  }
  // Asked of the absent window, so the class text is empty and the error is that call's.
  char className[64] = {0};
  GetClassNameA(nullptr, className, sizeof(className));
  char number[16];
  snprintf(number, sizeof(number), "%lu", GetLastError());
  char text[160];
  snprintf(text, sizeof(text), "エラークラス:%s:エラー番号:%s", className, number);
  MessageBoxA(VoModalOwner(nullptr), text, "Moveメソッドエラー", MB_OK);
}

int VoMoveOrReport(VoControl* control, int x, int y, int width, int height, int repaint, VoMoveBoxKind kind) {
  if (!control) return 0;
  if (!control->GetHWND()) {
    VoShowMoveWithoutWindow(kind);
    return 0;
  }
  control->VoControl::Move(x, y, width, height, repaint);
  return 1;
}

void VoControl::ShowMoveError() { VoShowMoveWithoutWindow(kVoMoveBoxClassAndError); }

void VoControl::Move(int x, int y, int w, int h, int repaint) {
  if (!hWnd) {
    ShowMoveError();
    return;
  }
  left = x;
  top = y;
  width = w;
  height = h;
  MoveWindow(hWnd, x, y, w, h, repaint);
}

int VoControl::isEnable() { return enable; }

void VoControl::isEnable(int flag) {
  enable = flag;
  if (hWnd) InvalidateRect(hWnd, nullptr, TRUE);
}

void VoControl::SetMyClassName(char* name) {
  if (!name) name = const_cast<char*>("");
  lstrcpynA(myClassName, name, sizeof(myClassName));
}

int VoControl::GetCaptionWidth() {
  const int kMaxChars = 260;
  char* text = GetCaption();
  int needed = MultiByteToWideChar(CP_THREAD_ACP, 0, text, -1, nullptr, 0);
  if (needed <= 0) return 10;
  std::vector<WCHAR> wide(needed);
  MultiByteToWideChar(CP_THREAD_ACP, 0, text, -1, wide.data(), needed);
  int chars = needed - 1;
  if (chars > kMaxChars) chars = kMaxChars;
  int bytes = chars > 0 ? WideCharToMultiByte(CP_ACP, 0, wide.data(), chars, nullptr, 0, nullptr, nullptr) : 0;
  return bytes * 7 + 10;
}

void VoControl::SetClassBrush(HBRUSH brush) {
  if (hWnd) SetClassLongPtrA(hWnd, GCLP_HBRBACKGROUND, (LONG_PTR)brush);
}

HWND VoControl::CreateVoControlWindow(const char* className, const char* windowName, DWORD style, int x, int y, int w,
                                      int h, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
  VoCtrl = this;
  SetMyClassName(const_cast<char*>(className));
  RegisterVoClass(className, instance, (HBRUSH)(COLOR_WINDOW + 1), cnIconsm);
  HWND hwnd =
      CreateWindowExA(0, className, windowName, CreationStyle(this, style), x, y, w, h, parent, menu, instance, param);
  hInst = instance;
  return hwnd;
}

HWND VoControl::CreateVoControlWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                                        int x, int y, int w, int h, HWND parent, HMENU menu, HINSTANCE instance,
                                        void* param) {
  VoCtrl = this;
  SetMyClassName(const_cast<char*>(className));
  RegisterVoClass(className, instance, (HBRUSH)GetStockObject(GRAY_BRUSH), cnIconsm);
  HWND hwnd = CreateWindowExA(exStyle, className, windowName, CreationStyle(this, style), x, y, w, h, parent, menu,
                              instance, param);
  if (!hwnd) {
    char text[16];
    snprintf(text, sizeof(text), "%lu", GetLastError());
    MessageBoxA(VoModalOwner(parent), text, "CreateWindowEx:error", MB_OK);
  }
  hInst = instance;
  return hwnd;
}

void VoShowHidden(VoControl* control, HWND owner, int id) {
  if (!control) return;
  VoControl* outer = gShowingHidden;
  gShowingHidden = control;
  control->Show(owner, id);
  gShowingHidden = outer;
  HWND made = control->GetHWND();
  if (made && (GetWindowLongA(made, GWL_STYLE) & WS_VISIBLE)) ShowWindow(made, SW_HIDE);
}

void VoTakeInPopup(HWND popup, HWND parent) {
  if (!popup) return;
  LONG_PTR style = GetWindowLongPtrA(popup, GWL_STYLE);
  SetWindowLongPtrA(popup, GWL_STYLE, (style & ~(LONG_PTR)WS_POPUP) | WS_CHILD);
  SetParent(popup, parent);
  SetWindowLongPtrA(popup, GWL_STYLE, style);
}

namespace {
const char kStandbyProp[] = "VoStandbyPopup";
// Waiting: hidden at no size, opens when sized. Held: shown or hidden by hand, left so.
const INT_PTR kStandbyWaiting = 1;
const INT_PTR kStandbyHeld = 2;

void SetStandbyState(HWND hwnd, INT_PTR state) { SetPropA(hwnd, kStandbyProp, (HANDLE)state); }
}  // namespace

void VoKeepStandbyPopup(HWND hwnd) {
  if (!hwnd) return;
  if (IsWindowVisible(hwnd)) ShowWindow(hwnd, SW_HIDE);
  RECT r;
  GetWindowRect(hwnd, &r);
  SetStandbyState(hwnd, IsRectEmpty(&r) ? kStandbyWaiting : kStandbyHeld);
}

void VoFollowStandbySize(HWND hwnd, const WINDOWPOS* pos) {
  INT_PTR state = (INT_PTR)GetPropA(hwnd, kStandbyProp);
  if (!state || !pos) return;
  if (pos->flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) state = kStandbyHeld;
  if (!(pos->flags & SWP_NOSIZE)) {
    if (pos->cx <= 0 || pos->cy <= 0) {
      // One that holds the focus is hidden by its own focus loss: hidden here, it would hand the
      // focus on in the middle of the handler that closes it (a pick, a swatch's release).
      HWND focus = GetFocus();
      bool holdsFocus = GetActiveWindow() == hwnd || (focus && (focus == hwnd || IsChild(hwnd, focus)));
      if (IsWindowVisible(hwnd) && !holdsFocus) ShowWindow(hwnd, SW_HIDE);
      state = kStandbyWaiting;
    } else if (state == kStandbyWaiting) {
      state = kStandbyHeld;
      SetStandbyState(hwnd, state);
      if (!IsWindowVisible(hwnd)) ShowWindow(hwnd, SW_SHOWNA);
    }
  }
  SetStandbyState(hwnd, state);
}

LRESULT CALLBACK VoControl::DispatchVoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, (LONG_PTR)VoCtrl);
    VoCtrl = nullptr;
  }
  if (message == WM_CREATE) VoCountWindow(hwnd);
  // A class whose OnDestroy does not reach the base still counts its window down once.
  if (message == WM_NCDESTROY) {
    VoUncountWindow(hwnd);
    RemovePropA(hwnd, kStandbyProp);
  }
  // Before WM_NCCREATE and after the base OnDestroy no object is bound: such messages get 0.
  VoControl* control = (VoControl*)GetWindowLongPtrA(hwnd, GWLP_USERDATA);
  if (!control) return 0;
  try {
    LRESULT result = control->VoControlWndProc(hwnd, message, wParam, lParam);
    if (message == WM_WINDOWPOSCHANGED) VoFollowStandbySize(hwnd, (const WINDOWPOS*)lParam);
    return result;
  } catch (...) {
    return 0;
  }
}

LRESULT VoControl::VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NULL: {
      OnRadioBtClicked(hwnd, wParam, lParam);
      return 1;
    }
    case WM_CREATE: {
      OnCreate(hwnd, wParam, lParam);
      return 1;
    }
    case WM_DESTROY: {
      OnDestroy(hwnd, wParam, lParam);
      return 1;
    }
    case WM_MOVE: {
      OnMove(hwnd, wParam, lParam);
      return 1;
    }
    case WM_SIZE: {
      OnSize(hwnd, wParam, lParam);
      return 1;
    }
    case WM_ACTIVATE: {
      OnActivate(hwnd, wParam, lParam);
      return 1;
    }
    case WM_SETFOCUS: {
      return Flag(OnSetFocus(hwnd, wParam, lParam));
    }
    case WM_KILLFOCUS: {
      return Flag(OnKillFocus(hwnd, wParam, lParam));
    }
    case WM_PAINT: {
      OnPaint(hwnd, wParam, lParam);
      return 1;
    }
    case WM_CLOSE: {
      OnClose(hwnd, wParam, lParam);
      return 1;
    }
    case WM_ERASEBKGND: {
      return OnEraseBkgnd(hwnd, wParam, lParam);
    }
    case WM_QUERYDRAGICON: {
      OnQueriDragIcon(hwnd, wParam, lParam);
      return 0;
    }
    case WM_WINDOWPOSCHANGING: {
      return Flag(OnWindowPosChanging(hwnd, wParam, lParam));
    }
    case WM_NOTIFY: {
      OnNotify(hwnd, wParam, lParam);
      return 1;
    }
    case WM_CONTEXTMENU: {
      OnContextMenu(hwnd, wParam, lParam);
      return 1;
    }
    case WM_NCHITTEST: {
      // Only HTCLIENT (any non-zero answer) or HTNOWHERE can come out of here.
      return Flag(OnNcHitTest(hwnd, wParam, lParam));
    }
    case WM_NCLBUTTONDOWN: {
      return Flag(OnNcLButtonDown(hwnd, wParam, lParam));
    }
    case BM_SETCHECK: {
      OnBmSetCheck(hwnd, wParam, lParam);
      return 1;
    }
    case WM_KEYDOWN: {
      return Flag(OnKeyDown(hwnd, wParam, lParam));
    }
    case WM_CHAR: {
      OnChar(hwnd, wParam, lParam);
      return 1;
    }
    case WM_IME_STARTCOMPOSITION: {
      OnIMEStartComposition(hwnd, wParam, lParam);
      return 1;
    }
    case WM_IME_COMPOSITION: {
      OnIMEComposition(hwnd, wParam, lParam);
      return 1;
    }
    case WM_COMMAND: {
      OnCommand(hwnd, wParam, lParam);
      return 1;
    }
    case WM_SYSCOMMAND: {
      return Flag(OnSysCommand(hwnd, wParam, lParam));
    }
    case WM_TIMER: {
      OnTimer(hwnd, wParam, lParam);
      return 1;
    }
    case WM_CTLCOLOREDIT: {
      // The handler prepares the DC; Windows gets no brush and uses its default one.
      OnCTLColorEdit(hwnd, wParam, lParam);
      return 0;
    }
    case WM_CTLCOLORBTN: {
      OnCTLColorBtn(hwnd, wParam, lParam);
      return 0;
    }
    case WM_CTLCOLORSTATIC: {
      OnCTLColorStatic(hwnd, wParam, lParam);
      return 0;
    }
    case WM_MOUSEMOVE: {
      OnMouseMove(hwnd, wParam, lParam);
      return 1;
    }
    case WM_LBUTTONDOWN: {
      return Flag(OnLButtonDown(hwnd, wParam, lParam));
    }
    case WM_LBUTTONUP: {
      OnLButtonUp(hwnd, wParam, lParam);
      return 1;
    }
    case WM_LBUTTONDBLCLK: {
      OnLbuttonDclick(hwnd, wParam, lParam);
      return 1;
    }
    case WM_RBUTTONDOWN: {
      return Flag(OnRButtonDown(hwnd, wParam, lParam));
    }
    case WM_RBUTTONUP: {
      OnRButtonUp(hwnd, wParam, lParam);
      return 1;
    }
    case WM_MOUSEWHEEL: {
      OnMouseWheel(hwnd, wParam, lParam);
      return 1;
    }
    case WM_DROPFILES: {
      OnDropFiles(hwnd, wParam, lParam);
      return 1;
    }
    case WM_IME_NOTIFY: {
      OnIMENotify(hwnd, wParam, lParam);
      return 1;
    }
    case WM_IME_CHAR: {
      OnIMEChar(hwnd, wParam, lParam);
      return 1;
    }
    case WM_IME_KEYDOWN: {
      OnIMEKeyDown(hwnd, wParam, lParam);
      return 1;
    }
    case WM_PRINTCLIENT: {
      OnPrintClient(hwnd, wParam, lParam);
      return 1;
    }
    default: {
      DefWindowProcA(hwnd, message, wParam, lParam);
      return 1;
    }
  }
}

int VoControl::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
}

int VoControl::OnPaint(HWND hwnd, WPARAM, LPARAM) {
  VoPaintDC dc(hwnd);
  RECT client;
  GetClientRect(hwnd, &client);
  Draw(dc, &client);
  return 1;
}

// Fills the area to erase with the background normal colour. Done directly on the DC: the
// window class is shared by every object of the class and keeps its own brush.
int VoControl::OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM) {
  return VoFillEraseArea(hwnd, (HDC)wParam, backGroundC->GetDefCr());
}

int VoControl::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
}

int VoControl::OnDestroy(HWND hwnd, WPARAM, LPARAM) {
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
  VoUncountWindow(hwnd);
  return 1;
}

int VoControl::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_COMMAND, wParam, lParam);
}

int VoControl::OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_MOUSEMOVE, wParam, lParam);
}

int VoControl::OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_LBUTTONDOWN, wParam, lParam);
}

int VoControl::OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_LBUTTONUP, wParam, lParam);
}

int VoControl::OnRButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_RBUTTONDOWN, wParam, lParam);
}

int VoControl::OnRButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_RBUTTONUP, wParam, lParam);
}

int VoControl::OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_TIMER, wParam, lParam);
}

// Fields never move the focus themselves: navigation keys go to the parent, which does.
int VoControl::OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (wParam) {
    case VK_TAB:
    case VK_UP:
    case VK_DOWN: {
      SendMessageA(GetParent(hwnd), WM_KEYDOWN, wParam, (LPARAM)this);
      return 0;
    }
    case VK_F3:
    case VK_F4: {
      SendMessageA(GetParent(hwnd), WM_KEYDOWN, wParam, lParam);
      return 0;
    }
    default: {
      return 1;
    }
  }
}

int VoControl::OnChar(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_CHAR, wParam, lParam);
}

int VoControl::OnMouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_MOUSEWHEEL, wParam, lParam);
}

int VoControl::OnCTLColorStatic(HWND, WPARAM, LPARAM) { return 1; }

// Prepares the button's DC: opaque, with the background colour as brush, or the shared focus
// brush for the focused button. The DC brush carries the colour, so no brush of ours stays
// selected in a DC that we do not own.
int VoControl::OnCTLColorBtn(HWND, WPARAM wParam, LPARAM lParam) {
  HDC hdc = (HDC)wParam;
  SetBkMode(hdc, OPAQUE);
  if ((HWND)lParam == GetFocus()) {
    SelectObject(hdc, GetFocusBtnBrush());
  } else {
    SetDCBrushColor(hdc, backGroundC->GetDefCr());
    SelectObject(hdc, GetStockObject(DC_BRUSH));
  }
  return 1;
}

int VoControl::OnCTLColorEdit(HWND, WPARAM, LPARAM) { return 1; }

int VoControl::OnMove(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_MOVE, wParam, lParam);
}

int VoControl::OnLbuttonDclick(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_LBUTTONDBLCLK, wParam, lParam);
}

int VoControl::OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_SETFOCUS, wParam, lParam);
}

int VoControl::OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_KILLFOCUS, wParam, lParam);
}

int VoControl::OnRadioBtClicked(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_NULL, wParam, lParam);
}

int VoControl::OnIMEChar(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_IME_CHAR, wParam, lParam);
}

int VoControl::OnIMEKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_IME_KEYDOWN, wParam, lParam);
}

int VoControl::OnIMENotify(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_IME_NOTIFY, wParam, lParam);
}

int VoControl::OnIMEStartComposition(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_IME_STARTCOMPOSITION, wParam, lParam);
}

int VoControl::OnIMEComposition(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_IME_COMPOSITION, wParam, lParam);
}

int VoControl::OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, BM_SETCHECK, wParam, lParam);
}

int VoControl::OnNotify(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_NOTIFY, wParam, lParam);
}

int VoControl::OnContextMenu(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_CONTEXTMENU, wParam, lParam);
}

int VoControl::OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_SYSCOMMAND, wParam, lParam);
}

int VoControl::OnQueriDragIcon(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_QUERYDRAGICON, wParam, lParam);
}

int VoControl::OnWindowPosChanging(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_WINDOWPOSCHANGING, wParam, lParam);
}

int VoControl::OnActivate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_ACTIVATE, wParam, lParam);
}

int VoControl::OnPrintClient(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_PRINTCLIENT, wParam, lParam);
}

int VoControl::OnDropFiles(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_DROPFILES, wParam, lParam);
}

int VoControl::OnClose(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_CLOSE, wParam, lParam);
}

int VoControl::OnNcLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_NCLBUTTONDOWN, wParam, lParam);
}

int VoControl::OnNcHitTest(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return (int)DefWindowProcA(hwnd, WM_NCHITTEST, wParam, lParam);
}

void VoShowControl(VoControl* control, bool show) {
  if (control && control->GetHWND()) ShowWindow(control->GetHWND(), show ? SW_SHOW : SW_HIDE);
}

bool VoControlVisible(VoControl* control) {
  return control && control->GetHWND() && IsWindowVisible(control->GetHWND());
}
