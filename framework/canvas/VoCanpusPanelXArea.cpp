// The drawing area's life: its lists and shared windows, the windows it creates from the create
// flags raised by the form's factories, and the routing of commands between the elements, the
// shared windows and the form. The lists never own the elements they name.
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "base/VoCounters.h"
#include "canvas/VoCanpusPanelXAreaInternal.h"
#include "canvas/VoScrollControl2.h"
#include "frame/VoOwnedWindow.h"
#include "input/VoEditBox.h"
#include "input/VoEditInCanpus.h"
#include "input/VoRichEditInCanpus.h"
#include "input/VoRichEditPanel.h"
#include "input/VoSansyoEditInCanpus.h"
#include "input/VoSuusikiEdit.h"
#include "window/VoWindowInstance.h"

namespace {
char kNoCaption[] = "";
char kComboCaption[] = "VoComboPopup";
const COLORREF kSetsumeiText = RGB(255, 255, 255);
const int kEditMaxStr = 65536;
const int kEditFontSize = 10;

// The shared edits start with the limit and size every canvas edit has.
template <typename T>
T* MakeEdit() {
  T* e = new T(kNoCaption, 0, 0, 0, 0);
  e->SetMaxStr(kEditMaxStr);
  e->GetFontable()->SetFontSize(kEditFontSize);
  return e;
}
}  // namespace

namespace {
VoFileListXMake gMakeFileList = nullptr;
VoFileListXFree gFreeFileList = nullptr;

VoFileListX* MakeSelectedFileList() { return gMakeFileList ? gMakeFileList() : nullptr; }
}  // namespace

void VoSetFileListXMaker(VoFileListXMake make, VoFileListXFree release) {
  gMakeFileList = make;
  gFreeFileList = release;
}

