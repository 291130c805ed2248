// The updater's command line and its start.
#include "base/VoCompat.h"
#include "app/VoUpdater.h"
#include <shellapi.h>

#include <cstdio>

namespace {
const size_t kCommandLineSize = 4096;
}  // namespace

std::string VoQuoteArgument(const std::string& argument) {
  // An empty argument falls through and becomes "", so it still counts as one argument on the
  // command line.
  if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) return argument;
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are literal unless a quote follows them.
    if (c == '"') {
      // Example: a\"b becomes "a\\\"b": the one pending backslash is doubled and a third one
      // escapes the quote.
      quoted.append(backslashes * 2 + 1, '\\');
    } else {
      // Backslashes not followed by a quote stay as they were, so C:\my dir stays "C:\my dir".
      quoted.append(backslashes, '\\');
    }
    backslashes = 0;
    quoted += c;
  }
  // Before the closing quote they would escape it: doubled.
  quoted.append(backslashes * 2, '\\');
  quoted += '"';
  return quoted;
}

std::string VoUpdaterParameters(const char* program, VoApliElement* application) {
  if (program == nullptr || application == nullptr) return std::string();
  const char* fields[] = {program, application->GetUploadUser(), application->GetUploadPassword(),
                          application->GetUploadHost(), application->GetUploadPort()};
  std::string line;
  for (const char* f : fields) {
    line += VoQuoteArgument(f);
    line += ' ';
  }
  line += application->GetNeedUpdateFiles();
  // The check uses >= so the line also leaves room for its terminating null.
  if (line.size() >= kCommandLineSize) return std::string();
  return line;
}

int VoStartUpdater(const char* program, VoApliElement* application) {
  std::string parameters = VoUpdaterParameters(program, application);
  if (parameters.empty()) return 0;
  char updater[MAX_PATH];
  // snprintf returns the length it needed, so a folder path that would be cut is refused rather
  // than used.
  int n = snprintf(updater, sizeof(updater), "%s\\VoUpdater", application->GetUploaderFolder());
  if (n < 0 || n >= (int)sizeof(updater)) return 0;
  HINSTANCE result = ShellExecuteA(nullptr, "runas", updater, parameters.c_str(), nullptr, SW_SHOWNORMAL);
  // ShellExecuteA reports success only with a value above 32; lower values are error codes.
  return (INT_PTR)result > 32 ? 1 : 0;
}
