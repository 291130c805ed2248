// The file-list row of canvas forms (the framework's file explorer panel builds its list from
// rows): the entry's icon, name, modification date and size in kilobytes, in three columns
// whose widths the owner sets. A release reports 32921, a double click opens the file or
// reports a folder with 32920, a right click opens the row's menu. It lives with the file
// entries it shows, above the canvas. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoPanelControlElement.h"

class VoFileListXElement;
class VoIntListX;

const int kVoFileRowFolderOpened = 32920;
const int kVoFileRowClicked = 32921;

// "<size / 1024> kb", rounded down, sizes beyond 4 GB in full.
VOFC_API void VoFileRowSizeText(unsigned __int64 bytes, char* out, int outSize);

class VOFC_API VoPanelFileExpRowElement : public VoPanelControlElement {
 public:
  VoPanelFileExpRowElement();
  // Deletes the disabled-item list, never the file entry.
  ~VoPanelFileExpRowElement() override;

  void Show(HWND area, int id) override;
  // The state colours, then the icon, name, date and size; the font description keeps the
  // size and format of the last column afterwards.
  void Draw(HDC dc) override;
  // 32921 when an enabled row is released inside.
  int OnLButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;
  // On an enabled row whose entry exists: 32920 for a folder, the shell opens a file.
  int OnLbuttonDclick(HWND area, WPARAM wParam, LPARAM lParam) override;
  // The row's menu at the cursor, its disabled items greyed.
  int OnRButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operations, in their contract order.
  virtual void SetRMenu(int menu);
  virtual void SetNameWidth(int x);
  virtual void SetKousinWidth(int w);
  virtual void SetSizeWidth(int w);

  int GetRMenu() { return rMenu; }
  VoIntListX* GetUnenableMenuList() { return unenableMenuList; }
  VoFileListXElement* GetVoFileListXElement() { return fileElement; }
  void SetVoFileListXElement(VoFileListXElement* e) { fileElement = e; }
  int GetNameWidth() { return nameWidth; }
  int GetKousinWidth() { return kousinWidth; }
  int GetSizeWidth() { return sizeWidth; }

 protected:
  int rMenu;
  VoIntListX* unenableMenuList;     // owned
  VoFileListXElement* fileElement;  // owned by its file list
  int nameWidth;                    // right edge of the name column, an x of the area
  int kousinWidth;
  int sizeWidth;
};