VoCanpusPanelXArea::VoCanpusPanelXArea(char* caption, int x, int y, int width, int height, VoPanelElementList* elements,
                                       VoScrollControl2* vertical, VoScrollControl2* horizontal,
                                       VoApliElement* apliElement)
    : VoBitMapControl(caption, x, y, width, height),
      apli(apliElement),
      mouseCheckList(new VoPanelControlWrapList()),
      gazouMouseCheckList(new VoPanelControlWrapList()),
      focusElmList(new VoPanelControlWrapList()),
      focusWrapElement(nullptr),
      keyDownListList(new VoPanelControlWrapListList()),
      updElmList(new VoPanelControlWrapList()),
      mouseOnElement(nullptr),
      gazouLbtOnElement(nullptr),
      grabPoint{0, 0},
      selectionList(new VoPanelControlWrapList()),
      selectionTrueList(new VoPanelControlWrapList()),
      editElmList(new VoPanelControlWrapList()),
      movableprintList(new VoPanelControlWrapListList()),
      tableCtlListList(new VoPanelControlWrapListList()),
      comboPop(new VoComboPopup(kComboCaption, 0, 0, 0, 0)),
      isComboCreateBl(0),
      comboCheckPop(new VoComboCheckPopup(kNoCaption, 0, 0, 0, 0)),
      isComboCheckCreateBl(0),
      carenderPop(new VoCarenderPopup(kNoCaption, 0, 0, 0, 0)),
      isCarenderPopCreateBl(0),
      editMultiLine(MakeEdit<VoEditMultiLine>()),
      isEditMultiCreateBl(0),
      edit(MakeEdit<VoEditInCanpus>()),
      isEditCreateBl(0),
      hankakuEdit(MakeEdit<VoEditInCanpus>()),
      isEditHankakuCreateBl(0),
      numberEdit(MakeEdit<VoEditInCanpus>()),
      isEditNumberCreateBl(0),
      passEdit(MakeEdit<VoEditInCanpus>()),
      isEditPassCreateBl(0),
      sansyoEdit(MakeEdit<VoSansyoEditInCanpus>()),
      isSansyoEditCreateBl(0),
      richEdit(new VoRichEditPanel(kNoCaption, 0, 0, 0, 0)),
      isRichEditCreateBl(0),
      suusikiEdit(MakeEdit<VoSuusikiEdit>()),
      isSuusikiEditCreateBl(0),
      elmList(elements),
      gazouList(nullptr),
      verticalBar(vertical),
      horizonBar(horizontal),
      drawLeftP(nullptr),
      drawTopP(nullptr),
      fixColumnElmList(new VoPanelControlWrapList()),
      fixRowElmList(new VoPanelControlWrapList()),
      rightFixColumnElmList(new VoPanelControlWrapList()),
      bottomFixRowElmList(new VoPanelControlWrapList()),
      fixRowPrintKeyElmList(new VoPanelControlWrapList()),
      fixCornerElm(nullptr),
      fixTop(0),
      fixLeft(0),
      fixRight(0),
      fixBottom(0),
      fixDrawTop(0),
      fixDrawLeft(0),
      dragArea(new DragArea(kNoCaption, 0, 0, 0, 0)),
      isDragAreaCreateBl(0),
      dragStartScreen{0, 0},
      arrowCursor(LoadCursorA(nullptr, (LPCSTR)IDC_ARROW)),
      columnCursor(LoadCursorA(nullptr, (LPCSTR)IDC_SIZEWE)),
      rowCursor(LoadCursorA(nullptr, (LPCSTR)IDC_SIZENS)),
      reserved(0),
      headerRowDrag(0),
      headerColumnDrag(0),
      resizeColumnFixList(new VoPanelControlWrapList()),
      resizeRowFixList(new VoPanelControlWrapList()),
      resizeColumnWidth(0),
      resizeColumnList(new VoPanelControlWrapList()),
      resizeColumnElement(nullptr),
      columnResizeOn(1),
      columnResizeArmed(0),
      resizeRowHeight(0),
      resizeRowList(new VoPanelControlWrapList()),
      resizeRowElement(nullptr),
      rowResizeOn(1),
      rowResizeArmed(0),
      dragLine(new DragLine(kNoCaption, 0, 0, 0, 0)),
      setsumeiArea(new SetsumeiArea(kNoCaption, 0, 0, 0, 0)),
      isRcCreateBl(0),
      drawSukimaTop(0),
      drawSukimaLeft(0),
      colorPop(nullptr),
      radioBtListList(new VoPanelControlWrapListList()),
      isToolCreateBl(0),
      toolInfo(),
      hTool(nullptr),
      toolElement(nullptr),
      mouseMoveEscapeRect{0, 0, 0, 0},
      mouseMoveEscapeRect2{0, 0, 0, 0},
      messageRowList(new VoPanelControlWrapList()),
      dropFileElm(nullptr),
      selectVoFileListX(MakeSelectedFileList()),
      dragFilelistBl(false),
      rMenu(0),
      unenableMenuList(new VoIntListX()),
      changeList(new VoPanelControlWrapList()),
      dividerList(new VoPanelControlWrapList()),
      dropFileList(new VoPanelControlWrapList()),
      dividerLbtOnElement(nullptr),
      shadowDivider(new ShadowDivider(kNoCaption, 0, 0, 0, 0)),
      isDividerCreateBl(0),
      dividerLimits(nullptr),
      dragStartContent{0, 0},
      dragEndContent{0, 0} {
  dragArea->SetListenerCtrl(this);
  dragLine->SetListenerCtrl(this);
  setsumeiArea->SetListenerCtrl(this);
  setsumeiArea->GetFontable()->GetFontC()->SetDefCr(kSetsumeiText);
}

void VoCanpusPanelXArea::DestroyShared(VoControl* c) { VoDestroyOwnWindow(c); }

