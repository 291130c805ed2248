// Property pages that are canvas forms.
#include "base/VoCompat.h"
#include "canvas/VoPropertyPanelCanpusBase.h"

#include "base/VoCounters.h"
#include "gdi/VoSharedResources.h"
#include "window/VoCommands.h"

namespace {
// Empty captions for the icon, title, explanation and save button; their text is set elsewhere,
// not in this file.
char kEmpty[] = "";
char kModoru[] = "戻る";
const int kButtonSize = 25;
const int kPageInitCommand = vo_cmd::kPageInitialised;

// Gives the default, hover and selected states one colour, so the element looks the same whatever
// the pointer does.
void AllStates(Colorable* c, COLORREF cr) {
  c->SetDefCr(cr);
  c->SetOverCr(cr);
  c->SetSelectCr(cr);
}
}  // namespace

// Reads the form's background colour, so it only gives white after the constructor has set it; the
// back button and the save button each call it right after they are created.
void VoPropertyPanelCanpusBase::StylePageButton(VoPanelIconButtonElement* button) {
  COLORREF back = backGroundC->GetDefCr();
  button->SetDefIconLeft(2);
  button->SetDefIconTop(2);
  button->SetDefIconWidth(24);
  button->SetDefIconHeight(24);
  button->GetFontable()->SetFormat(0x8024);
  button->GetFontable()->SetVIchi(4);
  button->GetFontable()->SetHIchi(0);
  AllStates(button->GetBackGroundC(), back);
  AllStates(button->GetPenC(), back);
}

VoPropertyPanelCanpusBase::VoPropertyPanelCanpusBase(char* caption, int x, int y, int width, int height,
                                                     VoApliElement* apli)
    : VoCanpusPanelX(caption, x, y, width, height, apli),
      icon(nullptr),
      daimeiLb(nullptr),
      setsumeiLb(nullptr),
      modoruBt(nullptr),
      listener(nullptr),
      yomikomiPopup(nullptr) {
  // Background and pen are made white before back is read, so every element made below takes white
  // as its colour.
  backGroundC->SetDefCr(0xFFFFFF);
  penC->SetDefCr(0xFFFFFF);
  COLORREF back = backGroundC->GetDefCr();

  // The icon is 32 pixels square at the element's own origin; OnSize later gives it zero size.
  icon = CreateVoPanelIconButtonElement(kEmpty, 0, 0, 0, 0);
  icon->SetDefIconLeft(0);
  icon->SetDefIconTop(0);
  icon->SetDefIconWidth(32);
  icon->SetDefIconHeight(32);
  AllStates(icon->GetBackGroundC(), back);
  AllStates(icon->GetPenC(), back);

  // Title and explanation start at 50 by 25; OnSize gives them their real places and sizes.
  daimeiLb = elmList->CreateVoPanelLabelElement(kEmpty, 0, 0, 50, 25);
  PointAtOffsets(daimeiLb);
  daimeiLb->GetBackGroundC()->SetDefCr(back);
  daimeiLb->GetFontable()->SetFontSize(16);
  daimeiLb->GetFontable()->SetFontWeight(600);
  daimeiLb->GetFontable()->SetFormat(0x8024);
  daimeiLb->GetFontable()->SetVIchi(4);
  daimeiLb->GetFontable()->SetHIchi(0);

  setsumeiLb = elmList->CreateVoPanelLabelElement(kEmpty, 0, 0, 50, 25);
  PointAtOffsets(setsumeiLb);
  setsumeiLb->GetBackGroundC()->SetDefCr(back);
  setsumeiLb->GetFontable()->SetLeftIndent(4);
  setsumeiLb->GetFontable()->SetFormat(0x2010);

  // The back button is kButtonSize square; OnSize keeps its height at kButtonSize but reuses its
  // current width.
  modoruBt = CreateVoPanelIconButtonElement(kModoru, 0, 0, kButtonSize, kButtonSize);
  StylePageButton(modoruBt);
  modoruBt->SetDefIcon(GetTsugiheIcon());
  modoruBt->SetSelectIcon(GetTsugiheIcon());
  modoruBt->SetOverIcon(GetTsugiheOnIcon());
}

VoPropertyPanelCanpusBase::~VoPropertyPanelCanpusBase() {}

void VoPropertyPanelCanpusBase::Show(HWND parent, int id) { ShowAs("VoPropertyPanelCanpusBase", parent, id); }

int VoPropertyPanelCanpusBase::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // hWnd is stored before any child is shown, since the children are bound to this window or to
  // the area's window inside it.
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  hWnd = hwnd;
  VoIncrementBitMapCount();
  // The area is shown first, because its window handle, read only after this, is the parent of the
  // title, the explanation and the back button.
  area->Show(hwnd, 1);
  HWND areaWnd = area->GetHWND();
  daimeiLb->Show(areaWnd, 1);
  icon->Show(hwnd, 1);
  setsumeiLb->Show(areaWnd, 1);
  modoruBt->Show(areaWnd, vo_cmd::kPageBack);
  return 1;
}

