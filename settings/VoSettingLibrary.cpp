// VoSetting.dll entry: the settings window's classes register their windows on first use,
// so loading the library needs no work of its own.
#include "base/VoCompat.h"
#include "VoSetting.h"
#include "VoSettingApi.h"

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

VOSETTING_API int nVoSetting = 0;

VOSETTING_API int fnVoSetting() { return 42; }

CVoSetting::CVoSetting() {}

CVoSetting& CVoSetting::operator=(const CVoSetting&) { return *this; }
