// The lower part of the data import tab: how the price CSV files to be registered are laid out
// (delimiter, columns by number or by title, first data line, character code, quote, zero
// text), kept in the settings table under the DT_ keys. Ten mapping slots are kept; the name,
// market and sector slots (1 to 3) are loaded and saved but never placed on the panel. The
// registration copies the layout (GetLayout) when it starts, so a change during a run does not
// reach it. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"

#include "workspace/CsvKabukaParse.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPanelComboBoxElements.h"

class VoApliElement;

class CsvyomikomiPanel : public VoCanpusPanelX {
 public:
  static const int kSlots = 10;

  explicit CsvyomikomiPanel(VoApliElement* apli);
  ~CsvyomikomiPanel() override;

  // Class "CsvyomikomiPanel".
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Lays the elements out; the column drop-downs or the title edits enabled by the mode.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32916 stays here (a mode radio lays the panel out again); the rest goes to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The stored layout into the elements (a missing key keeps what the element shows).
  void InitPanel() override;

  // Added virtual operation: the 26 DT_ keys written in one batch.
  virtual void SaveLayout();

  // The layout as the elements show it now.
  void GetLayout(CsvKabukaLayout* layout);

  VoPanelRadioButtonElement* GetCommaRadio() { return commaRb; }
  VoPanelRadioButtonElement* GetTabRadio() { return tabRb; }
  VoPanelRadioButtonElement* GetRetsuRadio() { return retsuRb; }
  VoPanelRadioButtonElement* GetTitleRadio() { return titleRb; }
  VoPanelComboBoxElement* GetColumnCombo(int slot) { return slot >= 0 && slot < kSlots ? columnCb[slot] : nullptr; }
  VoPanelEditElement* GetTitleEdit(int slot) { return slot >= 0 && slot < kSlots ? titleEd[slot] : nullptr; }
  VoPanelComboBoxElement* GetDataStartCombo() { return dataStartCb; }
  VoPanelComboBoxElement* GetMojiCodeCombo() { return mojiCodeCb; }
  VoPanelComboBoxElement* GetKakoiCombo() { return kakoiCb; }
  VoPanelEditElement* GetZeroEdit() { return zeroEd; }

 protected:
  VoApliElement* apliElm;  // not owned; every element below is owned by the element list
  VoPanelLabelElement* kugiriLb;
  VoPanelRadioButtonElement* commaRb;
  VoPanelRadioButtonElement* tabRb;
  VoPanelLabelElement* taiouLb;
  VoPanelRadioButtonElement* retsuRb;
  VoPanelRadioButtonElement* titleRb;
  VoPanelLabelElement* slotLb[kSlots];
  VoPanelComboBoxElement* columnCb[kSlots];
  VoPanelEditElement* titleEd[kSlots];
  VoPanelLabelElement* sonotaLb;
  VoPanelLabelElement* dataStartLb;
  VoPanelComboBoxElement* dataStartCb;
  VoPanelLabelElement* mojiCodeLb;
  VoPanelComboBoxElement* mojiCodeCb;
  VoPanelLabelElement* kakoiLb;
  VoPanelComboBoxElement* kakoiCb;
  VoPanelLabelElement* zeroLb;
  VoPanelEditElement* zeroEd;
};
