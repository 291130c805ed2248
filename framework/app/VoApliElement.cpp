// The application object: theme defaults, the shared popups and the threads parked in it.
// Threads that may still run when the object goes are asked to stop and waited for before
// anything they touch is deleted.
#include "base/VoCompat.h"
#include "app/VoApliElement.h"
#include "app/VoUpdateCheck.h"
#include "base/VoScopeGuard.h"
#include "base/VoSjis.h"
#include "calendar_tree/VoCarenderPopup.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "lists/VoFileListX.h"
#include "data/sql/VoSqlAccess.h"
#include "data/sql/VoSqlElement.h"
#include "frame/ShadowPanel.h"
#include "frame/VoComboPopup.h"
#include "gdi/VoSharedResources.h"
#include "input/VoColorPanel.h"
#include "input/VoMenuPopup.h"
#include "input/VoYomikomiPopupX2.h"
#include "window/VoCommands.h"
#include "text/VoPathText.h"
#include "window/VoStandbyPopup.h"
#include <stdio.h>

// The theme colours are static, so every application object in the process shares them; each
// constructor assigns these same values again.
COLORREF VoApliElement::aplithema1_cr = RGB(102, 205, 170);
COLORREF VoApliElement::aplithema2_cr = RGB(240, 255, 240);
COLORREF VoApliElement::aplithema3_cr = RGB(0, 139, 139);
COLORREF VoApliElement::aplithema4_cr = RGB(0, 139, 139);
COLORREF VoApliElement::aplithema5_cr = RGB(0, 139, 139);
COLORREF VoApliElement::aplithema6_cr = RGB(0, 139, 139);
COLORREF VoApliElement::aplithema7_cr = RGB(0, 139, 139);
COLORREF VoApliElement::aplithema8_cr = RGB(0, 139, 139);
HINSTANCE VoApliElement::vofc_dll_hInstance = nullptr;

namespace {

// A writable empty text passed as the caption to each shared popup when it is constructed.
char kEmpty[] = "";
const int kColorPopWidth = 170;
const int kColorPopHeight = 140;
// The exit code GetExitCodeThread reports while a thread is still running (STILL_ACTIVE).
const DWORD kStillActive = 259;
// A loading animation ends within a few fade steps of its run flag clearing.
const DWORD kYomikomiStopWaitMs = 3000;
// The update check waits at most 10 s for any one server reply; two replies and the step in
// between fit in this bound.
const DWORD kUpdateStopWaitMs = 25000;

// A null handle or a failed query counts as not running, so callers treat both like a thread that
// has ended.
bool IsRunning(HANDLE thread) {
  DWORD code = 0;
  return thread != nullptr && GetExitCodeThread(thread, &code) && code == kStillActive;
}

// Null is ignored. The window is destroyed only when it was created and still exists, and the
// object is deleted in every case.
void DestroyAndDelete(VoControl* control) {
  if (control == nullptr) return;
  if (control->GetHWND() && IsWindow(control->GetHWND())) DestroyWindow(control->GetHWND());
  delete control;
}

}  // namespace

// A canvas drawing area shows this popup while a long paste runs.
namespace {
// A null application object gives a null popup, so the drawing area shows nothing.
VoYomikomiPopupX2* LoadingPopupOf(VoApliElement* apli) { return apli ? apli->GetVoYomikomiPopupX2() : nullptr; }
// Constructing this static object registers the lookup when the module's statics initialise,
// before any application object exists.
struct RegisterWithDrawingArea {
  RegisterWithDrawingArea() { VoSetLoadingPopupOf(LoadingPopupOf); }
} registerWithDrawingArea;
}  // namespace

