// The browser's automation: started visible at construction; each member one call.
#include "base/VoCompat.h"
#include "data/automation/VoInternetExplorer.h"
#include "data/automation/VoAutoArgs.h"

// comBegun records whether CoInitialize succeeded here, so the destructor balances only its own
// call. When creation fails, pIeApp stays null and each later member returns early without an
// automation call.
VoInternetExplorer::VoInternetExplorer() : pIeApp(nullptr), clsid(), comBegun(0) {
  urlPath[0] = '\0';
  comBegun = SUCCEEDED(CoInitialize(nullptr)) ? 1 : 0;
  pIeApp = VoAutoCreateLocalServer(L"InternetExplorer.Application", &clsid);
  // Visible is put as the I4 value 1, so the browser window shows from the start.
  if (pIeApp != nullptr) VoAutoWrap(kAutoPut, nullptr, pIeApp, VoName(L"Visible"), 1, VoArgI4(1));
}

VoInternetExplorer::~VoInternetExplorer() {
  VoReplaceDispatch(&pIeApp, nullptr);
  if (comBegun) CoUninitialize();
}

int VoInternetExplorer::OpenUrl() {
  if (pIeApp == nullptr) return 0;
  // The text argument lives until this method returns, so its value stays valid for the whole
  // Navigate call.
  VoArgText url(urlPath);
  return SUCCEEDED(VoAutoWrap(kAutoMethod, nullptr, pIeApp, VoName(L"Navigate"), 1, url.v)) ? 1 : 0;
}

int VoInternetExplorer::GetBusy() {
  if (pIeApp == nullptr) return 0;
  VARIANT r;
  // Initialised before the get so that VariantClear below is valid even when the get fails.
  VariantInit(&r);
  int busy = 0;
  if (SUCCEEDED(VoAutoWrap(kAutoGet, &r, pIeApp, VoName(L"Busy"), 0))) {
    // Only a VT_BOOL holding VARIANT_TRUE counts as busy. Any other type or a failed get gives 0,
    // so 0 means either idle or unknown.
    busy = (r.vt == VT_BOOL && r.boolVal == VARIANT_TRUE) ? 1 : 0;
  }
  VariantClear(&r);
  return busy;
}

int VoInternetExplorer::Reflesh() {
  if (pIeApp == nullptr) return 0;
  return SUCCEEDED(VoAutoWrap(kAutoMethod, nullptr, pIeApp, VoName(L"Refresh"), 0)) ? 1 : 0;
}

int VoInternetExplorer::PutInt(wchar_t* name, int value) {
  if (pIeApp == nullptr) return 0;
  // Puts one I4 argument to the named property. The five setters below all go through here, so
  // each returns 0 when no browser was created.
  return SUCCEEDED(VoAutoWrap(kAutoPut, nullptr, pIeApp, name, 1, VoArgI4(value))) ? 1 : 0;
}

// Only switches full screen on (1); nothing here switches it off.
int VoInternetExplorer::FullScreen() { return PutInt(VoName(L"FullScreen"), 1); }
int VoInternetExplorer::SetLeft(int x) { return PutInt(VoName(L"Left"), x); }
int VoInternetExplorer::SetTop(int y) { return PutInt(VoName(L"Top"), y); }
int VoInternetExplorer::SetWidth(int w) { return PutInt(VoName(L"Width"), w); }
int VoInternetExplorer::SetHeight(int h) { return PutInt(VoName(L"Height"), h); }

long VoInternetExplorer::GetHWND() {
  if (pIeApp == nullptr) return 0;
  long hwnd = 0;
  if (FAILED(VoGetLong(pIeApp, L"HWND", &hwnd))) return 0;
  return hwnd;
}

void VoInternetExplorer::Quit() {
  if (pIeApp == nullptr) return;
  // The result is dropped and pIeApp is kept, so the destructor still releases the reference.
  VoAutoWrap(kAutoMethod, nullptr, pIeApp, VoName(L"Quit"), 0);
}
