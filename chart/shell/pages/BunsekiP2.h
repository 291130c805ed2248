// The side page "分析グラフの編集": the analysis-graph definitions of bunsekitb as a table of
// message rows (BunsekiP2TableP) over a detail editor for one graph (BunsekiP2SyousaiP). Edits
// live in the table's rows until the main panel saves them; the table keeps the rows it read
// so that an unchanged table writes nothing.
#pragma once
#include "base/VoCompat.h"

#include <vector>

#include "shell/pages/ChartPageParts.h"
#include "shell/pages/ChartPageValues.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPanelEditElement.h"
#include "canvas/VoPanelMessageRowElement.h"
#include "canvas/VoPanelMultiLineEditElement.h"
#include "window/VoPanelColorChoseElement.h"

class ChartApliElement;
struct GraphSettei;
class BunsekiP2SyousaiP;

// The kinds of an analysis graph (cell 7) and the five built-in graphs that keep theirs.
enum BunsekiKind { kKindNone, kKindHanne, kKindChikou, kKindSenkou1, kKindSenkou2 };
bool IsBuiltInBunsekiName(const char* name);

class BunsekiP2TableP : public VoCanpusPanelX {
 public:
  static const int kCells = BunsekiRowTexts::kCells;
  static const int kShownCell = 1;  // 表示, as an index

  BunsekiP2TableP(char* caption, int x, int y, int width, int height, ChartApliElement* app);
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 388 goes to the detail panel; 393 on a row's 表示 cell toggles it.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // bunsekitb read again into the rows and the loaded copy.
  void InitPanel() override;

  void SetDetailPanel(BunsekiP2SyousaiP* detail) { detailPanel = detail; }
  // The rows as texts, in the table's order.
  BunsekiRows GetRows();
  const BunsekiRows& GetLoaded() { return loaded; }
  void TakeRowsAsLoaded() { loaded = GetRows(); }
  int GetRowCount() { return (int)rows.size(); }
  VoPanelMessageRowElement* GetRow(int i) { return rows[i]; }
  // The row named name, or null.
  VoPanelMessageRowElement* FindRow(const char* name);
  // Writes the texts into the row (appended when row is null) and lays the table out.
  VoPanelMessageRowElement* PutRow(VoPanelMessageRowElement* row, const BunsekiRowTexts& texts);
  // Takes the row out of the area's lists and deletes it.
  void RemoveRow(VoPanelMessageRowElement* row);
  // The texts of a row.
  static BunsekiRowTexts RowTexts(VoPanelMessageRowElement* row);

 protected:
  VoPanelMessageRowElement* AddRow();
  void SetCell(VoPanelMessageRowElement* row, int cell, const char* text);
  void LayoutRows();

  ChartApliElement* app;                        // not owned
  BunsekiP2SyousaiP* detailPanel;               // not owned: the page's
  VoPanelLabelElement* headers[kCells];         // owned by the element list
  std::vector<VoPanelMessageRowElement*> rows;  // owned by the element list
  BunsekiRows loaded;
};

class BunsekiP2SyousaiP : public VoCanpusPanelX {
 public:
  BunsekiP2SyousaiP(char* caption, int x, int y, int width, int height, ChartApliElement* app);
  // The palette's window goes with it.
  ~BunsekiP2SyousaiP() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 130 register, 131 delete, 370 and 372 the colour, 388 load a row, 32916 a kind chosen.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetTable(BunsekiP2TableP* t) { table = t; }
  // The row's texts into the editor.
  void LoadRow(VoPanelMessageRowElement* row);
  // 登録: false (with its message) for a missing name or a missing period.
  bool Register();
  // 削除: false for a missing name.
  bool DeleteRow();
  // The kind chosen by the radios.
  BunsekiKind ChosenKind();

