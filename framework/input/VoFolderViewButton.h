// The folder browse button of the path panels: a click opens the folder browser with the
// button's comment as its title and writes the chosen folder into the setter edit; a
// cancelled browse leaves the edit as it was. The parent hears the click as WM_LBUTTONUP
// either way; a press held past the hold time opens nothing and reports nothing. Field and
// virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoIconButton.h"

class VoEdit;

class VOFC_API VoFolderViewButton : public VoIconHtoolButton {
 public:
  static const int kFolderPathSize = 256;
  static const int kCommentSize = 64;

  VoFolderViewButton(char* caption, int x, int y, int width, int height);
  ~VoFolderViewButton() override;

  // Browses (when a setter edit is set), then reports the click to the parent.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetSetterEdit(VoEdit* edit) { setterEdit = edit; }
  VoEdit* GetSetterEdit() { return setterEdit; }
  // A path that does not fit the field whole is refused (returns 0) and the field stays: a
  // cut path would name another folder. 1 when taken.
  int SetFolderPath(char* path);
  char* GetFolderPath() { return folderPath; }
  // The browser's title, cut at a character boundary to the field.
  void SetComment(char* text);
  char* GetComment() { return comment; }

 protected:
  VoEdit* setterEdit;  // not owned
  char folderPath[kFolderPathSize];
  char comment[kCommentSize];
};
