// The file elements of canvas forms that need nothing above the canvas: the drop target that
// takes one file dragged from the shell (the chart program's import page accepts ".csv"
// files with it), the file-name label that acts as a button, and the file label shaped as a
// conversation bubble with its own right-click menu. A drop is accepted when the dropped
// file's name ends with one of the accepted texts, letters compared without case. Double
// clicks open only existing files of enabled elements, through the shell opener of
// base/VoShellFiles.h. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "window/VoPanelControlElement.h"

class VoStringList;

// The library's conversation-label menu and its items.
const int kVoKaiwaMenu = 384;
const int kVoKaiwaMenuDelete = 385;
const int kVoKaiwaMenuCheckBox = 386;
const int kVoKaiwaMenuDownload = 392;

// The box of a file element, in the element's pen and fill for its state (the fixed greys when
// it is disabled); gives the text colour for that state and the drawn rectangle. The drop
// target and the file-list row draw their boxes alike.
VOFC_API RECT VoDrawFileBox(VoPanelControlElement* e, HDC dc, COLORREF* textCr);

class VOFC_API VoPanelFileDroperElement : public VoPanelControlElement {
 public:
  // A dropped path is read into a buffer of this size; a longer one is refused, never cut.
  static const int kDropPathSize = 256;

  VoPanelFileDroperElement();
  // Deletes the accepted list.
  ~VoPanelFileDroperElement() override;

  void Show(HWND area, int id) override;
  // The state colours, the file's small shell icon and its path.
  void Draw(HDC dc) override;
  // Opens the file of an enabled drop target when it exists.
  int OnLbuttonDclick(HWND area, WPARAM wParam, LPARAM lParam) override;
  // Takes the first dropped file when it is accepted; reports 32915 after every drop and
  // finishes it. wParam is the drop handle.
  int OnDropFiles(HWND area, WPARAM wParam, LPARAM lParam) override;

  // Endings of which one a dropped file's name must have; empty accepts every file.
  VoStringList* GetOkList() { return okList; }

 protected:
  VoStringList* okList;  // owned
};

class VOFC_API VoPanelFileLabelElement : public VoPanelControlElement {
 public:
  VoPanelFileLabelElement();
  ~VoPanelFileLabelElement() override;

  void Show(HWND area, int id) override;
  // The reference control's caption when one is set, else the value, as a label button that
  // shows the hover look only when the file flag is set.
  void Draw(HDC dc) override;
  // Sets the select flag while enabled.
  int OnLButtonDown(HWND area, WPARAM wParam, LPARAM lParam) override;
  // While enabled clears the select flag and, released inside, sends the element's id.
  int OnLButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;

  int IsFile() { return file; }
  void IsFile(int v) { file = v; }

 protected:
  // The text a file label shows.
  char* ShownText();

  int file;
};

class VOFC_API VoPanelFileKaiwaLabelElement : public VoPanelFileLabelElement {
 public:
  VoPanelFileKaiwaLabelElement();
  ~VoPanelFileKaiwaLabelElement() override;

  void Show(HWND area, int id) override;
  // A speech bubble standing at the right or at the left.
  void Draw(HDC dc) override;
  // The conversation menu at the cursor with the items its flags leave enabled.
  int OnRButtonUp(HWND area, WPARAM wParam, LPARAM lParam) override;

  int IsRight() { return right; }
  void IsRight(int v) { right = v; }
  int GetRSakujyoBl() { return rSakujyoBl; }
  void SetRSakujyoBl(int v) { rSakujyoBl = v; }
  int GetRCheckBl() { return rCheckBl; }
  void SetRCheckBl(int v) { rCheckBl = v; }
  int GetRDownLoadBl() { return rDownLoadBl; }
  void SetRDownLoadBl(int v) { rDownLoadBl = v; }
  int GetRMenu() { return rMenu; }

 protected:
  int right;
  int rMenu;
  int rSakujyoBl;
  int rCheckBl;
  int rDownLoadBl;
};

// Shows the library's menu resource menuId (its first sub-menu) 10 pixels right of and below
// the cursor, owned by area, with the listed items greyed. Library-internal.
void VoTrackElementMenu(HWND area, int menuId, const int* greyed, int nGreyed);
