// The side page "アップロードタイマー": when the collector starts the full update by itself (timer
// on or off, every day or the ticked weekdays, hour and minute). Its save writes the scheduler
// keys into the settings table and the application object, then the main panel restarts its
// scheduler timer with what was saved.
#pragma once
#include "base/VoCompat.h"

#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "engine/CollectorCommands.h"

class CollectorApliElement;

class UploadTimerPP : public VoPropertyPanelCanpusBase {
 public:
  static const int kSaveCommand = collector_cmd::kTimerSaved;
  static const int kWeekdays = 7;

  UploadTimerPP(char* caption, int x, int y, int width, int height, CollectorApliElement* app);

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32916 from the timer box or a radio button enables what depends on it; 639 saves and goes
  // on to the parent; every other command goes to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The elements take the application object's scheduler texts; the result label is cleared.
  void InitPanel() override;
  // With the timer off everything below it is disabled; the weekday boxes are enabled only
  // while "曜日" is chosen.
  void EnableControlCheck() override;

  VoPanelCheckBoxElement* GetTimerCheck() { return activeCh; }
  VoPanelRadioButtonElement* GetDayRadio() { return dayRadio; }
  VoPanelRadioButtonElement* GetWeekdayRadio() { return youbiRadio; }
  // 0 Sunday .. 6 Saturday.
  VoPanelCheckBoxElement* GetWeekdayCheck(int weekday) { return weekdayCh[weekday]; }
  VoPanelComboBoxElement* GetHourBox() { return hourCb; }
  VoPanelComboBoxElement* GetMinuteBox() { return minuteCb; }
  VoPanelButtonElement* GetSaveButton() { return saveBt; }
  VoPanelLabelElement* GetResultLabel() { return resultLb; }

 protected:
  void Save();
  VoPanelComboBoxElement* CreateNumberBox(int count);

  CollectorApliElement* app;            // not owned
  VoPanelLabelElement* timerSectionLb;  // owned by the element list, as every element here
  VoPanelCheckBoxElement* activeCh;
  VoPanelLabelElement* intervalSectionLb;
  VoPanelRadioButtonElement* dayRadio;
  VoPanelRadioButtonElement* youbiRadio;
  VoPanelCheckBoxElement* weekdayCh[kWeekdays];
  VoPanelLabelElement* timeSectionLb;
  VoPanelComboBoxElement* hourCb;
  VoPanelLabelElement* hourLb;
  VoPanelComboBoxElement* minuteCb;
  VoPanelLabelElement* minuteLb;
  VoPanelButtonElement* saveBt;
  VoPanelLabelElement* resultLb;
};
