// The floating chart window: the sizable dialog frame a chart period is shown in while it is out
// of the home workspace's tab strip. Minimising or closing it from the title bar is the
// workspace's decision (it docks the chart back), so the request goes to the base window and the
// frame itself stays as it is.
#pragma once
#include "base/VoCompat.h"
#include "app/VoDialogControlX.h"
#include "workspace/ChartCommands.h"

class GraphDialog : public VoDialogControlX {
 public:
  // The command the base window receives for a minimise or close, lParam the dialog's window.
  static const int kCloseCommand = chart_cmd::kChartDialogClosed;

  GraphDialog(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~GraphDialog() override;

  // Class "GraphDialog", a visible popup at the control's place, without a menu.
  void Show(HWND parent, int id) override;
  // Minimise and close go to the base window as command 61536 and leave the dialog open (0);
  // without a base window they are ignored. Other system commands get the default processing.
  int OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};
