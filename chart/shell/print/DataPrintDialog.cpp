// The chart print dialog, its header and its background panel.
#include "base/VoCompat.h"
#include "shell/print/DataPrintDialog.h"

#include "VoFCResource.h"
#include "base/VoSjis.h"
#include "base/VoTextArg.h"
#include "canvas/VoPanelEditElement.h"
#include "canvas/VoPanelIconElements.h"
#include "frame/VoScrollablePanelX.h"
#include "input/VoApplicationTitleBar.h"
#include "window/VoWindowInstance.h"
#include "workspace/ChartApliElement.h"

#include <cstdio>
#include <cstring>

namespace {
// This bounds the period caption that is copied into the document name.
const int kTextSize = 64;
}  // namespace

// Each text is compared byte for byte with the four period texts. A null text or any other caption
// gives -1, which the panel turns into no chart.
int ChartPrintPeriodOf(const char* text) {
  static const char* const kPeriods[4] = {"日足", "週足", "月足", "年足"};
  for (int i = 0; i < 4; ++i) {
    if (text && strcmp(text, kPeriods[i]) == 0) return i;
  }
  return -1;
}

void ChartPrintFill(VoPanelComboBoxElement* box, const std::vector<std::string>& items, const char* caption) {
  // The old list is released and re-initialised before the items are added, so the box holds only
  // the new items. A null caption leaves the shown caption as it was.
  box->GetStringList()->Release();
  box->GetStringList()->initialize();
  for (const std::string& s : items) box->GetStringList()->CreateStringElm(const_cast<char*>(s.c_str()));
  if (caption) box->SetCaption(const_cast<char*>(caption));
}

std::vector<std::string> ChartPrintYears(int first, bool emptyFirst) {
  std::vector<std::string> out;
  if (emptyFirst) out.push_back("");
  char text[16];
  // The years count down, newest first. A first of 1951 gives "1951", "1950", "1949". A first
  // below 1949 gives no years, only the empty choice when one is asked for.
  for (int y = first; y >= 1949; --y) {
    snprintf(text, sizeof text, "%d", y);
    out.push_back(text);
  }
  return out;
}

std::vector<std::string> ChartPrintMonths(bool emptyFirst) {
  std::vector<std::string> out;
  if (emptyFirst) out.push_back("");
  char text[8];
  for (int m = 12; m >= 1; --m) {
    // "%02d" makes two-digit texts such as "01". These match the "01" the panel sets for yearly
    // charts.
    snprintf(text, sizeof text, "%02d", m);
    out.push_back(text);
  }
  return out;
}

// ---- the header ----

DataPrintHeader::DataPrintHeader(char* caption, int x, int y, int width, int height, ChartApliElement* apli)
    : VoPrintHeader(caption, x, y, width, height, apli) {
  // The settings button is disabled, and the paper stays at "A4" because its drop-down is
  // disabled. The orientation starts at "縦" and the margin at "狭い".
  setteiBt->isEnable(0);
  mukiCb->SetCaption(VoTextArg("縦"));
  sizeYousiCb->SetCaption(VoTextArg("A4"));
  sizeYousiCb->isEnable(0);
  yohakuCb->SetCaption(VoTextArg("狭い"));
}

DataPrintHeader::~DataPrintHeader() {}

void DataPrintHeader::Show(HWND parent, int id) { ShowAs("DataPrintHeader", parent, id); }

int DataPrintHeader::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoPrintHeader::OnCreate(hwnd, wParam, lParam);
}

int DataPrintHeader::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPrintHeader::OnSize(hwnd, wParam, lParam);
  // The three elements are moved to zero size after the base layout on every resize. They still
  // exist but stay out of sight, since the base would otherwise place them again.
  VoPanelControlElement* hidden[] = {setteiBt, yohakuLb, yohakuCb};
  for (VoPanelControlElement* e : hidden) e->Move(0, 0, 0, 0, TRUE);
  RedrawArea();
  return 1;
}

// ---- the background ----

DataPrintBuck::DataPrintBuck(char* caption, int x, int y, int width, int height, ChartApliElement* apli,
                             GraphPanel** periodCharts)
    : VoPrintBuck(caption, x, y, width, height, apli), chartApli(apli), dataPaper(nullptr) {
  // A null array leaves all four charts null.
  for (int i = 0; i < 4; ++i) charts[i] = periodCharts ? periodCharts[i] : nullptr;
  // The base made a plain paper; the chart page takes its place before any window exists.
  delete paper;
  // The new paper receives this object's own copy of the four chart pointers.
  dataPaper = new DataPrintPaper(VoTextArg(""), 0, 0, 0, 0, apli, charts);
  paper = dataPaper;
}

DataPrintBuck::~DataPrintBuck() {}

void DataPrintBuck::Show(HWND parent, int id) { ShowAs("DataPrintBuck", parent, id); }

