// IDropSource for dragging files out of a list: plain answers to the drag loop's questions and
// a thread-safe reference count.
#include "base/VoCompat.h"
#include "base/TDropSource.h"

// The count starts at 0, so the object lives only once its maker calls AddRef.
TDropSource::TDropSource() : refCount(0) {}

TDropSource::~TDropSource() {}

HRESULT STDMETHODCALLTYPE TDropSource::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  if (IsEqualIID(iid, __uuidof(IUnknown)) || IsEqualIID(iid, __uuidof(IDropSource))) {
    *object = static_cast<IDropSource*>(this);
    // The handed-out pointer carries its own reference, as COM requires.
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE TDropSource::AddRef() { return (ULONG)InterlockedIncrement(&refCount); }

ULONG STDMETHODCALLTYPE TDropSource::Release() {
  LONG count = InterlockedDecrement(&refCount);
  if (count == 0) delete this;
  // The local count is returned, since the member is gone after delete this.
  return (ULONG)count;
}

HRESULT STDMETHODCALLTYPE TDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState) {
  bool left = (keyState & MK_LBUTTON) != 0;
  bool right = (keyState & MK_RBUTTON) != 0;
  // Pressing the second button during the drag cancels it.
  if (escapePressed || (left && right)) return DRAGDROP_S_CANCEL;
  // Releasing both buttons drops.
  if (!left && !right) return DRAGDROP_S_DROP;
  return S_OK;
}

// The shell draws its usual drag cursors.
HRESULT STDMETHODCALLTYPE TDropSource::GiveFeedback(DWORD) { return DRAGDROP_S_USEDEFAULTCURSORS; }
