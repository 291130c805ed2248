// The "ftp" fixture's slow explicit-TLS data server (256 KB/s, a 24 MB file under the index
// code) as the chart program's data server: the tests that stop a chart load in the middle of
// an index code's mirror share it.
#pragma once
#include "base/VoCompat.h"

#include <string>

#include "FixtureState.h"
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
  apli->GetDataServer()->SetAccount(state.Get("host").c_str(), state.Get("slow_port").c_str(), state.Get("user").c_str(),
                                    state.Get("password").c_str());
  apli->GetDataServer()->SetCertName(state.Get("cert_name").c_str());
  return ReconnectDataServer(state.Get("host").c_str(), state.Get("slow_port").c_str(), apli->GetDataServer()->GetAddress(),
                             apli) == 1;
}

}  // namespace slow_data_server