VoCanpusPanelXArea::~VoCanpusPanelXArea() {
  delete dropFileList;
  delete dividerList;
  delete tableCtlListList;
  delete changeList;
  if (selectVoFileListX && gFreeFileList) gFreeFileList(selectVoFileListX);
  delete messageRowList;
  delete keyDownListList;
  delete resizeRowFixList;
  delete resizeColumnFixList;
  delete resizeRowList;
  delete movableprintList;
  delete radioBtListList;

  // The shared windows, in the order their owners expect. Windows that were never created
  // (flag down) have nothing to destroy; a bound-window test covers both cases.
  DestroyShared(sansyoEdit);
  delete sansyoEdit;
  DestroyShared(richEdit);
  delete richEdit;
  DestroyShared(suusikiEdit);
  delete suusikiEdit;
  DestroyShared(comboCheckPop);
  delete comboCheckPop;
  DestroyShared(dragLine);
  delete dragLine;
  DestroyShared(dragArea);
  delete dragArea;
  DestroyShared(numberEdit);
  delete numberEdit;
  DestroyShared(hankakuEdit);
  delete hankakuEdit;
  DestroyShared(edit);
  delete edit;
  DestroyShared(editMultiLine);
  delete editMultiLine;
  DestroyShared(passEdit);
  delete passEdit;
  DestroyShared(carenderPop);
  delete carenderPop;
  DestroyShared(comboPop);
  delete comboPop;
  DestroyShared(setsumeiArea);
  delete setsumeiArea;
  DestroyShared(shadowDivider);
  delete shadowDivider;

  delete mouseCheckList;
  delete gazouMouseCheckList;
  delete focusElmList;
  delete updElmList;
  delete fixColumnElmList;
  delete fixRowElmList;
  delete selectionList;
  delete selectionTrueList;
  delete editElmList;
  delete resizeColumnList;
  delete fixRowPrintKeyElmList;
  delete rightFixColumnElmList;
  delete bottomFixRowElmList;
  delete unenableMenuList;
}

void VoCanpusPanelXArea::Show(HWND parent, int id) {
  hMenu = (HMENU)(INT_PTR)id;
  HINSTANCE instance = VoWindowInstance(parent);
  hWnd = CreateVoControlWindow("VoCanpusPanelXArea", caption, WS_CHILD | WS_VISIBLE, left, top, width, height, parent,
                               hMenu, instance, nullptr);
}

int VoCanpusPanelXArea::OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_CREATE, wParam, lParam);
  VoIncrementBitMapCount();
  CreateControlBitMap(hwnd);

  if (isComboCheckCreateBl) comboCheckPop->Show(hwnd, 1);
  if (isEditNumberCreateBl) {
    numberEdit->Show(hwnd, 1);
    numberEdit->SetNumberOnly(1);  // digits only, input method detached
  }
  if (isEditHankakuCreateBl) {
    hankakuEdit->Show(hwnd, 1);
    hankakuEdit->SetNoJapanese(1);
  }
  if (isEditCreateBl) edit->Show(hwnd, kVoAreaEditId);
  if (isEditMultiCreateBl) editMultiLine->Show(hwnd, 1);
  if (isEditPassCreateBl) {
    passEdit->Show(hwnd, 1);
    passEdit->SetNoJapanese(1);
    if (passEdit->GetHWND()) SendMessageA(passEdit->GetHWND(), EM_SETPASSWORDCHAR, '*', 0);
  }
  if (isCarenderPopCreateBl) carenderPop->Show(hwnd, 1);
  if (isComboCreateBl) comboPop->Show(hwnd, 1);
  if (selectionList->GetCount() > 0 || isDragAreaCreateBl) dragArea->Show(hwnd, 1);
  if (resizeColumnList->GetCount() > 0 || resizeRowList->GetCount() > 0 || isRcCreateBl) {
    dragLine->Show(hwnd, 1);
    setsumeiArea->Show(hwnd, 1);
  }
  if (isToolCreateBl) CreateTooltip(hwnd);
  if (isRichEditCreateBl) richEdit->Show(hwnd, kVoAreaRichEditId);
  if (isSansyoEditCreateBl) sansyoEdit->Show(hwnd, kVoAreaSansyoEditId);
  if (isSuusikiEditCreateBl) suusikiEdit->Show(hwnd, kVoAreaSuusikiEditId);
  if (isDividerCreateBl) shadowDivider->Show(hwnd, 1);
  return 1;
}

