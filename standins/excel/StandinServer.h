// The class object and message loop of a stand-in's COM local server. The class is registered
// for single use, so each creation by a client starts a process of its own, as with the real
// applications.
#pragma once
#include <windows.h>

// True once the class object has handed out its application: from then on the process may end
// when its last object goes (see StandinObjectsChanged).
extern bool g_standinCreated;

// Registers a class object for clsid whose creation hands out create()'s object, runs the
// thread's message loop until WM_QUIT and revokes the class object. False when the class
// object could not be registered.
bool StandinServe(const CLSID& clsid, IDispatch* (*create)());

// Registers the window class of the stand-in's main window and makes the window, hidden, at
// (x, y) in w x h; null when it could not be made.
HWND StandinCreateWindow(HINSTANCE instance, const wchar_t* windowClass, WNDPROC proc, const wchar_t* title, int x,
                         int y, int w, int h);
