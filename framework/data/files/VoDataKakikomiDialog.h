// The data-write dialog ("データ書き込み"): writes a data set as delimiter-separated text into a
// file in a folder the user browses to. An operation dialog holding one tab page of settings
// (the folder and file name, the character code, the delimiter) and the run button "書込実行".
// Every outcome of a run is told in a box owned by the dialog, which stays open. Field and
// virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "data/files/VoDataSetTxtFile.h"
#include "frame/VoButton.h"
#include "frame/VoOperateDialog.h"
#include "frame/VoSurroundPanel.h"
#include "frame/VoTab.h"
#include "frame/VoTabControl.h"
#include "input/VoPathSetPanel.h"
#include "window/VoControlListable.h"

class VoDataSet;

// The run button's command.
const int kVoKakikomiJikkou = 32828;

// The page "基本設定": the path panel, the character-code panel and the delimiter panel.
class VOFC_API VoDataKakikomiKihon : public VoTabInControl, public VoControlListable {
 public:
  VoDataKakikomiKihon(char* caption, int x, int y, int width, int height);
  // Destroys the panels' windows and deletes them.
  ~VoDataKakikomiKihon() override;

  // Class "vodatakakikomikihon", WS_CHILD | WS_VISIBLE.
  void Show(HWND parent, int id) override;
  // The panels (id + 1 to + 3); the folder starts at the user's Documents folder; the
  // character code is fixed to "Unicode".
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The panels one under the other.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoFolderPathSetPanel* GetFolderPanel() { return folderPanel; }
  VoMojisyuPanel* GetMojisyuPanel() { return mojisyuPanel; }
  VoKugiriPanel* GetKugiriPanel() { return kugiriPanel; }

 protected:
  VoFolderPathSetPanel* folderPanel;  // owned
  VoMojisyuPanel* mojisyuPanel;       // owned
  VoKugiriPanel* kugiriPanel;         // owned
};

class VOFC_API VoDataKakikomiDialog : public VoOperateDialog, public VoControlListable {
 public:
  static const int kFileNameSize = 256;
  // The longest path a file can be made at, terminator included.
  static const int kPathSize = MAX_PATH;

  // Caption "データ書き込み-" + title; file name "\" + title + ".txt" (empty when that does not
  // fit its field: a cut name would lose its extension).
  VoDataKakikomiDialog(char* title, int x, int y, int width, int height, HWND owner, VoDataSet* set);
  ~VoDataKakikomiDialog() override;

  // Class "vodatakakikomidialog", WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME.
  void Show(HWND parent, int id) override;
  // The run button, the tab control (id + 1) with its page, the file name, then the frame.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The frame, then the tab control and the run button from the client's size.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32828 runs the write; the rest goes to the default processing.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Added operation (not virtual): the write. 1 when a save was tried (its outcome told in a
  // box), 0 when the run stopped before saving (no folder, no name, the overwrite refused).
  int OnJikkouBt(HWND hwnd, WPARAM wParam, LPARAM lParam);

  VoButton* GetJikkouButton() { return jikkouButton; }
  VoTabControl* GetTabControl() { return tabControl; }
  VoTabList* GetTabList() { return tabList; }
  VoDataKakikomiKihon* GetKihonPage() { return kihonPage; }
  char* GetFileName() { return fileName; }
  VoDataSet* GetDataSet() { return dataSet; }
  VoDataSetTxtFile* GetTxtFile() { return txtFile; }

 protected:
  VoButton* jikkouButton;          // owned
  VoTabControl* tabControl;        // owned
  VoTabList* tabList;              // owned; handed to the tab control, which keeps it
  VoDataKakikomiKihon* kihonPage;  // owned
  char fileName[kFileNameSize];
  VoDataSet* dataSet;         // not owned
  VoDataSetTxtFile* txtFile;  // owned
};
