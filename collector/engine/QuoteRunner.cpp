// Quote-program runs for the update threads.
#include "base/VoCompat.h"
#include "engine/QuoteRunner.h"

#include "engine/ChildOutput.h"
#include "engine/QuoteParsers.h"
#include "text/VoPathText.h"

// These consts get external linkage from the extern declarations in the header included above;
// without them a namespace-scope const would be internal and callers could not link to them.
const char kLaunchErrorText[] = "Pythonスクリプトの起動に失敗しました";
const char kOutputErrorPrefix[] = "Pythonスクリプトの出力にエラーが含まれています: ";
const char kParseErrorPrefix[] = "CSVのパースに失敗しました: ";
const char kCommandLineTooLongText[] = "コマンドラインが Windows の上限を超えます。分割実行が必要です。";
const char kQuoteTimeoutText[] = "クォートプログラムが時間内に終わりませんでした";
const char kQuoteCancelledText[] = "クォートプログラムを中止しました";
const char kQuoteOutputTooLongText[] = "クォートプログラムの出力が上限を超えました";

namespace {
// CreateProcess takes at most 32767 characters of command line.
const size_t kCommandLineLimit = 32767;
// The thrown text keeps what follows this marker, which may appear anywhere in the output; sizeof
// minus one is its length without the terminating NUL.
const char kFailureMarker[] = "Exception:";

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The folder of the quote programs: the options' own, else the program's folder.
std::string QuoteFolder(const QuoteRunOptions& options) {
  if (!options.programFolder.empty()) return options.programFolder;
  char folder[MAX_PATH];
  // When the program's folder cannot be found, the folder is empty.
  return VoProgramFolder(folder, sizeof(folder)) ? folder : "";
}

std::string ProgramPath(const QuoteRunOptions& options, const char* name) { return QuoteFolder(options) + "\\" + name; }

// Runs the command and returns everything it printed; throws the launch, time-out, cancel and
// output-bound failures and the failure report of the output.
std::string RunAndCollect(const std::string& command, const QuoteRunOptions& options) {
  std::string folder = QuoteFolder(options);
  ChildProcess child;
  if (StartChild(command, folder.c_str(), &child) != kChildStarted) throw PythonLaunchError(kLaunchErrorText);
  std::string output;
  ChildCollectResult result =
      CollectChildOutput(child, nullptr, options.cancelFlag, options.timeoutMs, options.outputLimit, &output);
  // The child is closed before any result is judged, so its handles are released on every outcome
  // after a start.
  CloseChild(&child);
  if (result == kChildTimedOut) throw std::runtime_error(kQuoteTimeoutText);
  if (result == kChildCancelled) throw std::runtime_error(kQuoteCancelledText);
  if (result == kChildTooLong) throw std::runtime_error(kQuoteOutputTooLongText);
  // Only the output of a run that ended normally is searched for the marker.
  size_t marker = output.find(kFailureMarker);
  if (marker != std::string::npos) {
    throw PythonOutputError(kOutputErrorPrefix + output.substr(marker + sizeof(kFailureMarker) - 1));
  }
  return output;
}
}  // namespace

std::string BuildGetQuotesACommand(const std::string& programPath, const std::string& symbols, const char* start,
                                   const char* end) {
  std::string command = Quoted(programPath) + " " + Quoted(symbols);
  bool hasStart = start != nullptr && start[0] != '\0';
  bool hasEnd = end != nullptr && end[0] != '\0';
  // An end date needs the start in its place: a null start with end "E" gives "path" "syms" ""
  // "E".
  if (hasEnd) {
    command += " " + Quoted(start ? start : "") + " " + Quoted(end);
  } else if (hasStart) {
    command += " " + Quoted(start);
  }
  return command;
}

QuotesBySymbol RunGetQuotesA(const std::string& symbols, const char* start, const char* end,
                             const QuoteRunOptions& options) {
  std::string path = ProgramPath(options, "getquotes_a.exe");
  std::string command = BuildGetQuotesACommand(path, symbols, start, end);
  // The length is checked before any process starts; a symbol list that is too long has to be
  // split by the caller.
  if (command.size() + path.size() + 2 > kCommandLineLimit) throw std::runtime_error(kCommandLineTooLongText);
  std::string output = RunAndCollect(command, options);
  try {
    return ParseGetQuotesACsv(output);
  } catch (const std::exception& e) {
    // Any std::exception from the parser is rethrown as CsvParseError with the parse prefix.
    throw CsvParseError(kParseErrorPrefix + std::string(e.what()));
  }
}

SymbolQuotes RunGetQuotesB(const QuoteRunOptions& options) {
  std::string path = ProgramPath(options, "getquotes_b.exe");
  // Only the "^TPX" series is asked for; its output passes the same time-out, cancel, size and
  // marker checks.
  std::string output = RunAndCollect(Quoted(path) + " " + Quoted("^TPX"), options);
  try {
    return ParseGetQuotesBCsv(output);
  } catch (const std::exception& e) {
    throw CsvParseError(kParseErrorPrefix + std::string(e.what()));
  }
}
