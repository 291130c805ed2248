// Base of every framework window object. The object is constructed first (caption, position,
// size) and outlives its window: Show() of the derived class creates the window through
// CreateVoControlWindow, whose one window procedure binds the window to the object at
// WM_NCCREATE and turns each later message into a virtual handler call. The order of the
// fields and of the virtual operations is a contract with the programs that derive from it.
#pragma once
#include "base/VoCompat.h"
#include "gdi/VoColorable.h"
#include "gdi/VoFontable.h"

class VOFC_API VoControl {
 public:
  VoControl(char* caption, int x, int y, int width, int height);
  VoControl(const VoControl&) = delete;
  VoControl& operator=(const VoControl&) = delete;

  // Virtual operations, in their contract order.
  virtual ~VoControl();
  // A fresh copy of the caption, valid until the next call or destruction.
  virtual char* GetCaption();
  virtual void SetCaption(char* text);
  virtual void SetInitCaption(char* text);
  // 1 when the caption differs from the initial caption.
  virtual int IsUpdate();
  virtual void Show(HWND parent, int id) = 0;
  virtual void Draw(HDC hdc, RECT* rect);
  virtual void Move(int x, int y, int width, int height, int repaint);
  virtual int isEnable();
  virtual void isEnable(int enable);
  virtual LRESULT VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  virtual int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnPaint(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnEraseBkgnd(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnRButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnRButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnChar(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnMouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnCTLColorStatic(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnCTLColorBtn(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnCTLColorEdit(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnMove(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnLbuttonDclick(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnRadioBtClicked(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnIMEChar(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnIMEKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnIMENotify(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnIMEStartComposition(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnIMEComposition(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnNotify(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnContextMenu(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnQueriDragIcon(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnWindowPosChanging(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnActivate(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnPrintClient(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnDropFiles(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnClose(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnNcLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam);
  virtual int OnNcHitTest(HWND hwnd, WPARAM wParam, LPARAM lParam);

  // Field accessors.
  void SetHMenu(HMENU menu) { hMenu = menu; }
  HMENU GetHMenu() { return hMenu; }
  void SetHWND(HWND hwnd) { hWnd = hwnd; }
  HWND GetHWND() { return hWnd; }
  void SetLeft(int v) { left = v; }
  int GetLeft() { return left; }
  void SetTop(int v) { top = v; }
  int GetTop() { return top; }
  void SetWidth(int v) { width = v; }
  int GetWidth() { return width; }
  void SetHeight(int v) { height = v; }
  int GetHeight() { return height; }
  int GetRight() { return left + width; }
  int GetBottom() { return top + height; }
  void SetCnIcon(HICON icon) { cnIcon = icon; }
  HICON GetCnIcon() { return cnIcon; }
  void SetCnIconsm(HICON icon) { cnIconsm = icon; }
  Colorable* GetBackGroundC() { return backGroundC; }
  Colorable* GetPenC() { return penC; }
  Fontable* GetFontable() { return fontable; }
  char* GetMyClassName() { return myClassName; }
  // Copies the name, cut to the 64-byte buffer.
  void SetMyClassName(char* name);
  HINSTANCE GetHInst() { return hInst; }
  void SetViewHeight(int v) { viewHeight = v; }
  int GetViewHeight() { return viewHeight; }
  void SetViewWidth(int v) { viewWidth = v; }
  int GetViewWidth() { return viewWidth; }

  // Copies the caption into out, which must hold the caption and its terminator.
  void GetCaption(char* out);
  // Rough pixel width of the caption: 7 pixels per byte of the system code page, plus 10.
  int GetCaptionWidth();
  // Sets the background brush of the window's class: every window of the class is affected.
  void SetClassBrush(HBRUSH brush);

  // Registers the class on first use (later registrations fail harmlessly) and creates the
  // window bound to this object. Null on failure, reported by the caller.
  HWND CreateVoControlWindow(const char* className, const char* windowName, DWORD style, int x, int y, int width,
                             int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
  // The same with an extended style and a grey class background; a failure is shown in a box.
  HWND CreateVoControlWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y,
                               int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
  // The window procedure of every framework class.
  static LRESULT CALLBACK DispatchVoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  // The object whose window is being created; taken by the window procedure at WM_NCCREATE.
  static VoControl* VoCtrl;

 protected:
  // Replaces the caption by a copy of text (null counts as empty).
  void ReplaceCaption(char* text);
  // The box of a Move without a window.
  void ShowMoveError();

  HMENU hMenu;  // child id of the window, stored as a menu handle
  HWND hWnd;    // not owned: the owner destroys the window
  int left;     // in the parent's client coordinates
  int top;
  int width;
  int height;
  HICON cnIcon;            // not owned
  HICON cnIconsm;          // not owned; small icon of the class at registration
  Colorable* backGroundC;  // owned
  Colorable* penC;         // owned
  Fontable* fontable;      // owned
  char myClassName[64];
  int enable;
  HINSTANCE hInst;
  char* caption;      // owned
  char* captionCopy;  // owned; handed out by GetCaption()
  char* initCaption;  // owned
  int viewHeight;     // free values for derived classes
  int viewWidth;
};

// Shows or hides the control's window when it has one.
VOFC_API void VoShowControl(VoControl* control, bool show);
// True when the control has a window and that window is visible.
VOFC_API bool VoControlVisible(VoControl* control);
