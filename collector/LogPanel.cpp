// The collector's log pane.
#include "base/VoCompat.h"
#include "LogPanel.h"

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
#include "VoFCResource.h"
#include "CollectorPanelParts.h"
#include <cstdio>
#include <cstring>

using namespace collector_cmd;
using namespace collector_panel;

// ---- LogPanel ----

LogPanel::LogPanel(char* caption, int x, int y, int width, int height)
    : VoPanelX(caption, x, y, width, height), logEdit(new VoLogEdit(VoTextArg(""), 0, 0, 0, 0)) {}

// The log window object is owned here and deleted with the pane.
LogPanel::~LogPanel() { delete logEdit; }

void LogPanel::Show(HWND parent, int id) { ShowAs("LogPanel", parent, id); }

int LogPanel::OnCreate(HWND hwnd, WPARAM, LPARAM) {
  // The log window is made a child of this pane's window and then shown explicitly.
  logEdit->Show(hwnd, 1);
  ShowWindow(logEdit->GetHWND(), SW_SHOW);
  return 1;
}

int LogPanel::OnSize(HWND hwnd, WPARAM, LPARAM) {
  RECT c;
  GetClientRect(hwnd, &c);
  // The log window fills the whole client area; a size that comes before it has a window moves
  // nothing.
  if (logEdit->GetHWND()) MoveWindow(logEdit->GetHWND(), 0, 0, c.right, c.bottom, TRUE);
  return 1;
}
