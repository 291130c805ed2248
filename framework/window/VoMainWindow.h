// Main-window class and creation: the programs keep their own window procedure for the main
// window but fill its class and create it here, so the library knows the application's
// instance, title and class name.
#pragma once
#include "base/VoCompat.h"

VOFC_API void VoSetWndClass(WNDCLASSEXA* wc, HINSTANCE instance, HICON icon, char* menuName, char* className,
                            WNDPROC proc);
VOFC_API HWND VoInitInstanceHWND(char* title, char* className, HINSTANCE instance, int showCommand);
VOFC_API int VoInitInstance(char* title, char* className, HINSTANCE instance, int showCommand);
VOFC_API HWND VoInitInstanceHWND_Nijyu(char* title, char* className, HINSTANCE instance, int showCommand, int flag);

// Takes the named mutex that marks a program's one running instance and holds it until the
// process ends; false when another process holds it. A program takes it as its first step:
// a check for its window would let two quick starts through before either window exists.
VOFC_API bool VoHoldSingleInstance(const char* name);

// Takes at most one waiting message and dispatches it; never blocks.
VOFC_API void VoDoEvents();
VOFC_API void DoEvents();

VOFC_API HINSTANCE GetApliHInst();
VOFC_API char* GetApliTitle();
VOFC_API char* GetApliWindowClass();
VOFC_API int GetApliNijyu();
// The start flag is cleared when the library loads.
void VoClearApliNijyu();
