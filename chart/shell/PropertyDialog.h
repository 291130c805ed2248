// The chart program's side dialog: the framework's property dialog with the chart's nine
// pages, built in one order with one constructor form (name, rectangle, application object and
// the four period charts' style records) and listed in that order. The dialog owns them. The
// user graph page's drawing area takes files dropped from the shell.
#pragma once
#include "base/VoCompat.h"

#include "canvas/VoPropertyDialog.h"

class ChartApliElement;
struct GraphSettei;
class BunsekiP2;
class CtrlProp;
class ColorP;
class CsvyomikomiP;
class UserGraphP;
class MemoProp;
class CSVTourokuP;
class OldDataFukugenP;
class BuckupFukugenP;

class PropertyDialog : public VoPropertyDialog {
 public:
  // The pages in their order; a slot left empty would be skipped in the page list.
  enum PageSlot {
    kBunsekiSlot,
    kStyleSlot,
    kColourSlot,
    kCodeCsvSlot,
    kUserGraphSlot,
    kMemoSlot,
    kTourokuSlot,
    kOldDataSlot,
    kBuckupSlot,
    kSlotCount
  };

  PropertyDialog(char* name, int x, int y, int width, int height, ChartApliElement* app, GraphSettei* daily,
                 GraphSettei* weekly, GraphSettei* monthly, GraphSettei* yearly);

  // Class "PropertyDialog", a visible popup.
  void Show(HWND parent, int id) override;
  // The base's creation (every page inside the scrollable body), then the user graph page's
  // drawing area accepts dropped files.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoPanelX* GetPage(PageSlot slot) { return slot >= 0 && slot < kSlotCount ? pages[slot] : nullptr; }
  BunsekiP2* GetBunsekiPage() { return bunsekiPage; }
  CtrlProp* GetStylePage() { return stylePage; }
  ColorP* GetColourPage() { return colourPage; }
  CsvyomikomiP* GetCodeCsvPage() { return codeCsvPage; }
  UserGraphP* GetUserGraphPage() { return userGraphPage; }
  MemoProp* GetMemoPage() { return memoPage; }
  CSVTourokuP* GetTourokuPage() { return tourokuPage; }
  OldDataFukugenP* GetOldDataPage() { return oldDataPage; }
  BuckupFukugenP* GetBuckupPage() { return buckupPage; }

 protected:
  ChartApliElement* app;        // not owned
  GraphSettei* records[4];      // not owned: the period charts' style records
  VoPanelX* pages[kSlotCount];  // owned by the page list; null for a slot not built here
  BunsekiP2* bunsekiPage;       // one of pages
  CtrlProp* stylePage;
  ColorP* colourPage;
  CsvyomikomiP* codeCsvPage;
  UserGraphP* userGraphPage;
  MemoProp* memoPage;
  CSVTourokuP* tourokuPage;
  OldDataFukugenP* oldDataPage;
  BuckupFukugenP* buckupPage;
};
