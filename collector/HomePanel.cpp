// The collector's home pane: tool bar, log pane and web-view area.
#include "base/VoCompat.h"
#include "HomePanel.h"

#include "app/VoApliElement.h"
#include "app/VoControlStyling.h"
#include "base/VoSjis.h"
#include "base/VoShellFiles.h"
#include "base/VoTextArg.h"
#include "engine/CollectorCommands.h"
#include "engine/ReferenceImports.h"
#include "engine/CollectorApliElement.h"
#include "engine/CollectorSettings.h"
#include "gdi/VoSharedResources.h"
#include "window/VoWindowPlace.h"
#include "VoFCResource.h"
#include "CollectorPanelParts.h"
#include <cstdio>
#include <cstring>

using namespace collector_cmd;
using namespace collector_panel;

// ---- HomePanel ----

HomePanel::HomePanel(char* caption, int x, int y, int width, int height, CollectorApliElement* application)
    : VoPanelX(caption, x, y, width, height), app(application) {
  headPanel = new HomeHeadPanel(VoTextArg(""), 0, 0, 0, 90, app);
  webArea = new AdContainerPanel(VoTextArg(""), 0, 0, 0, 0, app);
  char address[512];
  snprintf(address, sizeof(address), "%s%s", kMakerSite, "/blog");
  webArea->GetWebView()->SetPageAddress(address);
  logPanel = new LogPanel(VoTextArg(""), 0, 0, 0, 90);
}

HomePanel::~HomePanel() {
  VoControl* parts[] = {logPanel, headPanel, webArea};
  for (VoControl* c : parts) {
    if (c->GetHWND()) DestroyWindow(c->GetHWND());
    delete c;
  }
}

void HomePanel::Show(HWND parent, int id) { ShowAs("HomePanel", parent, id); }

int HomePanel::OnCreate(HWND hwnd, WPARAM, LPARAM) {
  // The object learns its window only when creation returns: the panes take the handle given.
  webArea->Show(hwnd, 1);
  headPanel->Show(hwnd, 1);
  logPanel->Show(hwnd, 1);
  // The sizes that came before the panes had windows laid nothing out.
  OnSize(hwnd, 0, 0);
  return 1;
}

int HomePanel::OnSize(HWND hwnd, WPARAM, LPARAM) {
  RECT c;
  GetClientRect(hwnd, &c);
  // A size that comes before the panes have their windows has nothing to lay out.
  if (!headPanel->GetHWND() || !logPanel->GetHWND() || !webArea->GetHWND()) return 1;
  int w = c.right, h = c.bottom;
  // The panes are made before the window has a size: nothing may get a negative one.
  int left = VoNonNegative(w - kWebWidth - 10);
  headPanel->Move(0, 0, left, kToolBarHeight, 1);
  logPanel->Move(0, kToolBarHeight, left, VoNonNegative(h - kToolBarHeight + 1), 1);
  webArea->Move(VoNonNegative(w - kWebWidth), 0, kWebWidth, h, 1);
  return 1;
}

void HomePanel::InitPanel() {}