void VoCanpusPanelXArea::CreateTooltip(HWND hwnd) {
  HINSTANCE instance = VoWindowInstance(hwnd);
  hTool = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, hwnd, nullptr, instance, nullptr);
  ZeroMemory(&toolInfo, sizeof(toolInfo));
  // The layout every comctl32 version accepts; the larger struct's extra field is not used.
  toolInfo.cbSize = TTTOOLINFOA_V2_SIZE;
  toolInfo.uFlags = TTF_SUBCLASS;
  toolInfo.hwnd = hwnd;
  toolInfo.hinst = instance;
  GetClientRect(hwnd, &toolInfo.rect);
  toolInfo.lpszText = kNoCaption;
  if (hTool) SendMessageA(hTool, TTM_ADDTOOLA, 0, (LPARAM)&toolInfo);
}

void VoCanpusPanelXArea::Collapse(VoControl* c) {
  // Only windows that exist: a flag raised after the area's window was made created nothing.
  if (c && c->GetHWND() && IsWindow(c->GetHWND())) c->Move(0, 0, 0, 0, 1);
}

int VoCanpusPanelXArea::OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  DefWindowProcA(hwnd, WM_SIZE, wParam, lParam);
  ReSizeBitMap(hwnd);
  Draw();
  // A resize collapses an edit that lay over an element and closes the pop-ups.
  Collapse(comboCheckPop);
  Collapse(numberEdit);
  Collapse(hankakuEdit);
  Collapse(edit);
  Collapse(editMultiLine);
  Collapse(passEdit);
  Collapse(carenderPop);
  Collapse(comboPop);
  Collapse(dragArea);
  Collapse(dragLine);
  Collapse(setsumeiArea);
  Collapse(richEdit);
  Collapse(sansyoEdit);
  Collapse(suusikiEdit);
  Collapse(shadowDivider);
  return 1;
}

void VoCanpusPanelXArea::Empty(VoPanelControlWrapList* row) {
  row->Release();
  row->initialize();
}

void VoCanpusPanelXArea::Empty(VoPanelControlWrapListList* rows) {
  rows->Release();
  rows->initialize();
}

void VoCanpusPanelXArea::InitControl() {
  Empty(fixColumnElmList);
  Empty(fixRowElmList);
  Empty(fixRowPrintKeyElmList);
  Empty(rightFixColumnElmList);
  Empty(bottomFixRowElmList);
  Empty(mouseCheckList);
  Empty(gazouMouseCheckList);
  Empty(focusElmList);
  Empty(updElmList);
  Empty(selectionList);
  Empty(selectionTrueList);
  Empty(editElmList);
  Empty(resizeColumnList);
  Empty(resizeRowList);
  Empty(movableprintList);
  Empty(keyDownListList);
  Empty(changeList);
  Empty(tableCtlListList);
  mouseOnElement = nullptr;
  fixCornerElm = nullptr;
  resizeColumnElement = nullptr;
  resizeRowElement = nullptr;
  focusWrapElement = nullptr;
  comboPop->InitElm();
  comboCheckPop->InitElm();
  Empty(dividerList);
  Empty(dropFileList);
  // The form deletes every element after this: nothing else may keep naming one (radio groups,
  // message rows, the drop target, the dragged picture or divider, the tooltip's element).
  Empty(radioBtListList);
  Empty(messageRowList);
  Empty(resizeColumnFixList);
  Empty(resizeRowFixList);
  dropFileElm = nullptr;
  gazouLbtOnElement = nullptr;
  dividerLbtOnElement = nullptr;
  dividerLimits = nullptr;
  toolElement = nullptr;
}

