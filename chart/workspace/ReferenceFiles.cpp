// The renewal of the chart program's reference files while it runs. The start fetched them
// once; a program left open across days would list KABU+ days from a calendar that has run
// out and draw bars without a split published meanwhile.
#include "base/VoCompat.h"
#include "workspace/ReferenceFiles.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include "base/VoShellFiles.h"
#include "data/files/VoCsvFile.h"
#include "lists/VoStringListX.h"
#include "text/VoDate.h"
#include "text/VoPathText.h"
#include "workspace/Bunkatsu.h"
#include "workspace/ChartApliElement.h"
#include "workspace/DataServer.h"

const char kReferenceServerMissedText[] =
    "データサーバーに接続できませんでした。手元の市場日と株式分割の一覧を使います。";

namespace {

const char kSplitFileName[] = "bunkatsudata.csv";
// How long a renewal that left something missing waits before the roads try again that day.
const DWORD kSameDayRetryMs = 60 * 60 * 1000;

void LogServerMissed(ChartApliElement* apli) {
  DataServerLink* link = apli->GetDataServer();
  char line[600];
  snprintf(line, sizeof(line), "データサーバー %s:%s に接続できませんでした", link->GetHost(), link->GetPort());
  apli->UpdLog(line);
}

bool Due(ReferenceFilesState* state, const std::string& today) {
  std::lock_guard<std::mutex> guard(state->lock);
  return ReferenceRenewalDue(state->last, today, GetTickCount());
}

}  // namespace

std::vector<std::string> ReadMarketDays(const std::string& path) {
  std::vector<std::string> days;
  if (!VoFileExists(path.c_str())) return days;
  VoStringListXList rows;
  std::vector<char> file(path.begin(), path.end());
  file.push_back('\0');
  if (ReadCsvFileInfo(&rows, file.data(), const_cast<char*>("Shift-JIS"), ',') != 1) return days;
  for (VoListXElement* e = rows.GetFirstElement(); e; e = e->GetNextElement()) {
    VoStringXElement* first = static_cast<VoStringListX*>(e)->GetFirstElement();
    if (first != nullptr) days.push_back(first->GetStr());
  }
  return days;
}

std::string LastMarketDayOfFile(const std::string& path) {
  std::string last;
  for (const std::string& day : ReadMarketDays(path)) {
    if (VoIsIsoDateText(day.c_str()) && last < day) last = day;
  }
  return last;
}

int FetchReferenceFiles(ChartApliElement* apli) {
  in_addr* server = apli->GetDataServer()->GetAddress();
  int days = DownloadServerDir(apli, "/marketday", apli->GetMarketdayFolder(), server);
  int splits = DownloadServerFile(apli, "/others", kSplitFileName, apli->GetOthersFolder(), server);
  if (splits) apli->GetReferenceFiles()->splitsPending.store(1);
  return days && splits;
}

void NoteReferenceFetch(ChartApliElement* apli, const std::string& today, ReferenceOutcome outcome) {
  ReferenceAttempt attempt;
  attempt.day = today;
  attempt.missed = outcome == kReferenceServerMissed;
  attempt.failed = outcome == kReferenceTransferFailed;
  char path[ChartApliElement::kPathSize];
  if (VoJoinPath(path, sizeof(path), apli->GetMarketdayFolder(), "marketday_jpn.csv")) {
    attempt.calendarEnd = LastMarketDayOfFile(path);
  }
  attempt.tick = GetTickCount();
  ReferenceFilesState* state = apli->GetReferenceFiles();
  std::lock_guard<std::mutex> guard(state->lock);
  state->last = attempt;
}

bool ReferenceRenewalDue(const ReferenceAttempt& last, const std::string& today, DWORD now) {
  if (today != last.day) return true;
  if (last.missed) return false;
  const bool calendarRunOut = !last.calendarEnd.empty() && last.calendarEnd < today;
  return (last.failed || calendarRunOut) && now - last.tick >= kSameDayRetryMs;
}

ReferenceRenewal RenewReferenceFiles(ChartApliElement* apli, const std::string& today) {
  ReferenceRenewal renewal;
  DataServerLink* link = apli->GetDataServer();
  // Without an account there is no server to ask, at start or here.
  if (link->GetUser()[0] == '\0') return renewal;
  ReferenceFilesState* state = apli->GetReferenceFiles();
  if (!Due(state, today)) return renewal;
  std::lock_guard<std::mutex> guard(apli->GetDataServerLock());
  // Another road may have renewed while this one waited for the session.
  if (!Due(state, today)) return renewal;
  // The session kept since the start is checked with NOOP and made again when the server
  // dropped it; a server that cannot be reached leaves the local copies as they are. The road
  // says so in its own text: the reconnect's caption would stand over it in the status bar.
  if (!DataServerKeepAlive(apli, "/marketday", link->GetAddress(), nullptr)) {
    LogServerMissed(apli);
    NoteReferenceFetch(apli, today, kReferenceServerMissed);
    renewal.serverMissed = true;
    return renewal;
  }
  NoteReferenceFetch(apli, today, FetchReferenceFiles(apli) == 1 ? kReferenceFetched : kReferenceTransferFailed);
  return renewal;
}

void ReadRenewedSplits(ChartApliElement* apli) {
  if (apli->GetReferenceFiles()->splitsPending.exchange(0) == 0) return;
  if (VoFileExists(apli->GetBunkatsuCsvPath())) ReadBunkatsuCsv(apli->GetCodeList(), apli->GetBunkatsuCsvPath());
}
