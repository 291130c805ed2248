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
#include "text/VoPathText.h"
#include "workspace/Bunkatsu.h"
#include "workspace/ChartApliElement.h"
#include "workspace/DataServer.h"

const char kReferenceServerMissedText[] =
    "データサーバーに接続できませんでした。手元の市場日と株式分割の一覧を使います。";

namespace {

const char kSplitFileName[] = "bunkatsudata.csv";

bool IsIsoDate(const char* s) {
  if (s == nullptr || strlen(s) != 10 || s[4] != '-' || s[7] != '-') return false;
  for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (s[i] < '0' || s[i] > '9') return false;
  }
  return true;
}

void LogServerMissed(ChartApliElement* apli) {
  DataServerLink* link = apli->GetDataServer();
  char line[600];
  snprintf(line, sizeof(line), "データサーバー %s:%s に接続できませんでした", link->GetHost(), link->GetPort());
  apli->UpdLog(line);
}

// The local calendar has run out: the data server may have published the days after it.
bool CalendarEndsBefore(ChartApliElement* apli, const std::string& today) {
  char path[ChartApliElement::kPathSize];
  if (!VoJoinPath(path, sizeof(path), apli->GetMarketdayFolder(), "marketday_jpn.csv")) return false;
  const std::string last = LastMarketDayOfFile(path);
  return !last.empty() && last < today;
}

}  // namespace

std::string LastMarketDayOfFile(const char* path) {
  if (path == nullptr || !VoFileExists(path)) return "";
  VoStringListXList rows;
  std::vector<char> file(path, path + strlen(path) + 1);
  if (ReadCsvFileInfo(&rows, file.data(), const_cast<char*>("Shift-JIS"), ',') != 1) return "";
  std::string last;
  for (VoListXElement* e = rows.GetFirstElement(); e; e = e->GetNextElement()) {
    VoStringXElement* first = static_cast<VoStringListX*>(e)->GetFirstElement();
    if (first != nullptr && IsIsoDate(first->GetStr()) && last < first->GetStr()) last = first->GetStr();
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

void NoteReferenceFetch(ChartApliElement* apli, const std::string& today, bool missed) {
  ReferenceFilesState* state = apli->GetReferenceFiles();
  VoStrCopy(state->lastDay, sizeof(state->lastDay), today.c_str());
  state->lastMissed = missed;
}

ReferenceRenewal RenewReferenceFiles(ChartApliElement* apli, const std::string& today) {
  ReferenceRenewal renewal;
  DataServerLink* link = apli->GetDataServer();
  // Without an account there is no server to ask, at start or here.
  if (link->GetUser()[0] == '\0') return renewal;
  std::lock_guard<std::mutex> guard(apli->GetDataServerLock());
  ReferenceFilesState* state = apli->GetReferenceFiles();
  const bool newDay = today != state->lastDay;
  if (!newDay && (state->lastMissed || !CalendarEndsBefore(apli, today))) return renewal;
  // The session kept since the start is checked with NOOP and made again when the server
  // dropped it; a server that cannot be reached leaves the local copies as they are. The road
  // says so in its own text: the reconnect's caption would stand over it in the status bar.
  if (!DataServerKeepAlive(apli, "/marketday", link->GetAddress(), nullptr)) {
    LogServerMissed(apli);
    NoteReferenceFetch(apli, today, true);
    renewal.serverMissed = true;
    return renewal;
  }
  renewal.fetched = FetchReferenceFiles(apli) == 1;
  NoteReferenceFetch(apli, today, false);
  return renewal;
}

void ReadRenewedSplits(ChartApliElement* apli) {
  if (apli->GetReferenceFiles()->splitsPending.exchange(0) == 0) return;
  if (VoFileExists(apli->GetBunkatsuCsvPath())) ReadBunkatsuCsv(apli->GetCodeList(), apli->GetBunkatsuCsvPath());
}
