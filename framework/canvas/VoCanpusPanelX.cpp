// The canvas form: construction and teardown of its area, bars and lists, the layout that
// creates the bars the first time the content does not fit, scrolling by the bars' reports,
// and the resets a page runs when it is shown again.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "base/VoCounters.h"
#include "base/VoModalOwner.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoPanelCarenderElement.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPanelLabelElements.h"
#include "canvas/VoPanelMultiLineEditElement.h"
#include "canvas/VoPanelTableEditElement.h"
#include "canvas/VoPanelTableSansyoEditElement.h"
#include "canvas/VoMessageRowCPXArea.h"
#include "canvas/VoMouseOnFocusCPXArea.h"
#include "canvas/VoSimpleTableCPXArea.h"
#include "canvas/VoTabCPXArea.h"
#include "canvas/VoTableAndCanpasCPXArea.h"
#include "canvas/VoTableAndPaperXArea.h"
#include "canvas/VoTableCPXArea.h"
#include "frame/VoOwnedWindow.h"
#include "window/VoCommands.h"

namespace {
// The captions are writable arrays because the constructors they go to take char*.
char kNoCaption[] = "";
char kVerticalCaption[] = "verticalscroll";
char kHorizonCaption[] = "horizonscroll";
const char kAreaAfterElementsText[] =
    "VoCanpusPanelX::InstallArea__要素を作った後で描画領域は替えられません。描画領域は要素より先に作ってください。";
// The mouse wheel is turned into these scroll commands, sent to the vertical bar as if its own
// arrow had been used.
const int kStepBack = vo_cmd::kScrollUp;       // to the vertical bar: one step up
const int kStepForward = vo_cmd::kScrollDown;  // to the vertical bar: one step down

// Release and then initialize, in that order: the list's elements go first, and only then are its
// links reset for reuse.
void EmptyList(VoPanelElementList* list) {
  list->Release();
  list->initialize();
}
}  // namespace

// The offsets start at 1, the same value InitControl restores. The area is built in the body,
// after the lists and bars exist, because its constructor receives them.
VoCanpusPanelX::VoCanpusPanelX(char* caption, int x, int y, int width, int height, VoApliElement* apliElement)
    : VoPanelX(caption, x, y, width, height),
      apli(apliElement),
      mouseOver(0),
      elmList(new VoPanelElementList()),
      gazouList(new VoPanelElementList()),
      paperList(new VoPanelElementList()),
      verticalBar(new VoVerticalScroll2(kVerticalCaption, 0, 0, 0, 0)),
      horizonBar(new VoHorizonScroll2(kHorizonCaption, 0, 0, 0, 0)),
      area(nullptr),
      DrawLeft(1),
      DrawTop(1),
      reserved1(0),
      reserved2(0),
      cellCount(0) {
  area = new VoCanpusPanelXArea(kNoCaption, 0, 0, 0, 0, elmList, verticalBar, horizonBar, apli);
  area->SetGazouVoPanelElementList(gazouList);
  // The area is given the addresses of DrawLeft and DrawTop, not copies. The new positions that
  // OnCommand stores there reach the area without any further call.
  area->SetDrawLeft(&DrawLeft);
  area->SetDrawTop(&DrawTop);
}

// Each child window is destroyed before its object is deleted, and the area goes first. The
// element lists are deleted last, once the area that points into them is gone.
VoCanpusPanelX::~VoCanpusPanelX() {
  VoDestroyOwnWindow(area);
  delete area;
  VoDestroyOwnWindow(verticalBar);
  delete verticalBar;
  VoDestroyOwnWindow(horizonBar);
  delete horizonBar;
  delete elmList;
  delete gazouList;
  delete paperList;
}

void VoCanpusPanelX::Show(HWND parent, int id) { ShowAs("VoCanpusPanelX", parent, id); }

int VoCanpusPanelX::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  VoIncrementBitMapCount();
  // The area becomes a child of the form with control id 1, once the form's own window exists.
  area->Show(hwnd, 1);
  return 1;
}

int VoCanpusPanelX::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  AdjustControl();
  return 1;
}

