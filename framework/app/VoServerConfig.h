// The servers a program talks to and their accounts, read from a small text file beside the
// program ("key=value" lines, "#" starts a comment) so that no account lives in the binary.
#pragma once
#include "base/VoCompat.h"
#include "base/VoFCApi.h"

#include <string>

struct VoServerConfig {
  std::string dataHost;
  std::string dataPort;
  std::string dataUser;
  std::string dataPassword;
  std::string dataCertName;
  std::string updateHost;
  std::string updatePort;
  std::string updateUser;
  std::string updatePassword;
  std::string updateCertName;
  std::string caFile;
  // The chart program's KABU+ price service: its host (with ":port" when not 443) and the
  // range of the pause between two files in milliseconds, "min-max".
  std::string kabuplusHost;
  std::string kabuplusWaitMs;
};

// Reads the keys data_host, data_port, data_user, data_password, data_cert_name, update_host,
// update_port, update_user, update_password, update_cert_name, ca_file, kabuplus_host and
// kabuplus_wait_ms of the file into
// config; a key the file does not hold keeps the value config had. 1 when the file was read,
// 0 when it could not be opened (config unchanged).
VOFC_API int VoReadServerConfig(const char* path, VoServerConfig* config);
