// The application object: one per program, handed to every panel, page and dialog. It holds
// the theme colours controls take their look from, the program's folders and file names, the
// main window, the shared popups every control borrows (created here, given windows by
// SetApliHWND), the thread handles the programs park in it, the log connection and today's
// date as text. The programs derive from it and compile its inline accessors, so the field
// order below is a contract; it has no virtual operations.
#pragma once
#include "base/VoCompat.h"
#include <mutex>
#include <string>
#include <vector>

class VoCarenderPopup;
class VoComboPopup;
class VoComboCheckPopup;
class VoColorPopup;
class VoControl;
class VoFileListX;
class VoMenuPopup;
class VoSqlElement;
class VoSplashWindow;
class VoStatusBar;
class VoTitleBar;
class VoYomikomiPopupX;
class VoYomikomiPopupX2;
class ShadowPanel;

class VOFC_API VoApliElement {
 public:
  static const int kTextSize = 260;
  static const int kOutOfDateSize = 4096;
  // The log dump's line buffer.
  static const int kLogLineSize = 65536;

  // Theme defaults, the program folder, user name and profile, today's date and the shared
  // popups (without windows yet); the log connection is created but not opened.
  VoApliElement();
  // Closes the log, stops the threads parked here that still run, then destroys and deletes
  // the popups and lists this object owns.
  ~VoApliElement();
  VoApliElement(const VoApliElement&) = delete;
  VoApliElement& operator=(const VoApliElement&) = delete;

  // Records the main window and creates the shared popups' windows with it as their owner,
  // each of zero size until used.
  void SetApliHWND(HWND main);

  // The log: the table, one appended row, the text dump (the connection must be open). Safe
  // to call from several threads at once: the shared result list is used under a lock.
  void CreateLogDb();
  void UpdLog(char* text);
  void WriteLogTxt();
  // One line for a file read with characters Shift-JIS lacks replaced from replacedLine on
  // (VoDecodeReplacedNote); nothing for line 0.
  void LogReplacedCharacters(const char* path, int replacedLine);

