// The print tab "印刷": the current code's chart on graph paper with its analysis lines, split
// markers and drawing objects. A tool bar across the top (print button 285, orientation, page
// with spin buttons, zoom, paper), the scrolling preview on the left with the page on its grey
// background (GraphPrintBuck), the options page (PrintP) on the right. It prints through a loop
// of its own; no option is saved, and each showing recomputes everything from the chart.
#pragma once
#include "base/VoCompat.h"

#include "shell/print/ChartPrintSteps.h"
#include "shell/print/GraphPrintPaper.h"
#include "shell/print/PrintP.h"
#include "frame/VoMenuBar.h"
#include "frame/VoPanelX.h"
#include "frame/VoScrollablePanelX.h"
#include "frame/VoUpDownBt.h"
#include "input/VoColorEditBox.h"
#include "input/VoComboBoxX.h"
#include "input/VoIconButtonX.h"
#include "input/VoLabelX.h"
#include "workspace/ChartCommands.h"

class ChartApliElement;
class GraphPanel;

class GraphPrintBuck : public VoPanelX {
 public:
  GraphPrintBuck(char* caption, int x, int y, int width, int height, ChartApliElement* apli);
  // Destroys and deletes the page.
  ~GraphPrintBuck() override;
  void Show(HWND parent, int id) override;
  // The page's window (id 1).
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void InitPanel() override;

  GraphPrintPaper* GetGraphPrintPaper() { return paper; }

 protected:
  ChartApliElement* chartApli;  // not owned
  GraphPrintPaper* paper;       // owned
};

class GraphPrintPanel : public VoPanelX {
 public:
  static const int kPrintCommand = chart_cmd::kPrintTabPrint;
  static const int kToolBarHeight = 49;
  static const int kOptionsWidth = 300;

  // charts: the home workspace's four period panels, not owned.
  GraphPrintPanel(char* caption, int x, int y, int width, int height, ChartApliElement* apli, GraphPanel** charts);
  // The tool bar's controls, the options page, the tool bar, the background with the page and
  // the scrolling panel, each window destroyed before its object is deleted.
  ~GraphPrintPanel() override;
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Zoom, paper, dates, chart, step, lowest price, pages; page 1; the name; drawn.
  void InitPanel() override;

  // Added operations, in their contract order.
  virtual void PrintOut();
  virtual void PrepareGraphData();
  virtual void PrepareKijunchi();
  virtual void PrepareSaiteichi();
  virtual void SetKijunchiList(const char* step);
  virtual void PrepareKikan();
  virtual void PrepareYousi();
  virtual void PrepareMuki();
  virtual void PrepareLastPage();
  virtual void PrepareKakudai();

  GraphPrintPaper* GetGraphPrintPaper() { return paper; }
  GraphPrintBuck* GetGraphPrintBuck() { return buck; }
  VoScrollablePanelX* GetScrollablePanel() { return scrollPanel; }
  PrintP* GetPrintP() { return printP; }
  VoMenuBar* GetToolBar() { return toolBar; }
  VoIconButtonXStr* GetPrintBt() { return printBt; }
  VoComboBoxX* GetMukiCb() { return mukiCb; }
  VoColorEditBox* GetPageEdit() { return pageEdit; }
  VoUpDownBt* GetUpDown() { return upDown; }
  VoLabelX* GetPageLastLb() { return pageLastLb; }
  VoComboBoxX* GetKakudaiCb() { return kakudaiCb; }
  VoComboBoxX* GetYousiCb() { return yousiCb; }
  // The chosen period's chart, or none.
  GraphPanel* ChosenChart();
  // The year and month choices of the options page, 0 for an empty one.
  ChartPrintMonthChoice Months();
  int PageNumber();
  int LastPage();

 protected:
  void SetPage(int page);
  void Redraw();
  void Relayout();

  ChartApliElement* chartApli;  // not owned
  GraphPanel* charts[4];        // not owned
  VoMenuBar* toolBar;           // owned
  VoIconButtonXStr* printBt;    // owned, as every tool-bar control
  VoLabelX* mukiLb;
  VoComboBoxX* mukiCb;
  VoLabelX* pageLb;
  VoUpDownBt* upDown;
  VoColorEditBox* pageEdit;
  VoLabelX* slashLb;
  VoLabelX* pageLastLb;
  VoLabelX* kakudaiLb;
  VoComboBoxX* kakudaiCb;
  VoLabelX* yousiLb;
  VoComboBoxX* yousiCb;
  VoScrollablePanelX* scrollPanel;  // owned
  GraphPrintBuck* buck;             // owned
  GraphPrintPaper* paper;           // owned by the background
  PrintP* printP;                   // owned
};
