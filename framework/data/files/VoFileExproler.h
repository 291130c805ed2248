// The file explorer panel: the files and subfolders of one folder as rows of name, modified
// time and size under three headers that sort them. A double click opens a file with the shell
// or enters a subfolder, a click selects a row (Ctrl adds to the selection), the row menu
// deletes the chosen files to the recycle bin after a question, copies them to the clipboard or
// pastes files from it, and files dropped from the shell are copied into the folder. A list of
// accepted name parts (".csv") limits what may be pasted or dropped. The explorer is a panel
// with two canvas forms: a 25-pixel strip for the program's own elements above the list. Every
// change the explorer makes itself rebuilds all rows from the folder's file list. Field and
// virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "frame/VoPanelX.h"

class VoApliElement;
class VoFileListX;
class VoStringListX;
class VoPanelColumnHeaderLabelElement;
class VoPanelControlWrapList;
class VoPanelFileExpRowElement;

// Commands of the row menu (menu 279: コピー, 貼り付け, フォルダ作成, 削除).
const int kVoExplorerDelete = 280;
const int kVoExplorerCopy = 281;
const int kVoExplorerPaste = 282;
const int kVoExplorerRowMenu = 279;
// Height of the top strip and of every row and header.
const int kVoExplorerBand = 25;

// The strip above the list, on which a program may place its own elements.
class VOFC_API VoFileExprolerTop : public VoCanpusPanelX {
 public:
  VoFileExprolerTop(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~VoFileExprolerTop() override;
  // Class "VoFileExprolerTop".
  void Show(HWND parent, int id) override;
};

// The list: headers and rows on a table area.
class VOFC_API VoFileExprolerBottom : public VoCanpusPanelX {
 public:
  static const int kCurrentSize = 256;

  VoFileExprolerBottom(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Deletes the row list, the file list and the accepted parts, then the form.
  ~VoFileExprolerBottom() override;

  // Class "VoFileExprolerBottom".
  void Show(HWND parent, int id) override;
  // The area (id 1), the window as a drop target, every element on the area.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Headers across the top, rows under them, the scroll range from the rows.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Sorting (32918), entering a folder (32920), selecting (32921), the row menu (280 to 282).
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Copies every accepted dropped file into the current folder, then shows it again. wParam is
  // the drop handle, finished here.
  int OnDropFiles(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operation: the menu resource every row opens on a right click.
  virtual void SetRMenu(int menu);

  // Shows path's entries once the caller has run PreapareCreateControl and a resize. A path
  // that does not fit the 256-byte field is refused whole (0): a cut path names another folder.
  int SetCurrent(char* path);
  // Headers and rows made again from the file list.
  void PreapareCreateControl();

  char* GetCurrent() { return current; }
  VoFileListX* GetVoFileListX() { return fileList; }
  VoStringListX* GetOkList() { return okList; }
  VoPanelControlWrapList* GetRowList() { return rowList; }
  VoPanelColumnHeaderLabelElement* GetNameHeader() { return nameHeader; }
  VoPanelColumnHeaderLabelElement* GetKousinHeader() { return kousinHeader; }
  VoPanelColumnHeaderLabelElement* GetSizeHeader() { return sizeHeader; }
  int GetRMenu() { return rMenu; }
  int GetSortDirection() { return sortDirection; }

 protected:
  // Places headers and rows and sets the scroll range; redraws the area.
  void LayOut();
  // The file list read again from the current folder, then rows rebuilt and laid out.
  void Reload();
  // Copies one pasted or dropped file into the current folder when the accepted parts allow it.
  void CopyAccepted(const char* path);
  // Whether the accepted parts allow path: any of them anywhere in it, or none listed.
  bool Accepts(const char* path);
  void SelectRow(VoPanelFileExpRowElement* row, bool keepOthers);
  void ClearSelection();
  void DeleteChosen();
  void PasteClipboard();

  VoApliElement* apliElm;                         // not owned
  VoPanelColumnHeaderLabelElement* nameHeader;    // owned by the form's element list
  VoPanelColumnHeaderLabelElement* kousinHeader;  // owned by the form's element list
  VoPanelColumnHeaderLabelElement* sizeHeader;    // owned by the form's element list
  VoFileListX* fileList;                          // owned, with its entries
  char current[kCurrentSize];
  VoPanelControlWrapList* rowList;  // owned (the entries, never the rows)
  VoStringListX* okList;            // owned
  int rMenu;
  int sortDirection;
};

class VOFC_API VoFileExproler : public VoPanelX {
 public:
  VoFileExproler(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Destroys and deletes the list panel, then the top panel.
  ~VoFileExproler() override;

  // Class "VoFileExproler".
  void Show(HWND parent, int id) override;
  // The top panel, then the list panel, both with id 1.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The strip across the top (25 high, or 0 without the header view), the list under it.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoFileExprolerTop* GetVoFileExprolerTop() { return topPanel; }
  VoFileExprolerBottom* GetVoFileExprolerBottom() { return bottomPanel; }
  void SetHeaderViewBl(int on) { headerViewBl = on; }
  int GetHeaderViewBl() { return headerViewBl; }

 protected:
  VoApliElement* apliElm;             // not owned
  VoFileExprolerTop* topPanel;        // owned
  VoFileExprolerBottom* bottomPanel;  // owned
  int headerViewBl;
};
