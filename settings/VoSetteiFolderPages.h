// The folder pages: the folder under which the program creates its data, that folder with the
// master-data folder, and the master-data folder alone. Each chooses its folders with the
// shell's folder browser (folders on network drives become universal names) and saves through
// the settings table or the master-folder row; the owner fills the value labels before a page
// is shown.
#pragma once
#include "base/VoCompat.h"
#include "VoSetteiPanelElement.h"
#include "VoSettingApi.h"

class VOSETTING_API VoSetteiCreateData : public VoSetteiPanelElement {
 public:
  VoSetteiCreateData(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~VoSetteiCreateData() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Only 275 (the folder chooser); every command returns 1 and goes no further.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void DrawSetsumeiLb(VoPanelLabelElement* label) override;
  // Key "CreateDataPath".
  void Update() override;

  VoPanelLabelElement* GetCreateDataFolderPathLb() { return createDataFolderPathLb; }
  VoPanelButtonElement* GetSansyoButton() { return sansyoButton; }

 protected:
  VoPanelIconLabelElement* iconLb;              // owned by the element list
  VoPanelLabelElement* titleLb;                 // owned by the element list
  VoPanelLabelElement* headerLb;                // owned by the element list
  VoPanelLabelElement* fieldLb;                 // owned by the element list
  VoPanelLabelElement* createDataFolderPathLb;  // owned by the element list
  VoPanelButtonElement* sansyoButton;           // owned by the element list
};

class VOSETTING_API VoSetteiCreateData2 : public VoSetteiPanelElement {
 public:
  VoSetteiCreateData2(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~VoSetteiCreateData2() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 275 from either button fills that button's label; every command returns 1.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void DrawSetsumeiLb(VoPanelLabelElement* label) override;
  // Key "CreateDataPath" and row 1 of masterfolder on one connection; the master folder also
  // goes into the application object.
  void Update() override;

  VoPanelLabelElement* GetCreateDataFolderPathLb() { return createDataFolderPathLb; }
  VoPanelButtonElement* GetSansyoButton() { return sansyoButton; }
  VoPanelLabelElement* GetMasterFolderPathLb() { return masterFolderPathLb; }
  VoPanelButtonElement* GetMasterSansyoButton() { return masterSansyoButton; }

 protected:
  VoPanelIconLabelElement* iconLb;              // owned by the element list
  VoPanelLabelElement* titleLb;                 // owned by the element list
  VoPanelLabelElement* headerLb;                // owned by the element list
  VoPanelLabelElement* header2Lb;               // owned by the element list
  VoPanelLabelElement* createDataFolderPathLb;  // owned by the element list
  VoPanelButtonElement* sansyoButton;           // owned by the element list
  VoPanelLabelElement* masterFolderPathLb;      // owned by the element list
  VoPanelButtonElement* masterSansyoButton;     // owned by the element list
};

class VOSETTING_API VoSetteiMasterDrive : public VoSetteiPanelElement {
 public:
  VoSetteiMasterDrive(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~VoSetteiMasterDrive() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void DrawSetsumeiLb(VoPanelLabelElement* label) override;
  // Row 1 of masterfolder; the folder also goes into the application object.
  void Update() override;

  VoPanelLabelElement* GetMasterFolderPathLb() { return masterFolderPathLb; }
  VoPanelButtonElement* GetSansyoButton() { return sansyoButton; }

 protected:
  VoPanelIconLabelElement* iconLb;          // owned by the element list
  VoPanelLabelElement* titleLb;             // owned by the element list
  VoPanelLabelElement* headerLb;            // owned by the element list
  VoPanelLabelElement* fieldLb;             // owned by the element list
  VoPanelLabelElement* masterFolderPathLb;  // owned by the element list
  VoPanelButtonElement* sansyoButton;       // owned by the element list
};
