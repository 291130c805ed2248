// The user pages and the report-file page: the initial user name that data-entry forms show,
// the same with a password field, a user ID and password form whose "認証" button the owner
// handles, and the path of a corrective-report file (".srt").
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "VoSetteiPanelElement.h"
#include "VoSettingApi.h"

class VOSETTING_API VoSetteiUserJyouhou : public VoSetteiPanelElement {
 public:
  VoSetteiUserJyouhou(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~VoSetteiUserJyouhou() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The form's own commands are served here; every other goes on unchanged to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void DrawSetsumeiLb(VoPanelLabelElement* label) override;
  // Key "apliusername".
  void Update() override;

  VoPanelComboBoxElement* GetUserCb() { return userCb; }
  // Kept for the owner; the page does not use it.
  void SetUserName(char* name) { userName = name; }
  char* GetUserName() { return userName; }

 protected:
  VoPanelIconLabelElement* iconLb;  // owned by the element list
  VoPanelLabelElement* titleLb;     // owned by the element list
  VoPanelLabelElement* headerLb;    // owned by the element list
  VoPanelComboBoxElement* userCb;   // owned by the element list
  char* userName;                   // not owned
};

class VOSETTING_API VoSetteiUserJyouhou2 : public VoSetteiUserJyouhou {
 public:
  VoSetteiUserJyouhou2(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~VoSetteiUserJyouhou2() override;

  void Show(HWND parent, int id) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Writes nothing and shows no message: the user name and password shown become the page's
  // unedited values (its listener takes them on 203).
  void Update() override;

  VoPanelPassEditElement* GetPassEd() { return passEd; }

 protected:
  VoPanelLabelElement* passLb;               // owned by the element list
  VoPanelPassEditElement* passEd;            // owned by the element list
  VoPanelPassIconButtonElement* passViewBt;  // owned by the element list
};

class VOSETTING_API VoSetteiUserNinsyo : public VoSetteiPanelElement {
 public:
  static const int kNinsyoCommand = 202;

  VoSetteiUserNinsyo(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~VoSetteiUserNinsyo() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The form's own commands are served here; every other goes on unchanged to the parent
  // ("認証" sends 202).
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void DrawSetsumeiLb(VoPanelLabelElement* label) override;
  // Runs InitPanel; nothing is written.
  void Update() override;

  VoPanelEditElement* GetUserEditB() { return userEd; }
  VoPanelPassEditElement* GetPassEditB() { return passEd; }

 protected:
  VoPanelIconLabelElement* iconLb;  // owned by the element list
  VoPanelLabelElement* titleLb;     // owned by the element list
  VoPanelLabelElement* headerLb;    // owned by the element list
  VoPanelLabelElement* userLb;      // owned by the element list
  VoPanelEditElement* userEd;       // owned by the element list
  VoPanelLabelElement* passLb;      // owned by the element list
  VoPanelPassEditElement* passEd;   // owned by the element list
  VoPanelButtonElement* ninsyoBt;   // owned by the element list
};

class VOSETTING_API VoSetteiZeseiHoukoku : public VoSetteiPanelElement {
 public:
  VoSetteiZeseiHoukoku(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~VoSetteiZeseiHoukoku() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 275 opens the file dialog; the form serves its own scroll and redraw commands; nothing
  // goes on.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void DrawSetsumeiLb(VoPanelLabelElement* label) override;
  // Key "zeseihoukokupath".
  void Update() override;

  // Added virtual operation: the open-file dialog; on OK the value label shows the file. 1.
  virtual int OnCommandOpenFile();

  VoPanelLabelElement* GetZeseiHoukokuLb() { return zeseiHoukokuLb; }
  VoPanelButtonElement* GetSansyoButton() { return sansyoButton; }

 protected:
  VoPanelIconLabelElement* iconLb;      // owned by the element list
  VoPanelLabelElement* titleLb;         // owned by the element list
  VoPanelLabelElement* headerLb;        // owned by the element list
  VoPanelLabelElement* fieldLb;         // owned by the element list
  VoPanelLabelElement* zeseiHoukokuLb;  // owned by the element list
  VoPanelButtonElement* sansyoButton;   // owned by the element list
};
