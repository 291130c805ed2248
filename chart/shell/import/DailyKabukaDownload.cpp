// The KABU+ daily download. The days to fetch are those after the last day of the service's
// own code "0001" in the price table, whatever else the table holds. A day's file is trusted
// only when it is whole: the answer's status is 200, every announced byte arrived (or, with no
// length announced, its last line is complete, every row has the title's fields, and it
// reaches as far as the last whole day or comes the same from a second fetch), and it is not
// an HTML page; it is written under a temporary name and renamed, so the registration
// folder never holds a cut or foreign file. A day that fails leaves the session open for the
// days after it; a body past any real day's size stops the download.
#include "base/VoCompat.h"
#include "shell/import/DailyKabukaDownload.h"

#include <sqlite3.h>
#include <wininet.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <random>

#include "base/VoScopeGuard.h"
#include "text/VoBase64.h"
#include "text/VoDate.h"
#include "text/VoPathText.h"
#include "workspace/ChartCommands.h"
#include "workspace/ReferenceFiles.h"

const char kKabuPlusOwnCode[] = "0001";
const char kKabuPlusStartComment[] = "ダウンロード開始";
const char kKabuPlusNoSessionComment[] = "ダウンロード失敗　インターネットを開けませんでした。";
const char kKabuPlusNothingComment[] = "ダウンロードするデータがありません。";
const char kKabuPlusHtmlComment[] = "エラーが発生しました。ダウンロードを中止します。";
const char kKabuPlusUnauthorizedComment[] =
    "KABU+のID、パスワードが認証されませんでした。設定を確かめてください。ダウンロードを中止します。";
const char kKabuPlusTooLargeComment[] = "ダウンロードしたファイルが大きすぎます。ダウンロードを中止します。";
const char kKabuPlusFailedComment[] = "ダウンロード中にエラーが発生しました。ダウンロードを中止します。";

