// IDispatch for the automation stand-ins: a member is found by name without regard to case
// (as the real programs do), and a call either succeeds, fails with DISP_E_EXCEPTION carrying
// a description, or names a member the object lacks (DISP_E_UNKNOWNNAME).
#pragma once
#include <windows.h>
#include <oleauto.h>
#include <string>

// Live objects of the process; the server may end when it reaches 0 (see StandinServer).
extern LONG g_standinObjects;
void StandinObjectsChanged();

// The arguments of one call: positional arguments counted from 0 in the member's order, and
// for a property put its value.
class StandinArgs {
 public:
  StandinArgs(DISPPARAMS* params, WORD flags);
  int Count() const { return positional; }
  VARIANT* At(int i) const;  // null past the end
  VARIANT* PutValue() const { return putValue; }

 private:
  DISPPARAMS* params;
  int positional;
  VARIANT* putValue;
};

// A failed call: its description goes to the caller in EXCEPINFO.
struct StandinError {
  HRESULT code;
  std::wstring text;
};

class StandinDispatch : public IDispatch {
 public:
  // names: the members, their position + 1 is the member id.
  StandinDispatch(const wchar_t* const* names, int count);
  virtual ~StandinDispatch();

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* info, UINT* argError) override;

 protected:
  // member is the index into names. Returns S_OK, or fills error and returns its code.
  virtual HRESULT Call(int member, WORD flags, const StandinArgs& args, VARIANT* result, StandinError* error) = 0;

 private:
  LONG refs;
  const wchar_t* const* names;
  int count;
};

// Helpers of the members.
HRESULT StandinFail(StandinError* error, const wchar_t* text);
// The argument has exactly this kind, else a type mismatch is reported.
HRESULT StandinExpect(const VARIANT* v, VARTYPE kind, StandinError* error);
// An argument that is an index: VT_I4, VT_I2 or VT_INT.
bool StandinIndex(const VARIANT* v, long* out);
void StandinSetI4(VARIANT* r, long value);
void StandinSetR8(VARIANT* r, double value);
void StandinSetBool(VARIANT* r, bool value);
void StandinSetText(VARIANT* r, const std::wstring& text);
// Hands one reference of object to the result (the caller's reference is passed on).
void StandinSetObject(VARIANT* r, IDispatch* object);
bool StandinIsGet(WORD flags);
bool StandinIsPut(WORD flags);
bool StandinIsCall(WORD flags);