  COLORREF GetDlgCr() { return DlgCr; }
  void SetDlgCr(COLORREF c) { DlgCr = c; }
  COLORREF GetDlgFontCr() { return DlgFontCr; }
  void SetDlgFontCr(COLORREF c) { DlgFontCr = c; }
  COLORREF GetDlgOverCr() { return DlgOverCr; }
  void SetDlgOverCr(COLORREF c) { DlgOverCr = c; }
  COLORREF GetDlgCloseOverCr() { return DlgCloseOverCr; }
  void SetDlgCloseOverCr(COLORREF c) { DlgCloseOverCr = c; }
  COLORREF GetDlgItemCr() { return DlgItemCr; }
  void SetDlgItemCr(COLORREF c) { DlgItemCr = c; }
  COLORREF GetDlgItemOverCr() { return DlgItemOverCr; }
  void SetDlgItemOverCr(COLORREF c) { DlgItemOverCr = c; }
  COLORREF GetSizeBarCr() { return SizeBarCr; }
  void SetSizeBarCr(COLORREF c) { SizeBarCr = c; }
  COLORREF GetPlogressCr() { return PlogressCr; }
  void SetPlogressCr(COLORREF c) { PlogressCr = c; }
  COLORREF GetTabOverCr() { return TabOverCr; }
  void SetTabOverCr(COLORREF c) { TabOverCr = c; }
  COLORREF GetTabSelectCr() { return TabSelectCr; }
  void SetTabSelectCr(COLORREF c) { TabSelectCr = c; }
  COLORREF GetTabDefCr() { return TabDefCr; }
  void SetTabDefCr(COLORREF c) { TabDefCr = c; }
  COLORREF GetTabFontDefCr() { return TabFontDefCr; }
  void SetTabFontDefCr(COLORREF c) { TabFontDefCr = c; }
  COLORREF GetTabFontOverCr() { return TabFontOverCr; }
  void SetTabFontOverCr(COLORREF c) { TabFontOverCr = c; }
  COLORREF GetTabFontSelectCr() { return TabFontSelectCr; }
  void SetTabFontSelectCr(COLORREF c) { TabFontSelectCr = c; }
  COLORREF GetBTabDefCr() { return BTabDefCr; }
  void SetBTabDefCr(COLORREF c) { BTabDefCr = c; }
  COLORREF GetBTabOverCr() { return BTabOverCr; }
  void SetBTabOverCr(COLORREF c) { BTabOverCr = c; }
  COLORREF GetBTabSelectCr() { return BTabSelectCr; }
  void SetBTabSelectCr(COLORREF c) { BTabSelectCr = c; }
  COLORREF GetBTabFontDefCr() { return BTabFontDefCr; }
  void SetBTabFontDefCr(COLORREF c) { BTabFontDefCr = c; }
  COLORREF GetBTabFontOverCr() { return BTabFontOverCr; }
  void SetBTabFontOverCr(COLORREF c) { BTabFontOverCr = c; }
  COLORREF GetBTabFontSelectCr() { return BTabFontSelectCr; }
  void SetBTabFontSelectCr(COLORREF c) { BTabFontSelectCr = c; }
  COLORREF GetBTabPenDefCr() { return BTabPenDefCr; }
  void SetBTabPenDefCr(COLORREF c) { BTabPenDefCr = c; }
  COLORREF GetBTabPenSelectCr() { return BTabPenSelectCr; }
  void SetBTabPenSelectCr(COLORREF c) { BTabPenSelectCr = c; }
  COLORREF GetPanelCr() { return PanelCr; }
  void SetPanelCr(COLORREF c) { PanelCr = c; }
  COLORREF GetPanel2Cr() { return Panel2Cr; }
  COLORREF GetWhiteCr() { return WhiteCr; }
  void SetWhiteCr(COLORREF c) { WhiteCr = c; }
  COLORREF GetGray2Cr() { return Gray2Cr; }
  COLORREF GetGray5Cr() { return Gray5Cr; }
  COLORREF GetSetsumeiLbCr() { return SetsumeiLbCr; }
  void SetSetsumeiLbCr(COLORREF c) { SetsumeiLbCr = c; }
  COLORREF GetSetsumeiLbPenCr() { return SetsumeiLbPenCr; }
  void SetSetsumeiLbPenCr(COLORREF c) { SetsumeiLbPenCr = c; }
  COLORREF GetPanelInPanelCr() { return PanelInPanelCr; }
  void SetPanelInPanelCr(COLORREF c) { PanelInPanelCr = c; }
  COLORREF GetUpdCr() { return UpdCr; }
  void SetUpdCr(COLORREF c) { UpdCr = c; }
  COLORREF GetDelCr() { return DelCr; }
  void SetDelCr(COLORREF c) { DelCr = c; }
  COLORREF GetAddCr() { return AddCr; }
  void SetAddCr(COLORREF c) { AddCr = c; }
  COLORREF GetAddBuckCr() { return AddBuckCr; }
  void SetAddBuckCr(COLORREF c) { AddBuckCr = c; }
  COLORREF GetUpdBuckCr() { return UpdBuckCr; }
  void SetUpdBuckCr(COLORREF c) { UpdBuckCr = c; }
  COLORREF GetDelBuckCr() { return DelBuckCr; }
  void SetDelBuckCr(COLORREF c) { DelBuckCr = c; }
  HINSTANCE GetHInst() { return hInst; }
  void SetHInst(HINSTANCE instance) { hInst = instance; }
  HWND GetApliHWND() { return apliHWND; }
  COLORREF GetMenuCr() { return MenuCr; }
  void SetMenuCr(COLORREF c) { MenuCr = c; }
  COLORREF GetMenuOverCr() { return MenuOverCr; }
  COLORREF GetMenuSelCr() { return MenuSelCr; }
  COLORREF GetMenuMojiCr() { return MenuMojiCr; }
  COLORREF GetIconBtMenuMojiCr() { return IconBtMenuMojiCr; }
  void SetIconBtMenuMojiCr(COLORREF c) { IconBtMenuMojiCr = c; }
  COLORREF GetSizeFuchiBarCr() { return SizeFuchiBarCr; }
  void SetSizeFuchiBarCr(COLORREF c) { SizeFuchiBarCr = c; }

