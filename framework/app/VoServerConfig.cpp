// The program's server configuration file.
#include "base/VoCompat.h"
#include "app/VoServerConfig.h"

#include <cstdio>

int VoReadServerConfig(const char* path, VoServerConfig* config) {
  // A null path or config returns 0 before any file is opened, so config keeps its values.
  if (path == nullptr || config == nullptr) return 0;
  FILE* f = fopen(path, "rb");
  if (f == nullptr) return 0;
  struct Key {
    const char* name;
    std::string* value;
  };
  // Each name points at the member it overwrites; a repeated key keeps the value of its last line.
  const Key keys[] = {{"data_host", &config->dataHost},
                      {"data_port", &config->dataPort},
                      {"data_user", &config->dataUser},
                      {"data_password", &config->dataPassword},
                      {"data_cert_name", &config->dataCertName},
                      {"update_host", &config->updateHost},
                      {"update_port", &config->updatePort},
                      {"update_user", &config->updateUser},
                      {"update_password", &config->updatePassword},
                      {"update_cert_name", &config->updateCertName},
                      {"ca_file", &config->caFile},
                      {"kabuplus_host", &config->kabuplusHost},
                      {"kabuplus_wait_ms", &config->kabuplusWaitMs}};
  char line[1024];
  // fgets splits a line longer than 1023 characters into pieces, and each piece is parsed as a
  // line of its own.
  while (fgets(line, sizeof(line), f) != nullptr) {
    std::string text = line;
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
    // The split is at the first '=', so a value may hold '=': "data_password=a=b" stores "a=b".
    // Spaces are not trimmed: "data_host = x" matches no key.
    size_t eq = text.find('=');
    if (text.empty() || text[0] == '#' || eq == std::string::npos) continue;
    std::string name = text.substr(0, eq);
    for (const Key& k : keys) {
      if (name == k.name) *k.value = text.substr(eq + 1);
    }
  }
  fclose(f);
  // Returns 1 even when no line matched a key.
  return 1;
}
