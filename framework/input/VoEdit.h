// The framework's text field: a VoControl over a standard "EDIT" window whose procedure is
// replaced by the framework's one window procedure, so that the edit's messages reach virtual
// handlers first and everything not swallowed goes on to the saved EDIT procedure. A field
// never moves the focus itself: Enter, Up, Down, Tab and Left/Right at the text ends go to the
// parent. It also drives the input method (number-only and no-Japanese fields, the reading of
// a name handed to a furigana partner). Field and virtual order are a contract with the
// programs, which derive from it and compile its inline accessors.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"
#include "window/VoCommands.h"

class VoPanelControlElement;

// WM_COMMAND numbers the edits send (lParam says which sender, see each class).
const int kVoEditTextChanged = vo_cmd::kEditTextChanged;  // canvas edit text changed; framed box changed on leaving
const int kVoEditNavigation = vo_cmd::kEditNavigation;    // canvas edit handed a navigation key to the canvas
const int kVoEditHankakuLeft = 32908;                     // border-less half-width edit lost the focus

class VOFC_API VoEdit : public VoControl {
 public:
  // Sizes of the texts the focus-loss clean-ups and the reading hand-over work with.
  static const int kCutZeroSize = 64;
  static const int kHankakuNumSize = 256;
  static const int kFuriganaSize = 64;

  VoEdit(char* caption, int x, int y, int width, int height);

  // Virtual operations of VoControl that the edit overrides (slots 0, 5, 10, 15, 17, 18, 22,
  // 23, 24, 31, 32).
  // Deletes the font; the window is the owner's to destroy.
  ~VoEdit() override;
  // Creates the EDIT window and binds it to this object.
  void Show(HWND parent, int id) override;
  LRESULT VoControlWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
  // Gives the window back to the EDIT procedure and unbinds it.
  int OnDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Hover over an unfocused field is the parent's business.
  int OnMouseMove(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnTimer(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 0 when the key went to the parent and the edit must not see it.
  int OnKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Swallows the Enter and Tab characters that follow keys handed to the parent.
  int OnChar(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSetFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnKillFocus(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Virtual operations added by the edit (slots 51 and 52).
  // Appends the reading of a finished conversion to the furigana edit; callers that want it
  // route WM_IME_COMPOSITION here.
  virtual int OnIME_Composition(HWND hwnd, WPARAM wParam, LPARAM lParam);
  // Makes the window font from the Fontable and sets it into the window.
  virtual void Fontinitialize();

  // Binds an EDIT window the caller created and stored with SetHWND.
  void initialize();
  // Fontinitialize without virtual dispatch: call it after changing the Fontable.
  void UpdateFont();
  int isReadOnly();
  void SetReadOnly(int flag);
  int isNumberOnly();
  // Number-only fields take digits only and refuse the input method.
  void SetNumberOnly(int flag);
  // Detaches (or gives back) the input method without touching the style.
  void SetNoJapanese(int flag);
  void SetBorder(int flag);
  void SetESRight(int flag);
  void SetESCenter(int flag);

  void SetFuriganaEdit(VoEdit* edit) { furiganaEdit = edit; }
  VoEdit* GetFuriganaEdit() { return furiganaEdit; }
  void IsCutZero(int flag) { cutZero = flag; }
  int IsCutZero() { return cutZero; }
  void IsHankakuNum(int flag) { hankakuNum = flag; }
  int IsHankakuNum() { return hankakuNum; }
  void SetListener(VoControl* control) { listener = control; }
  VoControl* GetListener() { return listener; }
  void SetListenerElm(VoPanelControlElement* element) { listenerElm = element; }
  VoPanelControlElement* GetListenerElm() { return listenerElm; }

 protected:
  // Creates a child window of the class with the style, stores id, instance and window, and
  // binds it as Show does; a failure is shown in the "CreateWindow:error" box and leaves a
  // null window.
  HWND CreateEditWindow(HWND parent, int id, DWORD exStyle, const char* className, const char* text, DWORD style);
  // Binds the stored window: user data, font, saved EDIT procedure, framework procedure.
  void BindWindow();
  // The saved EDIT procedure's answer to a message the object does not swallow.
  LRESULT CallEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  // The messages a variant's procedure hands to its virtual handlers before the EDIT procedure.
  enum EditRoute : unsigned {
    kRouteDestroy = 1u << 0,
    kRouteSetFocus = 1u << 1,
    kRouteKillFocus = 1u << 2,
    kRouteKeyDown = 1u << 3,
    kRouteChar = 1u << 4,
    kRouteTimer = 1u << 5,
    kRouteMouseMove = 1u << 6,
  };
  // The one routing every edit variant shares: a routed focus, key or character message whose
  // handler answers 0 is swallowed (0); everything else goes on to the EDIT procedure.
  LRESULT RouteEditMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, unsigned routes);
  // Character position of the caret and the length of its line (a single-line text's length).
  void CaretPlace(HWND hwnd, int* charPos, int* lineLength);
  // What an in-place edit does for the element it edits (none when null): at focus gain it
  // shows the element's value, at focus loss it gives the typed text back and then tells the
  // element, with the edit's window, that the editing ended. Both run the VoEdit handler. The
  // field is passed by reference and read again after each step, since the steps may rebind it.
  void TakeElementValue(VoPanelControlElement* element, HWND hwnd, WPARAM wParam, LPARAM lParam);
  void GiveElementText(VoPanelControlElement*& element, HWND hwnd, WPARAM wParam, LPARAM lParam);
  // The whole window text in a fresh buffer the caller deletes with delete[].
  static char* ReadWholeText(HWND hwnd);
  // Takes the input method off the window, keeping the context it had.
  void DetachContext(HWND hwnd);
  // Gives a kept context back to the window.
  void RestoreContext(HWND hwnd);

  WNDPROC editProc;      // the EDIT class's procedure, saved at binding
  VoEdit* furiganaEdit;  // not owned
  int cutZero;
  int hankakuNum;
  HFONT font;                          // owned
  HIMC saveHimc;                       // owned by the input method; kept while detached
  VoControl* listener;                 // not owned
  VoPanelControlElement* listenerElm;  // not owned
};
