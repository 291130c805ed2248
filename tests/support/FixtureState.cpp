// Fixture state reader: the fixture scripts write their state file atomically (rename), so a
// test that finds the file finds it whole.
#include "base/VoCompat.h"
#include "FixtureState.h"
#include <cstdio>
#include <cstdlib>

// Only a path starting with '/' is changed; empty, relative and drive paths such as "C:\x" come
// back as given.
std::string WinePath(const std::string& linuxPath) {
  if (linuxPath.empty() || linuxPath[0] != '/') return linuxPath;
  std::string path = "Z:" + linuxPath;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

// Both are cleared first, so a failed Load leaves no values from an earlier successful one.
bool FixtureState::Load(const char* name) {
  values_.clear();
  error_.clear();
  char dir[MAX_PATH];
  DWORD n = GetEnvironmentVariableA("VO_FIXTURE_STATE_DIR", dir, sizeof(dir));
  // A result of sizeof(dir) or more is the size the value would need, so a folder too long for
  // MAX_PATH fails the same way as an unset one.
  if (n == 0 || n >= sizeof(dir)) {
    error_ = "VO_FIXTURE_STATE_DIR is not set: the test area does not require the fixture";
    return false;
  }
  std::string path = WinePath(dir) + "\\" + name + ".state";
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) {
    error_ = "no fixture state at " + path;
    return false;
  }
  char line[1024];
  while (fgets(line, sizeof(line), f)) {
    std::string s(line);
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    size_t eq = s.find('=');
    // Splits at the first '=', so a value may itself contain '='; lines with no '=' or an empty
    // key are skipped, and a repeated key keeps its last value.
    if (eq == std::string::npos || eq == 0) continue;
    values_[s.substr(0, eq)] = s.substr(eq + 1);
  }
  fclose(f);
  if (values_.empty()) {
    error_ = "empty fixture state at " + path;
    return false;
  }
  return true;
}

std::string FixtureState::Get(const char* key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

// atoi gives 0 when "port" is missing or not a number.
int FixtureState::Port() const { return atoi(Get("port").c_str()); }
