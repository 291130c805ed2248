// The taskbar's rectangle from the shell's application-bar interface.
#include "base/VoCompat.h"
#include "window/VoTaskbar.h"

RECT GetTaskbarRect() {
  APPBARDATA data;
  ZeroMemory(&data, sizeof(data));
  data.cbSize = sizeof(data);
  if (!SHAppBarMessage(ABM_GETTASKBARPOS, &data)) SetRectEmpty(&data.rc);
  return data.rc;
}
