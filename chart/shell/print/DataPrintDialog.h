// The chart print dialog: the current code's chart on graph paper with a live preview, printed
// on a printer the user picks (375) or written into a PDF file (408). It is the framework's
// print dialog with the options above the preview, whose three parts the program replaces:
// DataPrintHeader (orientation, page, zoom, paper fixed to A4), DataPropertyPanel (period,
// months, price step, colours, grid lines, lowest price, bar width) and DataPrintPanel (the
// grey background DataPrintBuck with the page DataPrintPaper), which computes geometry, dates,
// scale and page count and answers every change. Nothing is saved: the dialog lives as long as
// the program and keeps its choices between openings.
#pragma once
#include "base/VoCompat.h"

#include "shell/print/ChartPrintSteps.h"
#include "shell/print/DataPrintPaper.h"
#include "app/VoPrintDialog.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPanelLabelElements.h"
#include "print/VoPrintPanel.h"
#include "print/VoPrintPropertyPanel.h"

#include <string>
#include <vector>

class ChartApliElement;
class GraphPanel;

// The period of a "グラフ：" text: "日足" 0, "週足" 1, "月足" 2, "年足" 3; -1 otherwise.
int ChartPrintPeriodOf(const char* text);
// Replaces a drop-down's choices (and its caption when caption is given).
void ChartPrintFill(VoPanelComboBoxElement* box, const std::vector<std::string>& items, const char* caption);
// Years from first down to 1949 as texts, after an empty first choice when emptyFirst is set.
std::vector<std::string> ChartPrintYears(int first, bool emptyFirst);
// "12" down to "01", after an empty first choice when emptyFirst is set.
std::vector<std::string> ChartPrintMonths(bool emptyFirst);

class DataPrintHeader : public VoPrintHeader {
 public:
  DataPrintHeader(char* caption, int x, int y, int width, int height, ChartApliElement* apli);
  ~DataPrintHeader() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The base layout; the settings icon and the margin label and drop-down out of sight.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
};

class DataPropertyPanel : public VoPrintPropertyPanel {
 public:
  DataPropertyPanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli);
  ~DataPropertyPanel() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoPanelLabelElement* GetMeigaraLb() { return meigaraLb; }
  VoPanelComboBoxElement* GetGraphCb() { return graphCb; }
  VoPanelComboBoxElement* GetFromYearCb() { return fromYearCb; }
  VoPanelComboBoxElement* GetFromMonthCb() { return fromMonthCb; }
  VoPanelComboBoxElement* GetToYearCb() { return toYearCb; }
  VoPanelComboBoxElement* GetToMonthCb() { return toMonthCb; }
  VoPanelComboBoxElement* GetKijunchiCb() { return kijunchiCb; }
  VoPanelComboBoxElement* GetSenHaisyokuCb() { return senHaisyokuCb; }
  VoPanelCheckBoxElement* GetTokudaiCh() { return lineCh[0]; }
  VoPanelCheckBoxElement* GetDaiCh() { return lineCh[1]; }
  VoPanelCheckBoxElement* GetChuCh() { return lineCh[2]; }
  VoPanelCheckBoxElement* GetSyouCh() { return lineCh[3]; }
  VoPanelComboBoxElement* GetSaiteichiCb() { return saiteichiCb; }
  VoPanelComboBoxElement* GetKeisenHabaCb() { return keisenHabaCb; }
  // The four check boxes as the grid classes they keep.
  ChartPrintLines GridLines();

 protected:
  ChartApliElement* chartApli;  // not owned
  // The elements, owned by the element list.
  VoPanelLabelElement* taisyouLb;
  VoPanelLabelElement* meigaraTitleLb;
  VoPanelLabelElement* meigaraLb;
  VoPanelLabelElement* graphLb;
  VoPanelComboBoxElement* graphCb;
  VoPanelLabelElement* kikanLb;
  VoPanelComboBoxElement* fromYearCb;
  VoPanelLabelElement* fromNenLb;
  VoPanelComboBoxElement* fromMonthCb;
  VoPanelLabelElement* fromKaraLb;
  VoPanelComboBoxElement* toYearCb;
  VoPanelLabelElement* toNenLb;
  VoPanelComboBoxElement* toMonthCb;
  VoPanelLabelElement* toMadeLb;
  VoPanelLabelElement* youshoLb;
  VoPanelLabelElement* kijunchiLb;
  VoPanelComboBoxElement* kijunchiCb;
  VoPanelLabelElement* senHaisyokuLb;
  VoPanelComboBoxElement* senHaisyokuCb;
  VoPanelCheckBoxElement* lineCh[4];  // "特大線", "大線", "中線", "小線"
  VoPanelLabelElement* saiteichiLb;
  VoPanelComboBoxElement* saiteichiCb;
  VoPanelLabelElement* keisenHabaLb;
  VoPanelComboBoxElement* keisenHabaCb;
};

