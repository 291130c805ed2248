// Icon buttons that serve an edit or a dialog: the password button shows its edit's text only
// while it is held down; the up-one-folder button is a tool-tip icon button whose click the
// owner acts on; the file-search button opens the file-open dialog and writes the chosen file
// into its edit; the folder-combo button browses for a folder, keeps it and reports the click.
// Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoIconButton.h"
#include <commdlg.h>

class VoEdit;

// Id of the path panels' file-search button.
const int kVoFileSearchButtonId = 32843;

class VOFC_API VoPassWordButton : public VoIconButton {
 public:
  // The library's password icon.
  VoPassWordButton(char* caption, int x, int y, int width, int height);
  ~VoPassWordButton() override;

  // The icon button without a font; a set edit gets '*' as its password character.
  void Show(HWND parent, int id) override;
  // The edit shows its text in clear while the button is held.
  int OnLButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The edit hides its text again; no report.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetEdit(VoEdit* e) { edit = e; }
  VoEdit* GetEdit() { return edit; }

 protected:
  VoEdit* edit;  // not owned
};

class VOFC_API VoDirUpButton : public VoIconHtoolButton {
 public:
  // The up-folder icon and the tip "ひとつ上の階層へ"; a click is the icon button's report.
  VoDirUpButton(char* caption, int x, int y, int width, int height);
  ~VoDirUpButton() override;

  void SetSetterEdit(VoEdit* e) { setterEdit = e; }
  VoEdit* GetSetterEdit() { return setterEdit; }

 protected:
  VoEdit* setterEdit;  // not owned: kept for the owner
};

class VOFC_API VoFileSearchButton : public VoIconButton {
 public:
  static const int kFileSize = 256;

  // The folder icon; the dialog record zeroed.
  VoFileSearchButton(char* caption, int x, int y, int width, int height);
  ~VoFileSearchButton() override;

  // The icon button without a font.
  void Show(HWND parent, int id) override;
  // With a setter edit: the file-open dialog; a chosen file goes into the edit. -1 when the
  // user cancelled, else 1; no report to the parent.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetSetterEdit(VoEdit* e) { setterEdit = e; }
  VoEdit* GetSetterEdit() { return setterEdit; }
  // The owner sets the filter and the default extension here before a click.
  OPENFILENAMEA* GetOPENFILENAME() { return &ofn; }
  char* GetFile() { return file; }

 protected:
  VoEdit* setterEdit;  // not owned
  char file[kFileSize];
  OPENFILENAMEA ofn;
};

class VOFC_API VoFolderComboButton : public VoIconButton {
 public:
  static const int kFolderPathSize = 256;
  static const int kCommentSize = 64;

  // The open-folder icon and the comment "フォルダを選択してください。".
  VoFolderComboButton(char* caption, int x, int y, int width, int height);
  ~VoFolderComboButton() override;

  // The icon button without a font.
  void Show(HWND parent, int id) override;
  // An armed click browses with the comment as title; a chosen folder becomes the folder path,
  // and the parent hears the click (WM_LBUTTONUP) once the browser is closed.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // A path that does not fit the field whole is refused (0) and the field stays.
  int SetFolderPath(char* path);
  char* GetFolderPath() { return folderPath; }
  // The browser's title, cut at a character boundary to the field.
  void SetComment(char* text);
  char* GetComment() { return comment; }

 protected:
  char folderPath[kFolderPathSize];
  char comment[kCommentSize];
};
