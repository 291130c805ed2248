// The chart load, step by step, into lists the panels do not draw yet.
#include "base/VoCompat.h"
#include "workspace/KeisenLoad.h"
#include "base/VoSjis.h"
#include "data/files/VoCsvFile.h"
#include "text/VoFolder.h"
#include "lists/VoStringListX.h"
#include "net/VoSocket.h"
#include "text/VoPathText.h"
#include "workspace/Bunkatsu.h"
#include "workspace/Bunseki.h"
#include "workspace/ChartApliElement.h"
#include "workspace/CodeList.h"
#include "workspace/DataServer.h"
#include "workspace/GraphKeisan.h"
#include "workspace/KabukaDb.h"
#include "workspace/KeisenCsv.h"
#include "workspace/KeisenList.h"
#include "workspace/ReferenceFiles.h"
#include "text/VoDate.h"
#include "workspace/TodayData.h"

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

const char* const kIndexCodes[] = {"NIKKEI225", "TPX", "DJI", "IXIC"};
const char kUsaMarket[] = "米国指数";

// The window joins this load at every code switch: nothing here may wait on the network
// longer than the load's stop allows. The session is shared with the renewal of the reference
// files, which holds it through its own waits on the server: the load waits for it only until
// it is stopped. A load without a stop (the first show's, on the window thread) reads the local
// files only; the reload thread's load that follows it mirrors. The load's own waits on the
// server end with its stop (VoNetStopScope), and a stop leaves the session to the next load,
// which also logs in again when the session is gone, unless the day's miss is said already
// (the renewal asks again in its time). true when the server was missed: recorded as the day's.
bool MirrorIndexFiles(ChartApliElement* apli, const char* code, const char* folder, const std::atomic<int>* stop) {
  if (stop == nullptr) return false;
  DataServerLink* link = apli->GetDataServer();
  // Without an account there is no server to ask.
  if (link->GetUser()[0] == '\0') return false;
  std::unique_lock<std::mutex> session;
  if (!TakeDataServerSession(apli, &session, stop)) return false;
  if (stop->load() != 0) return false;
  if (link->GetTls() == nullptr && ReferenceServerMissed(apli, apli->GetToday())) return false;
  VoNetStopScope netStop(stop);
  std::string remote = std::string("/csv/") + code;
  if (DataServerKeepAlive(apli, remote.c_str(), link->GetAddress(), nullptr, stop)) {
    FtpDownloadDir(apli, remote.c_str(), folder, nullptr, link->GetAddress(), stop);
    return false;
  }
  if (stop->load() != 0) return false;
  // A refused certificate the login recorded as such.
  if (!link->CertificateRefused()) NoteReferenceFetch(apli, apli->GetToday(), kReferenceServerMissed);
  return true;
}

void ReadDailySource(ChartApliElement* apli, CodeElm* code, KeisenLoadResult* result, const std::atomic<int>* stop) {
  KeisenList* daily = result->periods[kPeriodDaily].bars;
  char path[260];
  if (code->GetUserCsv()) {
    VoStrCopy(path, sizeof(path), code->GetUserCsvPath());
    if (path[0] != '\0' && isliveFile(path)) {
      std::vector<CsvKabukaError> problems;
      int replacedLine = 0;
      ReadUserKabukaCsv(daily, path, &problems, &replacedLine);
      apli->LogReplacedCharacters(path, replacedLine);
      result->userCsvNotice = UserKabukaCsvNotice(path, problems);
      result->userCsvEnabled = 1;
    }
    return;
  }
  if (IsIndexCode(code->GetCode())) {
    // The index's price files, mirrored first while the program holds a data-server session
    // (the status bar is the window thread's).
    if (!VoJoinPath(path, sizeof(path), apli->GetCodeFolder(), code->GetCode())) return;
    CreateVoDirectory(path);
    result->serverMissed = MirrorIndexFiles(apli, code->GetCode(), path, stop) ? 1 : 0;
    ReadKabukaCsvFile(daily, path);
    return;
  }
  // A registration or restore may have the connection closed or be writing: wait for it.
  KabukaDbReadLock gate(apli->GetKabukaDbGate());
  ReadKabukaDb(daily, apli->GetKabukaDb(), code->GetCode());
}

// The status bar's words for a today's file that exists but cannot be read; "" when it was read.
std::string TodayFileNotice(const CsvKabukaError& error) {
  if (error.reason.empty()) return std::string();
  std::string text = "当日データのファイルを読み込めません（";
  if (error.line > 0) text += std::to_string(error.line) + "行目: ";
  return text + error.reason + "）";
}

}  // namespace

