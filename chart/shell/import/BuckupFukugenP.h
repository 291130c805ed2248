// The restore page "以前の株価データに復元" (the backups of the price database, newest first,
// and "実行" 153) and the old-data page "旧式データ取込み" (the per-code folders older versions
// left, and "実行" 154). Self-contained pages: any property dialog can host them. Field and
// virtual order are a contract.
#pragma once
#include "base/VoCompat.h"

#include <string>
#include <vector>

#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPropertyPanelCanpusBase.h"

class ChartApliElement;

class BuckupFukugenP : public VoPropertyPanelCanpusBase {
 public:
  BuckupFukugenP(char* caption, int x, int y, int width, int height, ChartApliElement* apli);
  ~BuckupFukugenP() override;

  // Class "BuckupFukugenP".
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 302 goes to the parent with the page as lParam; the rest (153 among them) unchanged.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The base's, then the drop-down's items rebuilt from the backup folder, newest first; its
  // text (the choice) is left as it was.
  void InitPanel() override;

  // The drop-down of the backups; its text is the chosen one ("" until chosen).
  VoPanelComboBoxElement* GetDateCombo() { return dateCb; }
  VoPanelButtonElement* GetRunButton() { return runBt; }

 protected:
  ChartApliElement* app;        // not owned
  VoPanelButtonElement* runBt;  // owned by the element list, as the elements below
  VoPanelLabelElement* sectionLb;
  VoPanelComboBoxElement* dateCb;
};

class CSVOldDataFukugenTable : public VoCanpusPanelX {
 public:
  static const int kRows = 4000;

  explicit CSVOldDataFukugenTable(VoApliElement* apli);
  ~CSVOldDataFukugenTable() override;

  // Class "CSVOldDataFukugenTable".
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // The names into the first cells, one a row from row 1 (at most kRows); the rest emptied.
  void SetNames(const std::vector<std::string>& names);
  const char* GetCellText(int row);

 protected:
  VoPanelLabelElement* header;  // owned by the element list, as the rows
  VoPanelLabelElement* rows[kRows];
};

class OldDataFukugenP : public VoPropertyPanelCanpusBase {
 public:
  OldDataFukugenP(char* caption, int x, int y, int width, int height, ChartApliElement* apli);
  // Destroys and deletes the table.
  ~OldDataFukugenP() override;

  // Class "OldDataFukugenP".
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 302 goes to the parent with the page as lParam; the rest (154 among them) unchanged.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void InitPanel() override;

  CSVOldDataFukugenTable* GetTable() { return table; }
  VoPanelButtonElement* GetRunButton() { return runBt; }

 protected:
  ChartApliElement* app;        // not owned
  VoPanelButtonElement* runBt;  // owned by the element list, as the label
  VoPanelLabelElement* sectionLb;
  CSVOldDataFukugenTable* table;  // owned
};
