// SlowNameService: a name service that answers late, for the framework's own look-ups. For the
// life of the object, VoFC.dll's imports of getaddrinfo or gethostbyname go to stand-ins that
// answer "host not found" only after kLateMs (or at the object's end, whichever comes first).
#pragma once
#include "base/VoCompat.h"

#include <cstring>
#include <vector>

class SlowNameService {
 public:
  static constexpr DWORD kLateMs = 8000;

  SlowNameService() {
    Released() = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HMODULE framework = GetModuleHandleA("VoFC.dll");
    if (framework == nullptr || Released() == nullptr) return;
    Patch(framework, "getaddrinfo", reinterpret_cast<void*>(&LateGetAddrInfo));
    Patch(framework, "gethostbyname", reinterpret_cast<void*>(&LateGetHostByName));
  }
  ~SlowNameService() {
    for (auto it = patched_.rbegin(); it != patched_.rend(); ++it) Write(it->slot, it->original);
    // A look-up left waiting returns now; the event stays for any still on its way in.
    if (Released() != nullptr) SetEvent(Released());
  }
  SlowNameService(const SlowNameService&) = delete;
  SlowNameService& operator=(const SlowNameService&) = delete;
  // Whether the framework's look-up (whichever of the two it imports) was replaced.
  bool ok() const { return !patched_.empty(); }

 private:
  struct Patched {
    ULONG_PTR* slot;
    ULONG_PTR original;
  };

  static HANDLE& Released() {
    static HANDLE event = nullptr;
    return event;
  }
  static int WSAAPI LateGetAddrInfo(PCSTR, PCSTR, const ADDRINFOA*, PADDRINFOA* result) {
    WaitForSingleObject(Released(), kLateMs);
    if (result != nullptr) *result = nullptr;
    return WSAHOST_NOT_FOUND;
  }
  static hostent* WSAAPI LateGetHostByName(const char*) {
    WaitForSingleObject(Released(), kLateMs);
    WSASetLastError(WSAHOST_NOT_FOUND);
    return nullptr;
  }

  static void Write(ULONG_PTR* slot, ULONG_PTR value) {
    DWORD old = 0;
    if (!VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &old)) return;
    *slot = value;
    VirtualProtect(slot, sizeof(*slot), old, &old);
  }

  // The module's import address table entry of function, whichever library it comes from.
  void Patch(HMODULE module, const char* function, void* replacement) {
    BYTE* base = reinterpret_cast<BYTE*>(module);
    const IMAGE_NT_HEADERS* nt =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) return;
    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); library->Name != 0;
         ++library) {
      if (library->OriginalFirstThunk == 0) continue;
      auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
      auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
      for (; names->u1.AddressOfData != 0; ++names, ++slots) {
        if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
        auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
        if (strcmp(reinterpret_cast<const char*>(byName->Name), function) != 0) continue;
        ULONG_PTR* slot = reinterpret_cast<ULONG_PTR*>(&slots->u1.Function);
        patched_.push_back({slot, *slot});
        Write(slot, reinterpret_cast<ULONG_PTR>(replacement));
        return;
      }
    }
  }

  std::vector<Patched> patched_;
};
