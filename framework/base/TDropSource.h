// The drop source of a file dragged out of a file list to the shell. The shell may hold it
// from its own threads, so the reference count moves with locked increments; the object
// deletes itself when the count falls to 0. It starts at 0: whoever makes it adds the first
// reference.
#pragma once
#include "base/VoCompat.h"

class VOFC_API TDropSource : public IDropSource {
 public:
  TDropSource();

  // IUnknown: answers IID_IUnknown and IID_IDropSource with itself (adding a reference).
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // Cancel on Escape or on both mouse buttons down, drop when neither button is down,
  // go on otherwise.
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escapePressed, DWORD keyState) override;
  // The shell's own cursors.
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override;

 protected:
  // Only Release() deletes the object.
  virtual ~TDropSource();

 private:
  volatile LONG refCount;
};
