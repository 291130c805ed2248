/*
 * Floating chart frame. It creates its window as a visible popup of class "GraphDialog" and hands
 * title-bar minimise and close to the base window as a command instead of acting on them.
 */
#include "base/VoCompat.h"
#include "graph/GraphDialog.h"
#include "window/VoWindowInstance.h"

GraphDialog::GraphDialog(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoDialogControlX(caption, x, y, width, height, apli) {}

GraphDialog::~GraphDialog() {}

void GraphDialog::Show(HWND parent, int id) {
  // The id is kept in the inherited hMenu field, while the create call itself passes no menu.
  hMenu = (HMENU)(INT_PTR)id;
  hWnd = CreateVoControlWindow("GraphDialog", caption, WS_POPUP | WS_VISIBLE, left, top, width, height, parent, nullptr,
                               VoWindowInstance(parent), nullptr);
}

int GraphDialog::OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The low four bits of wParam are used by the system, so the command is masked before it is
  // compared with the SC_ values.
  const WPARAM command = wParam & 0xFFF0;
  if (command != SC_MINIMIZE && command != SC_CLOSE) return (int)DefWindowProcA(hwnd, WM_SYSCOMMAND, wParam, lParam);
  // SendMessageA returns only after the base window has handled the command, and 0 then tells
  // Windows the command was processed.
  if (baseWnd != nullptr) SendMessageA(baseWnd, WM_COMMAND, kCloseCommand, (LPARAM)hwnd);
  return 0;
}
