// VoSetting.dll entry: the settings window's classes register their windows on first use,
// so loading the library needs no work of its own.
#include "base/VoCompat.h"
#include "VoSettingApi.h"

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