void VoCanpusPanelXArea::ForgetElementsOf(VoPanelElementList* list) {
  VoForEachElement(list, [this](VoPanelControlElement* e) {
    if (mouseOnElement == e) mouseOnElement = nullptr;
    if (gazouLbtOnElement == e) gazouLbtOnElement = nullptr;
    if (dropFileElm == e) dropFileElm = nullptr;
    if (toolElement == e) toolElement = nullptr;
    // A shared edit still bound to the element would write its text into freed memory when it
    // loses the focus.
    VoEdit* sharedEdits[] = {edit, hankakuEdit, numberEdit, passEdit, editMultiLine, sansyoEdit, suusikiEdit};
    for (VoEdit* shared : sharedEdits) {
      if (shared->GetListenerElm() != e) continue;
      shared->SetListenerElm(nullptr);
      Collapse(shared);
    }
    // The multi-line edit and the calendar popup keep the element they serve apart: the edit
    // would write into it at its next focus loss, the popup report a choice to it.
    if (editMultiLine->GetListenerPanelElm() == e) {
      editMultiLine->SetListener((VoPanelControlElement*)nullptr);
      Collapse(editMultiLine);
    }
    if (carenderPop->GetListenerElement() == e) {
      carenderPop->SetListener((VoPanelControlElement*)nullptr);
      Collapse(carenderPop);
    }
    // The rich editor lies inside its panel: the panel is what collapses.
    VoRichEditInCanpus* richEditor = richEdit->GetEdit();
    if (richEditor->GetListenerElm() == e) {
      richEditor->SetListenerElm(nullptr);
      Collapse(richEdit);
    }
    if (richEditor->GetSansyoElm() == e) richEditor->SetSansyoElm(nullptr);
    VoPanelControlWrapElement* w;
    while ((w = selectionTrueList->GetControlWrapElement(e)) != nullptr) selectionTrueList->DeleteElm(w);
    while ((w = dropFileList->GetControlWrapElement(e)) != nullptr) dropFileList->DeleteElm(w);
  });
}

void VoCanpusPanelXArea::AddFixColumnControl(VoPanelControlElement* e) {
  e->SetDrawLeft(&fixDrawLeft);
  fixColumnElmList->AddVoPanelControlWrapElement(e);
  resizeRowList->AddVoPanelControlWrapElement(e);
}

void VoCanpusPanelXArea::AddFixColumnControlNonResize(VoPanelControlElement* e) {
  e->SetDrawLeft(&fixDrawLeft);
  fixColumnElmList->AddVoPanelControlWrapElement(e);
}

void VoCanpusPanelXArea::AddFixRowControl(VoPanelControlElement* e) {
  e->SetDrawTop(&fixDrawTop);
  fixRowElmList->AddVoPanelControlWrapElement(e);
  resizeColumnList->AddVoPanelControlWrapElement(e);
}

void VoCanpusPanelXArea::AddFixRowControlNonResize(VoPanelControlElement* e) {
  e->SetDrawTop(&fixDrawTop);
  fixRowElmList->AddVoPanelControlWrapElement(e);
}

void VoCanpusPanelXArea::AddFixRightColumnControl(VoPanelControlElement* e) {
  e->SetDrawLeft(&fixDrawLeft);
  rightFixColumnElmList->AddVoPanelControlWrapElement(e);
}

void VoCanpusPanelXArea::AddFixBottomRowControl(VoPanelControlElement* e) {
  e->SetDrawTop(&fixDrawTop);
  bottomFixRowElmList->AddVoPanelControlWrapElement(e);
}

void VoCanpusPanelXArea::SetFixCornerElm(VoPanelControlElement* e) {
  fixCornerElm = e;
  if (!e) return;
  e->SetDrawTop(&fixDrawTop);
  e->SetDrawLeft(&fixDrawLeft);
}

// ---- commands ----

