// Export macro of VoFC: the library exports, the programs and tests import by name.
#pragma once

#ifdef VOFC_BUILD
#define VOFC_API __declspec(dllexport)
#else
#define VOFC_API __declspec(dllimport)
#endif