  VoPanelEditElement* GetNameEdit() { return nameEdit; }
  VoPanelCheckBoxElement* GetShownCheck() { return shownCheck; }
  VoPanelColorChoseElement* GetColourElement() { return colourElm; }
  VoPanelSelectButtonElement* GetColourButton() { return colourBt; }
  VoPanelComboBoxElement* GetWidthCombo() { return widthCombo; }
  VoPanelComboBoxElement* GetStyleCombo() { return styleCombo; }
  VoPanelRadioButtonElement* GetKindRadio(BunsekiKind kind) { return kindRbs[kind - 1]; }
  VoPanelEditElement* GetHanneEdit() { return hanneEdit; }
  VoPanelEditElement* GetChikouEdit() { return chikouEdit; }
  VoPanelLabelElement* GetKijunLabel() { return kijunLb; }
  VoPanelLabelElement* GetTenkanLabel() { return tenkanLb; }
  VoPanelLabelElement* GetSpan52Label() { return span52Lb; }
  VoPanelButtonElement* GetRegisterButton() { return registerBt; }
  VoPanelButtonElement* GetDeleteButton() { return deleteBt; }
  PagePalette* GetPalette() { return palette; }

 protected:
  void ChooseKind(BunsekiKind kind);
  // The elements of each kind's parameter row.
  std::vector<VoPanelControlElement*> ParamRow(BunsekiKind kind);

  ChartApliElement* app;        // not owned
  BunsekiP2TableP* table;       // not owned: the page's
  VoPanelLabelElement* nameLb;  // owned by the element list, as every element here
  VoPanelEditElement* nameEdit;
  VoPanelCheckBoxElement* shownCheck;
  VoPanelLabelElement* colourLb;
  PagePalette* palette;  // owned
  VoPanelSelectButtonElement* colourBt;
  VoPanelColorChoseElement* colourElm;
  VoPanelLabelElement* widthLb;
  VoPanelComboBoxElement* widthCombo;
  VoPanelLabelElement* styleLb;
  VoPanelComboBoxElement* styleCombo;
  VoPanelLabelElement* formulaLb;
  VoPanelMultiLineEditElement* formulaEdit;
  VoPanelButtonElement* registerBt;
  VoPanelButtonElement* deleteBt;
  VoPanelLabelElement* kindLb;
  VoPanelRadioButtonElement* kindRbs[4];
  VoPanelLabelElement* hanneLb1;
  VoPanelLabelElement* hanneLb2;
  VoPanelLabelElement* chikouLb1;
  VoPanelLabelElement* chikouLb2;
  VoPanelLabelElement* senkou1To;
  VoPanelLabelElement* senkou1Tail;
  VoPanelLabelElement* senkou2Lb1;
  VoPanelLabelElement* senkou2Tail;
  VoPanelEditElement* hanneEdit;
  VoPanelEditElement* chikouEdit;
  VoPanelLabelElement* kijunLb;
  VoPanelLabelElement* tenkanLb;
  VoPanelLabelElement* span52Lb;
};

class BunsekiP2 : public VoPropertyPanelCanpusBase {
 public:
  BunsekiP2(char* name, int x, int y, int width, int height, ChartApliElement* app, GraphSettei* daily,
            GraphSettei* weekly, GraphSettei* monthly, GraphSettei* yearly);
  // The two sub-panels, windows first.
  ~BunsekiP2() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 302 goes to the parent with the page; the sub-panels' own commands stop here.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void InitPanel() override;
  // 1 while the table's rows differ from those read.
  int IsUpdate() override;

  BunsekiP2TableP* GetTable() { return table; }
  BunsekiP2SyousaiP* GetDetail() { return detail; }

 protected:
  ChartApliElement* app;    // not owned
  GraphSettei* records[4];  // not owned; held for the page protocol
  int headingCount;
  VoPanelLabelElement* headings[2];  // owned by the element list
  BunsekiP2TableP* table;            // owned
  BunsekiP2SyousaiP* detail;         // owned
};
