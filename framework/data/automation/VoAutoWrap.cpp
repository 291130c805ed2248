// The one door of late-bound calls. Failures are shown in a box without owner, brought to the
// foreground, unless the calling thread asked for quiet (a worker that no one watches).
#include "base/VoCompat.h"
#include "data/automation/VoAutoWrap.h"
#include "base/VoModalOwner.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {

// One flag per thread, so a quiet worker does not silence the boxes of other threads.
thread_local int t_quiet = 0;

// The member name in the ANSI code page for the box, at most 255 bytes.
void NameForMessage(const wchar_t* name, char* out, int outSize) {
  out[0] = '\0';
  if (name == nullptr) return;
  int n = WideCharToMultiByte(CP_ACP, 0, name, -1, out, outSize, nullptr, nullptr);
  // A result of 0 means the name did not fit or did not convert. The code below then rewrites out
  // from the start.
  if (n == 0) {
    // Too long for the buffer: convert whole, then cut at a character boundary.
    int need = WideCharToMultiByte(CP_ACP, 0, name, -1, nullptr, 0, nullptr, nullptr);
    std::vector<char> whole(need > 0 ? need : 1, '\0');
    WideCharToMultiByte(CP_ACP, 0, name, -1, whole.data(), need, nullptr, nullptr);
    int i = 0;
    while (whole[i] != '\0') {
      // A lead byte takes two bytes unless its trail is the terminator. The loop stops before any
      // character that would leave no room for the terminator; with outSize 256, a double-byte
      // character at offsets 254 and 255 is dropped and 254 bytes are kept.
      int len = IsDBCSLeadByteEx(CP_ACP, static_cast<BYTE>(whole[i])) && whole[i + 1] != '\0' ? 2 : 1;
      if (i + len > outSize - 1) break;
      i += len;
    }
    memcpy(out, whole.data(), i);
    out[i] = '\0';
  }
}

void ShowFailure(const char* first, HRESULT hr) {
  if (t_quiet) return;
  char text[640];
  // The 512-byte first part, the comma and the decimal result fit in 640 bytes.
  snprintf(text, sizeof(text), "%s,%d", first, static_cast<int>(hr));
  MessageBoxA(VoModalOwner(nullptr), text, "AutoWrap()", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace

int VoAutoWrapSetQuiet(int quiet) {
  int previous = t_quiet;
  t_quiet = quiet;
  return previous;
}

int VoAutoWrapIsQuiet() { return t_quiet; }

long VoAutoWrap(int kind, VARIANT* result, IDispatch* object, wchar_t* name, int count, ...) {
  if (object == nullptr) {
    if (!t_quiet) {
      MessageBoxA(VoModalOwner(nullptr), "NULL IDispatch passed to AutoWrap()", "Error",
                  MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    }
    return E_POINTER;
  }
  char nameA[256];
  NameForMessage(name, nameA, sizeof(nameA));
  DISPID id = 0;
  // GetIDsOfNames takes an array of names; &name passes the single name as an array of one.
  HRESULT hr = object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) {
    char first[512];
    snprintf(first, sizeof(first), "IDispatch::GetIDsOfNames(\"%s\") failed w/err 0x%08lx", nameA,
             static_cast<unsigned long>(hr));
    ShowFailure(first, hr);
    return hr;
  }
  // At least one slot is allocated, so data() is valid even with no arguments. The VARIANTs are
  // shallow copies whose resources stay with the caller.
  std::vector<VARIANT> args(count > 0 ? count : 1);
  va_list ap;
  va_start(ap, count);
  for (int i = 0; i < count; ++i) args[i] = va_arg(ap, VARIANT);
  va_end(ap);
  DISPPARAMS params = {};
  params.cArgs = count > 0 ? count : 0;
  params.rgvarg = count > 0 ? args.data() : nullptr;
  DISPID putId = DISPID_PROPERTYPUT;
  // A property put must name its value argument DISPID_PROPERTYPUT, or Invoke rejects it.
  if (kind & DISPATCH_PROPERTYPUT) {
    params.cNamedArgs = 1;
    params.rgdispidNamedArgs = &putId;
  }
  // Initialised here so that a failed Invoke leaves an empty result for the caller to clear.
  if (result != nullptr) VariantInit(result);
  EXCEPINFO info = {};
  hr = object->Invoke(id, IID_NULL, LOCALE_SYSTEM_DEFAULT, static_cast<WORD>(kind), &params, result, &info, nullptr);
  // SysFreeString does nothing with null, so these calls also hold when Invoke filled in no
  // exception information.
  SysFreeString(info.bstrSource);
  SysFreeString(info.bstrDescription);
  SysFreeString(info.bstrHelpFile);
  if (FAILED(hr)) {
    char first[512];
    snprintf(first, sizeof(first), "IDispatch::Invoke(\"%s\"=%08lx) failed w/err 0x%08lx", nameA,
             static_cast<unsigned long>(id), static_cast<unsigned long>(hr));
    ShowFailure(first, hr);
  }
  return hr;
}

IDispatch* VoAutoCreateLocalServer(const wchar_t* progId, CLSID* clsid) {
  // clsid is filled here and left for the caller even when the instance cannot be created.
  HRESULT hr = CLSIDFromProgID(progId, clsid);
  if (FAILED(hr)) {
    if (!t_quiet) MessageBoxA(VoModalOwner(nullptr), "CLSIDFromProgID() failed", "Error", MB_OK | MB_SETFOREGROUND);
    return nullptr;
  }
  IDispatch* app = nullptr;
  hr = CoCreateInstance(*clsid, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, reinterpret_cast<void**>(&app));
  if (FAILED(hr) || app == nullptr) {
    if (!t_quiet) MessageBoxA(VoModalOwner(nullptr), "CoCreateInstance() failed", "Error", MB_OK | MB_SETFOREGROUND);
    return nullptr;
  }
  return app;
}
