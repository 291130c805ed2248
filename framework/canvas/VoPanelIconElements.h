// Icon elements of canvas forms: the icon button of the programs' tool bars (a push or toggle
// button that acts on the press and shows its caption as a tooltip), the icon button with a
// caption beside its icon, the plain centred icon of settings pages, and the file label that
// shows an icon and a file name and opens the file on a double click. The icons are shared
// ones and never destroyed here. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "gdi/VoIconWriter.h"
#include "window/VoPanelControlElement.h"

class VOFC_API VoPanelIconButtonElement : public VoPanelControlElement, public IconEnableSelectWriter {
 public:
  VoPanelIconButtonElement();
  ~VoPanelIconButtonElement() override;

  void Show(HWND area, int id) override;
  using VoPanelControlElement::isMouseOver;
  // Keeps the flag and asks the area (kVoAreaToolText, 436) to show the caption as the
  // tooltip over the element.
  void isMouseOver(int over) override;
  // The icon of the state (disabled, selected, over, normal) centred in the element.
  void Draw(HDC dc) override;
  // Enabled: a push button is selected while the command goes to the form and the listener,
  // a toggle button flips and stays. Acts on the press.
  int OnLButtonDown(HWND area, WPARAM wParam, LPARAM lParam) override;
  // Enabled push button: no longer selected.
  int OnLButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;
  // The second press of two quick ones arrives as a double click: it is a press like the
  // first, so a toggle pressed twice quickly is off again and a push button acts twice.
  int OnLbuttonDclick(HWND area, WPARAM wParam, LPARAM lParam) override;

  // 0 makes a push button, any other value a toggle button.
  void SetSelectSwitch(int mode) { selectSwitch = mode; }
  int GetSelectSwitch() { return selectSwitch; }

 protected:
  int selectSwitch;
};

class VOFC_API VoPanelIconButtonLabelElement : public VoPanelControlElement, public IconEnableSelectWriter {
 public:
  VoPanelIconButtonLabelElement();
  ~VoPanelIconButtonLabelElement() override;

  void Show(HWND area, int id) override;
  // A frame, the icon of the state at its place, then the caption 10 pixels right of the icon.
  void Draw(HDC dc) override;
  // Enabled: selected while held.
  int OnLButtonDown(HWND area, WPARAM wParam, LPARAM lParam) override;
  // Enabled: no longer selected; a release strictly inside sends the command to the form and
  // the listener.
  int OnLButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;

  // Kept for the owner; the drawing does not use it.
  RECT* GetMojiRect() { return &mojiRect; }

 protected:
  RECT mojiRect;
};

class VOFC_API VoPanelIconLabelElement : public VoPanelControlElement, public IconWriter {
 public:
  static const int kPathSize = 260;

  // Writes the class name at once, before Show.
  VoPanelIconLabelElement();
  ~VoPanelIconLabelElement() override;

  // Nothing without an icon; otherwise the icon centred across the element, 2 pixels below its
  // top. The place drawn at becomes the icon's left and top.
  void Draw(HDC dc) override;

  char* GetPath() { return path; }
  // Copies path, cut at a character boundary to 259 bytes.
  void SetPath(const char* text);

 protected:
  char path[kPathSize];
};

class VOFC_API VoPanelFileIconLabelElement : public VoPanelIconLabelElement {
 public:
  // No icon; icon left 2, width 16, height 0 (the icon's own height).
  VoPanelFileIconLabelElement();
  ~VoPanelFileIconLabelElement() override;

  // A frame in the state's colours; with a caption, the icon and the caption beside it.
  void Draw(HDC dc) override;
  // Opens the path with the shell (verb "open"), when there is one.
  int OnLbuttonDclick(HWND area, WPARAM wParam, LPARAM lParam) override;
};