int VoPropertyPanelCanpusBase::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  AdjustControl();
  RECT c;
  GetClientRect(hwnd, &c);
  // The icon keeps its place in the layout but is never drawn.
  icon->Move(c.left + 20, 0, 0, 0, TRUE);
  // Example with a client 300 wide at (0, 0): back button at (10, 10), 25 high; title at (20, 45),
  // 220 by 32; explanation at (10, 87), 280 by 40.
  modoruBt->Move(c.left + 10, c.top + 10, modoruBt->GetWidth(), kButtonSize, TRUE);
  daimeiLb->Move(modoruBt->GetLeft() + 10, modoruBt->GetTop() + modoruBt->GetHeight() + 10, c.right - 80, 32, TRUE);
  setsumeiLb->Move(c.left + 10, daimeiLb->GetTop() + daimeiLb->GetHeight() + 10, c.right - 20, 40, TRUE);
  return 1;
}

void VoPropertyPanelCanpusBase::InitPanel() {
  // Clears a hover the back button may still show from the page's last time up.
  modoruBt->isMouseOver(0);
  // Lays out only when the page window exists.
  if (hWnd) OnSize(hWnd, 0, 0);
  RedrawArea();
  // SendMessageA returns only after the listener has handled the notice, so its changes are in
  // place before EnableControlCheck runs.
  if (listener && listener->GetHWND()) SendMessageA(listener->GetHWND(), WM_COMMAND, kPageInitCommand, (LPARAM)this);
  EnableControlCheck();
}

// Empty hooks; derived pages fill them in.
void VoPropertyPanelCanpusBase::Update() {}

void VoPropertyPanelCanpusBase::EnableControlCheck() {}

VoPropertYPanelHozonCanpusBase::VoPropertYPanelHozonCanpusBase(char* caption, int x, int y, int width, int height,
                                                               VoApliElement* apli)
    : VoPropertyPanelCanpusBase(caption, x, y, width, height, apli), hozonBt(nullptr) {
  // The save button is made in the constructor but shown only in OnCreate, on the page window
  // rather than the area.
  hozonBt = CreateVoPanelIconButtonElement(kEmpty, 0, 0, kButtonSize, kButtonSize);
  StylePageButton(hozonBt);
  hozonBt->SetDefIcon(GetToolOverWriteIcon());
  hozonBt->SetOverIcon(GetToolOverWriteOnIcon());
  hozonBt->SetSelectIcon(GetToolOverWriteOnIcon());
}

VoPropertYPanelHozonCanpusBase::~VoPropertYPanelHozonCanpusBase() {}

void VoPropertYPanelHozonCanpusBase::Show(HWND parent, int id) { ShowAs("VoPropertYPanelHozonCanpusBase", parent, id); }

int VoPropertYPanelHozonCanpusBase::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnCreate(hwnd, wParam, lParam);
  hozonBt->Show(hwnd, vo_cmd::kPageSave);
  return 1;
}

int VoPropertYPanelHozonCanpusBase::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  VoPropertyPanelCanpusBase::OnSize(hwnd, wParam, lParam);
  RECT c;
  GetClientRect(hwnd, &c);
  // Example: with a client 300 wide, the save button sits at x 230, y 0.
  hozonBt->Move(c.right - 70, c.top, hozonBt->GetWidth(), kButtonSize, TRUE);
  return 1;
}

void VoShowFormElements(VoCanpusPanelX* form, VoPanelControlElement* after) {
  HWND area = form->GetCanpusPanelArea()->GetHWND();
  // The element list is walked in creation order.
  VoListXElement* e = form->GetPanelElmList()->GetFirstElement();
  // e walks past after to the element that follows it; when after is not in the list, e runs off
  // the end and nothing is shown.
  if (after) {
    while (e && e != static_cast<VoListXElement*>(after)) e = e->GetNextElement();
    e = e ? e->GetNextElement() : nullptr;
  }
  for (; e; e = e->GetNextElement()) {
    VoPanelControlElement* element = static_cast<VoPanelControlElement*>(e);
    // The element's HMENU slot holds its command id.
    int id = (int)(INT_PTR)element->GetHMenu();
    element->Show(area, id != 0 ? id : 1);
  }
}

// The base made its head first, ending with the back button, and shows it itself.
void VoShowPageOwnElements(VoPropertyPanelCanpusBase* page) { VoShowFormElements(page, page->GetModuruBt()); }

void VoOnPageColour(VoCanpusPanelX* page, VoPanelControlElement* choice) {
  // Uses the drawing area's background, not the form's own, and also sets the pressed colour,
  // which AllStates leaves alone.
  COLORREF back = page->GetCanpusPanelArea()->GetBackGroundC()->GetDefCr();
  for (Colorable* c : {choice->GetBackGroundC(), choice->GetPenC()}) {
    c->SetDefCr(back);
    c->SetOverCr(back);
    c->SetSelectCr(back);
    c->SetOnLbtDownCr(back);
  }
}
