// The "kabuplus" fixture's stand-in KABU+ service as the tests reach it: its host, accounts made
// in its work folder (users/<id>/: password, faults), the requests it recorded for each, and its
// test CA trusted in this prefix's machine "Root" store from the first use until the program
// ends (Wine's crypt32 reads that store from the registry; the chart program started by a test
// shares the prefix and trusts it too).
#pragma once
#include "base/VoCompat.h"

#include <wincrypt.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FixtureState.h"

inline std::string PeerRead(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void PeerWrite(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// The stand-in and its CA, trusted in this prefix's machine "Root" store while the program runs.
class KabuPlusPeer {
 public:
  static KabuPlusPeer& Get() {
    static KabuPlusPeer peer("kabuplus", "");
    return peer;
  }
  // The stand-in another fixture started: its state's keys are prefix + "host", "work" and
  // "ca_der" (the "demo" fixture's, "kabuplus_").
  KabuPlusPeer(const char* fixture, const std::string& prefix) {
    FixtureState state;
    if (!state.Load(fixture)) {
      error_ = state.error();
      return;
    }
    host_ = state.Get((prefix + "host").c_str());
    work_ = WinePath(state.Get((prefix + "work").c_str()));
    const std::string der = PeerRead(WinePath(state.Get((prefix + "ca_der").c_str())));
    cert_ = CertCreateCertificateContext(X509_ASN_ENCODING, (const BYTE*)der.data(), (DWORD)der.size());
    HCERTSTORE root = CertOpenStore(CERT_STORE_PROV_SYSTEM_A, 0, 0, CERT_SYSTEM_STORE_LOCAL_MACHINE, "Root");
    if (cert_ == nullptr || root == nullptr ||
        !CertAddCertificateContextToStore(root, cert_, CERT_STORE_ADD_REPLACE_EXISTING, nullptr)) {
      error_ = "the stand-in's CA could not be trusted: " + std::to_string(GetLastError());
    } else {
      ready_ = true;
    }
    if (root != nullptr) CertCloseStore(root, 0);
  }
  KabuPlusPeer(const KabuPlusPeer&) = delete;
  KabuPlusPeer& operator=(const KabuPlusPeer&) = delete;
  bool Ready() const { return ready_; }
  const std::string& Error() const { return error_; }
  const std::string& Host() const { return host_; }

  // A fresh account of the stand-in with the faults ("YYYYMMDD mode" or "* mode" lines).
  void Account(const std::string& id, const std::string& password, const std::string& faults = "") {
    const std::string folder = work_ + "\\users\\" + id;
    CreateDirectoryA((work_ + "\\users").c_str(), nullptr);
    CreateDirectoryA(folder.c_str(), nullptr);
    PeerWrite(folder + "\\password", password + "\n");
    PeerWrite(folder + "\\faults", faults);
    DeleteFileA((folder + "\\requests.log").c_str());
  }
  // What the account's requests carried: "path<TAB>Authorization" lines, in order.
  std::vector<std::string> Requests(const std::string& id) const {
    std::vector<std::string> lines;
    std::istringstream in(PeerRead(work_ + "\\users\\" + id + "\\requests.log"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The paths alone.
  std::vector<std::string> Paths(const std::string& id) const {
    std::vector<std::string> paths;
    for (const std::string& line : Requests(id)) paths.push_back(line.substr(0, line.find('\t')));
    return paths;
  }

  ~KabuPlusPeer() {
    if (cert_ == nullptr) return;
    // The CA leaves the prefix with the program: a later run brings a CA of its own.
    HCERTSTORE root = CertOpenStore(CERT_STORE_PROV_SYSTEM_A, 0, 0, CERT_SYSTEM_STORE_LOCAL_MACHINE, "Root");
    if (root != nullptr) {
      PCCERT_CONTEXT inStore =
          CertFindCertificateInStore(root, X509_ASN_ENCODING, 0, CERT_FIND_EXISTING, cert_, nullptr);
      if (inStore != nullptr) CertDeleteCertificateFromStore(inStore);
      CertCloseStore(root, 0);
    }
    CertFreeCertificateContext(cert_);
  }

 private:
  bool ready_ = false;
  std::string error_;
  std::string host_;
  std::string work_;
  PCCERT_CONTEXT cert_ = nullptr;
};

#define REQUIRE_PEER()                                                       \
  do {                                                                       \
    ASSERT_TRUE(KabuPlusPeer::Get().Ready()) << KabuPlusPeer::Get().Error(); \
  } while (0)
