// Entry of the chart program: one instance only; the process-wide services (TLS, GDI+) start
// before the main window, whose creation builds the whole program; a document named on the
// command line opens in the home workspace; the message loop runs until the window is gone.
#include "base/VoCompat.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "shell/ChartWndData.h"
#include "shell/MainPanel.h"
#include "gdi/VoGdiplusSession.h"
#include "graph/HomePanel.h"
#include "net/VoSSL.h"
#include "window/VoMainWindow.h"
#include "workspace/ChartApliElement.h"

namespace {
char kClassName[] = "Quillmarket";
char kTitle[] = "Quillmarket";
const char kInstanceMutex[] = "Quillmarket.instance";
const int kAccelerators = 109;

void RunFromProgramFolder() {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof(path));
  if (n == 0 || n >= sizeof(path)) return;
  char* slash = strrchr(path, '\\');
  if (slash == nullptr) return;
  *slash = '\0';
  if (path[0]) SetCurrentDirectoryA(path);
}

// A document path on the command line (Explorer passes it quoted) goes to the home workspace.
void OpenCommandLineDocument(HWND main, const char* commandLine) {
  ChartWndData* record = ChartRecordOf(main);
  if (record == nullptr || commandLine == nullptr || commandLine[0] == '\0') return;
  if (!record->apli->SetCommandLineText(commandLine)) return;
  HomePanel* home = record->mainPanel->GetHomePanel();
  if (home != nullptr) home->OpenCommandLineChartFile(main, 0, nullptr);
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
  // Two programs would empty each other's temporary folder (the untitled document, downloads
  // waiting for registration).
  if (!VoHoldSingleInstance(kInstanceMutex)) {
    MessageBoxA(nullptr, "Quillmarketはすでに起動しております。", kTitle, MB_OK);
    return 0;
  }
  srand((unsigned)time(nullptr));
  WNDCLASSEXA wc;
  FillChartWndClass(&wc, instance);
  RegisterClassExA(&wc);
  init_OpenSSL();
  VoStartGdiplus();
  RunFromProgramFolder();
  HWND main = VoInitInstanceHWND(kTitle, kClassName, instance, showCommand);
  if (!main) return 0;
  OpenCommandLineDocument(main, commandLine);
  HACCEL accelerators = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(kAccelerators));
  char richEdit[MAX_PATH];
  char system[MAX_PATH] = "";
  GetSystemDirectoryA(system, sizeof(system));
  snprintf(richEdit, sizeof(richEdit), "%s\\%s", system, "RICHED20.DLL");
  HMODULE richEditLib = LoadLibraryA(richEdit);
  MSG msg;
  msg.wParam = 0;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (accelerators && TranslateAcceleratorA(msg.hwnd, accelerators, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  if (richEditLib && !FreeLibrary(richEditLib)) MessageBoxA(nullptr, "ライブラリ開放失敗", "Error", MB_OK);
  return (int)msg.wParam;
}
