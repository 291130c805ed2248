// The code-list page "銘柄コード" of both programs: where the code list comes from (the data
// server's symbol list kept up to date, or a CSV file of the user's own), a browse button, the
// automatic-update check box, the default-path button and a read-only table of the codes in
// the file. Each program keeps its code list its own way, so the page reaches it through a
// VoSetteiCodeSource the program gives it. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "base/VoCodePage.h"
#include "canvas/VoCanpusPanelX.h"
#include "window/VoPanelControlWrapList.h"
#include "VoSetteiPanelElement.h"
#include "VoSettingApi.h"

// What the page needs of its program's code list.
class VoSetteiCodeSource {
 public:
  virtual ~VoSetteiCodeSource() {}
  // The path in use, and the default one (the downloaded symbol list).
  virtual const char* GetCodeListPath() = 0;
  virtual const char* GetDefaultCodeListPath() = 0;
  // 1: the list follows the data server's symbol list.
  virtual int GetCodeAuto() = 0;
  // Takes the saved path and flag as the ones in use.
  virtual void SetCodeListSettings(const char* path, int codeAuto) = 0;
  // Reads the list at path, once, and makes what it read the program's code list (the
  // collector also replaces its symbol table with it). 0 when the file is missing or yields no
  // code: the list in use is kept and the source has told the person so (see
  // VoCodeListRefusalText); -1 when the program cannot take a list now and has said why (box
  // and status bar); 1 otherwise.
  virtual int ReloadCodeList(const char* path) = 0;
  // Starts fetching the data server's symbol list into the default path on a thread of the
  // program's, which only fetches and posts: the window notify then gets WM_COMMAND
  // kVoSetteiCodeFetched with lParam 1 when the list arrived, 0 when the server could not be
  // reached or the transfer failed. Nothing is read meanwhile: the list in use stays. 1 when a
  // fetch runs (one already running counts); 0 when the program has no data server to ask.
  virtual int FetchServerCodeList(HWND notify) = 0;
};

// The words both programs show when a code-list file yields no code and the list in use is
// kept; with the line and the reason when the file's character code was to blame. out gets at
// most size bytes.
VOSETTING_API void VoCodeListRefusalText(const VoDecodeFault& fault, char* out, int size);

// Commands of the page.
const int kVoSetteiCodeDefault = 157;  // "初期値に戻す"
const int kVoSetteiCodeSaved = 155;    // to the listener after a save
const int kVoSetteiCodeFetched = 161;  // the program's fetch of the server's list -> the page

// The table of codes: corner, four column headers, a row-number column and one row of four
// cells per line of the file.
class VOSETTING_API CodeTablePanel : public VoCanpusPanelX {
 public:
  CodeTablePanel(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Deletes the three layout lists.
  ~CodeTablePanel() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Rebuilds the table from the file at path (none or missing: headers only).
  void InitPanel() override;

  // Added virtual operation.
  virtual void ClearTable();

  void SetCsvPath(const char* path);
  int GetRowCount() { return rowCount; }
  VoPanelControlWrapList* GetHeaderRow() { return headerRow; }
  VoPanelControlWrapList* GetRowNumbers() { return rowNumbers; }
  VoPanelControlWrapListList* GetRows() { return rows; }

 protected:
  VoPanelControlWrapList* headerRow;   // owned (entries only)
  VoPanelControlWrapList* rowNumbers;  // owned (entries only)
  VoPanelControlWrapListList* rows;    // owned (entries only)
  VoPanelLabelElement* cornerLb;       // owned by the element list
  char csvPath[MAX_PATH];
  int rowCount;
};

class VOSETTING_API VoSetteiCodePanel : public VoSetteiPanelElement {
 public:
  // source is the program's; not owned.
  VoSetteiCodePanel(char* caption, int x, int y, int width, int height, VoApliElement* apli,
                    VoSetteiCodeSource* source);
  // Destroys the table's window and deletes it.
  ~VoSetteiCodePanel() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 275 browses, 157 shows the default path, 32916 from the check box switches the path field.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The path in use and the flag into the page; the table rebuilt.
  void InitPanel() override;
  void DrawSetsumeiLb(VoPanelLabelElement* label) override;
  // Has the program read the list at the page's path; when it was taken, writes
  // "codelistcsvpath" and "codeauto_ch", tells the listener (155) and rebuilds the table. A
  // refused list stores nothing and keeps the page's edits. Automatic update switched on (or
  // on while the server's list is missing) stores both at once and has the program fetch the
  // server's list; the list in use stays until it has arrived (kVoSetteiCodeFetched) and been
  // read. The person's own path is kept meanwhile in the row "usercodelistcsvpath" (older
  // files lack it, and older programs pass it by).
  void Update() override;

  // Added virtual operation.
  virtual void SelectCsvFile();

  VoPanelCheckBoxElement* GetAutoCheck() { return autoCheck; }
  VoPanelLabelElement* GetPathLb() { return pathLb; }
  VoPanelButtonElement* GetSansyoButton() { return sansyoButton; }
  VoPanelButtonElement* GetDefaultButton() { return defaultButton; }
  CodeTablePanel* GetCodeTable() { return codeTable; }

 protected:
  // The path field and "参照" follow the check box: ticked, both disabled and the default path
  // shown; unticked by the person, the own path shown again.
  void ApplyAutoCheck(int showDefault);
  void Redraw(VoPanelControlElement* e);
  // At the program's notice of its fetch: the arrived list read and the table rebuilt, or the
  // word that the server could not be reached.
  void TakeFetchedCodeList(int arrived);
  // The table rebuilt from the file at path and the page laid out.
  void RebuildTable(const char* path);

  VoSetteiCodeSource* source;           // not owned
  VoPanelIconLabelElement* iconLb;      // owned by the element list
  VoPanelLabelElement* titleLb;         // owned by the element list
  VoPanelLabelElement* csvHeaderLb;     // owned by the element list
  VoPanelLabelElement* listHeaderLb;    // owned by the element list
  VoPanelCheckBoxElement* autoCheck;    // owned by the element list
  VoPanelLabelElement* pathLb;          // owned by the element list
  VoPanelButtonElement* sansyoButton;   // owned by the element list
  VoPanelButtonElement* defaultButton;  // owned by the element list
  CodeTablePanel* codeTable;            // owned
  // The person's own code-list path: the one in use while automatic update is off, else the
  // kept row; empty when none is known.
  char ownPath[MAX_PATH];
};