// Bars are created only the first time the content overflows in either direction, and then both
// are created. After that they are never destroyed: a bar that is not needed is moved to the
// client edge with size 0.
void VoCanpusPanelX::AdjustControl() {
  if (!hWnd) return;
  RECT c;
  GetClientRect(hWnd, &c);
  const int t = kVoCanpusBarThickness;
  // The content overflows when its last pixel, offset plus size minus 1, lies past the client
  // edge. Example: DrawTop 1, view height 300, client bottom 300 gives 300 > 300, which is false,
  // so the content fits exactly and no vertical bar is needed.
  bool vertical = DrawTop + GetViewHeight() - 1 > c.bottom;
  bool horizontal = DrawLeft + GetViewWidth() - 1 > c.right;
  if ((vertical || horizontal) && !horizonBar->GetHWND()) horizonBar->Show(hWnd, vo_cmd::kHorizontalBar);
  if ((vertical || horizontal) && !verticalBar->GetHWND()) verticalBar->Show(hWnd, vo_cmd::kVerticalBar);

  int areaWidth = c.right, areaHeight = c.bottom;
  // With both bars, each one is cut short by the thickness t so they do not overlap in the corner.
  // The area loses t in both directions.
  if (vertical && horizontal) {
    horizonBar->Move(0, c.bottom - t, c.right - t, t, 1);
    verticalBar->Move(c.right - t, 0, t, c.bottom - t, 1);
    areaWidth = c.right - t;
    areaHeight = c.bottom - t;
  } else if (vertical) {
    // Only the vertical bar is needed: the horizontal bar keeps its window but gets width and
    // height 0.
    horizonBar->Move(0, c.bottom - t, 0, 0, 1);
    verticalBar->Move(c.right - t, 0, t, c.bottom - t, 1);
    areaWidth = c.right - t;
  } else if (horizontal) {
    horizonBar->Move(0, c.bottom - t, c.right - t, t, 1);
    verticalBar->Move(c.right - t, 0, 0, 0, 1);
    areaHeight = c.bottom - t;
  } else {
    // Nothing overflows: any bar that exists is parked at the client edge with size 0. This is the
    // state OnMouseWheel reads as a hidden bar.
    if (horizonBar->GetHWND()) horizonBar->Move(0, c.bottom, 0, 0, 1);
    if (verticalBar->GetHWND()) verticalBar->Move(c.right, 0, 0, 0, 1);
  }
  // Before OnCreate has shown the area there is no area window, so only the bars are placed.
  if (!area->GetHWND()) return;
  area->Move(c.left, c.top, areaWidth, areaHeight, 1);
  RedrawArea();
}

// The area draws first. The whole area is then invalidated with erase set to FALSE, so its
// background is not wiped before the paint.
void VoCanpusPanelX::RedrawArea() {
  if (!area->GetHWND()) return;
  area->Draw();
  InvalidateRect(area->GetHWND(), nullptr, FALSE);
}

// The bars report through WM_COMMAND, giving their control id in the low word and the new slider
// position in lParam. That position becomes the offset that the area and every element read
// through their pointers.
int VoCanpusPanelX::OnCommand(HWND, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case vo_cmd::kVerticalBar: {
      DrawTop = (int)lParam;
      RedrawArea();
      return 1;
    }
    case vo_cmd::kHorizontalBar: {
      DrawLeft = (int)lParam;
      RedrawArea();
      return 1;
    }
    // lParam carries the element to redraw; a zero lParam is ignored. Every command returns 1,
    // handled or not.
    case kVoElementRedraw: {
      if (lParam) area->RedrawElm((VoPanelControlElement*)lParam);
      return 1;
    }
    default: {
      // Element notifications are for the derived form, which handles them before this.
      return 1;
    }
  }
}

// The wheel gives one step per message, whatever the size of delta. A positive delta steps up, a
// negative one steps down, and zero does nothing.
int VoCanpusPanelX::OnMouseWheel(HWND, WPARAM wParam, LPARAM) {
  // A hidden bar is one of thickness 0.
  if (verticalBar->GetWidth() <= 0 || !verticalBar->GetHWND()) return 1;
  int delta = GET_WHEEL_DELTA_WPARAM(wParam);
  if (delta > 0) {
    SendMessageA(verticalBar->GetHWND(), WM_COMMAND, kStepBack, 0);
  } else if (delta < 0) {
    SendMessageA(verticalBar->GetHWND(), WM_COMMAND, kStepForward, 0);
  }
  return 1;
}

// The loop visits every wrapped element and does not stop at the first change. The answer is 1 if
// any element of the area's update list reports a change, otherwise 0.
int VoCanpusPanelX::IsUpdate() {
  int updated = 0;
  VoForEachWrapped(area->GetUpdElmList(), [&updated](VoPanelControlElement* e) {
    if (e->IsUpdate()) updated = 1;
  });
  return updated;
}

// The area forgets each list's elements before that list is emptied, so it holds no pointers to
// elements that are gone. The offsets and both sliders then return to 1. OnSize is called directly
// on each bar that has a window, so it lays itself out again for the reset position.
void VoCanpusPanelX::InitControl() {
  area->InitControl();
  area->ForgetElementsOf(gazouList);
  EmptyList(gazouList);
  area->ForgetElementsOf(elmList);
  EmptyList(elmList);
  DrawLeft = 1;
  DrawTop = 1;
  verticalBar->SetSriderPosition(1);
  horizonBar->SetSriderPosition(1);
  if (verticalBar->GetHWND()) verticalBar->OnSize(verticalBar->GetHWND(), 0, 0);
  if (horizonBar->GetHWND()) horizonBar->OnSize(horizonBar->GetHWND(), 0, 0);
}

