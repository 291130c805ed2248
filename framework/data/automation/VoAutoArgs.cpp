// Arguments and results of late-bound calls.
#include "base/VoCompat.h"
#include "data/automation/VoAutoArgs.h"
#include "base/VoSjis.h"

#include <string>
#include <vector>

// The VARIANT is returned by value and holds no resource, so neither caller nor callee has to
// clear it; the same is true of the other scalar makers below.
VARIANT VoArgI4(long value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = value;
  return v;
}

VARIANT VoArgI2(short value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I2;
  v.iVal = value;
  return v;
}

VARIANT VoArgInt(int value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_INT;
  v.intVal = value;
  return v;
}

VARIANT VoArgR8(double value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_R8;
  v.dblVal = value;
  return v;
}

// Any nonzero value becomes VARIANT_TRUE (-1) and zero becomes VARIANT_FALSE.
VARIANT VoArgBool(int value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BOOL;
  v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  return v;
}

VoArgText::VoArgText(const char* sjis) {
  // A null text is sent as an empty string.
  const char* text = sjis != nullptr ? sjis : "";
  // With -1 as the length, n counts the terminator. If conversion fails, n is 0 and the single
  // L'\0' yields an empty BSTR.
  int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  std::vector<wchar_t> wide(n > 0 ? n : 1, L'\0');
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), n);
  v.vt = VT_BSTR;
  // VoAutoArg's destructor frees this BSTR through VariantClear, so the holder must outlive the
  // call that uses v.
  v.bstrVal = SysAllocString(wide.data());
}

IDispatch* VoTakeDispatch(VARIANT* result) {
  IDispatch* d = nullptr;
  if (result->vt == VT_DISPATCH && result->pdispVal != nullptr) {
    d = result->pdispVal;
    // The variant is emptied before VariantClear so the reference is not released and passes to
    // the caller. Any other kind of result is cleared, and null is returned.
    result->vt = VT_EMPTY;
    result->pdispVal = nullptr;
  }
  VariantClear(result);
  return d;
}

void VoReplaceDispatch(IDispatch** field, IDispatch* now) {
  // The old reference is released before the new one is stored; now is taken over without AddRef.
  if (*field != nullptr) (*field)->Release();
  *field = now;
}

IDispatch* VoGetDispatch(IDispatch* object, const wchar_t* name) {
  // Checked here so that a null object returns null without VoAutoWrap's message box.
  if (object == nullptr) return nullptr;
  VARIANT r;
  VariantInit(&r);
  if (FAILED(VoAutoWrap(kAutoGet, &r, object, VoName(name), 0))) {
    VariantClear(&r);
    return nullptr;
  }
  return VoTakeDispatch(&r);
}

HRESULT VoGetDouble(IDispatch* object, const wchar_t* name, double* out) {
  *out = 0;
  VARIANT r;
  VariantInit(&r);
  HRESULT hr = VoAutoWrap(kAutoGet, &r, object, VoName(name), 0);
  if (SUCCEEDED(hr)) {
    // The value is converted in place. A value that cannot become a double turns a successful get
    // into DISP_E_TYPEMISMATCH, and out stays 0.
    if (SUCCEEDED(VariantChangeType(&r, &r, 0, VT_R8))) {
      *out = r.dblVal;
    } else {
      hr = DISP_E_TYPEMISMATCH;
    }
  }
  VariantClear(&r);
  return hr;
}

HRESULT VoGetLong(IDispatch* object, const wchar_t* name, long* out) {
  double d = 0;
  HRESULT hr = VoGetDouble(object, name, &d);
  *out = static_cast<long>(d);
  return hr;
}

void VoBstrToSjis(BSTR text, char* out, int outSize) {
  if (outSize <= 0) return;
  out[0] = '\0';
  if (text == nullptr) return;
  int n = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return;
  std::vector<char> whole(n, '\0');
  WideCharToMultiByte(CP_ACP, 0, text, -1, whole.data(), n, nullptr, nullptr);
  VoStrCopy(out, static_cast<size_t>(outSize), whole.data());
}

HRESULT VoGetText(IDispatch* object, const wchar_t* name, char* out, int outSize) {
  if (outSize > 0) out[0] = '\0';
  VARIANT r;
  VariantInit(&r);
  HRESULT hr = VoAutoWrap(kAutoGet, &r, object, VoName(name), 0);
  if (SUCCEEDED(hr)) {
    if (r.vt == VT_BSTR) {
      VoBstrToSjis(r.bstrVal, out, outSize);
    } else if (SUCCEEDED(VariantChangeType(&r, &r, 0, VT_BSTR))) {
      VoBstrToSjis(r.bstrVal, out, outSize);
    }
  }
  VariantClear(&r);
  return hr;
}
