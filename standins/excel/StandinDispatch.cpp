// IDispatch by member names for the stand-ins.
#include "StandinDispatch.h"

// Raised by each StandinDispatch constructor and lowered in Release when an object is deleted;
// only the lowering calls StandinObjectsChanged.
LONG g_standinObjects = 0;

// With a null DISPPARAMS every count is 0. For a put with cArgs 3, putValue is rgvarg[0] and
// positional is 2; any other call, and a put with no arguments, treats every argument as
// positional.
StandinArgs::StandinArgs(DISPPARAMS* p, WORD flags) : params(p), positional(0), putValue(nullptr) {
  int n = p != nullptr ? static_cast<int>(p->cArgs) : 0;
  bool put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
  if (put && n > 0) {
    // The value is the named argument DISPID_PROPERTYPUT, always the first in the array.
    putValue = &p->rgvarg[0];
    positional = n - 1;
  } else {
    positional = n;
  }
}

VARIANT* StandinArgs::At(int i) const {
  if (i < 0 || i >= positional) return nullptr;
  // Positional arguments are stored last first, after the named ones.
  int named = static_cast<int>(params->cArgs) - positional;
  // Example: a put with cArgs 3 maps i 0 to rgvarg[2] and i 1 to rgvarg[1], leaving rgvarg[0] as
  // the put value; checking i against positional first means a null params, whose positional is 0,
  // is never dereferenced.
  VARIANT* v = &params->rgvarg[params->cArgs - 1 - i];
  (void)named;
  // A VARIANT passed by reference to another VARIANT is read through.
  if (v->vt == (VT_VARIANT | VT_BYREF) && v->pvarVal != nullptr) v = v->pvarVal;
  // Only one level of VT_VARIANT | VT_BYREF is unwrapped; other by-reference kinds such as VT_I4 |
  // VT_BYREF come back unchanged.
  return v;
}

// The object starts with one reference, owned by its creator; names is kept as a pointer, so the
// array must outlive the object.
StandinDispatch::StandinDispatch(const wchar_t* const* n, int c) : refs(1), names(n), count(c) {
  InterlockedIncrement(&g_standinObjects);
}

StandinDispatch::~StandinDispatch() {}

HRESULT StandinDispatch::QueryInterface(REFIID riid, void** out) {
  if (riid == IID_IUnknown || riid == IID_IDispatch) {
    *out = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

ULONG StandinDispatch::AddRef() { return InterlockedIncrement(&refs); }

// left is a local, so returning it after delete touches no freed member.
ULONG StandinDispatch::Release() {
  LONG left = InterlockedDecrement(&refs);
  if (left == 0) {
    delete this;
    InterlockedDecrement(&g_standinObjects);
    StandinObjectsChanged();
  }
  return left;
}

HRESULT StandinDispatch::GetTypeInfoCount(UINT* n) {
  *n = 0;
  return S_OK;
}

HRESULT StandinDispatch::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  *info = nullptr;
  return E_NOTIMPL;
}

// Only the first name is a member: it is matched ordinally ignoring case and gets its position +
// 1, so with names {Cells, Range} the name "range" gets 2 and 0 is never handed out. Later names
// stay DISPID_UNKNOWN and make the result DISP_E_UNKNOWNNAME while ids[0] is still filled; with
// duplicate entries in names the first wins.
HRESULT StandinDispatch::GetIDsOfNames(REFIID, LPOLESTR* asked, UINT n, LCID, DISPID* ids) {
  HRESULT hr = S_OK;
  for (UINT k = 0; k < n; ++k) {
    ids[k] = DISPID_UNKNOWN;
    if (k > 0) {
      hr = DISP_E_UNKNOWNNAME;  // named arguments are not taken
      continue;
    }
    for (int i = 0; i < count; ++i) {
      if (CompareStringOrdinal(asked[k], -1, names[i], -1, TRUE) == CSTR_EQUAL) {
        ids[k] = i + 1;
        break;
      }
    }
    if (ids[k] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

HRESULT StandinDispatch::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                EXCEPINFO* info, UINT*) {
  // Ids outside 1..count, including DISPID_VALUE (0) and negative ids, are refused before Call
  // sees them.
  if (id < 1 || id > count) return DISP_E_MEMBERNOTFOUND;
  VARIANT local;
  VariantInit(&local);
  // Without a result pointer Call writes into local, which is cleared after the call so nothing it
  // set is kept.
  VARIANT* out = result != nullptr ? result : &local;
  VariantInit(out);
  StandinError error = {S_OK, L""};
  StandinArgs args(params, flags);
  HRESULT hr = Call(id - 1, flags, args, out, &error);
  VariantClear(&local);
  if (FAILED(hr)) {
    if (result != nullptr) VariantClear(result);
    // Only DISP_E_EXCEPTION fills EXCEPINFO; a type mismatch or any other failure returns its code
    // alone and error.text goes nowhere.
    if (hr == DISP_E_EXCEPTION && info != nullptr) {
      memset(info, 0, sizeof(*info));
      info->scode = E_FAIL;
      info->bstrSource = SysAllocString(L"Excel");
      info->bstrDescription = SysAllocString(error.text.c_str());
    }
  }
  return hr;
}

HRESULT StandinFail(StandinError* error, const wchar_t* text) {
  error->code = DISP_E_EXCEPTION;
  error->text = text;
  return DISP_E_EXCEPTION;
}

// The match is exact with no coercion, so a VT_BSTR | VT_BYREF argument fails a VT_BSTR check.
HRESULT StandinExpect(const VARIANT* v, VARTYPE kind, StandinError* error) {
  if (v == nullptr) return StandinFail(error, L"argument missing");
  if (v->vt != kind) {
    error->code = DISP_E_TYPEMISMATCH;
    error->text = L"argument of another kind";
    return DISP_E_TYPEMISMATCH;
  }
  return S_OK;
}

bool StandinIndex(const VARIANT* v, long* out) {
  if (v == nullptr) return false;
  switch (v->vt) {
    case VT_I4:
      *out = v->lVal;
      return true;
    case VT_I2:
      *out = v->iVal;
      return true;
    case VT_INT:
      *out = v->intVal;
      return true;
    default:
      return false;
  }
}

void StandinSetI4(VARIANT* r, long value) {
  r->vt = VT_I4;
  r->lVal = value;
}

void StandinSetR8(VARIANT* r, double value) {
  r->vt = VT_R8;
  r->dblVal = value;
}

void StandinSetBool(VARIANT* r, bool value) {
  r->vt = VT_BOOL;
  r->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

void StandinSetText(VARIANT* r, const std::wstring& text) {
  r->vt = VT_BSTR;
  // The length is passed, so embedded null characters survive; the BSTR belongs to the VARIANT and
  // is freed by VariantClear.
  r->bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

void StandinSetObject(VARIANT* r, IDispatch* object) {
  r->vt = VT_DISPATCH;
  r->pdispVal = object;
}

bool StandinIsGet(WORD flags) { return (flags & DISPATCH_PROPERTYGET) != 0; }
bool StandinIsPut(WORD flags) { return (flags & DISPATCH_PROPERTYPUT) != 0; }
bool StandinIsCall(WORD flags) { return (flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)) != 0; }
