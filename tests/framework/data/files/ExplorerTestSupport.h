// A file explorer over a real folder of files with Japanese names, shown in a parent window:
// "a_株価.csv" (3000 bytes, 2024-01-03), "b_売買.csv" (1000 bytes, 2024-01-01), "c_銘柄.txt"
// (2000 bytes, 2024-01-02) and the subfolder "d_月次" holding "e_月足.csv". The list's rows
// start 26 pixels down and are 25 high.
#pragma once
#include "base/VoCompat.h"
#include "data/files/VoFileExproler.h"
#include "data/files/VoPanelFileExpRowElement.h"
#include "lists/VoFileListX.h"
#include "window/VoPanelControlWrapList.h"
#include "FileListTestSupport.h"
#include "MessagePump.h"
#include "RecordingWindow.h"
#include "TestPaths.h"
#include <string>
#include <vector>

namespace explorer_test {

inline char* Text(const char* s) { return const_cast<char*>(s); }

struct ExplorerRig {
  ScopedTempDir dir{"voexplorer"};
  RecordingWindow parent{40, 40, 520, 320};
  VoFileExproler explorer{Text(""), 0, 0, 500, 300, nullptr};

  ExplorerRig() {
    using filelist_test::SetLocalWriteTime;
    using filelist_test::WriteFileOfSize;
    struct File {
      const char* name;
      size_t size;
      int day;
    } files[] = {{"a_株価.csv", 3000, 3}, {"b_売買.csv", 1000, 1}, {"c_銘柄.txt", 2000, 2}};
    for (const File& f : files) {
      WriteFileOfSize(dir.File(f.name), f.size);
      SetLocalWriteTime(dir.File(f.name), 2024, 1, f.day, 9, 0);
    }
    CreateDirectoryA(dir.File("d_月次").c_str(), nullptr);
    WriteFileOfSize(dir.File("d_月次") + "\\e_月足.csv", 10);
    SetLocalWriteTime(dir.File("d_月次"), 2024, 1, 4, 9, 0);
    explorer.Show(parent.hwnd(), 7);
    MoveWindow(explorer.GetHWND(), 0, 0, 500, 300, TRUE);
    Open(dir.path());
  }
  ~ExplorerRig() {
    if (explorer.GetHWND()) DestroyWindow(explorer.GetHWND());
  }
  VoFileExprolerBottom* list() { return explorer.GetVoFileExprolerBottom(); }
  HWND area() { return list()->GetCanpusPanelArea()->GetHWND(); }
  // What the chart program does to show a folder.
  void Open(const std::string& folder) {
    list()->SetCurrent(Text(folder.c_str()));
    list()->PreapareCreateControl();
    SendMessageA(list()->GetHWND(), WM_SIZE, 0, 0);
    PumpMessages(20);
  }
  // The rows, top to bottom.
  std::vector<VoPanelFileExpRowElement*> Rows() {
    std::vector<VoPanelFileExpRowElement*> out;
    for (VoListXElement* n = list()->GetRowList()->GetFirstElement(); n; n = n->GetNextElement()) {
      out.push_back(static_cast<VoPanelFileExpRowElement*>(
          static_cast<VoPanelControlWrapElement*>(n)->GetVoPanelControlElement()));
    }
    return out;
  }
  // The file names of the rows, top to bottom.
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (VoPanelFileExpRowElement* row : Rows()) out.push_back(row->GetVoFileListXElement()->GetFileName());
    return out;
  }
  // The names in the area's selection list.
  std::vector<std::string> Chosen() {
    std::vector<std::string> out;
    VoFileListX* chosen = list()->GetCanpusPanelArea()->GetSelectVoFileListX();
    for (VoListXElement* n = chosen->GetFirstElement(); n; n = n->GetNextElement()) {
      out.push_back(static_cast<VoFileListXElement*>(n)->GetFileName());
    }
    return out;
  }
  VoPanelFileExpRowElement* Row(int i) { return Rows()[i]; }
  // The middle of the i-th row (from 0) in the area's client coordinates.
  static int RowY(int i) { return 26 + 25 * i + 12; }
};

}  // namespace explorer_test