  // The string getters return the buffers themselves (260 bytes unless said); the setters
  // copy, cut at a character boundary when too long.
  char* GetSetteiDbFilePath() { return setteiDbFilePath; }
  void SetSetteiDbFilePath(char* path);
  char* GetApliFolderPath() { return apliFolderPath; }
  void SetApliFolderPath(char* path);
  char* GetCpUserName() { return cpUserName; }
  char* GetCpUserNameEx() { return cpUserNameEx; }
  char* GetVersion() { return version; }
  void SetVersion(char* text);
  char* GetHozonFolder() { return hozonFolder; }
  void SetHozonFolder(char* path);
  char* GetHensyuFile() { return hensyuFile; }
  void SetHensyuFile(char* path);
  char* GetHozonFile() { return hozonFile; }
  void SetHozonFile(char* path);
  char* GetTempFile() { return tempFile; }
  void SetTempFile(char* path);
  char* GetTempStartTime() { return tempStartTime; }
  void SetTempStartTime(char* text);
  char* GetNowSeirekiStr() { return nowSeirekiStr; }
  char* GetNowTsukiStr() { return nowTsukiStr; }
  char* GetNowNichiStr() { return nowNichiStr; }
  char* GetTodayStr() { return todayStr; }
  char* GetTempFolder() { return tempFolder; }
  void SetTempFolder(char* path);
  char* GetLogFolder() { return logFolder; }
  void SetLogFolder(char* path);
  char* GetLogFile() { return logFile; }
  void SetLogFile(char* path);
  char* GetLogFileTxt() { return logFileTxt; }
  void SetLogFileTxt(char* path);
  char* GetApliTitle() { return apliTitle; }
  void SetApliTitle(char* text);
  char* GetApliDir() { return apliDir; }
  RECT* GetApliWRC() { return &apliWRC; }
  RECT* GetCenterWRC() { return &centerWRC; }

  VoStatusBar* GetVoStatusBar() { return statusBar; }
  void SetVoStatusBar(VoStatusBar* bar) { statusBar = bar; }
  VoYomikomiPopupX* GetVoYomikomiPopupX() { return yomikomiPopupX; }
  void SetVoYomikomiPopupX(VoYomikomiPopupX* popup) { yomikomiPopupX = popup; }
  VoYomikomiPopupX2* GetVoYomikomiPopupX2() { return yomikomiPopupX2; }
  VoYomikomiPopupX2* GetCenterYomikomiPopupX() { return centerYomikomiPopupX; }
  VoCarenderPopup* GetCarenderPop() { return carenderPop; }
  VoComboPopup* GetComboPop() { return comboPop; }
  VoComboCheckPopup* GetComboCheckPop() { return comboCheckPop; }
  // The title bar as a plain control. VoTitleBar derives from VoControl first, so the two
  // pointers have the same address; the title bar's own header is not needed here.
  VoControl* GetTitleVar() { return reinterpret_cast<VoControl*>(titleBar); }
  void SetTitleVar(VoTitleBar* bar) { titleBar = bar; }
  ShadowPanel* GetShadowPanel() { return shadowPanel; }
  VoColorPopup* GetColorPop() { return colorPop; }
  VoMenuPopup* GetMenuPop() { return menuPop; }
  int GetColorPopWidth() { return colorPopWidth; }
  int GetColorPopHeight() { return colorPopHeight; }
  VoSplashWindow* GetSplashWindow() { return splashWindow; }
  void SetSplashWindow(VoSplashWindow* window) { splashWindow = window; }
  HICON GetApliIcon() { return apliIcon; }
  void SetApliIcon(HICON icon) { apliIcon = icon; }
  VoFileListX* GetMyCreateTmpFileList() { return myCreateTmpFileList; }
  VoSqlElement* GetLogSqlElm() { return logSqlElm; }
  char* GetStartFilePath() { return startFilePath; }
  void SetStartFilePath(char* path) { startFilePath = path; }
  char* GetMasterFolderPath() { return masterFolderPath; }
  void SetMasterFolderPath(char* path);
  char* GetUploaderFolder() { return uploaderFolder; }
  void SetUploaderFolder(const char* path);
  HANDLE GetYomikomiThread() { return yomikomiThread; }
  void SetYomikomiThread(HANDLE thread) { yomikomiThread = thread; }
  char* GetUploadUser() { return uploadUser; }
  char* GetUploadPassword() { return uploadPassword; }
  char* GetUploadHost() { return uploadHost; }
  char* GetUploadPort() { return uploadPort; }
  void SetUploadAccount(const char* user, const char* password, const char* host, const char* port);
  VoFileListX* GetUpdateFileList() { return updateFileList; }
  // kOutOfDateSize bytes.
  char* GetNeedUpdateFiles() { return needUpdateFiles; }
  HANDLE GetUpdateThread() { return updateThread; }
  void SetUpdateThread(HANDLE thread) { updateThread = thread; }
  // The one way a program ends its update check: the check is asked to stop at its next step
  // and its thread is waited for up to waitMs; the handle is then closed. 1 when no check runs
  // any more; 0 when it outlived the bound (a slow server): the request stands, and the caller
  // must leave this object, and what the check uses (the TLS context, Winsock), to the process
  // end instead of freeing them under it.
  int EndUpdateCheck(DWORD waitMs);
  // Words of the update check for the user: its thread shows no box, it keeps each word here
  // and posts vo_cmd::kUpdateCheckWord to the main window, which says them over itself.
  void AddUpdateCheckWord(const char* text);
  // The oldest word not yet said, into text (cap bytes); false when none is left.
  bool TakeUpdateCheckWord(char* text, size_t cap);
  // 1 when out-of-date files were left out of the text because it was full.
  int isNeedUpdateIncomplete() { return needUpdateIncomplete; }
  void SetNeedUpdateIncomplete(int flag) { needUpdateIncomplete = flag; }

