// The renewal of the chart program's reference files while it runs. The start fetched them
// once; a program left open across days would list KABU+ days from a calendar that has run
// out and draw bars without a split published meanwhile. The fetch runs on a thread of its
// own, which only fetches and posts; the windows that asked take the files at its notice.
#include "base/VoCompat.h"
#include "workspace/ReferenceFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <vector>

#include "base/VoScopeGuard.h"
#include "base/VoShellFiles.h"
#include "data/files/VoCsvFile.h"
#include "lists/VoStringListX.h"
#include "net/VoSocket.h"
#include "text/VoDate.h"
#include "text/VoPathText.h"
#include "workspace/Bunkatsu.h"
#include "workspace/ChartApliElement.h"
#include "workspace/ChartCommands.h"
#include "workspace/DataServer.h"

const char kReferenceServerMissedText[] =
    "データサーバーに接続できませんでした。手元の市場日と株式分割の一覧を使います。";
const char kReferenceCertificateRefusedText[] = "サーバー認証で失敗しました。手元の市場日と株式分割の一覧を使います。";

namespace {

const char kSplitFileName[] = "bunkatsudata.csv";
// How long a renewal that missed the server or left something missing waits before the roads
// try again that day.
const long long kSameDayRetrySeconds = 60 * 60;

void LogServerMissed(ChartApliElement* apli) {
  DataServerLink* link = apli->GetDataServer();
  char line[600];
  // The server that was reached and refused is not one that could not be reached.
  snprintf(line, sizeof(line),
           link->CertificateRefused() ? "データサーバー %s:%s のサーバー認証で失敗しました"
                                      : "データサーバー %s:%s に接続できませんでした",
           link->GetHost(), link->GetPort());
  apli->UpdLog(line);
}

long long Now() { return (long long)_time64(nullptr); }

bool Due(ReferenceFilesState* state, const std::string& today) {
  std::lock_guard<std::mutex> guard(state->lock);
  return ReferenceRenewalDue(state->last, today, Now());
}

struct RenewalParam {
  ChartApliElement* apli;
  std::string today;
};

// Fetches, then tells every window that asked meanwhile; the files are theirs to take.
DWORD WINAPI RenewalThread(LPVOID param) {
  RenewalParam* p = static_cast<RenewalParam*>(param);
  ReferenceFilesState* state = p->apli->GetReferenceFiles();
  RenewReferenceFiles(p->apli, p->today, &state->stop);
  std::vector<HWND> waiters;
  {
    // A road that asks after this sees no renewal running and starts its own when one is due.
    std::lock_guard<std::mutex> guard(state->lock);
    state->running = false;
    waiters.swap(state->waiters);
  }
  for (HWND window : waiters) PostMessageA(window, WM_COMMAND, chart_cmd::kReferencesRenewed, 0);
  delete p;
  return 0;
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

int FetchReferenceFiles(ChartApliElement* apli, VoStatusBar* bar, const std::atomic<int>* stop) {
  in_addr* server = apli->GetDataServer()->GetAddress();
  const int days = DataServerKeepAlive(apli, "/marketday", server, bar, stop) &&
                   FtpDownloadDir(apli, "/marketday", apli->GetMarketdayFolder(), bar, server, stop);
  if (stop != nullptr && stop->load() != 0) return 0;
  const int splits = DataServerKeepAlive(apli, "/others", server, bar, stop) &&
                     FtpDownloadFile(apli, "/others", kSplitFileName, apli->GetOthersFolder(), bar, server);
  if (splits) apli->GetReferenceFiles()->splitsPending.store(1);
  return days && splits;
}

void NoteReferenceFetch(ChartApliElement* apli, const std::string& today, ReferenceOutcome outcome) {
  ReferenceAttempt attempt;
  attempt.day = today;
  attempt.missed = outcome == kReferenceServerMissed || outcome == kReferenceCertificateRefused;
  attempt.failed = outcome == kReferenceTransferFailed;
  attempt.refused = outcome == kReferenceCertificateRefused;
  char path[ChartApliElement::kPathSize];
  if (VoJoinPath(path, sizeof(path), apli->GetMarketdayFolder(), "marketday_jpn.csv")) {
    attempt.calendarEnd = LastMarketDayOfFile(path);
  }
  attempt.at = Now();
  ReferenceFilesState* state = apli->GetReferenceFiles();
  std::lock_guard<std::mutex> guard(state->lock);
  state->last = attempt;
}

bool ReferenceRenewalDue(const ReferenceAttempt& last, const std::string& today, long long now) {
  if (today != last.day) return true;
  if (last.refused) return false;
  const bool calendarRunOut = !last.calendarEnd.empty() && last.calendarEnd < today;
  if (!last.missed && !last.failed && !calendarRunOut) return false;
  return now - last.at >= kSameDayRetrySeconds || now < last.at;
}

ReferenceRenewal RenewReferenceFiles(ChartApliElement* apli, const std::string& today, const std::atomic<int>* stop) {
  ReferenceRenewal renewal;
  DataServerLink* link = apli->GetDataServer();
  // Without an account there is no server to ask, at start or here.
  if (link->GetUser()[0] == '\0') return renewal;
  ReferenceFilesState* state = apli->GetReferenceFiles();
  renewal.serverMissed = ReferenceServerMissed(apli, today);
  if (!Due(state, today)) return renewal;
  // A chart load mirroring an index's files may hold the session: the wait for it, as the
  // renewal's own waits on the server, ends with the stop (the program's end).
  std::unique_lock<std::mutex> guard;
  if (!TakeDataServerSession(apli, &guard, stop)) return ReferenceRenewal();
  VoNetStopScope netStop(stop);
  // Another road may have renewed while this one waited for the session.
  if (!Due(state, today)) {
    renewal.serverMissed = ReferenceServerMissed(apli, today);
    return renewal;
  }
  // The session kept since the start is checked with NOOP and made again when the server
  // dropped it; a server that cannot be reached leaves the local copies as they are. The road
  // says so in its own text: the reconnect's caption would stand over it in the status bar.
  if (!DataServerKeepAlive(apli, "/marketday", link->GetAddress(), nullptr, stop)) {
    // The program's end cut the wait on the server: no answer of the server's either.
    if (stop != nullptr && stop->load() != 0) return ReferenceRenewal();
    LogServerMissed(apli);
    // A refused certificate the login recorded as such.
    if (!link->CertificateRefused()) NoteReferenceFetch(apli, today, kReferenceServerMissed);
    renewal.serverMissed = true;
    return renewal;
  }
  // No status bar: this runs on the renewal thread, and the road says what came of it.
  const int fetched = FetchReferenceFiles(apli, nullptr, stop);
  // A stopped renewal is no answer of the server's: the next road asks again.
  if (stop != nullptr && stop->load() != 0) return ReferenceRenewal();
  NoteReferenceFetch(apli, today, fetched == 1 ? kReferenceFetched : kReferenceTransferFailed);
  renewal.serverMissed = false;
  return renewal;
}

bool ReferenceServerMissed(ChartApliElement* apli, const std::string& today) {
  ReferenceFilesState* state = apli->GetReferenceFiles();
  std::lock_guard<std::mutex> guard(state->lock);
  return state->last.day == today && state->last.missed;
}

const char* ReferenceMissedText(ChartApliElement* apli, const std::string& today) {
  ReferenceFilesState* state = apli->GetReferenceFiles();
  std::lock_guard<std::mutex> guard(state->lock);
  return state->last.day == today && state->last.refused ? kReferenceCertificateRefusedText
                                                         : kReferenceServerMissedText;
}

void ReportCertificateRefused(ChartApliElement* apli) {
  NoteReferenceFetch(apli, apli->GetToday(), kReferenceCertificateRefused);
  if (apli->GetApliHWND() != nullptr) PostMessageA(apli->GetApliHWND(), WM_COMMAND, chart_cmd::kCertificateRefused, 0);
}

bool TakeCertificateRefusal(ChartApliElement* apli) {
  ReferenceFilesState* state = apli->GetReferenceFiles();
  std::lock_guard<std::mutex> guard(state->lock);
  if (!state->last.refused || state->refusalSaid == state->last.day) return false;
  state->refusalSaid = state->last.day;
  return true;
}

ReferenceRenewal StartReferenceRenewal(ChartApliElement* apli, const std::string& today, HWND notify) {
  ReferenceRenewal renewal;
  if (apli->GetDataServer()->GetUser()[0] == '\0') return renewal;
  ReferenceFilesState* state = apli->GetReferenceFiles();
  std::lock_guard<std::mutex> guard(state->lock);
  renewal.serverMissed = state->last.day == today && state->last.missed;
  if (!state->running) {
    if (!ReferenceRenewalDue(state->last, today, Now())) return renewal;
    // The thread before has posted its notice and is returning.
    VoJoinThread(&state->thread);
    RenewalParam* param = new RenewalParam{apli, today};
    state->stop.store(0);
    state->thread = CreateThread(nullptr, 0, RenewalThread, param, 0, nullptr);
    if (state->thread == nullptr) {
      delete param;
      return renewal;
    }
    state->running = true;
  }
  if (notify != nullptr && std::find(state->waiters.begin(), state->waiters.end(), notify) == state->waiters.end()) {
    state->waiters.push_back(notify);
  }
  renewal.running = true;
  return renewal;
}

bool EndReferenceRenewal(ChartApliElement* apli, DWORD ms) {
  ReferenceFilesState* state = apli->GetReferenceFiles();
  state->stop.store(1);
  {
    std::lock_guard<std::mutex> guard(state->lock);
    state->waiters.clear();
  }
  return VoEndThread(&state->thread, ms);
}

void ReadRenewedSplits(ChartApliElement* apli) {
  if (apli->GetReferenceFiles()->splitsPending.exchange(0) == 0) return;
  if (VoFileExists(apli->GetBunkatsuCsvPath())) ReplaceBunkatsuCsv(apli->GetCodeList(), apli->GetBunkatsuCsvPath());
}
