// Late-bound automation of outside programs: every property and method is looked up by name
// and invoked through the program's IDispatch. VoAutoWrap is the one door every such call goes
// through; it shows a failed call in a message box unless the calling thread asked for quiet
// (a worker thread that must never wait for a person).
#pragma once
#include "base/VoCompat.h"
#include <oaidl.h>

// Invocation kinds: 1 method, 2 property get, 4 property put.
enum {
  kAutoMethod = DISPATCH_METHOD,
  kAutoGet = DISPATCH_PROPERTYGET,
  kAutoPut = DISPATCH_PROPERTYPUT,
};

// Calls name on object with count VARIANT arguments given by value, the member's last
// positional argument first. result (may be null) receives the returned value, which the
// caller clears. Returns the COM result; a null object fails with E_POINTER.
VOFC_API long VoAutoWrap(int kind, VARIANT* result, IDispatch* object, wchar_t* name, int count, ...);

// While set on a thread, VoAutoWrap and the automation objects' constructors show no message
// box on that thread (failures are still returned). Returns the previous setting.
VOFC_API int VoAutoWrapSetQuiet(int quiet);
VOFC_API int VoAutoWrapIsQuiet();

// Creates the local server registered under progId, asking for IDispatch. Shows
// "CLSIDFromProgID() failed" or "CoCreateInstance() failed" (caption "Error") unless quiet.
// Fills clsid; returns the application (one reference, the caller's) or null.
VOFC_API IDispatch* VoAutoCreateLocalServer(const wchar_t* progId, CLSID* clsid);