  COLORREF GetApliThema1Cr() { return aplithema1_cr; }
  void SetApliThema1Cr(COLORREF c) { aplithema1_cr = c; }
  COLORREF GetApliThema2Cr() { return aplithema2_cr; }
  void SetApliThema2Cr(COLORREF c) { aplithema2_cr = c; }
  COLORREF GetApliThema3Cr() { return aplithema3_cr; }
  void SetApliThema3Cr(COLORREF c) { aplithema3_cr = c; }
  COLORREF GetApliThema4Cr() { return aplithema4_cr; }
  void SetApliThema4Cr(COLORREF c) { aplithema4_cr = c; }
  COLORREF GetApliThema5Cr() { return aplithema5_cr; }
  void SetApliThema5Cr(COLORREF c) { aplithema5_cr = c; }
  COLORREF GetApliThema6Cr() { return aplithema6_cr; }
  void SetApliThema6Cr(COLORREF c) { aplithema6_cr = c; }
  COLORREF GetApliThema7Cr() { return aplithema7_cr; }
  void SetApliThema7Cr(COLORREF c) { aplithema7_cr = c; }
  COLORREF GetApliThema8Cr() { return aplithema8_cr; }
  void SetApliThema8Cr(COLORREF c) { aplithema8_cr = c; }

  // Shared by every application object of the process; each constructor resets them.
  static COLORREF aplithema1_cr;
  static COLORREF aplithema2_cr;
  static COLORREF aplithema3_cr;
  static COLORREF aplithema4_cr;
  static COLORREF aplithema5_cr;
  static COLORREF aplithema6_cr;
  static COLORREF aplithema7_cr;
  static COLORREF aplithema8_cr;
  // The library's own instance, copied in by each constructor from the value saved at load.
  static HINSTANCE vofc_dll_hInstance;

 private:
  // Stops a thread parked here that still runs: stop asked for, then a bounded wait. false when
  // it runs past the bound: it is left running, and the popups it reads must stay.
  bool StopYomikomiThread();