namespace {

// Why the data server was missed, in the renewal's words.
std::string MissedWords(const KabuPlusDownloadInput& input) {
  return input.missedText.empty() ? std::string(kReferenceServerMissedText) : input.missedText;
}

const char kAgent[] = "Quillmarket";
const char kPathFormat[] = "/kabu.plus/csv/japan-all-stock-prices/daily/japan-all-stock-prices_%s.csv";
const char kFileFormat[] = "japan-all-stock-prices_%s.csv";
// The file is written under this suffix and renamed when complete.
const char kPartSuffix[] = ".part";
const size_t kPathSize = 260;
const DWORD kPieceSize = 4096;
// A service that stops answering must not hold the job (and the program's exit) for ever.
const DWORD kNetworkTimeoutMs = 30000;
// How often a pause looks at the stop flags.
const DWORD kPauseSliceMs = 50;
// A day's all-stock file is well under a megabyte; a body past this is no day's file (a
// broken or hostile server), and is refused before it fills the memory.
const size_t kMaxBodyBytes = 32u * 1024u * 1024u;
// The user's cancel lets the file under way finish if it arrives this soon; a body still
// trickling in after it is dropped.
const DWORD kCancelGraceMs = 5000;

using InternetHandle = VoFreed<void, InternetCloseHandle>;

std::string Compact(const std::string& isoDate) {
  return isoDate.substr(0, 4) + isoDate.substr(5, 2) + isoDate.substr(8, 2);
}

bool QueryNumber(HINTERNET request, DWORD what, DWORD* value) {
  DWORD size = sizeof(*value);
  DWORD index = 0;
  return HttpQueryInfoA(request, what | HTTP_QUERY_FLAG_NUMBER, value, &size, &index) != FALSE;
}

bool WriteWhole(const char* path, const std::string& body) {
  VoHandle file(CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return false;
  size_t done = 0;
  while (done < body.size()) {
    DWORD wrote = 0;
    DWORD piece = (DWORD)std::min<size_t>(body.size() - done, 1u << 20);
    if (!WriteFile(file, body.data() + done, piece, &wrote, nullptr) || wrote == 0) return false;
    done += wrote;
  }
  return FlushFileBuffers(file) != FALSE;
}

}  // namespace

std::string KabuPlusLastStoredDate(sqlite3* db) {
  if (db == nullptr) return "";
  // Only the service's own files carry this code: the collector's hand-over fills the table up
  // to its own last day for the codes it keeps, and every other code of the service would miss
  // the days in between for good if those rows counted. A row whose date the registration
  // could not read is passed over.
  VoFreed<sqlite3_stmt, sqlite3_finalize> statement;
  if (sqlite3_prepare_v2(db,
                         "SELECT date FROM kabukadb WHERE code = ? AND date GLOB "
                         "'[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]' ORDER BY date DESC LIMIT 1;",
                         -1, statement.Out(), nullptr) != SQLITE_OK) {
    return "";
  }
  sqlite3_bind_text(statement, 1, kKabuPlusOwnCode, -1, SQLITE_STATIC);
  if (sqlite3_step(statement) != SQLITE_ROW) return "";
  const unsigned char* text = sqlite3_column_text(statement, 0);
  return text ? reinterpret_cast<const char*>(text) : "";
}

std::string KabuPlusStartDate(const std::string& lastStored, const std::string& oneYearBack) {
  return VoIsIsoDateText(lastStored.c_str()) && lastStored > oneYearBack ? lastStored : oneYearBack;
}

std::vector<std::string> KabuPlusDownloadDays(const std::vector<std::string>& marketDays, const std::string& start,
                                              const std::string& today) {
  std::vector<std::string> days;
  for (const std::string& d : marketDays) {
    if (VoIsIsoDateText(d.c_str()) && d > start && d <= today) days.push_back(Compact(d));
  }
  // The file is kept in order by the data server; a line out of place must not end the list.
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  return days;
}

std::string KabuPlusUrl(const std::string& host, const std::string& day) {
  char path[kPathSize];
  snprintf(path, sizeof(path), kPathFormat, day.c_str());
  return "https://" + host + path;
}

std::string KabuPlusAuthHeader(const std::string& id, const std::string& password) {
  return "Authorization: Basic " + Base64Encode(id + ":" + password);
}

bool KabuPlusIsHtml(const std::string& body) {
  return body.find("<html") != std::string::npos || body.find("<!DOCTYPE html") != std::string::npos;
}

namespace {

// The fields of the line from at to end, commas inside double quotes not counting. A comma is
// never a Shift-JIS trail byte, so the bytes can be walked one by one.
size_t FieldsOfLine(const std::string& body, size_t at, size_t end) {
  size_t fields = 1;
  bool quoted = false;
  for (size_t i = at; i < end; ++i) {
    if (body[i] == '"') quoted = !quoted;
    if (body[i] == ',' && !quoted) ++fields;
  }
  return fields;
}

}  // namespace

KabuPlusBodyShape KabuPlusShapeOf(const std::string& body) {
  KabuPlusBodyShape shape;
  if (body.empty() || body.back() != '\n') return shape;
  size_t titleFields = 0;
  size_t lastAt = 0, lastEnd = 0;
  for (size_t at = 0; at < body.size();) {
    size_t end = body.find('\n', at);
    size_t next = end + 1;
    if (end > at && body[end - 1] == '\r') --end;
    // A blank line says nothing of the cut; the registration passes over it too.
    if (end == at) {
      at = next;
      continue;
    }
    const size_t fields = FieldsOfLine(body, at, end);
    if (titleFields == 0) {
      titleFields = fields;
    } else if (fields != titleFields) {
      return shape;
    } else {
      ++shape.rows;
      lastAt = at;
      lastEnd = end;
    }
    at = next;
  }
  // The last row's code is looked for in that row alone: a search to the body's end at every
  // row made a body of rows without a comma cost its length squared.
  const size_t comma = std::find(body.begin() + lastAt, body.begin() + lastEnd, ',') - body.begin();
  shape.lastCode = body.substr(lastAt, comma - lastAt);
  shape.complete = true;
  return shape;
}

bool KabuPlusBodyIsWhole(const std::string& body) {
  const KabuPlusBodyShape shape = KabuPlusShapeOf(body);
  return shape.complete && shape.rows > 0;
}

bool KabuPlusReachesAsFar(const KabuPlusBodyShape& day, const KabuPlusBodyShape& wholeDay) {
  return day.complete && day.rows > 0 && day.rows >= wholeDay.rows && day.lastCode >= wholeDay.lastCode;
}

DailyKabukaDownloadJob::DailyKabukaDownloadJob(const KabuPlusDownloadInput& in, std::shared_ptr<JobControl> ctl)
    : input(in), control(std::move(ctl)), succeeded(0), failed(0) {}

void DailyKabukaDownloadJob::Run() {
  control->SetComment(input.serverMissed ? MissedWords(input).c_str() : kKabuPlusStartComment);
  // Nothing thrown may end the thread, and so the program, without a word; the folder is read
  // again and the panel told of the end whatever happened.
  try {
    if (!FetchDays()) {
      control->Ended();
      return;
    }
  } catch (const std::exception&) {
    control->SetComment(kKabuPlusFailedComment);
  }
  PostMessageA(control->Notify(), WM_COMMAND, chart_cmd::kDownloadEnded, 0);
  control->Ended();
}

bool DailyKabukaDownloadJob::FetchDays() {
  const std::vector<std::string> days = KabuPlusDownloadDays(
      ReadMarketDays(input.marketDayFile), KabuPlusStartDate(input.lastStored, input.oneYearBack), input.today);

  InternetHandle session(InternetOpenA(kAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (session.Get() == nullptr) {
    control->SetComment(kKabuPlusNoSessionComment);
    return false;
  }
  DWORD timeout = kNetworkTimeoutMs;
  for (DWORD option :
       {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT}) {
    InternetSetOptionA(session, option, &timeout, sizeof(timeout));
  }
  const std::string header = KabuPlusAuthHeader(input.id, input.password);
  // Nothing to fetch may only mean that the local calendar has run out: the person is told
  // which calendar the list came from.
  if (days.empty()) {
    const std::string nothing =
        input.serverMissed ? MissedWords(input) + kKabuPlusNothingComment : kKabuPlusNothingComment;
    control->SetComment(nothing.c_str());
  }
  for (size_t i = 0; i < days.size() && !control->Cancelled(); ++i) {
    const Fetch fetch = FetchDay(session, header, days[i]);
    if (fetch == kStopped) break;
    if (fetch == kUnauthorized) {
      control->SetComment(kKabuPlusUnauthorizedComment);
      break;
    }
    if (fetch == kHtml) {
      control->SetComment(kKabuPlusHtmlComment);
      break;
    }
    if (fetch == kTooLarge) {
      control->SetComment(kKabuPlusTooLargeComment);
      break;
    }
    (fetch == kSaved ? succeeded : failed)++;
    char text[256];
    snprintf(text, sizeof(text), "%d 件中 成功 %d件　失敗 %d件 %s", (int)(i + 1), succeeded, failed, days[i].c_str());
    control->SetComment(text);
    if (i + 1 < days.size() && !PauseBetweenFiles()) break;
  }
  return true;
}

DailyKabukaDownloadJob::Fetch DailyKabukaDownloadJob::FetchDay(void* session, const std::string& header,
                                                               const std::string& day) {
  char name[64];
  snprintf(name, sizeof(name), kFileFormat, day.c_str());
  char path[kPathSize];
  char part[kPathSize];
  if (!VoJoinPath(path, sizeof(path), input.folder.c_str(), name) ||
      snprintf(part, sizeof(part), "%s%s", path, kPartSuffix) >= (int)sizeof(part)) {
    return kFailed;
  }
  std::string body;
  std::string first;
  for (int attempt = 0;; ++attempt) {
    bool sized = false;
    const Fetch fetch = Download(session, header, day, &body, &sized);
    if (fetch != kSaved) return fetch;
    const KabuPlusBodyShape shape = KabuPlusShapeOf(body);
    // Without a length, a body cut at the connection's drop ends as if whole: its lines tell a
    // cut inside a line. One cut at a line end looks whole to them; it falls short of a whole
    // day, and a second fetch does not end at the same byte, while a day that really is
    // shorter than the one before (codes delisted) comes the same twice.
    if (!sized && !(shape.complete && shape.rows > 0)) return kFailed;
    const bool whole =
        sized || (lastWhole.rows > 0 && KabuPlusReachesAsFar(shape, lastWhole)) || (attempt > 0 && body == first);
    if (whole) {
      if (shape.complete && shape.rows > 0) lastWhole = shape;
      break;
    }
    if (attempt > 0) return kFailed;
    first.swap(body);
    if (!PauseBetweenFiles()) return kStopped;
  }
  if (!WriteWhole(part, body) || !MoveFileExA(part, path, MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileA(part);
    return kFailed;
  }
  return kSaved;
}

DailyKabukaDownloadJob::Fetch DailyKabukaDownloadJob::Download(void* session, const std::string& header,
                                                               const std::string& day, std::string* body, bool* sized) {
  body->clear();
  const std::string url = KabuPlusUrl(input.host, day);
  if (url.size() >= kPathSize) return kFailed;
  InternetHandle request(InternetOpenUrlA(session, url.c_str(), header.c_str(), (DWORD)-1, INTERNET_FLAG_RELOAD, 0));
  if (request.Get() == nullptr) return kFailed;
  DWORD status = 0;
  if (!QueryNumber(request, HTTP_QUERY_STATUS_CODE, &status)) return kFailed;
  if (status == HTTP_STATUS_DENIED) return kUnauthorized;
  // A missing day (404) or a passing server fault: this day failed, the next may not.
  if (status != HTTP_STATUS_OK) return kFailed;
  DWORD announced = 0;
  *sized = QueryNumber(request, HTTP_QUERY_CONTENT_LENGTH, &announced);
  // A length past the bound is refused as it is announced, not after the bound's bytes came.
  if (*sized && announced > kMaxBodyBytes) return kTooLarge;

  char piece[kPieceSize];
  DWORD cancelledAt = 0;
  bool cancelSeen = false;
  for (;;) {
    if (control->Quitting()) return kStopped;
    if (control->Cancelled() && !cancelSeen) {
      cancelSeen = true;
      cancelledAt = GetTickCount();
    }
    if (cancelSeen && GetTickCount() - cancelledAt >= kCancelGraceMs) return kStopped;
    // A read waits for its whole piece; asking what has come first lets a slow body be
    // read as it trickles in, so the exit is seen between its pieces.
    DWORD ready = 0;
    if (!InternetQueryDataAvailable(request, &ready, 0, 0)) return kFailed;
    if (ready == 0) break;
    DWORD got = 0;
    // WinINet reports a connection closed mid-body as a normal end: the length tells.
    if (!InternetReadFile(request, piece, std::min<DWORD>(ready, sizeof(piece)), &got)) return kFailed;
    if (got == 0) break;
    if (body->size() + got > kMaxBodyBytes) return kTooLarge;
    body->append(piece, got);
  }
  request.Reset();
  if ((*sized && body->size() != announced) || body->empty()) return kFailed;
  if (KabuPlusIsHtml(*body)) return kHtml;
  return kSaved;
}

bool DailyKabukaDownloadJob::PauseBetweenFiles() {
  static thread_local std::minstd_rand random(GetTickCount() ^ GetCurrentThreadId());
  const DWORD span = (DWORD)(input.waitMax - input.waitMin) + 1;
  DWORD left = (DWORD)input.waitMin + (DWORD)(random() % span);
  while (left > 0) {
    if (control->Cancelled()) return false;
    const DWORD slice = std::min(left, kPauseSliceMs);
    Sleep(slice);
    left -= slice;
  }
  return !control->Cancelled();
}

DWORD WINAPI DailyKabukaDownloadThread(LPVOID arg) {
  std::unique_ptr<DailyKabukaDownloadJob> job(static_cast<DailyKabukaDownloadJob*>(arg));
  if (job) job->Run();
  return 0;
}
