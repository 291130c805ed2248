// Small helpers of the automation members (library-internal): arguments that free themselves
// at the end of the call's full expression, results read and cleared, held objects replaced
// with the old one released.
#pragma once
#include "base/VoCompat.h"
#include "data/automation/VoAutoWrap.h"

class VoAutoArg {
 public:
  VoAutoArg() { VariantInit(&v); }
  ~VoAutoArg() { VariantClear(&v); }
  VoAutoArg(const VoAutoArg&) = delete;
  VoAutoArg& operator=(const VoAutoArg&) = delete;
  VARIANT v;
};

// Arguments by kind. Texts are Shift-JIS, converted with the ANSI code page.
VARIANT VoArgI4(long value);
VARIANT VoArgI2(short value);
VARIANT VoArgInt(int value);
VARIANT VoArgR8(double value);
VARIANT VoArgBool(int value);
// The BSTR inside belongs to the holder.
class VoArgText : public VoAutoArg {
 public:
  explicit VoArgText(const char* sjis);
};

// The member name as VoAutoWrap takes it.
inline wchar_t* VoName(const wchar_t* name) { return const_cast<wchar_t*>(name); }

// The object in a result (one reference, the caller's), or null; the result is cleared.
IDispatch* VoTakeDispatch(VARIANT* result);
// Releases what field holds and makes it hold now.
void VoReplaceDispatch(IDispatch** field, IDispatch* now);
// Gets a property that is an object; null on failure.
IDispatch* VoGetDispatch(IDispatch* object, const wchar_t* name);
// Reads a property as a double / long; 0 on failure (the result tells).
HRESULT VoGetDouble(IDispatch* object, const wchar_t* name, double* out);
HRESULT VoGetLong(IDispatch* object, const wchar_t* name, long* out);
// Reads a text property into out of outSize bytes, cut at a character boundary.
HRESULT VoGetText(IDispatch* object, const wchar_t* name, char* out, int outSize);
// A BSTR into Shift-JIS in out of outSize bytes, cut at a character boundary.
void VoBstrToSjis(BSTR text, char* out, int outSize);