VoApliElement::VoApliElement() {
  DlgCr = RGB(0, 139, 139);
  DlgFontCr = RGB(255, 255, 255);
  DlgOverCr = RGB(211, 211, 211);
  DlgCloseOverCr = RGB(205, 92, 92);
  DlgItemCr = RGB(255, 255, 255);
  DlgItemOverCr = RGB(255, 255, 255);
  SizeBarCr = RGB(0, 139, 139);
  PlogressCr = ::GetGray3Cr();
  TabOverCr = RGB(255, 255, 255);
  TabSelectCr = ::GetGray3Cr();
  TabDefCr = RGB(0, 139, 139);
  TabFontDefCr = RGB(255, 255, 255);
  TabFontOverCr = RGB(0, 139, 139);
  TabFontSelectCr = RGB(0, 139, 139);
  BTabDefCr = RGB(188, 188, 188);
  BTabOverCr = RGB(156, 156, 156);
  BTabFontDefCr = RGB(32, 32, 32);
  BTabFontOverCr = RGB(32, 32, 32);
  BTabFontSelectCr = RGB(32, 32, 32);
  BTabPenDefCr = RGB(222, 222, 222);
  PanelCr = ::GetGray3Cr();
  Panel2Cr = RGB(248, 248, 248);
  WhiteCr = RGB(255, 255, 255);
  Gray2Cr = ::GetGray2Cr();
  Gray5Cr = RGB(244, 244, 244);
  SetsumeiLbPenCr = RGB(211, 211, 211);
  PanelInPanelCr = RGB(211, 211, 211);
  UpdCr = RGB(255, 165, 0);
  DelCr = RGB(255, 0, 0);
  AddCr = RGB(70, 130, 180);
  AddBuckCr = RGB(240, 248, 255);
  UpdBuckCr = RGB(255, 250, 205);
  DelBuckCr = RGB(255, 192, 203);
  SizeFuchiBarCr = RGB(133, 133, 133);
  aplithema1_cr = RGB(102, 205, 170);
  aplithema2_cr = RGB(240, 255, 240);
  aplithema3_cr = RGB(0, 139, 139);
  aplithema4_cr = RGB(0, 139, 139);
  aplithema5_cr = RGB(0, 139, 139);
  aplithema6_cr = RGB(0, 139, 139);
  aplithema7_cr = RGB(0, 139, 139);
  aplithema8_cr = RGB(0, 139, 139);
  // The derived colours follow the fields they copy.
  BTabSelectCr = PanelCr;
  BTabPenSelectCr = aplithema1_cr;
  SetsumeiLbCr = PanelInPanelCr;
  hInst = nullptr;

  // Every text buffer in this list is kTextSize bytes. The date fields are smaller, so they are
  // cleared below with their own sizeof.
  for (char* text :
       {setteiDbFilePath, apliFolderPath, cpUserName, cpUserNameEx,   version,    hozonFolder, hensyuFile, hozonFile,
        tempFile,         tempStartTime,  tempFolder, logFolder,      logFile,    logFileTxt,  apliTitle,  apliDir,
        masterFolderPath, uploaderFolder, uploadUser, uploadPassword, uploadHost, uploadPort}) {
    memset(text, 0, kTextSize);
  }
  memset(nowSeirekiStr, 0, sizeof(nowSeirekiStr));
  memset(nowTsukiStr, 0, sizeof(nowTsukiStr));
  memset(nowNichiStr, 0, sizeof(nowNichiStr));
  memset(todayStr, 0, sizeof(todayStr));
  memset(needUpdateFiles, 0, sizeof(needUpdateFiles));
  DWORD size = kTextSize;
  // size carries the buffer capacity in and the written length out. On failure the buffer contents
  // are not relied on, so the name is emptied.
  if (!GetUserNameA(cpUserName, &size)) cpUserName[0] = '\0';
  DWORD n = GetEnvironmentVariableA("USERPROFILE", cpUserNameEx, kTextSize);
  // A return of 0 means the variable is missing. A return at or above the capacity is the size the
  // text would need, and the buffer is then not filled. Both cases leave the profile folder empty.
  if (n == 0 || n >= (DWORD)kTextSize) cpUserNameEx[0] = '\0';
  VoProgramFolder(apliDir, kTextSize);

  apliWRC = RECT{100, 100, 1000, 800};
  centerWRC = RECT{100, 100, 1000, 800};
  statusBar = nullptr;
  yomikomiPopupX = nullptr;
  apliHWND = nullptr;
  MenuCr = ::GetGray3Cr();
  MenuOverCr = RGB(211, 211, 211);
  MenuSelCr = RGB(192, 192, 192);
  MenuMojiCr = RGB(32, 32, 32);

  // The popups exist here without windows; SetApliHWND creates their windows once the main window
  // is known.
  carenderPop = new VoCarenderPopup(kEmpty, 0, 0, 0, 0);
  comboPop = new VoComboPopup(kEmpty, 0, 0, 0, 0);
  comboCheckPop = new VoComboCheckPopup(kEmpty, 0, 0, 0, 0);
  colorPop = new VoColorPopup(kEmpty, 0, 0, 0, 0);
  menuPop = new VoMenuPopup(kEmpty, 0, 0, 0, 0);
  shadowPanel = new ShadowPanel(kEmpty, 0, 0, 0, 0);
  yomikomiPopupX2 = new VoYomikomiPopupX2(kEmpty, 0, 0, 0, 0);
  centerYomikomiPopupX = new VoYomikomiPopupX2(kEmpty, 0, 0, 0, 0);

  yomikomiThread = nullptr;
  titleBar = nullptr;
  apliIcon = nullptr;
  IconBtMenuMojiCr = RGB(32, 32, 32);

  SYSTEMTIME now;
  GetLocalTime(&now);
  // The year is padded to four digits and the month and day to two, so todayStr is ten characters,
  // joined by hyphens. These fields are set once here and do not change if the program runs past
  // midnight.
  snprintf(nowSeirekiStr, sizeof(nowSeirekiStr), "%04d", now.wYear);
  snprintf(nowTsukiStr, sizeof(nowTsukiStr), "%02d", now.wMonth);
  snprintf(nowNichiStr, sizeof(nowNichiStr), "%02d", now.wDay);
  snprintf(todayStr, sizeof(todayStr), "%s-%s-%s", nowSeirekiStr, nowTsukiStr, nowNichiStr);

  splashWindow = nullptr;
  colorPopWidth = kColorPopWidth;
  colorPopHeight = kColorPopHeight;
  // The log connection is created here but not opened. The destructor closes it only if the
  // program opened it.
  updateFileList = new VoFileListX();
  updateThread = nullptr;
  myCreateTmpFileList = new VoFileListX();
  logSqlElm = new VoSqlElement();
  startFilePath = nullptr;
  needUpdateIncomplete = 0;

  vofc_dll_hInstance = GetVoFCInstance();
}