  COLORREF DlgCr;
  COLORREF DlgFontCr;
  COLORREF DlgOverCr;
  COLORREF DlgCloseOverCr;
  COLORREF DlgItemCr;
  COLORREF DlgItemOverCr;
  COLORREF SizeBarCr;
  COLORREF PlogressCr;
  COLORREF TabOverCr;
  COLORREF TabSelectCr;
  COLORREF TabDefCr;
  COLORREF TabFontDefCr;
  COLORREF TabFontOverCr;
  COLORREF TabFontSelectCr;
  COLORREF BTabDefCr;
  COLORREF BTabOverCr;
  COLORREF BTabSelectCr;
  COLORREF BTabFontDefCr;
  COLORREF BTabFontOverCr;
  COLORREF BTabFontSelectCr;
  COLORREF BTabPenDefCr;
  COLORREF BTabPenSelectCr;
  COLORREF PanelCr;
  COLORREF Panel2Cr;
  COLORREF WhiteCr;
  COLORREF Gray2Cr;
  COLORREF Gray5Cr;
  COLORREF SetsumeiLbCr;
  COLORREF SetsumeiLbPenCr;
  COLORREF PanelInPanelCr;
  COLORREF UpdCr;
  COLORREF DelCr;
  COLORREF AddCr;
  COLORREF AddBuckCr;
  COLORREF UpdBuckCr;
  COLORREF DelBuckCr;
  HINSTANCE hInst;  // not owned
  HWND apliHWND;    // not owned: the program's main window
  COLORREF MenuCr;
  COLORREF MenuOverCr;
  COLORREF MenuSelCr;
  COLORREF MenuMojiCr;
  COLORREF IconBtMenuMojiCr;
  COLORREF SizeFuchiBarCr;
  char setteiDbFilePath[kTextSize];
  char apliFolderPath[kTextSize];
  char cpUserName[kTextSize];
  char cpUserNameEx[kTextSize];  // the user's profile folder
  char version[kTextSize];
  char hozonFolder[kTextSize];
  char hensyuFile[kTextSize];
  char hozonFile[kTextSize];
  char tempFile[kTextSize];
  char tempStartTime[kTextSize];
  char nowSeirekiStr[8];
  char nowTsukiStr[8];
  char nowNichiStr[8];
  char todayStr[32];
  char tempFolder[kTextSize];
  char logFolder[kTextSize];
  char logFile[kTextSize];
  char logFileTxt[kTextSize];
  char apliTitle[kTextSize];
  char apliDir[kTextSize];
  RECT apliWRC;
  RECT centerWRC;
  VoStatusBar* statusBar;                   // not owned
  VoYomikomiPopupX* yomikomiPopupX;         // not owned
  VoYomikomiPopupX2* yomikomiPopupX2;       // owned
  VoYomikomiPopupX2* centerYomikomiPopupX;  // owned
  VoCarenderPopup* carenderPop;             // owned
  VoComboPopup* comboPop;                   // owned
  VoComboCheckPopup* comboCheckPop;         // owned
  VoTitleBar* titleBar;                     // not owned
  ShadowPanel* shadowPanel;                 // owned
  VoColorPopup* colorPop;                   // owned, with its colour panel
  VoMenuPopup* menuPop;                     // owned
  int colorPopWidth;
  int colorPopHeight;
  VoSplashWindow* splashWindow;      // not owned
  HICON apliIcon;                    // not owned
  VoFileListX* myCreateTmpFileList;  // owned: files the program deletes at exit
  VoSqlElement* logSqlElm;           // owned; opened and closed by the program
  char* startFilePath;               // not owned: the document named on the command line
  char masterFolderPath[kTextSize];
  char uploaderFolder[kTextSize];
  HANDLE yomikomiThread;  // owned by the program; stopped here when still running
  char uploadUser[kTextSize];
  char uploadPassword[kTextSize];
  char uploadHost[kTextSize];
  char uploadPort[kTextSize];            // decimal text
  VoFileListX* updateFileList;           // owned: the program's own files to compare
  char needUpdateFiles[kOutOfDateSize];  // quoted full paths, written by the update check
  HANDLE updateThread;                   // owned by the program; stopped here when still running
  // Past the fields the programs read directly: added without moving any of them.
  int needUpdateIncomplete;
  std::mutex logLock;  // guards the log connection's result list
  std::mutex updateWordLock;             // guards updateWords
  std::vector<std::string> updateWords;  // the update check's words not yet said
};
