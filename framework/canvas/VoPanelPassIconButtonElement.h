// The eye button beside a password field of a canvas form: while it is held the linked password
// element shows its text in clear. Its caption is its tooltip, kept by a tooltip window of its
// own. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "gdi/VoIconWriter.h"
#include "window/VoPanelControlElement.h"

#include <commctrl.h>

class VoPanelPassEditElement;

class VOFC_API VoPanelPassIconButtonElement : public VoPanelControlElement, public IconEnableSelectWriter {
 public:
  // The library's eye icons: the plain one, and the lit one when over it or held; at (2, 2),
  // 16 x 16.
  VoPanelPassIconButtonElement();
  // Stops watching the host and destroys its tooltip window.
  ~VoPanelPassIconButtonElement() override;

  // Also makes the tooltip window over the host and registers the caption as its text.
  void Show(HWND host, int id) override;
  void Draw(HDC dc) override;
  // Enabled: held, and the linked password shows in clear until the release, or until the host
  // loses the capture or the focus, whichever comes first.
  int OnLButtonDown(HWND host, WPARAM wParam, LPARAM lParam) override;
  // Any release hides the password again; enabled and strictly inside, the command goes to the
  // form and the listener.
  int OnLButtonUp(HWND host, WPARAM wParam, LPARAM lParam) override;
  // Losing the focus hides the password again.
  int OnKillFocus(HWND host, WPARAM wParam, LPARAM lParam) override;

  // The tool rectangle becomes the element's content rectangle.
  void RenewToolInfoRect();
  TOOLINFOA* GetToolInfo() { return &passToolInfo; }
  HWND GetHTool() { return passTool; }
  void SetVoPanelPassEditElement(VoPanelPassEditElement* e) { passElm = e; }
  VoPanelPassEditElement* GetVoPanelPassEditElement() { return passElm; }

 protected:
  // The password masked again and redrawn; the host no longer watched.
  void Conceal();
  static LRESULT CALLBACK WatchHost(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data);

  TOOLINFOA passToolInfo;
  HWND passTool;                    // owned: made by Show, destroyed by the destructor
  VoPanelPassEditElement* passElm;  // not owned
};
