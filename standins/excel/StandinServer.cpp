// The single-use class object and the message loop of the stand-ins' local servers.
#include "StandinServer.h"

// Set on the first creation even when the requested interface is refused.
bool g_standinCreated = false;

namespace {

// Its reference count is fixed because the object lives on StandinServe's stack; QueryInterface
// therefore adds no reference.
class Factory : public IClassFactory {
 public:
  explicit Factory(IDispatch* (*create)()) : create_(create) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (riid == IID_IUnknown || riid == IID_IClassFactory) {
      *out = static_cast<IClassFactory*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  // The factory lives on the server's stack for the whole loop.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  // create() hands over an object with one reference; QueryInterface adds the caller's and Release
  // drops the creator's, so refs go 1, 2, 1, and when the interface is refused the object is
  // deleted.
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** out) override {
    *out = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    IDispatch* app = create_();
    HRESULT hr = app->QueryInterface(riid, out);
    g_standinCreated = true;
    app->Release();
    return hr;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

 private:
  IDispatch* (*create_)();
};

}  // namespace

bool StandinServe(const CLSID& clsid, IDispatch* (*create)()) {
  Factory factory(create);
  DWORD cookie = 0;
  // With REGCLS_SINGLEUSE the class object serves one connection, after which a further client
  // needs a new process.
  if (FAILED(CoRegisterClassObject(clsid, &factory, CLSCTX_LOCAL_SERVER, REGCLS_SINGLEUSE, &cookie))) return false;
  MSG msg;
  // GetMessageW returns 0 for WM_QUIT and -1 on error; either ends the loop, and the class object
  // is revoked before factory leaves scope.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  CoRevokeClassObject(cookie);
  return true;
}

HWND StandinCreateWindow(HINSTANCE instance, const wchar_t* windowClass, WNDPROC proc, const wchar_t* title, int x,
                         int y, int w, int h) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = windowClass;
  RegisterClassW(&wc);
  return CreateWindowExW(0, windowClass, title, WS_OVERLAPPEDWINDOW, x, y, w, h, nullptr, nullptr, instance, nullptr);
}
