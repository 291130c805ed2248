// Runner of the two outside quote programs "getquotes_a.exe" (daily bars of symbol groups)
// and "getquotes_b.exe" (the index series), which lie beside the collector's executable.
// It collects what a program prints, checks it for a failure report and parses it. Failures
// are thrown; nothing here writes to a database, the log or the screen.
#pragma once
#include "base/VoCompat.h"

#include <atomic>
#include <stdexcept>
#include <string>

#include "engine/QuoteTypes.h"

class PythonLaunchError : public std::runtime_error {
 public:
  explicit PythonLaunchError(const std::string& message) : std::runtime_error(message) {}
};
class PythonOutputError : public std::runtime_error {
 public:
  explicit PythonOutputError(const std::string& message) : std::runtime_error(message) {}
};
class CsvParseError : public std::runtime_error {
 public:
  explicit CsvParseError(const std::string& message) : std::runtime_error(message) {}
};

// How long a quote program may run before it is ended and the run fails.
const DWORD kQuoteRunTimeoutMs = 15 * 60 * 1000;
// How much output a run keeps before the program is ended and the run fails. A group's whole
// history (20 symbols over decades) is about a fifth of it.
const size_t kQuoteOutputLimit = 64 * 1024 * 1024;

// Where, how long and how much a run may go. An empty folder means the collector's own
// folder; the cancel flag (may be null) is the update's stop button.
struct QuoteRunOptions {
  std::string programFolder;
  const std::atomic<int>* cancelFlag = nullptr;
  DWORD timeoutMs = kQuoteRunTimeoutMs;
  size_t outputLimit = kQuoteOutputLimit;
};

// The command line of a history run: the quoted path, then the symbol list, and the start and
// end dates as the caller gives them, each quoted after one blank. A null start and end (or
// both empty) pass only the symbols; a non-empty end passes start too, even an empty one.
std::string BuildGetQuotesACommand(const std::string& programPath, const std::string& symbols, const char* start,
                                   const char* end);

// Throws std::runtime_error("コマンドラインが Windows の上限を超えます。分割実行が必要です。")
// before starting anything when the command line would pass the system's limit, and
// PythonLaunchError, PythonOutputError or CsvParseError; a program that runs past the
// time-out, is cancelled or prints past the output limit is ended and a std::runtime_error
// is thrown.
QuotesBySymbol RunGetQuotesA(const std::string& symbols, const char* start, const char* end,
                             const QuoteRunOptions& options = QuoteRunOptions());

// The "^TPX" series.
SymbolQuotes RunGetQuotesB(const QuoteRunOptions& options = QuoteRunOptions());

// The texts of the failures, for callers that match them.
extern const char kLaunchErrorText[];
extern const char kOutputErrorPrefix[];
extern const char kParseErrorPrefix[];
extern const char kCommandLineTooLongText[];
extern const char kQuoteTimeoutText[];
extern const char kQuoteCancelledText[];
extern const char kQuoteOutputTooLongText[];
