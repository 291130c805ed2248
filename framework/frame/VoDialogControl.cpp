// First-generation dialog window. The windows a modal dialog disables are listed in a window
// property of the dialog, so that its destruction enables those and no others: a window that
// was already disabled (by an earlier modal dialog, or by its program) stays as it was.
#include "base/VoCompat.h"
#include "frame/VoDialogControl.h"

#include <vector>

#include "gdi/VoSharedResources.h"
#include "window/VoWindowInstance.h"

namespace {
const char kDisabledProp[] = "VoDialogDisabled";

struct DisableSweep {
  HWND base;
  HWND self;
  std::vector<HWND>* disabled;
};

// Disables w and remembers it when it was enabled until now.
void DisableAndRecord(HWND w, std::vector<HWND>* disabled) {
  if (!w || !IsWindow(w)) return;
  if (!EnableWindow(w, FALSE)) disabled->push_back(w);
}

// The other dialogs of the same base: top-level windows whose first extra value is the base.
BOOL CALLBACK DisableSiblingDialog(HWND hwnd, LPARAM lParam) {
  DisableSweep* sweep = (DisableSweep*)lParam;
  if (hwnd == sweep->self) return TRUE;
  LONG_PTR base = GetWindowLongPtrA(hwnd, 0);
  if (base != 0 && base == (LONG_PTR)sweep->base) DisableAndRecord(hwnd, sweep->disabled);
  return TRUE;
}
}  // namespace

VoDialogControl::VoDialogControl(char* caption, int x, int y, int width, int height, HWND base)
    : VoControl(caption, x, y, width, height), smallIcon(nullptr), modalFlag(0), ownerWnd(nullptr), baseWnd(base) {
  backGroundC->SetDefCr(GetGray3Cr());
}

HWND VoDialogControl::CreateVoDialogControlWindow(const char* className, const char* title, DWORD style, int x, int y,
                                                  int w, int h, HWND owner, HMENU, HINSTANCE instance, void* param) {
  VoCtrl = this;
  ownerWnd = owner;
  SetMyClassName(const_cast<char*>(className));
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof(wc);
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = DispatchVoControlWndProc;
  // The base window is a handle: a pointer-sized value, read with GetWindowLongPtr.
  wc.cbWndExtra = sizeof(LONG_PTR);
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
  wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
  wc.lpszClassName = className;
  wc.hIconSm = smallIcon;
  RegisterClassExA(&wc);

  HWND hwnd = CreateWindowExA(0, className, title, style, x, y, w, h, owner, nullptr, instance, param);
  hInst = instance;
  if (!hwnd) {
    VoCtrl = nullptr;
    return nullptr;
  }
  SetWindowLongPtrA(hwnd, 0, (LONG_PTR)baseWnd);
  if (modalFlag) {
    std::vector<HWND>* disabled = new std::vector<HWND>();
    DisableAndRecord(baseWnd, disabled);
    DisableSweep sweep = {baseWnd, hwnd, disabled};
    if (baseWnd) EnumWindows(DisableSiblingDialog, (LPARAM)&sweep);
    SetPropA(hwnd, kDisabledProp, (HANDLE)disabled);
  }
  return hwnd;
}

void VoDialogControl::Show(HWND owner, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoDialogControlWindow("vodialogcontrol", caption, WS_VISIBLE | WS_OVERLAPPEDWINDOW, left, top, width,
                                     height, owner, nullptr, VoWindowInstance(owner), nullptr);
}

int VoDialogControl::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  SendMessageA(ownerWnd, WM_COMMAND, kVoDialogCreated, (LPARAM)hwnd);
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  return 1;
}

int VoDialogControl::OnDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  std::vector<HWND>* disabled = (std::vector<HWND>*)RemovePropA(hwnd, kDisabledProp);
  if (disabled) {
    for (HWND w : *disabled)
      if (IsWindow(w)) EnableWindow(w, TRUE);
    delete disabled;
  }
  SendMessageA(ownerWnd, WM_COMMAND, kVoDialogDestroyed, (LPARAM)hwnd);
  SetWindowLongPtrA(hwnd, 0, 0);
  return VoControl::OnDestroy(hwnd, wParam, lParam);
}

int VoDialogControl::OnQueriDragIcon(HWND, WPARAM, LPARAM) { return 1; }

LRESULT VoDialogControl::VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
      return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    default: {
      return VoControl::VoControlWndProc(hwnd, message, wParam, lParam);
    }
  }
}
