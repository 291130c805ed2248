// The settings page base: colours of its drawing area, the SQL element it saves through, and
// the initialisation notice to its listener.
#include "base/VoCompat.h"
#include "VoSetteiPanelElement.h"
#include "app/VoApliElement.h"
#include "data/sql/VoSqlElement.h"

VoSetteiPanelElement::VoSetteiPanelElement(char* caption, int x, int y, int width, int height, VoApliElement* apli)
    : VoCanpusPanelX(caption, x, y, width, height, apli),
      apliElm(apli),
      sqlElm(new VoSqlElement()),
      listener(nullptr),
      hozonBl(1) {
  if (apli) {
    area->GetPenC()->SetDefCr(apli->GetPanelInPanelCr());
    area->GetBackGroundC()->SetDefCr(apli->GetWhiteCr());
  }
}

VoSetteiPanelElement::~VoSetteiPanelElement() { delete sqlElm; }

void VoSetteiPanelElement::InitPanel() {
  if (listener && listener->GetHWND()) {
    SendMessageA(listener->GetHWND(), WM_COMMAND, kVoSetteiInitialised, (LPARAM)this);
  }
  EnableControlCheck();
}

void VoSetteiPanelElement::EnableControlCheck() {}