// Puts back on every element of elmList the caption it was made with.
void VoCanpusPanelX::InitCaptionPanel() {
  VoForEachElement(elmList, [](VoPanelControlElement* e) { e->SetCaption(e->GetInitCaption()); });
}

// Selected elements are first marked unselected and then the selection list itself is emptied.
// Resetting cellCount makes the next table cell get id 1 again. The elements of elmList stay.
void VoCanpusPanelX::InitPanel() {
  VoPanelControlWrapList* selected = area->GetSelectionTrueList();
  VoForEachWrapped(selected, [](VoPanelControlElement* e) { e->isSelection(0); });
  selected->Release();
  selected->initialize();
  cellCount = 0;
  // The area must not keep pointing at the pictures about to be deleted.
  area->ForgetElementsOf(gazouList);
  EmptyList(gazouList);
  // This list also holds the wraps that CreateVoPanelFileDroperElement adds, so those wraps are
  // emptied here as well.
  area->GetGazouMouseCheckList()->Release();
  area->GetGazouMouseCheckList()->initialize();
}

// Does nothing here; a derived form that has work to do overrides it.
void VoCanpusPanelX::InitSansyoControlFunc(VoCanpusPanelX*) {}

// Calls fn with the form only when fn is not null.
void InitControlFunc(VoCanpusPanelX* form, void (*fn)(VoCanpusPanelX*)) {
  if (fn) fn(form);
}

// ---- area factories ----

bool VoCanpusPanelX::HasElements() {
  // The form has elements if any of elmList, gazouList or the area's two mouse-check lists is not
  // empty.
  return elmList->GetCount() > 0 || gazouList->GetCount() > 0 || area->GetMouseCheckList()->GetCount() > 0 ||
         area->GetGazouMouseCheckList()->GetCount() > 0;
}

// InstallArea takes ownership of next in both cases: when it refuses, it deletes next; when it
// accepts, next replaces the current area.
void VoCanpusPanelX::InstallArea(VoCanpusPanelXArea* next) {
  // Elements made so far are bound to the current area's lists and shared windows: replacing
  // it now would leave them pointing at a deleted area, so the current area stays. A form that
  // asks this late (a page making its elements before its area) is told at once, not left
  // with the plain area's behaviour to be found later: an "Error" box says the area must be
  // made before the elements.
  if (HasElements()) {
    delete next;
    MessageBoxA(VoModalOwner(hWnd), kAreaAfterElementsText, "Error", MB_OK | MB_ICONERROR);
    return;
  }
  // The old area's window goes before its object. The new area is then rewired to the picture list
  // and the offsets; elmList, the bars and apli already came in through its constructor in
  // InstallAreaOf.
  VoDestroyOwnWindow(area);
  delete area;
  area = next;
  area->SetGazouVoPanelElementList(gazouList);
  area->SetDrawLeft(&DrawLeft);
  area->SetDrawTop(&DrawTop);
}

void VoCanpusPanelX::CreateVoCanpusPanelXArea() { InstallAreaOf<VoCanpusPanelXArea>(); }

// Every area kind is built with the same arguments as the plain area, so any of them fits
// InstallArea.
template <typename Area>
void VoCanpusPanelX::InstallAreaOf() {
  InstallArea(new Area(kNoCaption, 0, 0, 0, 0, elmList, verticalBar, horizonBar, apli));
}

void VoCanpusPanelX::CreateVoSimpleTableCPXArea() { InstallAreaOf<VoSimpleTableCPXArea>(); }
void VoCanpusPanelX::CreateVoTableCPXArea() { InstallAreaOf<VoTableCPXArea>(); }
void VoCanpusPanelX::CreateVoTableAndCanpasCPXArea() { InstallAreaOf<VoTableAndCanpasCPXArea>(); }
void VoCanpusPanelX::CreateVoTableAndCanpasCPEnterRightXArea() {
  InstallAreaOf<VoTableAndCanpasCPEnterRightXArea>();
  // Enter moves right instead of down in the edits that stand for a cell.
  area->GetVoEdit()->SetSusumuIchi(VK_RIGHT);
  area->GetVoHankakuEdit()->SetSusumuIchi(VK_RIGHT);
  area->GetVoNumberEdit()->SetSusumuIchi(VK_RIGHT);
}
void VoCanpusPanelX::CreateVoTableAndPaperXArea() { InstallAreaOf<VoTableAndPaperXArea>(); }
void VoCanpusPanelX::CreateVoMessageRowCPXArea() { InstallAreaOf<VoMessageRowCPXArea>(); }
void VoCanpusPanelX::CreateVoMouseOnFocusCPXArea() { InstallAreaOf<VoMouseOnFocusCPXArea>(); }
void VoCanpusPanelX::CreateVoTabCPXArea() { InstallAreaOf<VoTabCPXArea>(); }

