// What a natively run fixture (a Linux peer: echo server, vsftpd, HTTPS server) left for the
// tests: "key=value" lines in <VO_FIXTURE_STATE_DIR>/<name>.state, with at least the port
// and pid of the peer on 127.0.0.1. The folder comes from the test's environment, which CTest
// sets for every test of an area that requires the fixture.
#pragma once
#include "base/VoCompat.h"
#include <map>
#include <string>

class FixtureState {
 public:
  // Reads the state of the fixture name; false, with error(), when it is missing or empty.
  bool Load(const char* name);

  // The value of key, or "" when the fixture did not write it.
  std::string Get(const char* key) const;
  int Port() const;
  const std::string& error() const { return error_; }

 private:
  std::map<std::string, std::string> values_;
  std::string error_;
};

// A Linux absolute path as Wine reaches it through drive Z: ("/a/b" -> "Z:\a\b"); other
// paths come back unchanged.
std::string WinePath(const std::string& linuxPath);
