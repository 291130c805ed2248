// Kills a process hard in the middle of saving a chart document of 5,000 objects, again and
// again, and checks after every kill that the file is a whole document of one generation: the
// old one or the new one, integrity_check "ok", 5,000 objects, one text in all of them.
//   chart_doc_drill [runs] [folder]
#include "base/VoCompat.h"
#include "data/sql/VoSqlAccess.h"
#include "graph/ChartDocument.h"
#include "graph/GraphDrawElement.h"
#include "workspace/CodeList.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int kObjects = 5000;

int Collect(void* arg, int count, char** values, char**) {
  std::vector<std::string>* out = static_cast<std::vector<std::string>*>(arg);
  for (int i = 0; i < count; ++i) out->push_back(values[i] ? values[i] : "<NULL>");
  return 0;
}

std::vector<std::string> Query(const std::string& path, const char* sql) {
  VoSqlElement db;
  std::vector<std::string> out;
  if (SQL_Open(const_cast<char*>(path.c_str()), db.GetDb()) == SQLITE_OK)
    SQL_exec(*db.GetDb(), const_cast<char*>(sql), Collect, &out, nullptr);
  if (*db.GetDb() != nullptr) SQL_Close(&db);
  return out;
}

// Saves generation after generation of the same 5,000 objects with a new text each time;
// "once" stops after the first save.
int Child(const std::string& path, bool once) {
  ChartDocument doc;
  CodeList codes;
  if (!doc.Open(path.c_str(), &codes)) return 2;
  GraphDrawList list;
  std::vector<GraphDrawElement*> objects;
  for (int i = 0; i < kObjects; ++i) {
    TextElm* e = list.AddTextElm();
    e->id = i + 1;
    e->SetDate("2024-06-03");
    e->visible = 1;
    objects.push_back(e);
  }
  for (int gen = GetTickCount() % 100000;; ++gen) {
    for (GraphDrawElement* e : objects) snprintf(e->text, sizeof(e->text), "generation %d", gen);
    doc.RecordStep("d", "7203", objects.data(), kObjects);
    if (!doc.Save(nullptr, &codes)) return 3;
    if (once) break;
  }
  list.Release();
  list.initialize();
  return 0;
}

int RunChild(const char* self, const std::string& path, const char* mode, int killAfterMs) {
  std::string command = std::string("\"") + self + "\" " + mode + " \"" + path + "\"";
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return -1;
  DWORD code = 0;
  if (killAfterMs > 0) {
    Sleep(killAfterMs);
    TerminateProcess(pi.hProcess, 9);
  }
  WaitForSingleObject(pi.hProcess, INFINITE);
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return static_cast<int>(code);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "child") return Child(argv[2], false);
  if (argc >= 3 && std::string(argv[1]) == "once") return Child(argv[2], true);
  int runs = argc >= 2 ? atoi(argv[1]) : 20;
  std::string folder = argc >= 3 ? argv[2] : ".";
  std::string path = folder + "\\drill.qmkt";
  DeleteFileA(path.c_str());
  if (RunChild(argv[0], path, "once", 0) != 0) {
    printf("could not write the first document\n");
    return 1;
  }
  int good = 0;
  for (int run = 0; run < runs; ++run) {
    int delay = 1500 + (run * 211) % 2500;
    RunChild(argv[0], path, "child", delay);
    std::vector<std::string> integrity = Query(path, "PRAGMA integrity_check;");
    std::vector<std::string> count = Query(path, "SELECT count(*) FROM graphctrltb;");
    std::vector<std::string> texts = Query(path, "SELECT count(DISTINCT str) FROM graphctrltb;");
    std::vector<std::string> gen = Query(path, "SELECT str FROM graphctrltb LIMIT 1;");
    bool ok = integrity.size() == 1 && integrity[0] == "ok" && count.size() == 1 &&
              count[0] == std::to_string(kObjects) && texts.size() == 1 && texts[0] == "1";
    printf("run %2d: killed after %d ms: %s (%s)\n", run + 1, delay, ok ? "whole" : "BROKEN",
           gen.empty() ? "-" : gen[0].c_str());
    if (ok) ++good;
  }
  printf("%d/%d whole\n", good, runs);
  return good == runs ? 0 : 1;
}
