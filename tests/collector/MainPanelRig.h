// The collector's main panel on a real top-level window, over an application object whose
// folder, price database, log and settings database are the test's own: the side dialog and
// its pages work as in the program, and the panel's timers run on its real window.
#pragma once
#include "base/VoCompat.h"
#include <gtest/gtest.h>

#include <string>

#include "CollectorTestSupport.h"
#include "MainPanel.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include "engine/CollectorApliElement.h"
#include "engine/CollectorSettings.h"

class MainPanelRig {
 public:
  static const int kWidth = 1000;
  static const int kHeight = 720;

  MainPanelRig() : host(60, 40, kWidth, kHeight) {
    app.SetApliFolderPath(dir.path().c_str());
    CreateDirectoryA(app.GetDataFolder(), nullptr);
    CreateDirectoryA(app.GetKabukadbFolder(), nullptr);
    CreateDirectoryA(app.GetLogFolder(), nullptr);
    EXPECT_EQ(app.OpenKabukaDb(), SQLITE_OK);
    EXPECT_EQ(app.OpenLogDb(), 0);
    EXPECT_EQ(ReadCollectorSettings(&app), 1);
    // The shared popups (shadow, menus, drop-down lists) belong to the main window.
    app.SetApliHWND(host.hwnd());
    panel = new MainPanel(const_cast<char*>(""), 0, 0, 0, 0, &app);
    panel->Show(host.hwnd(), 1);
    panel->Move(0, 0, kWidth, kHeight, 1);
    PumpMessages(20);
  }

  ~MainPanelRig() {
    if (panel->GetHWND()) DestroyWindow(panel->GetHWND());
    delete panel;
  }

  MainPanelRig(const MainPanelRig&) = delete;
  MainPanelRig& operator=(const MainPanelRig&) = delete;

  PropertyDialog* side() { return panel->GetSideDialog(); }

  // A command as the tool bar or a page sends it to the main panel.
  void Command(int id) { SendMessageA(panel->GetHWND(), WM_COMMAND, (WPARAM)id, 0); }

  // Opens the page through its tool-bar command and waits for the dialog's slide-in.
  bool Open(int command, VoPanelX* page) {
    Command(command);
    return PumpUntil([&] { return side()->GetPropertyPanel() == page && side()->GetWidth() == page->GetWidth() + 10; },
                     5000);
  }

  // True when the panel's timer runs; the timer is stopped by asking.
  bool TakeTimer(UINT_PTR id) { return KillTimer(panel->GetHWND(), id) != 0; }

  ScopedTempDir dir{"mainpanel"};
  CollectorApliElement app;
  RecordingWindow host;
  MainPanel* panel = nullptr;  // owned
};

// A command as a page's element sends it to its page window.
inline void PageCommand(VoControl* page, int id, void* element) {
  SendMessageA(page->GetHWND(), WM_COMMAND, (WPARAM)id, (LPARAM)element);
}
