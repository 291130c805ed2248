// Included first by every source of the suite: one place for the toolchain's and the
// platform headers' quirks, so no other file needs compiler or SDK conditionals.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
// Winsock 2 must come before windows.h, or windows.h pulls in the old winsock.h.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#include <windowsx.h>
#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <imm.h>
#include <mmsystem.h>

#include "base/VoFCApi.h"
