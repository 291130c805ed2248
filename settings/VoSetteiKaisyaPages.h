// The pages of the user's own company: the company page (name, postal code, address,
// telephone, fax, web address, kept in the settings table) and the fiscal-year page (up to 200
// periods in a table, kept in "kaisyanendojyouhou.mst" in the master folder).
#pragma once
#include "base/VoCompat.h"
#include "VoSetteiPanelElement.h"
#include "VoSettingApi.h"

class VOSETTING_API VoSetteiKaisyaJyouhou : public VoSetteiPanelElement {
 public:
  VoSetteiKaisyaJyouhou(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~VoSetteiKaisyaJyouhou() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The form's handling, then the command goes on to the parent window.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void DrawSetsumeiLb(VoPanelLabelElement* label) override;
  // The seven company keys, empty values included.
  void Update() override;

  VoPanelEditElement* GetSyamei_ed() { return syameiEd; }
  VoPanelEditElement* GetYuubinbangou_1_ed() { return yuubinbangou1Ed; }
  VoPanelEditElement* GetYuubinbangou_2_ed() { return yuubinbangou2Ed; }
  VoPanelEditElement* GetAddress_ed() { return addressEd; }
  VoPanelEditElement* GetTel_ed() { return telEd; }
  VoPanelEditElement* GetFax_ed() { return faxEd; }
  VoPanelEditElement* GetWeb_ed() { return webEd; }

 protected:
  // Owned by the element list, all of them.
  VoPanelIconLabelElement* iconLb;
  VoPanelLabelElement* titleLb;
  VoPanelLabelElement* headerLb[5];
  VoPanelEditElement* syameiEd;
  VoPanelLabelElement* yuubinLb;
  VoPanelEditElement* yuubinbangou1Ed;
  VoPanelLabelElement* dashLb;
  VoPanelEditElement* yuubinbangou2Ed;
  VoPanelEditElement* addressEd;
  VoPanelLabelElement* telLb;
  VoPanelEditElement* telEd;
  VoPanelLabelElement* faxLb;
  VoPanelEditElement* faxEd;
  VoPanelEditElement* webEd;
  VoPanelLabelElement* logoLb;
  VoPanelLabelElement* syainLb;
};

class VOSETTING_API VoSetteiKaisyaNendoJyouhou : public VoSetteiPanelElement {
 public:
  static const int kRows = 200;

  VoSetteiKaisyaNendoJyouhou(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~VoSetteiKaisyaNendoJyouhou() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 204 and EnableControlCheck as every page, then the stored periods are loaded and the
  // table goes back to its top left.
  void InitPanel() override;
  void DrawSetsumeiLb(VoPanelLabelElement* label) override;
  // The file's rows become the page's complete rows (name, first and last year and month) in
  // one transaction, none when the page holds none; a failed write changes nothing.
  void Update() override;

  // Added virtual operation: loads the fiscal-year file into the table.
  virtual void YomikomiSqlElement();

 protected:
  static const int kEdits = 7;
  struct NendoRow {
    VoPanelLabelElement* number;        // owned by the element list
    VoPanelEditElement* edits[kEdits];  // owned by the element list
    VoPanelLabelElement* dashes[2];     // owned by the element list
  };

  VoPanelIconLabelElement* iconLb;   // owned by the element list
  VoPanelLabelElement* titleLb;      // owned by the element list
  VoPanelLabelElement* headerLb;     // owned by the element list
  VoPanelLabelElement* columnLb[6];  // owned by the element list
  NendoRow* rows;                    // owned: kRows entries
};
