// Stand-in for the maker's web-view library: the panel that hosts a web page. It is made like
// any panel (caption, place, size and the application object), is given its page address
// through its inner view, and starts the page when its OnCreate is called on a window that
// already exists (the program does so on the first showing of its window). Instead of the page
// it shows the address as text; the window text is the address once the page has started.
#pragma once
#include "base/VoCompat.h"

#include "frame/VoPanelX.h"

#ifdef VOWEBVIEW_BUILD
#define VOWEBVIEW_API __declspec(dllexport)
#else
#define VOWEBVIEW_API __declspec(dllimport)
#endif

class VoApliElement;

// The inner view: the address of the page it shows.
class VOWEBVIEW_API AdWebView {
 public:
  AdWebView();
  // Copied, at most 2083 bytes.
  void SetPageAddress(const char* address);
  const char* GetPageAddress() const { return pageAddress; }

 private:
  char pageAddress[2084];
};

class VOWEBVIEW_API AdContainerPanel : public VoPanelX {
 public:
  AdContainerPanel(char* caption, int x, int y, int width, int height, VoApliElement* app);
  ~AdContainerPanel() override;

  void Show(HWND parent, int id) override;
  // At the window's creation nothing starts; called again on the existing window, it starts
  // the page (the address becomes the window text and is drawn).
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Draw(HDC hdc, RECT* rect) override;

  AdWebView* GetWebView() { return webView; }
  int IsPageStarted() const { return pageStarted; }

 protected:
  VoApliElement* app;  // not owned
  AdWebView* webView;  // owned
  int pageStarted;
};