KeisenLoadResult::KeisenLoadResult()
    : generation(0), userCsvEnabled(0), todayFileEnabled(0), okini(0), serverMissed(0) {
  for (KeisenLoadPeriod& p : periods) {
    p.bars = new KeisenList();
    p.series = new BunsekiGraphListList();
    p.calculations = new GraphKeisanList();
  }
  marketdayFileName[0] = marketdayFilePath[0] = code[0] = '\0';
}

KeisenLoadResult::~KeisenLoadResult() {
  for (KeisenLoadPeriod& p : periods) {
    // The calculations point into the series, and the series into the bars.
    delete p.calculations;
    delete p.series;
    delete p.bars;
  }
}

void SortKeisenLoadPools() {
  KeisenPoolOf<KeisenElm>().SortFreeBlocks();
  KeisenPoolOf<BunsekiGraphElement>().SortFreeBlocks();
  KeisenPoolOf<KeisenWrapElement>().SortFreeBlocks();
}

int IsIndexCode(const char* code) {
  for (const char* index : kIndexCodes) {
    if (strcmp(code, index) == 0) return 1;
  }
  return 0;
}

void ReadMarketdayCsv(ChartApliElement* apli, CodeElm* code, KeisenLoadResult* result) {
  const char* name = strcmp(code->GetMarket(), kUsaMarket) == 0 ? "marketday_usa.csv" : "marketday_jpn.csv";
  VoStrCopy(result->marketdayFileName, sizeof(result->marketdayFileName), name);
  char path[260];
  result->marketdayFilePath[0] = '\0';
  KeisenLoadPeriod& daily = result->periods[kPeriodDaily];
  if (VoJoinPath(path, sizeof(path), apli->GetMarketdayFolder(), name) && isliveFile(path) &&
      daily.bars->GetNextId() != 0) {
    VoStrCopy(result->marketdayFilePath, sizeof(result->marketdayFilePath), path);
    AddFutureKeisenElm(daily.bars, path);
  }
  // Also without the file: the series must belong to these bars, never to an older load's.
  CreateBunsekiGraphList(daily.bars, apli->GetBunsekiList(), daily.series);
}

int BuildKeisenLoad(ChartApliElement* apli, CodeElm* code, KeisenLoadResult* result,
                    const std::function<bool()>& cancelled, const std::atomic<int>* stop) {
  if (code == nullptr) return 0;
  VoStrCopy(result->code, sizeof(result->code), code->GetCode());
  KeisenLoadPeriod* p = result->periods;
  ReadDailySource(apli, code, result, stop);
  result->okini = code->GetOkini();
  if (cancelled()) return 0;

  ReadMarketdayCsv(apli, code, result);
  result->todayFileEnabled = apli->GetTodayFileOn();
  if (result->todayFileEnabled) {
    TodayDataList rows;
    CsvKabukaError todayError;
    ReadTodayDataFile(&rows, code->GetCode(), apli->GetTodayFilePath(), cancelled, &todayError);
    apli->LogReplacedCharacters(apli->GetTodayFilePath(), todayError.replacedLine);
    result->todayFileNotice = TodayFileNotice(todayError);
    ApplyTodayRows(p[kPeriodDaily].bars, &rows, code->GetCode());
  }
  if (cancelled()) return 0;

  // The day of this load, not of the program's start: a split takes effect on its date.
  const std::string today = getTodayDate();
  SetBunkatsuRatios(p[kPeriodDaily].bars, code->GetBunkatsuList(), today.c_str());
  CreateGraphKeisanList(p[kPeriodDaily].calculations, p[kPeriodDaily].series);
  KeisenPricedRange range = AggregateKeisenPeriods(p[kPeriodDaily].bars, code->GetBunkatsuList(), p[kPeriodWeekly].bars,
                                                   p[kPeriodMonthly].bars, p[kPeriodYearly].bars, today.c_str());
  FillEmptyDays(range);
  AddFuturePeriodBars(p[kPeriodMonthly].bars, p[kPeriodYearly].bars);
  if (cancelled()) return 0;

  for (int i = kPeriodWeekly; i <= kPeriodYearly; ++i) {
    CreateBunsekiGraphList(p[i].bars, apli->GetBunsekiList(), p[i].series);
    CreateGraphKeisanList(p[i].calculations, p[i].series);
  }
  if (cancelled()) return 0;

  // Weekly and monthly bars that start after the newest priced day show empty.
  int cut = range.newest != nullptr ? range.newest->GetDateInt() : 0;
  FeedKeisenCalculations(p[kPeriodDaily].bars, p[kPeriodDaily].calculations, 0);
  FeedKeisenCalculations(p[kPeriodWeekly].bars, p[kPeriodWeekly].calculations, cut);
  FeedKeisenCalculations(p[kPeriodMonthly].bars, p[kPeriodMonthly].calculations, cut);
  FeedKeisenCalculations(p[kPeriodYearly].bars, p[kPeriodYearly].calculations, 0);
  return cancelled() ? 0 : 1;
}