class DataPrintBuck : public VoPrintBuck {
 public:
  // Holds a DataPrintPaper in place of the base's paper.
  DataPrintBuck(char* caption, int x, int y, int width, int height, ChartApliElement* apli, GraphPanel** charts);
  ~DataPrintBuck() override;
  void Show(HWND parent, int id) override;

  DataPrintPaper* GetDataPrintPaper() { return dataPaper; }

 protected:
  ChartApliElement* chartApli;  // not owned
  GraphPanel* charts[4];        // not owned
  DataPrintPaper* dataPaper;    // owned as the base's paper
};

class DataPrintPanel : public VoPrintPanel {
 public:
  DataPrintPanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli, GraphPanel** charts);
  ~DataPrintPanel() override;
  void Show(HWND parent, int id) override;
  // The page 20 from the top, centred; the background's view 10 beyond it.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Zoom, orientation and paper, dates, chart, step, lowest price, pages; page 1; the name.
  void InitPanel() override;
  void PrepareMuki() override;
  void PrepareLastPage() override;
  void PrepareYousi() override;

  // Added operations, in their contract order.
  virtual void PrepareKikan();
  virtual void PrepareGraphData();
  virtual void PrepareKijunchi();
  virtual void SetKijunchiList(const char* step);
  virtual void PrepareSaiteichi();

  void SetPropertyPanel(DataPropertyPanel* panel) { options = panel; }
  DataPropertyPanel* GetPropertyPanel() { return options; }
  DataPrintPaper* GetDataPrintPaper() { return dataPaper; }
  DataPrintBuck* GetDataPrintBuck() { return dataBuck; }
  // The chosen period's chart, or none.
  GraphPanel* ChosenChart();
  // The year and month choices of the options page, 0 for an empty one.
  ChartPrintMonthChoice Months();
  int LastPage();

 protected:
  // Page 1 in the edit and the preview, the page count, the header and options redrawn.
  void BackToFirstPage(bool options);
  void RedrawOptions();

  ChartApliElement* chartApli;  // not owned
  GraphPanel* charts[4];        // not owned
  DataPropertyPanel* options;   // not owned: the dialog's
  DataPrintBuck* dataBuck;      // owned as the base's background
  DataPrintPaper* dataPaper;    // owned by the background
};

class DataPrintDialog : public VoPrintDialogVertical {
 public:
  DataPrintDialog(ChartApliElement* apli, GraphPanel** charts);
  ~DataPrintDialog() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 375 prints, 408 writes a PDF file, each under the name + period; every command returns 1.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // SC_CLOSE hides the dialog; no system command reaches the default handling.
  int OnSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // One page of the chart, its text in the printer's logical units.
  void PrintPage(HDC hdc, RECT rect, int page, int lastPage, int resolution) override;

  DataPrintPanel* GetDataPrintPanel() { return dataPanel; }
  DataPrintHeader* GetDataPrintHeader() { return dataHeader; }
  DataPropertyPanel* GetDataPropertyPanel() { return dataOptions; }
  // The name the printout goes under: the name label's text followed by the period.
  void MakeDocumentName();

 protected:
  ChartApliElement* chartApli;     // not owned
  GraphPanel* charts[4];           // not owned
  DataPrintHeader* dataHeader;     // owned as the base's header
  DataPropertyPanel* dataOptions;  // owned as the base's options panel
  DataPrintPanel* dataPanel;       // owned as the base's preview panel
};
