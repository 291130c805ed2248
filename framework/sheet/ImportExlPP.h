// The page "エクセルシートのインポート": a workbook file chosen with the open dialog, one of
// its worksheets (listed through the spreadsheet application) and the last column and row to
// read. The page only collects the choice: "実行" (509) goes on to the parent, which hands it
// to the sheet, once the last column and row are ones the lists offer. Field and virtual
// order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "window/VoCommands.h"

class VoTableCanpusPanelX;

// The last column and row the lists offer: "ZZ" and 65535.
const int kVoSheetImportMaxColumn = 702;
const int kVoSheetImportMaxRow = 65535;

class VOFC_API ImportExlPP : public VoPropertyPanelCanpusBase {
 public:
  ImportExlPP(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~ImportExlPP() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetListenerCtrl(VoTableCanpusPanelX* sheet) { tableCanpus = sheet; }
  VoTableCanpusPanelX* GetListenerCtrl() { return tableCanpus; }
  VoPanelLabelElement* GetFileLb() { return fileLb; }
  VoPanelComboBoxElement* GetSheetCm() { return sheetCm; }
  VoPanelEditComboElement* GetColCm() { return colCm; }
  VoPanelEditComboElement* GetRowCm() { return rowCm; }
  VoPanelButtonElement* GetRunBt() { return runBt; }
  VoPanelButtonElement* GetSansyouBt() { return sansyouBt; }

  // The last row and column the drop-downs name; 0, after telling the user, when either is not
  // one the lists offer (a column past "ZZ", a row outside 1 to 65535, or not a number).
  int GetImportRange(int* rows, int* columns);
  // The workbook's worksheets into the sheet drop-down, the first one shown; a workbook that
  // does not open leaves the drop-down as it was. 1 when it opened.
  int ReadSheetNames(const char* path);

 private:
  // The open dialog; the chosen path into the file label and its worksheets into the list.
  void Browse(HWND hwnd);

  VoApliElement* apliElement;           // not owned
  VoPanelButtonElement* runBt;          // owned by the element list, as every element here
  VoPanelLabelElement* fileSectionLb;   // "エクセルファイル"
  VoPanelLabelElement* sheetSectionLb;  // "シート"
  VoPanelLabelElement* rangeSectionLb;  // "最後の行、最後の列"
  VoPanelLabelElement* fileLb;          // the chosen path
  VoPanelButtonElement* sansyouBt;      // "参照"
  VoPanelComboBoxElement* sheetCm;
  VoPanelLabelElement* colLb;  // "列："
  VoPanelEditComboElement* colCm;
  VoPanelLabelElement* rowLb;  // "行："
  VoPanelEditComboElement* rowCm;
  VoTableCanpusPanelX* tableCanpus;  // not owned
};
