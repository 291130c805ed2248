// Scope guards: GDI objects, selections, DCs, kernel handles and held critical sections
// released on every path out of a block, so paint and file code never pairs
// SelectObject/DeleteObject, CloseHandle or EnterCriticalSection/LeaveCriticalSection by hand.
// VoFreed frees objects of C libraries (SQLite statements, TLS objects); VoScopeExit runs any
// other clean-up.
#pragma once
#include "base/VoCompat.h"
#include <utility>

// Deletes a GDI object (pen, brush, font, bitmap, region) at scope end.
template <typename T>
class VoGdiObject {
 public:
  explicit VoGdiObject(T object = nullptr) : object_(object) {}
  ~VoGdiObject() { Reset(); }
  VoGdiObject(const VoGdiObject&) = delete;
  VoGdiObject& operator=(const VoGdiObject&) = delete;
  T Get() const { return object_; }
  operator T() const { return object_; }
  // Gives the object up: the caller owns it from now on.
  T Release() {
    T object = object_;
    object_ = nullptr;
    return object;
  }
  void Reset(T object = nullptr) {
    if (object_) DeleteObject(object_);
    object_ = object;
  }

 private:
  T object_;
};

// Selects an object into a DC and selects the previous one back at scope end; declare it after
// the guard of the object so that the object is deselected before it is deleted.
class VoSelectObject {
 public:
  VoSelectObject(HDC hdc, HGDIOBJ object) : hdc_(hdc), old_(object ? SelectObject(hdc, object) : nullptr) {}
  ~VoSelectObject() {
    if (old_) SelectObject(hdc_, old_);
  }
  VoSelectObject(const VoSelectObject&) = delete;
  VoSelectObject& operator=(const VoSelectObject&) = delete;

 private:
  HDC hdc_;
  HGDIOBJ old_;
};

// GetDC / ReleaseDC.
class VoWindowDC {
 public:
  explicit VoWindowDC(HWND hwnd) : hwnd_(hwnd), hdc_(GetDC(hwnd)) {}
  ~VoWindowDC() {
    if (hdc_) ReleaseDC(hwnd_, hdc_);
  }
  VoWindowDC(const VoWindowDC&) = delete;
  VoWindowDC& operator=(const VoWindowDC&) = delete;
  HDC Get() const { return hdc_; }
  operator HDC() const { return hdc_; }

 private:
  HWND hwnd_;
  HDC hdc_;
};

// A DC made by CreateCompatibleDC / CreateDC, deleted at scope end.
class VoOwnedDC {
 public:
  explicit VoOwnedDC(HDC hdc = nullptr) : hdc_(hdc) {}
  ~VoOwnedDC() {
    if (hdc_) DeleteDC(hdc_);
  }
  VoOwnedDC(const VoOwnedDC&) = delete;
  VoOwnedDC& operator=(const VoOwnedDC&) = delete;
  HDC Get() const { return hdc_; }
  operator HDC() const { return hdc_; }
  HDC Release() {
    HDC hdc = hdc_;
    hdc_ = nullptr;
    return hdc;
  }

 private:
  HDC hdc_;
};

// BeginPaint / EndPaint.
class VoPaintDC {
 public:
  explicit VoPaintDC(HWND hwnd) : hwnd_(hwnd) { hdc_ = BeginPaint(hwnd, &ps_); }
  ~VoPaintDC() { EndPaint(hwnd_, &ps_); }
  VoPaintDC(const VoPaintDC&) = delete;
  VoPaintDC& operator=(const VoPaintDC&) = delete;
  HDC Get() const { return hdc_; }
  operator HDC() const { return hdc_; }
  const PAINTSTRUCT& Paint() const { return ps_; }

 private:
  HWND hwnd_;
  HDC hdc_;
  PAINTSTRUCT ps_;
};

