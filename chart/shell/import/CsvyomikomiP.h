// The side dialog's code-master CSV page "CSVファイルの読み込み": a CSV file (dropped or
// chosen with 参照), its delimiter, which column holds each of the six grid fields, the first
// data row and the character code. 読み込み実行 (137) fills the target grid row by row after
// asking; without a target grid it reads the file and stops. The save button keeps the choices
// in the settings table (the codecsv keys) and in the application object, from which the page
// starts each time it is brought up. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"

#include "input/VoButtonX.h"
#include "input/VoCheckBoxX.h"
#include "input/VoComboBoxX.h"
#include "input/VoFileDroper.h"
#include "input/VoLabelX.h"
#include "input/VoPropertyPanelBase.h"
#include "shell/import/CsvyomikomiPModel.h"
#include "workspace/ChartApliElement.h"

struct GraphSettei;
class VoTableControlX;

class CsvyomikomiP : public VoPropertyPanel {
 public:
  static const int kWidth = 500;
  static const int kHeight = 660;

  CsvyomikomiP(char* caption, int x, int y, int width, int height, ChartApliElement* apli, GraphSettei* daily,
               GraphSettei* weekly, GraphSettei* monthly, GraphSettei* yearly);
  // Destroys and deletes every control of its own, then as the base.
  ~CsvyomikomiP() override;

  // Class "CsvyomikomiP".
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 272 browses, 137 reads, 337 saves, the radios stay here; the rest goes to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The base's, then the values last saved (the construction's before any save).
  void InitPanel() override;
  // The eleven codecsv keys in one batch; then the status text, the values as initial values,
  // 340 to the listener and the copy in the application object.
  void Update() override;

  // The grid that 読み込み実行 fills (not owned); none at construction.
  void SetTargetTable(VoTableControlX* grid) { target = grid; }
  VoTableControlX* GetTargetTable() { return target; }
  // The read without its question: the file into the target grid, messages as the command's.
  // Returns the rows paired, or -1 when the file could not be read.
  int ReadIntoTarget();
  // The page's choices now.
  void GetChoice(CodeCsvChoice* choice);

  VoCsvFileDroper* GetFileDroper() { return fileDroper; }
  VoButtonX* GetBrowseButton() { return browseBt; }
  VoRadioButtonPanel* GetRadioPanel() { return radioPanel; }
  VoRadioButtonX* GetCommaRadio() { return commaRb; }
  VoRadioButtonX* GetTabRadio() { return tabRb; }
  VoComboBoxX* GetColumnCombo(int field) { return field >= 0 && field < kCodeCsvFields ? columnCb[field] : nullptr; }
  VoComboBoxX* GetStartRowCombo() { return startRowCb; }
  VoComboBoxX* GetMojiCodeCombo() { return mojiCodeCb; }
  VoButtonX* GetReadButton() { return readBt; }

 protected:
  // Values into the controls; initial too makes them the initial values.
  void ShowValues(const CodeCsvSettei& values, bool initial);
  void TakeValues(CodeCsvSettei* values);
  int Browse(HWND hwnd);
  int ReadCommand(HWND hwnd);

  ChartApliElement* app;      // not owned
  VoTableControlX* target;    // not owned
  CodeCsvSettei constructed;  // the values the page was built with
  // Owned, destroyed with the page.
  VoLabelX* fileLb;
  VoCsvFileDroper* fileDroper;
  VoButtonX* browseBt;
  VoLabelX* kugiriLb;
  VoRadioButtonPanel* radioPanel;
  VoRadioButtonX* commaRb;
  VoRadioButtonX* tabRb;
  VoLabelX* taiouLb;
  VoLabelX* columnLb[kCodeCsvFields];
  VoComboBoxX* columnCb[kCodeCsvFields];
  VoLabelX* sonotaLb;
  VoLabelX* startRowLb;
  VoComboBoxX* startRowCb;
  VoLabelX* mojiCodeLb;
  VoComboBoxX* mojiCodeCb;
  VoButtonX* readBt;
};
