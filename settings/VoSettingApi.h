// Export macro of VoSetting.
#pragma once

#ifdef VOSETTING_BUILD
#define VOSETTING_API __declspec(dllexport)
#else
#define VOSETTING_API __declspec(dllimport)
#endif