// A kernel handle closed at scope end (null and INVALID_HANDLE_VALUE are ignored).
class VoHandle {
 public:
  explicit VoHandle(HANDLE handle = nullptr) : handle_(handle) {}
  ~VoHandle() { Reset(); }
  VoHandle(const VoHandle&) = delete;
  VoHandle& operator=(const VoHandle&) = delete;
  HANDLE Get() const { return handle_; }
  operator HANDLE() const { return handle_; }
  bool Valid() const { return handle_ && handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Release() {
    HANDLE handle = handle_;
    handle_ = nullptr;
    return handle;
  }
  void Reset(HANDLE handle = nullptr) {
    if (Valid()) CloseHandle(handle_);
    handle_ = handle;
  }

 private:
  HANDLE handle_;
};

// The one way a thread ends. The caller has told it to stop (its flag or event); it is then
// joined within ms. true: it has ended (or there was none), its handle is closed and cleared.
// false: it still runs past the bound. It is never killed, since it may hold a lock or be in
// the middle of a paint: the handle stays in *thread, and whatever the thread reads must outlive
// it, kept by the caller or left to the process end (VoLeaveThread drops the handle then).
inline bool VoJoinThreadWithin(HANDLE* thread, DWORD ms) {
  if (*thread == nullptr) return true;
  if (WaitForSingleObject(*thread, ms) != WAIT_OBJECT_0) return false;
  CloseHandle(*thread);
  *thread = nullptr;
  return true;
}

// Gives up the handle of a thread that outlived its bound; the thread runs on to its end.
inline void VoLeaveThread(HANDLE* thread) {
  if (*thread != nullptr) CloseHandle(*thread);
  *thread = nullptr;
}

// VoJoinThreadWithin for a last ending (the owner is going): past the bound the handle is
// dropped too. false then, and what the thread reads is the caller's to keep.
inline bool VoEndThread(HANDLE* thread, DWORD ms) {
  if (VoJoinThreadWithin(thread, ms)) return true;
  VoLeaveThread(thread);
  return false;
}

// Waits for the thread of the handle to end, closes the handle and clears it; nothing when it
// is null. The caller has told the thread to stop (a flag or an event) first.
inline void VoJoinThread(HANDLE* thread) { VoJoinThreadWithin(thread, INFINITE); }

// Holds a critical section from construction to scope end.
class VoCriticalSectionLock {
 public:
  explicit VoCriticalSectionLock(CRITICAL_SECTION* section) : section_(section) { EnterCriticalSection(section_); }
  ~VoCriticalSectionLock() { LeaveCriticalSection(section_); }
  VoCriticalSectionLock(const VoCriticalSectionLock&) = delete;
  VoCriticalSectionLock& operator=(const VoCriticalSectionLock&) = delete;

 private:
  CRITICAL_SECTION* section_;  // not owned
};

// An object of a C library freed by that library's own function at scope end: a SQLite
// statement (sqlite3_finalize), a TLS connection or context (SSL_free, SSL_CTX_free), a
// certificate (X509_free), a find handle (FindClose). The function's result is not wanted on
// a path that is leaving anyway. Out() hands the address to a function that creates the object.
template <typename T, auto Free>
class VoFreed {
 public:
  explicit VoFreed(T* object = nullptr) : object_(object) {}
  ~VoFreed() { Reset(); }
  VoFreed(const VoFreed&) = delete;
  VoFreed& operator=(const VoFreed&) = delete;
  T* Get() const { return object_; }
  operator T*() const { return object_; }
  T** Out() {
    Reset();
    return &object_;
  }
  // Gives the object up: the caller owns it from now on.
  T* Release() {
    T* object = object_;
    object_ = nullptr;
    return object;
  }
  void Reset(T* object = nullptr) {
    if (object_) Free(object_);
    object_ = object;
  }

 private:
  T* object_;
};

// Runs a clean-up function at scope end unless dismissed.
template <typename F>
class VoScopeExit {
 public:
  explicit VoScopeExit(F f) : f_(std::move(f)), active_(true) {}
  ~VoScopeExit() {
    if (active_) f_();
  }
  VoScopeExit(const VoScopeExit&) = delete;
  VoScopeExit& operator=(const VoScopeExit&) = delete;
  void Dismiss() { active_ = false; }

 private:
  F f_;
  bool active_;
};
