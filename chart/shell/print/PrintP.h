// The print tab's options page "グラフの印刷": what is printed (the code, its period and months)
// and how (price step, colour scheme, lowest price). Its drop-downs are windows; every command
// goes on, unchanged, to the tab, which acts on it.
#pragma once
#include "base/VoCompat.h"

#include "input/VoButtonX.h"
#include "input/VoComboBoxX.h"
#include "input/VoLabelX.h"
#include "input/VoPropertyPanelBase.h"
#include "workspace/ChartCommands.h"

#include <string>
#include <vector>

class ChartApliElement;
class GraphPanel;

// Replaces a window drop-down's choices (and its caption when caption is given).
void ChartPrintFillBox(VoComboBoxX* box, const std::vector<std::string>& items, const char* caption);

class PrintP : public VoPropertyPanel {
 public:
  static const int kUpdateCommand = chart_cmd::kPrintTabUpdate;

  PrintP(char* caption, int x, int y, int width, int height, ChartApliElement* apli, GraphPanel** charts);
  // Destroys and deletes every control of its own, then as the base.
  ~PrintP() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Every command goes to the parent unchanged.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void InitPanel() override;

  VoLabelX* GetMeigaraLb() { return meigaraLb; }
  VoComboBoxX* GetGraphCb() { return graphCb; }
  VoComboBoxX* GetFromYearCb() { return fromYearCb; }
  VoComboBoxX* GetFromMonthCb() { return fromMonthCb; }
  VoComboBoxX* GetToYearCb() { return toYearCb; }
  VoComboBoxX* GetToMonthCb() { return toMonthCb; }
  VoComboBoxX* GetKijunchiCb() { return kijunchiCb; }
  VoComboBoxX* GetSenHaisyokuCb() { return senHaisyokuCb; }
  VoComboBoxX* GetSaiteichiCb() { return saiteichiCb; }
  VoButtonX* GetKoushinBt() { return koushinBt; }

 protected:
  ChartApliElement* chartApli;  // not owned
  GraphPanel* charts[4];        // not owned
  // Owned, destroyed with the page.
  VoLabelX* taisyouLb;
  VoLabelX* meigaraTitleLb;
  VoLabelX* meigaraLb;
  VoLabelX* graphLb;
  VoComboBoxX* graphCb;
  VoLabelX* kikanLb;
  VoComboBoxX* fromYearCb;
  VoLabelX* fromNenLb;
  VoComboBoxX* fromMonthCb;
  VoLabelX* fromKaraLb;
  VoComboBoxX* toYearCb;
  VoLabelX* toNenLb;
  VoComboBoxX* toMonthCb;
  VoLabelX* toMadeLb;
  VoLabelX* youshoLb;
  VoLabelX* kijunchiLb;
  VoComboBoxX* kijunchiCb;
  VoLabelX* senHaisyokuLb;
  VoComboBoxX* senHaisyokuCb;
  VoLabelX* saiteichiLb;
  VoComboBoxX* saiteichiCb;
  VoButtonX* koushinBt;
};
