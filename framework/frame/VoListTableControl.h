// The list views: the Win32 "SysListView32" in report mode with grid lines and full-row
// selection. The owner adds columns and rows through two reusable records and handles the
// list view's own notifications; the variants add check boxes, label editing, and the small
// folder, file and drive images of file lists. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"

#include <initializer_list>

class VOFC_API VoListTableControl : public VoControl {
 public:
  static const int kCellTextSize = 261;
  static const int kCellOutSize = 264;

  VoListTableControl(char* caption, int x, int y, int width, int height);
  void Show(HWND parent, int id) override;

  void InsColumn(char* text, int width, int index, int format);
  // Returns the index the list view gave the row, -1 on failure (shown in a box).
  int InsItem(unsigned mask, int item, int subItem, unsigned state, unsigned stateMask, char* text, int textMax,
              int image, long param);
  void InsSubItem(unsigned mask, int item, int subItem, unsigned state, unsigned stateMask, char* text, int textMax,
                  int image, long param);
  // The first row whose text in column equals text, -1 when none.
  int GetIndexStr(int column, char* text);
  // Copies the cell's text into out (264 bytes) and returns 1; -1 for a row or column that
  // does not exist, out unchanged.
  int GetIndexStr(int column, int row, char* out);
  int GetRowsCount();
  HIMAGELIST GetImageList() { return imageList; }

 protected:
  // Creates the list view with the style and adds the extended styles.
  void CreateList(HWND parent, int id, DWORD style, DWORD exStyle);
  // The file variants' small images, in order; the list view destroys the list with itself.
  void InstallImages(std::initializer_list<HICON> icons, int initial, int grow);

  LVCOLUMNA column;
  LVITEMA item;
  HIMAGELIST imageList;  // owned by the list view once installed
};

class VOFC_API VoListTableCheckControl : public VoListTableControl {
 public:
  VoListTableCheckControl(char* caption, int x, int y, int width, int height);
  void Show(HWND parent, int id) override;
  // Label editing: the edited text becomes the row's text in column 0; a cancelled edit keeps
  // the old text. Called by the parent with the list view's notification.
  int OnNotify(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  using VoListTableControl::InsItem;
  // Inserts and ticks (checked non-zero) or unticks the row inserted.
  int InsItem(unsigned mask, int item, int subItem, unsigned state, unsigned stateMask, char* text, int textMax,
              int image, long param, int checked);
};

class VOFC_API VoFileListTableControl : public VoListTableCheckControl {
 public:
  VoFileListTableControl(char* caption, int x, int y, int width, int height);
  void Show(HWND parent, int id) override;
};

class VOFC_API VoFtpFileListTableControl : public VoListTableControl {
 public:
  VoFtpFileListTableControl(char* caption, int x, int y, int width, int height);
  void Show(HWND parent, int id) override;
};

class VOFC_API VoFileListNoCheckControl : public VoListTableControl {
 public:
  VoFileListNoCheckControl(char* caption, int x, int y, int width, int height);
  void Show(HWND parent, int id) override;
};