// ---- element factories ----

void VoCanpusPanelX::RegisterTableCell(VoPanelSuusikiEditElement* e) {
  e->SetCanpusRect(area->GetClientRectP());
  e->SetMouseOnWrapelm(area->GetMouseCheckList()->AddVoPanelControlWrapElement(e));
  PointAtOffsets(e);
  e->SetId(++cellCount);
}

// Elements keep pointers to the form's offsets, so scrolling moves them without touching each one.
void VoCanpusPanelX::PointAtOffsets(VoPanelControlElement* e) {
  e->SetDrawLeft(&DrawLeft);
  e->SetDrawTop(&DrawTop);
}

// Putting the element in the area's mouse-check list is what lets it be hit tested. Elements made
// only through PointAtOffsets follow the scroll but take no mouse input.
void VoCanpusPanelX::RegisterMouseElement(VoPanelControlElement* e) {
  area->GetMouseCheckList()->AddVoPanelControlWrapElement(e);
  PointAtOffsets(e);
}

VoPanelButtonElement* VoCanpusPanelX::CreateVoPanelButtonElement(char* name, int x, int y, int w, int h) {
  VoPanelButtonElement* e = elmList->CreateVoPanelButtonElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

VoPanelLbtButtonElement* VoCanpusPanelX::CreateVoPanelLbtButtonElement(char* name, int x, int y, int w, int h) {
  VoPanelLbtButtonElement* e = elmList->CreateVoPanelLbtButtonElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

VoPanelLeftRightButtonElement* VoCanpusPanelX::CreateVoPanelLeftRightButtonElement(char* name, int x, int y, int w,
                                                                                   int h) {
  VoPanelLeftRightButtonElement* e = elmList->CreateVoPanelLeftRightButtonElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

VoPanelPlusButtonElement* VoCanpusPanelX::CreateVoPanelPlusButtonElement(char* name, int x, int y, int w, int h) {
  VoPanelPlusButtonElement* e = elmList->CreateVoPanelPlusButtonElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

VoPanelScrollButtonElement* VoCanpusPanelX::CreateVoPanelScrollButtonElement(char* name, int x, int y, int w, int h) {
  VoPanelScrollButtonElement* e = elmList->CreateVoPanelScrollButtonElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

VoPanelScrollSliderElement* VoCanpusPanelX::CreateVoPanelScrollSliderElement(char* name, int x, int y, int w, int h) {
  VoPanelScrollSliderElement* e = elmList->CreateVoPanelScrollSliderElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

VoPanelColorChoseElement* VoCanpusPanelX::CreateVoPanelColorChoseElement(char* name, int x, int y, int w, int h) {
  VoPanelColorChoseElement* e = elmList->CreateVoPanelColorChoseElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

VoPanelEditElement* VoCanpusPanelX::CreateVoPanelEditElement(char* name, int x, int y, int w, int h) {
  // The area's flag for this edit kind is set first, then the element is given the area's edit.
  // Every element of one kind gets the same edit, so they share one edit.
  area->IsEditCreateBl(1);
  VoPanelEditElement* e = elmList->CreateVoPanelEditElement(name, x, y, w, h);
  e->SetVoEdit(area->GetVoEdit());
  RegisterMouseElement(e);
  return e;
}

VoPanelEditElement* VoCanpusPanelX::CreateVoPanelHankakuEditElement(char* name, int x, int y, int w, int h) {
  area->IsEditHankakuCreateBl(1);
  VoPanelEditElement* e = elmList->CreateVoPanelHankakuEditElement(name, x, y, w, h);
  e->SetVoEdit(area->GetVoHankakuEdit());
  RegisterMouseElement(e);
  return e;
}

VoPanelEditElement* VoCanpusPanelX::CreateVoPanelHankakuNumberEditElement(char* name, int x, int y, int w, int h) {
  area->IsEditNumberCreateBl(1);
  VoPanelEditElement* e = elmList->CreateVoPanelHankakuNumberEditElement(name, x, y, w, h);
  e->SetVoEdit(area->GetVoNumberEdit());
  RegisterMouseElement(e);
  return e;
}

VoPanelPassEditElement* VoCanpusPanelX::CreateVoPanelPassEditElement(char* name, int x, int y, int w, int h) {
  area->IsEditPassCreateBl(1);
  VoPanelPassEditElement* e = elmList->CreateVoPanelPassEditElement(name, x, y, w, h);
  e->SetVoEdit(area->GetVoPassEdit());
  RegisterMouseElement(e);
  return e;
}

VoPanelPaperElement* VoCanpusPanelX::CreateVoPanelPaperElement(char* name, int x, int y, int w, int h) {
  // Paper elements go into paperList, not elmList. They are not put in a mouse-check list; they
  // only follow the offsets.
  VoPanelPaperElement* e = paperList->CreateVoPanelPaperElement(name, x, y, w, h);
  PointAtOffsets(e);
  return e;
}

// ---- drop-down elements ----

VoPanelComboBoxElement* VoCanpusPanelX::CreateVoPanelComboBoxElement(char* name, int x, int y, int w, int h) {
  // All plain drop-down elements are given the one pop-up the area holds.
  area->IsComboCreateBl(1);
  VoPanelComboBoxElement* e = elmList->CreateVoPanelComboBoxElement(name, x, y, w, h);
  e->SetPopUp(area->GetComboPop());
  RegisterMouseElement(e);
  return e;
}

VoPanelComboBoxElement* VoCanpusPanelX::CreateVoPanelComboCheckBoxElement(char* name, int x, int y, int w, int h) {
  // Uses the same element class as the plain drop-down but is given the area's check pop-up
  // instead.
  area->IsComboCheckCreateBl(1);
  VoPanelComboBoxElement* e = elmList->CreateVoPanelComboBoxElement(name, x, y, w, h);
  e->SetPopUp(area->GetComboCheckPop());
  RegisterMouseElement(e);
  return e;
}

VoPanelFontComboBoxElement* VoCanpusPanelX::CreateVoPanelFontComboBoxElement(char* name, int x, int y, int w, int h) {
  area->IsComboCreateBl(1);
  VoPanelFontComboBoxElement* e = elmList->CreateVoPanelFontComboBoxElement(name, x, y, w, h);
  e->SetPopUp(area->GetComboPop());
  RegisterMouseElement(e);
  return e;
}

VoPanelEditComboElement* VoCanpusPanelX::CreateVoPanelEditComboElement(char* name, int x, int y, int w, int h) {
  // An edit drop-down needs both shared windows, so both of the area's flags are set before the
  // pop-up and the edit are handed over.
  area->IsEditCreateBl(1);
  area->IsComboCreateBl(1);
  VoPanelEditComboElement* e = elmList->CreateVoPanelEditComboElement(name, x, y, w, h);
  e->SetPopUp(area->GetComboPop());
  e->SetVoEdit(area->GetVoEdit());
  RegisterMouseElement(e);
  return e;
}

VoPanelEditComboElement* VoCanpusPanelX::CreateVoPanelNumberEditComboElement(char* name, int x, int y, int w, int h) {
  // The same as the edit drop-down, except that it types into the area's number edit.
  area->IsEditNumberCreateBl(1);
  area->IsComboCreateBl(1);
  VoPanelEditComboElement* e = elmList->CreateVoPanelEditComboElement(name, x, y, w, h);
  e->SetPopUp(area->GetComboPop());
  e->SetVoEdit(area->GetVoNumberEdit());
  RegisterMouseElement(e);
  return e;
}

// ---- check and radio elements ----

VoPanelCheckBoxElement* VoCanpusPanelX::CreateVoPanelCheckBoxElement(char* name, int x, int y, int w, int h) {
  VoPanelCheckBoxElement* e = elmList->CreateVoPanelCheckBoxElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

VoPanelRadioButtonElement* VoCanpusPanelX::CreateVoPanelRadioButtonElement(char* name, int x, int y, int w, int h) {
  VoPanelRadioButtonElement* e = elmList->CreateVoPanelRadioButtonElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

// ---- label and header elements ----

// Labels and header labels take no mouse input: they only follow the scroll offsets.
VoPanelLabelElement* VoCanpusPanelX::CreateVoPanelLabelElement(char* name, int x, int y, int w, int h) {
  VoPanelLabelElement* e = elmList->CreateVoPanelLabelElement(name, x, y, w, h);
  PointAtOffsets(e);
  return e;
}

VoPanelHeaderLabelElement* VoCanpusPanelX::CreateVoPanelHeaderLabelElement(char* name, int x, int y, int w, int h) {
  VoPanelHeaderLabelElement* e = elmList->CreateVoPanelHeaderLabelElement(name, x, y, w, h);
  PointAtOffsets(e);
  return e;
}

VoPanelColumnHeaderLabelElement* VoCanpusPanelX::CreateVoPanelColumnHeaderLabelElement(char* name, int x, int y, int w,
                                                                                       int h) {
  // Made through the list's generic factory rather than a named one; it is registered like the
  // other mouse elements.
  VoPanelColumnHeaderLabelElement* e = elmList->CreateElementOf<VoPanelColumnHeaderLabelElement>(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

VoPanelRowHeaderLabelElement* VoCanpusPanelX::CreateVoPanelRowHeaderLabelElement(char* name, int x, int y, int w,
                                                                                 int h) {
  VoPanelRowHeaderLabelElement* e = elmList->CreateVoPanelRowHeaderLabelElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

VoPanelRowHeaderSecondNameLabelElement* VoCanpusPanelX::CreateVoPanelRowHeaderSecondNameLabelElement(char* name, int x,
                                                                                                     int y, int w,
                                                                                                     int h) {
  VoPanelRowHeaderSecondNameLabelElement* e = elmList->CreateVoPanelRowHeaderSecondNameLabelElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

VoPanelLabelButtonElement* VoCanpusPanelX::CreateVoPanelLabelButtonElement(char* name, int x, int y, int w, int h) {
  VoPanelLabelButtonElement* e = elmList->CreateVoPanelLabelButtonElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

VoPanelMouseMoveLabelElement* VoCanpusPanelX::CreateVoPanelMouseMoveLabelElement(char* name, int x, int y, int w,
                                                                                 int h) {
  VoPanelMouseMoveLabelElement* e = elmList->CreateVoPanelMouseMoveLabelElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

// ---- date and multi-line edit elements ----

VoPanelCarenderElement* VoCanpusPanelX::CreateVoPanelCarenderElement(char* name, int x, int y, int w, int h) {
  // The calendar pop-up is shared in the same way as the edits and drop-downs.
  area->IsCarenderPopCreateBl(1);
  VoPanelCarenderElement* e = elmList->CreateVoPanelCarenderElement(name, x, y, w, h);
  e->SetCarenderPop(area->GetCarenderPop());
  RegisterMouseElement(e);
  return e;
}

VoPanelMultiLineEditElement* VoCanpusPanelX::CreateVoPanelMultiLineEditElement(char* name, int x, int y, int w, int h) {
  area->IsEditMultiCreateBl(1);
  VoPanelMultiLineEditElement* e = elmList->CreateVoPanelMultiLineEditElement(name, x, y, w, h);
  e->SetVoEditMultiLine(area->GetVoEditMultiLine());
  RegisterMouseElement(e);
  return e;
}

// Formula edit element.
VoPanelSuusikiEditElement* VoCanpusPanelX::CreateVoPanelSuusikiEditElement(char* name, int x, int y, int w, int h) {
  // Formula edits are numbered as table cells through RegisterTableCell, so they share one id
  // sequence with the other cell kinds.
  area->IsSuusikiEditCreateBl(1);
  VoPanelSuusikiEditElement* e = elmList->CreateVoPanelSuusikiEditElement(name, x, y, w, h);
  e->SetVoEdit(area->GetVoSuusikiEdit());
  RegisterTableCell(e);
  return e;
}

// Formula drop-down element.
VoPanelSuusikiComboEditElement* VoCanpusPanelX::CreateVoPanelSuusikiComboEditElement(char* name, int x, int y, int w,
                                                                                     int h) {
  area->IsSuusikiEditCreateBl(1);
  area->IsComboCreateBl(1);
  VoPanelSuusikiComboEditElement* e = elmList->CreateVoPanelSuusikiComboEditElement(name, x, y, w, h);
  e->SetVoEdit(area->GetVoSuusikiEdit());
  e->SetPopUp(area->GetComboPop());
  RegisterTableCell(e);
  return e;
}

// Table cell elements.

VoPanelTableSansyoEditElement* VoCanpusPanelX::CreateVoPanelTableSansyoEditElement(char* name, int x, int y, int w,
                                                                                   int h) {
  // Given the client rectangle like a cell, but registered as a plain mouse element, so it takes
  // no cell id and does not advance cellCount.
  area->IsSansyoEditCreateBl(1);
  VoPanelTableSansyoEditElement* e = elmList->CreateVoPanelTableSansyoEditElement(name, x, y, w, h);
  e->SetVoEdit(area->GetVoSansyoEdit());
  e->SetCanpusRect(area->GetClientRectP());
  RegisterMouseElement(e);
  return e;
}

VoPanelTableEditElement* VoCanpusPanelX::CreateVoPanelTableEditElement(char* name, int x, int y, int w, int h) {
  // Uses the area's rich edit and the shared drop-down pop-up, and is numbered as a table cell.
  area->IsRichEditCreateBl(1);
  VoPanelTableEditElement* e = elmList->CreateElementOf<VoPanelTableEditElement>(name, x, y, w, h);
  e->SetVoEdit(area->GeVoRichEdit());
  e->SetPopUp(area->GetComboPop());
  RegisterTableCell(e);
  return e;
}

VoPanelTableCheckElement* VoCanpusPanelX::CreateVoPanelTableCheckElement(char* name, int x, int y, int w, int h) {
  area->IsRichEditCreateBl(1);
  VoPanelTableCheckElement* e = elmList->CreateVoPanelTableCheckElement(name, x, y, w, h);
  e->SetVoEdit(area->GeVoRichEdit());
  RegisterTableCell(e);
  return e;
}

// Select button, sheet tab and up-down elements.
VoPanelSelectButtonElement* VoCanpusPanelX::CreateVoPanelSelectButtonElement(char* name, int x, int y, int w, int h) {
  VoPanelSelectButtonElement* e = elmList->CreateVoPanelSelectButtonElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

VoPanelTabBElement* VoCanpusPanelX::CreateVoPanelTabBElement(char* name, int x, int y, int w, int h) {
  VoPanelTabBElement* e = elmList->CreateVoPanelTabBElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

VoPanelUpDownBtElement* VoCanpusPanelX::CreateVoPanelUpDownBtElement(char* name, int x, int y, int w, int h) {
  VoPanelUpDownBtElement* e = elmList->CreateVoPanelUpDownBtElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

// Password eye button, colour icon, picture, divider, icon and search elements.
VoPanelPassIconButtonElement* VoCanpusPanelX::CreateVoPanelPassIconButtonElement(char* name, int x, int y, int w,
                                                                                 int h) {
  VoPanelPassIconButtonElement* e = elmList->CreateVoPanelPassIconButtonElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

VoPanelColorIConElement* VoCanpusPanelX::CreateVoPanelColorIConElement(char* name, int x, int y, int w, int h) {
  VoPanelColorIConElement* e = elmList->CreateVoPanelColorIConElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

VoPanelBitmapElement* VoCanpusPanelX::CreateVoPanelBitmapElement(char* name, int x, int y, int w, int h) {
  VoPanelBitmapElement* e = elmList->CreateVoPanelBitmapElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

// Dividers are put in the area's divider list as well as in the mouse-check list.
VoPanelDividerElement* VoCanpusPanelX::CreateVoPanelDividerElement(char* name, int x, int y, int w, int h) {
  VoPanelDividerElement* e = elmList->CreateVoPanelDividerElement(name, x, y, w, h);
  RegisterMouseElement(e);
  area->GetDividerList()->AddVoPanelControlWrapElement(e);
  return e;
}

VoPanelCaptionDividerElement* VoCanpusPanelX::CreateVoPanelCaptionDividerElement(char* name, int x, int y, int w,
                                                                                 int h) {
  VoPanelCaptionDividerElement* e = elmList->CreateVoPanelCaptionDividerElement(name, x, y, w, h);
  RegisterMouseElement(e);
  area->GetDividerList()->AddVoPanelControlWrapElement(e);
  return e;
}

VoPanelIconButtonElement* VoCanpusPanelX::CreateVoPanelIconButtonElement(char* name, int x, int y, int w, int h) {
  // Sets the area's tool flag and hands the element the area's tool handle.
  area->IsToolCreateBl(1);
  VoPanelIconButtonElement* e = elmList->CreateVoPanelIconButtonElement(name, x, y, w, h);
  e->SetHTool(area->GetHTool());
  RegisterMouseElement(e);
  return e;
}

VoPanelIconLabelElement* VoCanpusPanelX::CreateVoPanelIconLabelElement(char* name, int x, int y, int w, int h) {
  VoPanelIconLabelElement* e = elmList->CreateVoPanelIconLabelElement(name, x, y, w, h);
  PointAtOffsets(e);
  return e;
}

VoPanelIconButtonLabelElement* VoCanpusPanelX::CreateVoPanelIconButtonLabelElement(char* name, int x, int y, int w,
                                                                                   int h) {
  VoPanelIconButtonLabelElement* e = elmList->CreateVoPanelIconButtonLabelElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

VoPanelFileIconLabelElement* VoCanpusPanelX::CreateVoPanelFileIconLabelElement(char* name, int x, int y, int w, int h) {
  VoPanelFileIconLabelElement* e = elmList->CreateVoPanelFileIconLabelElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

VoPanelSearchEditElement* VoCanpusPanelX::CreateVoPanelSearchEditElement(char* name, int x, int y, int w, int h) {
  area->IsEditCreateBl(1);
  area->IsComboCreateBl(1);
  VoPanelSearchEditElement* e = elmList->CreateVoPanelSearchEditElement(name, x, y, w, h);
  e->SetPopUp(area->GetComboPop());
  e->SetVoEdit(area->GetVoEdit());
  RegisterMouseElement(e);
  return e;
}

// Line and rectangle elements.
VoPanelLineElement* VoCanpusPanelX::CreateVoPanelLineElement(char* name, int x, int y, int w, int h) {
  VoPanelLineElement* e = elmList->CreateVoPanelLineElement(name, x, y, w, h);
  PointAtOffsets(e);
  return e;
}

VoPanelTableLineElement* VoCanpusPanelX::CreateVoPanelTableLineElement(char* name, int x, int y, int w, int h) {
  VoPanelTableLineElement* e = elmList->CreateVoPanelTableLineElement(name, x, y, w, h);
  PointAtOffsets(e);
  return e;
}

VoPanelKeisenLineElement* VoCanpusPanelX::CreateVoPanelKeisenLineElement(char* name, int x, int y, int w, int h) {
  VoPanelKeisenLineElement* e = elmList->CreateVoPanelKeisenLineElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

VoPanelRectElement* VoCanpusPanelX::CreateVoPanelRectElement(char* name, int x, int y, int w, int h) {
  VoPanelRectElement* e = elmList->CreateVoPanelRectElement(name, x, y, w, h);
  PointAtOffsets(e);
  return e;
}

VoPanelRoundRectElement* VoCanpusPanelX::CreateVoPanelRoundRectElement(char* name, int x, int y, int w, int h) {
  VoPanelRoundRectElement* e = elmList->CreateVoPanelRoundRectElement(name, x, y, w, h);
  PointAtOffsets(e);
  return e;
}

VoPanelMouseOnRectElement* VoCanpusPanelX::CreateVoPanelMouseMoveRectElement(char* name, int x, int y, int w, int h) {
  VoPanelMouseOnRectElement* e = elmList->CreateVoPanelMouseMoveRectElement(name, x, y, w, h);
  RegisterMouseElement(e);
  return e;
}

// Message-row element.
VoPanelMessageRowElement* VoCanpusPanelX::CreateVoPanelMessageRowElement(char* name, int x, int y, int w, int h) {
  VoPanelMessageRowElement* e = elmList->CreateVoPanelMessageRowElement(name, x, y, w, h);
  // Message rows are put in the area's message-row list and are also registered for the mouse.
  area->GetMessageRowList()->AddVoPanelControlWrapElement(e);
  RegisterMouseElement(e);
  return e;
}

// File elements; the file-list row's factory is defined with its class in the files area.
VoPanelFileDroperElement* VoCanpusPanelX::CreateVoPanelFileDroperElement(char* name, int x, int y, int w, int h) {
  // File drop elements are put in the picture mouse-check list, not the general one, so
  // InitPanel's emptying of that list affects them too.
  VoPanelFileDroperElement* e = elmList->CreateVoPanelFileDroperElement(name, x, y, w, h);
  area->GetGazouMouseCheckList()->AddVoPanelControlWrapElement(e);
  PointAtOffsets(e);
  return e;
}

VoPanelFileLabelElement* VoCanpusPanelX::CreateVoPanelFileLabelElement(char* name, int x, int y, int w, int h) {
  return CreateMouseElement<VoPanelFileLabelElement>(name, x, y, w, h);
}

VoPanelFileKaiwaLabelElement* VoCanpusPanelX::CreateVoPanelFileKaiwaLabelElement(char* name, int x, int y, int w,
                                                                                 int h) {
  return CreateMouseElement<VoPanelFileKaiwaLabelElement>(name, x, y, w, h);
}

// Picture elements.
VoPanelGazouPngElement* VoCanpusPanelX::CreateVoPanelGazouPngElement(char* name, int x, int y, int w, int h) {
  VoPanelGazouPngElement* e = gazouList->CreateVoPanelGazouPngElement(name, x, y, w, h);
  // The id is the list's count read after the list made the element, so pictures are numbered 1,
  // 2, 3 in the order they are made. Numbering starts again once InitPanel empties gazouList.
  e->SetId(gazouList->GetCount());
  area->GetGazouMouseCheckList()->AddVoPanelControlWrapElement(e);
  PointAtOffsets(e);
  return e;
}

VoPanelGazouPngElement2* VoCanpusPanelX::CreateVoPanelGazouPngElement2(char* name, int x, int y, int w, int h) {
  // Both picture kinds share gazouList, so their ids run in one sequence.
  VoPanelGazouPngElement2* e = gazouList->CreateVoPanelGazouPngElement2(name, x, y, w, h);
  e->SetId(gazouList->GetCount());
  area->GetGazouMouseCheckList()->AddVoPanelControlWrapElement(e);
  PointAtOffsets(e);
  return e;
}

VoPanelImageElement* VoCanpusPanelX::CreateVoPanelImageElement(char* name, int x, int y, int w, int h) {
  return CreateMouseElement<VoPanelImageElement>(name, x, y, w, h);
}
