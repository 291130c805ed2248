// The framed path panels of the export dialogs: a path edit filled by a browse button, a
// second edit below it (the data-write dialog's file name), both read-only, each with its label
// on the left; and the id-and-name panel of the table dialogs. The panels take their size from
// their children. Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoSurroundPanel.h"
#include "input/VoEdit.h"
#include "input/VoEditIconButtons.h"
#include "input/VoFolderViewButton.h"

// Id of the folder panel's browse button.
const int kVoFolderViewButtonId = 32829;

// The base of the path panels; the derived panel makes the browse button.
class VOFC_API VoPathSetPanel : public VoSurroundPanel, public VoControlListable {
 public:
  static const int kLabelSize = 32;

  VoPathSetPanel(char* caption, int x, int y, int width, int height);
  // Destroys and deletes the edits, then the button.
  ~VoPathSetPanel() override;

  // The two edits (id + 1, id + 2), read-only; the derived panel shows its browse button first.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Keeps the position; the size is the children's plus the margins.
  void Move(int x, int y, int width, int height, int repaint) override;
  // The frame, then the labels left of their edits.
  void Draw(HDC hdc, RECT* client) override;

  VoButton* GetButton() { return button; }
  VoEdit* GetSearchEdit() { return searchEdit; }
  VoEdit* GetBaseEdit() { return baseEdit; }
  // Labels are cut at a character boundary to the field.
  void SetSearchStr(char* text);
  void SetBaseStr(char* text);
  char* GetSearchStr() { return searchStr; }
  char* GetBaseStr() { return baseStr; }

 protected:
  VoButton* button;    // owned; made by the derived panel
  VoEdit* searchEdit;  // owned
  VoEdit* baseEdit;    // owned
  char searchStr[kLabelSize];
  char baseStr[kLabelSize];
  int editCount;
};

// The folder panel: the browse button is a folder-view button that fills the search edit.
class VOFC_API VoFolderPathSetPanel : public VoPathSetPanel {
 public:
  VoFolderPathSetPanel(char* caption, int x, int y, int width, int height);
  ~VoFolderPathSetPanel() override;
  // Class "vofolderpathSetpanel".
  void Show(HWND parent, int id) override;
  // The browse button (32829), then the edits.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoFolderViewButton* GetFolderButton() { return (VoFolderViewButton*)button; }
};

// The file panel: the browse button is a file-search button (32843) that fills the search edit
// with a chosen "*.txt" file.
class VOFC_API VoFilePathSetPanel : public VoPathSetPanel {
 public:
  VoFilePathSetPanel(char* caption, int x, int y, int width, int height);
  ~VoFilePathSetPanel() override;
  // Class "vofilepathSetpanel".
  void Show(HWND parent, int id) override;
  // The browse button (32843), then the edits.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoFileSearchButton* GetFileButton() { return (VoFileSearchButton*)button; }
};

// An id edit (read-only, right-aligned) labelled "作表ID" and a name edit labelled "表名" in one
// frame.
class VOFC_API VoIdNamePanel : public VoSurroundPanel, public VoControlListable {
 public:
  VoIdNamePanel(char* caption, int x, int y, int width, int height);
  // Destroys and deletes the two edits.
  ~VoIdNamePanel() override;

  // Class "voidnamepanel".
  void Show(HWND parent, int id) override;
  // The id edit (id + 1) and the name edit (id + 2).
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Keeps the position; the size is the edits' plus the margins.
  void Move(int x, int y, int width, int height, int repaint) override;
  // The frame, then the two labels.
  void Draw(HDC hdc, RECT* client) override;

  VoEdit* GetIdEdit() { return idEdit; }
  VoEdit* GetNameEdit() { return nameEdit; }

 protected:
  VoEdit* idEdit;    // owned
  VoEdit* nameEdit;  // owned
};