int VoCanpusPanelXArea::OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  switch (id) {
    case kVoAreaMenuDelete: {
      if (!mouseOnElement) return 1;
      mouseOnElement->SetCaption(kNoCaption);
      InvalidateRect(hwnd, nullptr, FALSE);
      VoControl* listener = mouseOnElement->GetListener();
      if (listener && listener->GetHWND()) {
        SendMessageA(listener->GetHWND(), WM_COMMAND, kVoElementValueChanged, (LPARAM)mouseOnElement);
      }
      return 1;
    }
    case 281:
    case 282:
    case 354:
    case 385:
    case 386:
    case 392: {
      if (mouseOnElement) SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, (LPARAM)mouseOnElement);
      return 1;
    }
    case kVoAreaPictureDelete: {
      if (mouseOnElement && strcmp(mouseOnElement->GetMyClassName(), "VoPanelGazouPngElement") == 0) {
        SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, (LPARAM)mouseOnElement);
      }
      return 1;
    }
    case kVoAreaPictureToFront: {
      BringPictureToFront(hwnd);
      return 1;
    }
    case kVoAreaRadioChosen: {
      ClearRadioGroup((VoPanelControlElement*)lParam);
      return 1;
    }
    case kVoAreaToolText: {
      ShowToolText((VoPanelControlElement*)lParam);
      return 1;
    }
    case kVoAreaEditId:
    case kVoAreaRichEditId:
    case kVoAreaSansyoEditId:
    case kVoAreaSuusikiEditId: {
      VoControl* target = SharedEditOf(id);
      if (target) target->OnCommand(hwnd, wParam, lParam);
      return 1;
    }
    default: {
      SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
      return 1;
    }
  }
}

void VoCanpusPanelXArea::BringPictureToFront(HWND hwnd) {
  VoPanelControlElement* e = mouseOnElement;
  if (!e || strcmp(e->GetMyClassName(), "VoPanelGazouPngElement") != 0) return;
  VoPanelControlWrapElement* entry = gazouMouseCheckList->GetControlWrapElement(e);
  if (entry && gazouMouseCheckList->GetLastElement() != entry) {
    gazouMouseCheckList->Insert(entry, gazouMouseCheckList->GetLastElement());
  }
  if (gazouList && gazouList->GetSearchElement(e) && gazouList->GetLastElement() != e) {
    gazouList->Insert(e, gazouList->GetLastElement());
  }
  Draw();
  InvalidateRect(hwnd, nullptr, FALSE);
}

void VoCanpusPanelXArea::ClearRadioGroup(VoPanelControlElement* chosen) {
  if (!chosen) return;
  VoPanelControlWrapList* group = radioBtListList->GetControlWrapElementList(chosen);
  if (!group) return;
  VoForEachWrapped(group, [chosen](VoPanelControlElement* e) {
    if (e != chosen) e->isSelect(0);
  });
}

void VoCanpusPanelXArea::ShowToolText(VoPanelControlElement* e) {
  if (!e || e == toolElement) return;
  toolElement = e;
  SetRect(&toolInfo.rect, e->GetLeft(), e->GetTop(), e->GetLeft() + e->GetWidth(), e->GetTop() + e->GetHeight());
  toolInfo.lpszText = e->GetCaption();
  if (!hTool) return;
  // One tool per area: the old registration goes before the new one, or every hover would
  // leave another tool behind in the tooltip window.
  SendMessageA(hTool, TTM_DELTOOLA, 0, (LPARAM)&toolInfo);
  SendMessageA(hTool, TTM_ADDTOOLA, 0, (LPARAM)&toolInfo);
}

VoControl* VoCanpusPanelXArea::SharedEditOf(int id) {
  switch (id) {
    case kVoAreaEditId:
      return edit;
    case kVoAreaSansyoEditId:
      return sansyoEdit;
    case kVoAreaSuusikiEditId:
      return suusikiEdit;
    case kVoAreaRichEditId:
      // The panel relays its editor's notifications; the editor itself handles them.
      return richEdit->GetEdit();
    default:
      return nullptr;
  }
}

bool VoCanpusPanelXArea::SharedEditFocused(HWND focus) {
  if (!focus) return false;
  VoControl* edits[] = {edit, editMultiLine, hankakuEdit, numberEdit, passEdit, suusikiEdit};
  for (VoControl* e : edits) {
    if (e && e->GetHWND() == focus) return true;
  }
  return false;
}