VoApliElement::~VoApliElement() {
  // The update check writes into this object's list and text: it goes first. A program
  // deletes this object only after EndUpdateCheck said the check has ended; anyone else is
  // held here until it has, rather than leaving it writing to freed memory.
  if (!EndUpdateCheck(kUpdateStopWaitMs)) {
    // The bounded stop failed, so the destructor waits without limit. After that, a zero-wait
    // EndUpdateCheck only has to close and clear the handle.
    WaitForSingleObject(updateThread, INFINITE);
    EndUpdateCheck(0);
  }
  if (logSqlElm != nullptr) {
    // The lock is held while closing so a log call on another thread cannot use the connection or
    // its result list halfway through the close.
    std::lock_guard<std::mutex> lock(logLock);
    if (*logSqlElm->GetDb() != nullptr) SQL_Close(logSqlElm);
    // SQLite allocates its error text, so it is released with sqlite3_free before the element is
    // deleted.
    if (*logSqlElm->GetSqlErrMsg() != nullptr) {
      sqlite3_free(*logSqlElm->GetSqlErrMsg());
      *logSqlElm->GetSqlErrMsg() = nullptr;
    }
    delete logSqlElm;
    logSqlElm = nullptr;
  }
  delete updateFileList;
  updateFileList = nullptr;
  // A loading thread that outlives its bound still reads both loading popups: they are left to
  // the process end with it.
  if (StopYomikomiThread()) {
    DestroyAndDelete(centerYomikomiPopupX);
    DestroyAndDelete(yomikomiPopupX2);
  }
  DestroyAndDelete(shadowPanel);
  DestroyAndDelete(carenderPop);
  DestroyAndDelete(comboCheckPop);
  DestroyAndDelete(comboPop);
  DestroyAndDelete(menuPop);
  DestroyAndDelete(colorPop);
  delete myCreateTmpFileList;
  // These pointers are cleared after deletion; the loading popups are cleared even when they were
  // deliberately kept.
  centerYomikomiPopupX = yomikomiPopupX2 = nullptr;
  shadowPanel = nullptr;
  carenderPop = nullptr;
  comboCheckPop = nullptr;
  comboPop = nullptr;
  menuPop = nullptr;
  colorPop = nullptr;
  myCreateTmpFileList = nullptr;
}

