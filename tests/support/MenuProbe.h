// Reads a popup menu that the code under test opens and runs modally: a thread timer sees the
// menu once it is up, records its items and place, and closes it without a choice (or chooses
// an item with the keys), so that the modal loop returns to the test.
#pragma once
#include "base/VoCompat.h"
#include <ostream>
#include <string>
#include <vector>
#include "MessagePump.h"

struct MenuItemSeen {
  UINT id;
  std::string text;
  bool grayed;
};
inline bool operator==(const MenuItemSeen& a, const MenuItemSeen& b) {
  return a.id == b.id && a.text == b.text && a.grayed == b.grayed;
}
inline std::ostream& operator<<(std::ostream& os, const MenuItemSeen& m) {
  return os << m.id << (m.grayed ? " grayed" : "");
}

struct MenuSeen {
  bool opened = false;
  RECT place = {0, 0, 0, 0};
  std::vector<MenuItemSeen> items;
};

namespace menu_probe {
// A timer callback has no user data: the reading under way is kept here.
inline MenuSeen*& Reading() {
  static MenuSeen* seen = nullptr;
  return seen;
}
// Items to step down before Enter; 0 closes the menu without a choice.
inline int& Choice() {
  static int choose = 0;
  return choose;
}

// Reads the open menu and closes it without a choice.
inline void CALLBACK ReadAndCloseMenu(HWND, UINT, UINT_PTR id, DWORD) {
  HWND menuWindow = FindOwnMenuWindow();
  if (!menuWindow || !IsWindowVisible(menuWindow)) return;  // not open yet
  KillTimer(nullptr, id);
  MenuSeen* seen = Reading();
  seen->opened = true;
  GetWindowRect(menuWindow, &seen->place);
  HMENU menu = (HMENU)SendMessageA(menuWindow, MN_GETHMENU, 0, 0);
  for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
    char text[64] = {0};
    GetMenuStringA(menu, i, text, sizeof(text), MF_BYPOSITION);
    UINT state = GetMenuState(menu, i, MF_BYPOSITION);
    seen->items.push_back({GetMenuItemID(menu, i), text, (state & MF_GRAYED) != 0});
  }
  if (Choice() == 0) {
    EndMenu();
    return;
  }
  for (int i = 0; i < Choice(); ++i) PostMessageA(menuWindow, WM_KEYDOWN, VK_DOWN, 0);
  PostMessageA(menuWindow, WM_KEYDOWN, VK_RETURN, 0);
}
}  // namespace menu_probe

// Runs open(), which may show a menu and wait in its modal loop, and returns what was open.
// With choose > 0 the menu is left by stepping down choose items and pressing Enter.
template <class Open>
MenuSeen ReadMenuWhile(Open open, int choose = 0) {
  MenuSeen seen;
  menu_probe::Reading() = &seen;
  menu_probe::Choice() = choose;
  UINT_PTR timer = SetTimer(nullptr, 0, 50, menu_probe::ReadAndCloseMenu);
  open();
  KillTimer(nullptr, timer);
  menu_probe::Reading() = nullptr;
  menu_probe::Choice() = 0;
  return seen;
}