// ---- the dialog ----

DataPrintDialog::DataPrintDialog(ChartApliElement* apli, GraphPanel** periodCharts)
    : VoPrintDialogVertical(VoTextArg(""), 100, 100, 1000, 700, apli),
      chartApli(apli),
      dataHeader(nullptr),
      dataOptions(nullptr),
      dataPanel(nullptr) {
  // The dialog keeps its own four pointers, indexed by period in the order ChartPrintPeriodOf
  // returns.
  for (int i = 0; i < 4; ++i) charts[i] = periodCharts ? periodCharts[i] : nullptr;
  // The base's three parts have no windows yet: they are replaced whole.
  delete header;
  delete propertyPanel;
  delete printPanel;
  dataHeader = new DataPrintHeader(VoTextArg(""), 0, 0, 0, 0, apli);
  dataOptions = new DataPropertyPanel(VoTextArg(""), 0, 0, 0, 0, apli);
  dataPanel = new DataPrintPanel(VoTextArg(""), 0, 0, 0, 0, apli, charts);
  // From here the base's pointers refer to the replacements, so the base's layout and message
  // handling drive the chart parts. Each part is owned through the base's pointer.
  header = dataHeader;
  propertyPanel = dataOptions;
  printPanel = dataPanel;
  // The panel reads the header and the options. Both send their changes to the panel's OnCommand,
  // and the paper reads both when it draws. Without these links the panel's preparation steps
  // return early.
  dataPanel->SetVoPrintHeader(dataHeader);
  dataPanel->SetPropertyPanel(dataOptions);
  dataHeader->SetListenerCtrl(dataPanel);
  dataOptions->SetListenerCtrl(dataPanel);
  dataPanel->GetDataPrintPaper()->SetVoPrintPropertyPanel(dataOptions);
  dataPanel->GetDataPrintPaper()->SetVoPrintHeader(dataHeader);
  // The program's icon and the application's dialog colours on the title bar and its buttons.
  HICON icon = (HICON)LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_QUILLMARKET), IMAGE_ICON, 24, 24, 0);
  InitDialogControl(apli, this, icon);
  if (VoApplicationTitleBar* bar = GetTitleBar()) {
    // The title bar's icon size matches the 24 x 24 icon loaded above.
    bar->SetDefIconWidth(24);
    bar->SetDefIconHeight(24);
  }
}

DataPrintDialog::~DataPrintDialog() {}

void DataPrintDialog::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  // Made hidden: the main panel makes it with the main window and hides it at once; shown, it
  // would flash over the splash.
  hWnd = CreateVoControlWindow("DataPrintDialog", caption, WS_POPUP, left, top, width, height, parent, nullptr,
                               VoWindowInstance(parent), nullptr);
}

int DataPrintDialog::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoPrintDialogVertical::OnCreate(hwnd, wParam, lParam);
}

int DataPrintDialog::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return VoPrintDialogVertical::OnSize(hwnd, wParam, lParam);
}

void DataPrintDialog::MakeDocumentName() {
  char name[kDocumentNameSize];
  char period[kTextSize];
  // Each caption is copied into a buffer bounded by its own size and then joined. A name label
  // "ABC" and the period "日足" give "ABC日足".
  VoStrCopy(name, sizeof name, dataOptions->GetMeigaraLb()->GetCaption());
  VoStrCopy(period, sizeof period, dataOptions->GetGraphCb()->GetCaption());
  // Bounded at a character boundary, as every copy into the name.
  VoStrCopy(documentName, kDocumentNameSize, std::string(name).append(period).c_str());
}

int DataPrintDialog::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Printing and writing a PDF rebuild the name first, so it follows the current code and period.
  // Every other command goes to the base.
  switch (LOWORD(wParam)) {
    case vo_cmd::kPrint:
      MakeDocumentName();
      OnCommandToolBarPrintIcon(hwnd, WM_COMMAND, lParam);
      return 1;
    case vo_cmd::kPrintPdf:
      MakeDocumentName();
      OnCommandToolBarPDFIcon(hwnd, WM_COMMAND, lParam);
      return 1;
    default:
      VoPrintDialogVertical::OnCommand(hwnd, wParam, lParam);
      return 1;
  }
}

int DataPrintDialog::OnSysCommand(HWND, WPARAM wParam, LPARAM) {
  // The low four bits of a system command are masked off before the comparison. Closing only hides
  // the dialog, so the choices survive to the next opening.
  if ((wParam & 0xFFF0) == SC_CLOSE) HideDialog();
  return 1;
}

void DataPrintDialog::PrintPage(HDC hdc, RECT rect, int page, int, int resolution) {
  // The same paper object that draws the preview draws each printed page, at the printer's
  // resolution.
  dataPanel->GetDataPrintPaper()->DrawPrintGraph(hdc, &rect, 1, page, resolution);
}
