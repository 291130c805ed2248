// The library's entry leftovers: an exported class, function and integer that no program uses.
#pragma once
#include "base/VoCompat.h"
#include "VoSettingApi.h"

class VOSETTING_API CVoSetting {
 public:
  CVoSetting();
  CVoSetting& operator=(const CVoSetting&);
};

extern VOSETTING_API int nVoSetting;
VOSETTING_API int fnVoSetting();
