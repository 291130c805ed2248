// The "ftp" fixture's slow explicit-TLS data server (256 KB/s, a 24 MB file under the index
// code) as the chart program's data server: the tests that stop a chart load in the middle of
// an index code's mirror share it, and the probe that asks the window for an answer meanwhile.
#pragma once
#include "base/VoCompat.h"

#include <atomic>
#include <string>
#include <thread>

#include "FixtureState.h"
#include "MessagePump.h"
#include "TestPaths.h"
#include "net/VoSSL.h"
#include "net/VoSocket.h"
#include "workspace/ChartApliElement.h"
#include "workspace/DataServer.h"

namespace slow_data_server {

// TLS with the fixture's CA trusted, and Winsock; pair with VoWSACleanup. false when Winsock
// does not start.
inline bool StartNetwork(FixtureState& state) {
  init_OpenSSL();
  seed_prng();
  std::string caFile = WinePath(state.Get("ca_file"));
  VoSSLSetCAFile(const_cast<char*>(caFile.c_str()));
  WSADATA wsa = {};
  return VoWSAStartup(wsa) == 0;
}

// The application object's data server is the slow one, logged in; false when it is not.
inline bool Connect(FixtureState& state, ChartApliElement* apli) {
  apli->GetDataServer()->SetAccount(state.Get("host").c_str(), state.Get("slow_port").c_str(),
                                    state.Get("user").c_str(), state.Get("password").c_str());
  apli->GetDataServer()->SetCertName(state.Get("cert_name").c_str());
  return ReconnectDataServer(state.Get("host").c_str(), state.Get("slow_port").c_str(),
                             apli->GetDataServer()->GetAddress(), apli) == 1;
}

// The user-interface thread's answer to a message sent from another thread must come within
// this bound; the whole mirror would take over 90 s.
const DWORD kAnswerBoundMs = 3000;

// A file's size, -1 when it is missing.
inline long long FileSize(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return -1;
  return ((long long)data.nFileSizeHigh << 32) | data.nFileSizeLow;
}

// From its making, another thread asks the window for an answer (WM_NULL, 30 s at most) while
// the user-interface thread does what is measured; Wait pumps until the asking ended.
class AnswerProbe {
 public:
  explicit AnswerProbe(HWND window)
      : thread_([this, window] {
          DWORD start = GetTickCount();
          DWORD_PTR result = 0;
          if (SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &result)) answered_ = 1;
          ms_ = GetTickCount() - start;
          done_ = 1;
        }) {}
  ~AnswerProbe() {
    if (thread_.joinable()) thread_.join();
  }
  void Wait() {
    PumpUntil([this] { return done_.load() != 0; }, 30000);
    if (thread_.joinable()) thread_.join();
  }
  bool Answered() const { return answered_.load() != 0; }
  // How long the answer took.
  DWORD Ms() const { return ms_.load(); }

 private:
  std::atomic<int> answered_{0};
  std::atomic<int> done_{0};
  std::atomic<DWORD> ms_{0};
  std::thread thread_;  // last: it starts once the flags it writes exist
};

}  // namespace slow_data_server
