// Version-history form: the pinned header row and the layout that sizes the content from the
// lowest element.
#include "base/VoCompat.h"
#include "canvas/VoVersionCanpusPanelX.h"

#include <initializer_list>

#include "base/VoCounters.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoPanelLabelElements.h"

namespace {
char kDate[] = "日付";
char kVersion[] = "バージョン";
char kContent[] = "内容";
const COLORREF kHeaderBack = RGB(238, 238, 238);
const COLORREF kHeaderFrame = RGB(211, 211, 211);
const unsigned kHeaderFormat = 0x8025;  // single line, vertically centred, centred, end ellipsis
const int kHeaderId = 1;

// The element lowest on the form; the first of equals. Null for an empty list.
VoPanelControlElement* LowestElement(VoPanelElementList* list) {
  VoPanelControlElement* lowest = nullptr;
  VoForEachElement(list, [&lowest](VoPanelControlElement* e) {
    if (!lowest || e->GetTop() + e->GetHeight() > lowest->GetTop() + lowest->GetHeight()) lowest = e;
  });
  return lowest;
}
}  // namespace

VoVersionCanpusPanelX::VoVersionCanpusPanelX(char* caption, int x, int y, int width, int height,
                                             VoApliElement* apliElement)
    : VoCanpusPanelX(caption, x, y, width, height, apliElement),
      dateHeader(nullptr),
      versionHeader(nullptr),
      contentHeader(nullptr) {
  dateHeader = elmList->CreateVoPanelLabelElement(kDate, 0, 0, kDateWidth, 0);
  versionHeader = elmList->CreateVoPanelLabelElement(kVersion, 0, 0, kVersionWidth, 0);
  contentHeader = elmList->CreateVoPanelLabelElement(kContent, 0, 0, 0, 0);
  for (VoPanelLabelElement* header : {dateHeader, versionHeader, contentHeader}) {
    PointAtOffsets(header);
    header->GetBackGroundC()->SetDefCr(kHeaderBack);
    header->GetPenC()->SetDefCr(kHeaderFrame);
    Fontable* font = header->GetFontable();
    font->SetFontSize(9);
    font->SetFormat(kHeaderFormat);
    font->SetVIchi(DT_VCENTER);
    font->SetHIchi(DT_CENTER);
  }
  // Pinned to the area's fixed vertical offset; their right edges resize the columns.
  area->AddFixRowControl(dateHeader);
  area->AddFixRowControl(versionHeader);
  area->AddFixRowControl(contentHeader);
}

VoVersionCanpusPanelX::~VoVersionCanpusPanelX() {}

void VoVersionCanpusPanelX::Show(HWND parent, int id) { ShowAs("VoVersionCanpusPanelX", parent, id); }

int VoVersionCanpusPanelX::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  VoIncrementBitMapCount();
  area->Show(hwnd, 1);
  HWND areaWindow = area->GetHWND();
  dateHeader->Show(areaWindow, kHeaderId);
  versionHeader->Show(areaWindow, kHeaderId);
  contentHeader->Show(areaWindow, kHeaderId);
  return 1;
}

int VoVersionCanpusPanelX::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  AdjustControl();
  RECT client;
  GetClientRect(hwnd, &client);
  dateHeader->Move(client.left, client.top, kDateWidth, kHeaderHeight, 1);
  // Each header shares its left border pixel with the one before it.
  int versionX = dateHeader->GetLeft() + dateHeader->GetWidth() - 1;
  versionHeader->Move(versionX, dateHeader->GetTop(), kVersionWidth, kHeaderHeight, 1);
  int contentX = versionHeader->GetLeft() + versionHeader->GetWidth() - 1;
  contentHeader->Move(contentX, dateHeader->GetTop(),
                      client.right - versionHeader->GetWidth() - versionHeader->GetLeft(), kHeaderHeight, 1);

  VoPanelControlElement* lowest = LowestElement(elmList);
  if (lowest) {
    int margin = area->GetDrawSukimaTop();
    SetViewHeight(margin + lowest->GetTop() + lowest->GetHeight());
    AdjustControl();
    int v = lowest->GetTop() - margin;
    // SetMaxRimit gives maximum and position 1 for v < 1, and otherwise keeps the maximum
    // under the bar's upper limit and the position under the maximum.
    verticalBar->SetMaxRimit(v < 1 ? 0 : v);
    verticalBar->SriderPositionUpdate();
  }
  if (area->GetHWND()) {
    area->Draw();
    InvalidateRect(area->GetHWND(), nullptr, FALSE);
  }
  return 1;
}