bool VoApliElement::StopYomikomiThread() {
  // If no thread was parked, or it has already ended, nothing can still read the popups.
  if (!IsRunning(yomikomiThread)) return true;
  // The animation threads play while their popup's run flag is set: clearing it lets them
  // fade out and end by themselves.
  yomikomiPopupX2->Isthread(0);
  centerYomikomiPopupX->Isthread(0);
  return VoEndThread(&yomikomiThread, kYomikomiStopWaitMs);
}

int VoApliElement::EndUpdateCheck(DWORD waitMs) {
  // A check that never started, or was already ended by an earlier call, counts as ended.
  if (updateThread == nullptr) return 1;
  // On timeout the handle is kept, so a later call, such as the destructor's, can wait again and
  // close it.
  if (!VoStopUpdateCheck(this, updateThread, waitMs)) return 0;
  CloseHandle(updateThread);
  updateThread = nullptr;
  return 1;
}

void VoApliElement::AddUpdateCheckWord(const char* text) {
  {
    // The lock covers only the queue change and is released before posting. A null text is queued
    // as an empty word.
    std::lock_guard<std::mutex> lock(updateWordLock);
    updateWords.push_back(text ? text : "");
  }
  // The window is read once into a local. Without a main window the word stays queued until
  // something takes it.
  HWND main = apliHWND;
  if (main != nullptr) PostMessageA(main, WM_COMMAND, vo_cmd::kUpdateCheckWord, 0);
}

bool VoApliElement::TakeUpdateCheckWord(char* text, size_t cap) {
  std::lock_guard<std::mutex> lock(updateWordLock);
  // Words come out in the order they were added, oldest first; an empty queue leaves text
  // untouched.
  if (updateWords.empty()) return false;
  VoStrCopy(text, cap, updateWords.front().c_str());
  updateWords.erase(updateWords.begin());
  return true;
}

void VoApliElement::SetApliHWND(HWND main) {
  // The main window is recorded before the popups get windows, so it exists as their owner when
  // each is shown.
  apliHWND = main;
  VoControl* popups[] = {yomikomiPopupX2, centerYomikomiPopupX, shadowPanel, carenderPop, comboPop,
                         colorPop,        comboCheckPop,        menuPop};
  for (VoControl* popup : popups) {
    popup->Show(main, 1);
    // Each created popup is shrunk to zero size, so it stays invisible until a control positions
    // it. A popup whose window failed to be created is not moved.
    if (popup->GetHWND()) popup->Move(0, 0, 0, 0, 1);
    VoKeepStandbyPopup(popup->GetHWND());
  }
}

void VoApliElement::SetSetteiDbFilePath(char* path) { VoStrCopyTo(setteiDbFilePath, path); }
void VoApliElement::SetApliFolderPath(char* path) { VoStrCopyTo(apliFolderPath, path); }
void VoApliElement::SetVersion(char* text) { VoStrCopyTo(version, text); }
void VoApliElement::SetHozonFolder(char* path) { VoStrCopyTo(hozonFolder, path); }
void VoApliElement::SetHensyuFile(char* path) { VoStrCopyTo(hensyuFile, path); }
void VoApliElement::SetHozonFile(char* path) { VoStrCopyTo(hozonFile, path); }
void VoApliElement::SetTempFile(char* path) { VoStrCopyTo(tempFile, path); }
void VoApliElement::SetTempStartTime(char* text) { VoStrCopyTo(tempStartTime, text); }
void VoApliElement::SetTempFolder(char* path) { VoStrCopyTo(tempFolder, path); }
void VoApliElement::SetLogFolder(char* path) { VoStrCopyTo(logFolder, path); }
void VoApliElement::SetLogFile(char* path) { VoStrCopyTo(logFile, path); }
void VoApliElement::SetLogFileTxt(char* path) { VoStrCopyTo(logFileTxt, path); }
void VoApliElement::SetApliTitle(char* text) { VoStrCopyTo(apliTitle, text); }
void VoApliElement::SetMasterFolderPath(char* path) { VoStrCopyTo(masterFolderPath, path); }
void VoApliElement::SetUploaderFolder(const char* path) { VoStrCopyTo(uploaderFolder, path); }

// The four account fields are always replaced together, each copied into its own fixed buffer.
void VoApliElement::SetUploadAccount(const char* user, const char* password, const char* host, const char* port) {
  VoStrCopyTo(uploadUser, user);
  VoStrCopyTo(uploadPassword, password);
  VoStrCopyTo(uploadHost, host);
  VoStrCopyTo(uploadPort, port);
}
