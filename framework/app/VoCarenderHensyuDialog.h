// The holiday rule dialog "日付の設定": two pages chosen by two radio buttons, a rule by date
// (a start date and a number of days) and a rule by weekday (every week, or the first to fourth
// or last such weekday of each month, from a start date to an end date), each with a name and a
// holiday check. "OK" (350) and "キャンセル" (351) go through the dialog to its command window
// with the page as lParam; the dialog only collects the values and changes no day itself.
#pragma once
#include "base/VoCompat.h"
#include "app/VoDialogControlX.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelCarenderElement.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPanelLabelElements.h"
#include "frame/VoPanelX.h"
#include "input/VoCheckBoxX.h"

class VoApliElement;
class VoCarenderHensyuPanel;

const int kVoCarenderHensyuOk = 350;
const int kVoCarenderHensyuCancel = 351;

class VOFC_API VoCarenderHensyuDialog : public VoDialogControlX {
 public:
  // Caption "日付の設定" as the editor makes it; the content panel with the same context, modal.
  VoCarenderHensyuDialog(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Destroys the content panel's window and deletes it.
  ~VoCarenderHensyuDialog() override;
  // Popup window of class "VoCarenderHensyuDialog".
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The close box goes to the command window as SC_CLOSE; 0.
  int OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoCarenderHensyuPanel* GetVoCarenderHensyuPanel() { return panel; }

 protected:
  VoApliElement* apliElm;        // not owned
  VoCarenderHensyuPanel* panel;  // owned
};

// The by-date page: start date, "複数日" with a day count of 1 to 99, the computed end date.
class VOFC_API VoCarenderHensyuNichiPanel : public VoCanpusPanelX {
 public:
  VoCarenderHensyuNichiPanel(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~VoCarenderHensyuNichiPanel() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Every field empty, count 1, "休日" checked.
  void InitPanel() override;
  // Count buttons enabled exactly while "複数日" is checked.
  virtual void EnableControlCheck();
  // End date and start weekday from the start date.
  virtual void PreparePanel();

  // The end date: start + (count - 1) days, with its weekday.
  void KikanKeisan();

  VoPanelCarenderElement* GetStartCarender() { return startCarender; }
  VoPanelLabelElement* GetStartYoubiLb() { return startYoubiLb; }
  VoPanelCheckBoxElement* GetFukusuuCh() { return fukusuuCh; }
  VoPanelLabelElement* GetKazuLb() { return kazuLb; }
  VoPanelUpDownBtElement* GetUpBt() { return upBt; }
  VoPanelUpDownBtElement* GetDownBt() { return downBt; }
  VoPanelLabelElement* GetEndCarender() { return endCarender; }
  VoPanelLabelElement* GetEndYoubiLb() { return endYoubiLb; }
  VoPanelButtonElement* GetOkBt() { return okBt; }
  VoPanelButtonElement* GetCancelBt() { return cancelBt; }
  VoPanelEditElement* GetKenmeiEd() { return kenmeiEd; }
  VoPanelCheckBoxElement* GetYasumiCh() { return yasumiCh; }

 protected:
  VoApliElement* apliElm;        // not owned
  VoPanelLabelElement* kikanLb;  // the elements are owned by the element list
  VoPanelLabelElement* kenmeiLb;
  VoPanelLabelElement* nichikanLb;
  VoPanelLabelElement* madeLb;
  VoPanelCarenderElement* startCarender;
  VoPanelLabelElement* startYoubiLb;
  VoPanelCheckBoxElement* fukusuuCh;
  VoPanelLabelElement* kazuLb;
  VoPanelUpDownBtElement* upBt;
  VoPanelUpDownBtElement* downBt;
  VoPanelLabelElement* endCarender;
  VoPanelLabelElement* endYoubiLb;
  VoPanelButtonElement* okBt;
  VoPanelButtonElement* cancelBt;
  VoPanelEditElement* kenmeiEd;
  VoPanelCheckBoxElement* yasumiCh;
};

// The by-weekday page: start and end dates, the kind ("毎週", "毎月"), the ordinal and weekday.
class VOFC_API VoCarenderHensyuYoubiPanel : public VoCanpusPanelX {
 public:
  VoCarenderHensyuYoubiPanel(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~VoCarenderHensyuYoubiPanel() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Every field empty, kind "毎週", ordinal disabled, "休日" checked.
  void InitPanel() override;
  // The ordinal enabled with "第1" for "毎月", disabled and empty for "毎週".
  virtual void EnableControlCheck();
  // Both weekdays from their dates; the ordinal as the kind asks.
  virtual void PreparePanel();

  VoPanelCarenderElement* GetStartCarender() { return startCarender; }
  VoPanelLabelElement* GetStartYoubiLb() { return startYoubiLb; }
  VoPanelComboBoxElement* GetMonthSyuCb() { return monthSyuCb; }
  VoPanelComboBoxElement* GetSyuNumCb() { return syuNumCb; }
  VoPanelComboBoxElement* GetYoubiCb() { return youbiCb; }
  VoPanelLabelElement* GetEndCarender() { return endCarender; }
  VoPanelLabelElement* GetEndYoubiLb() { return endYoubiLb; }
  VoPanelButtonElement* GetOkBt() { return okBt; }
  VoPanelButtonElement* GetCancelBt() { return cancelBt; }
  VoPanelEditElement* GetKenmeiEd() { return kenmeiEd; }
  VoPanelCheckBoxElement* GetYasumiCh() { return yasumiCh; }

 protected:
  VoApliElement* apliElm;        // not owned
  VoPanelLabelElement* kikanLb;  // the elements are owned by the element list
  VoPanelLabelElement* karaLb;
  VoPanelLabelElement* kenmeiLb;
  VoPanelLabelElement* spareLb;  // no text and no place
  VoPanelCarenderElement* startCarender;
  VoPanelLabelElement* startYoubiLb;
  VoPanelComboBoxElement* monthSyuCb;
  VoPanelComboBoxElement* syuNumCb;
  VoPanelComboBoxElement* youbiCb;
  VoPanelLabelElement* endCarender;
  VoPanelLabelElement* endYoubiLb;
  VoPanelButtonElement* okBt;
  VoPanelButtonElement* cancelBt;
  VoPanelEditElement* kenmeiEd;
  VoPanelCheckBoxElement* yasumiCh;
};

class VOFC_API VoCarenderHensyuPanel : public VoPanelX {
 public:
  VoCarenderHensyuPanel(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~VoCarenderHensyuPanel() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 350 and 351 go on to the parent; 352 and 353 (a radio button chosen) prepare the page.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void InitPanel() override;
  // Shows the page of the radio button selected, prepared.
  virtual void PreparePanel();

  VoRadioButtonX* GetNichiRb() { return nichiRb; }
  VoRadioButtonX* GetYoubiRb() { return youbiRb; }
  VoRadioButtonPanel* GetRadioPanel() { return radioPanel; }
  VoCarenderHensyuNichiPanel* GetVoCarenderHensyuNichiPanel() { return nichiPanel; }
  VoCarenderHensyuYoubiPanel* GetVoCarenderHensyuYoubiPanel() { return youbiPanel; }

 protected:
  VoApliElement* apliElm;                  // not owned
  VoRadioButtonX* nichiRb;                 // owned
  VoRadioButtonX* youbiRb;                 // owned
  VoRadioButtonPanel* radioPanel;          // owned
  VoCarenderHensyuNichiPanel* nichiPanel;  // owned
  VoCarenderHensyuYoubiPanel* youbiPanel;  // owned
};
