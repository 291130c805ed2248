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
#include "lists/VoFileListX.h"
#include "window/VoWindowInstance.h"
#include "canvas/VoCanpusPanelXAreaShared.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace {
char kNoCaption[] = "";
const COLORREF kSetsumeiText = RGB(255, 255, 255);
const int kEditMaxStr = 65536;
const int kEditFontSize = 10;

// Makes one shared window object; its window waits for the area's. The edits start with the
// limit and size every canvas edit has.
template <typename T>
T* MakeShared(const VoSharedWindowRow& row) {
  T* w = new T(const_cast<char*>(row.caption), 0, 0, 0, 0);
  if constexpr (std::is_base_of<VoEdit, T>::value) {
    w->SetMaxStr(kEditMaxStr);
    w->GetFontable()->SetFontSize(kEditFontSize);
  }
  return w;
}

struct Teardown {
  int rank;
  VoControl* window;
};
}  // namespace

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
      comboPop(nullptr),
      isComboCreateBl(0),
      comboCheckPop(nullptr),
      isComboCheckCreateBl(0),
      carenderPop(nullptr),
      isCarenderPopCreateBl(0),
      editMultiLine(nullptr),
      isEditMultiCreateBl(0),
      edit(nullptr),
      isEditCreateBl(0),
      hankakuEdit(nullptr),
      isEditHankakuCreateBl(0),
      numberEdit(nullptr),
      isEditNumberCreateBl(0),
      passEdit(nullptr),
      isEditPassCreateBl(0),
      sansyoEdit(nullptr),
      isSansyoEditCreateBl(0),
      richEdit(nullptr),
      isRichEditCreateBl(0),
      suusikiEdit(nullptr),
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
      dragArea(nullptr),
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
      dragLine(nullptr),
      setsumeiArea(nullptr),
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
      selectVoFileListX(new VoFileListX()),
      dragFilelistBl(false),
      rMenu(0),
      unenableMenuList(new VoIntListX()),
      changeList(new VoPanelControlWrapList()),
      dividerList(new VoPanelControlWrapList()),
      dropFileList(new VoPanelControlWrapList()),
      dividerLbtOnElement(nullptr),
      shadowDivider(nullptr),
      isDividerCreateBl(0),
      dividerLimits(nullptr),
      dragStartContent{0, 0},
      dragEndContent{0, 0} {
  // Every shared object exists from the start (elements bind to them as they are made); only
  // their windows wait for the area's.
  ForEachSharedWindow([](const VoSharedWindowRow& row, auto*& window) {
    window = MakeShared<typename std::remove_reference<decltype(*window)>::type>(row);
  });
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
  delete selectVoFileListX;
  delete messageRowList;
  delete keyDownListList;
  delete resizeRowFixList;
  delete resizeColumnFixList;
  delete resizeRowList;
  delete movableprintList;
  delete radioBtListList;

  std::vector<Teardown> shared;
  ForEachSharedWindow([&shared](const VoSharedWindowRow& row, VoControl* window) {
    shared.push_back(Teardown{row.teardown, window});
  });
  std::sort(shared.begin(), shared.end(), [](const Teardown& a, const Teardown& b) { return a.rank < b.rank; });
  // A window never created (flag down) or already gone with the area has nothing to destroy.
  for (const Teardown& t : shared) DestroyShared(t.window);
  for (const Teardown& t : shared) delete t.window;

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

  CreateWantedSharedWindows(hwnd);
  return 1;
}

void VoCanpusPanelXArea::CreateWantedSharedWindows(HWND hwnd) {
  ForEachSharedWindow([hwnd](const VoSharedWindowRow& row, VoControl* window) {
    if (!row.wanted || window->GetHWND()) return;
    window->Show(hwnd, row.id);
    if (row.setUp) row.setUp(window);
  });
  if (isToolCreateBl && !hTool) CreateTooltip(hwnd);
}

void VoCanpusPanelXArea::SetCreateFlag(int* flag, int v) {
  int was = *flag;
  *flag = v;
  // A factory called after the area's window exists must not bind its element to a shared
  // window that never gets one. A flag already up had its window made then (or in OnCreate):
  // asking again for each of a sheet's 19,968 cells cost a quarter of a millisecond each.
  if (v && !was && hWnd && IsWindow(hWnd)) CreateWantedSharedWindows(hWnd);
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
  ForEachSharedWindow([](const VoSharedWindowRow&, VoControl* window) { Collapse(window); });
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

namespace {
// Whether a shared window still serves e, and if so lets go of it and collapses: an edit
// still bound to a deleted element would write its text into freed memory when it loses the
// focus, a pop-up would report a choice to it.
template <typename T>
void Unbind(T* window, VoPanelControlElement* e) {
  bool bound = false;
  if constexpr (std::is_base_of<VoEdit, T>::value) {
    if (window->GetListenerElm() == e) {
      window->SetListenerElm(nullptr);
      bound = true;
    }
  }
  if constexpr (std::is_base_of<VoEditMultiLine, T>::value) {
    // The multi-line edit keeps the element it serves apart.
    if (window->GetListenerPanelElm() == e) {
      window->SetListener((VoPanelControlElement*)nullptr);
      bound = true;
    }
  }
  if constexpr (std::is_base_of<VoPopupControl, T>::value) {
    if (window->GetListenerElm() == e) {
      window->SetListener((VoPanelControlElement*)nullptr);
      bound = true;
    }
  }
  if constexpr (std::is_same<T, VoCarenderPopup>::value) {
    if (window->GetListenerElement() == e) {
      window->SetListener((VoPanelControlElement*)nullptr);
      bound = true;
    }
  }
  if constexpr (std::is_same<T, VoRichEditPanel>::value) {
    // The rich editor lies inside its panel: the panel is what collapses.
    VoRichEditInCanpus* editor = window->GetEdit();
    if (editor->GetListenerElm() == e) {
      editor->SetListenerElm(nullptr);
      bound = true;
    }
    if (editor->GetSansyoElm() == e) editor->SetSansyoElm(nullptr);
  }
  if constexpr (std::is_same<T, VoSansyoEditInCanpus>::value || std::is_same<T, VoSuusikiEdit>::value) {
    // The cell the field writes into while it is typed in.
    if (window->GetSansyoElm() == e) window->SetSansyoElm(nullptr);
  }
  if (bound && window->GetHWND() && IsWindow(window->GetHWND())) window->Move(0, 0, 0, 0, 1);
}
}  // namespace

void VoCanpusPanelXArea::ForgetElementsOf(VoPanelElementList* list) {
  VoForEachElement(list, [this](VoPanelControlElement* e) {
    if (mouseOnElement == e) mouseOnElement = nullptr;
    if (gazouLbtOnElement == e) gazouLbtOnElement = nullptr;
    if (dropFileElm == e) dropFileElm = nullptr;
    if (toolElement == e) toolElement = nullptr;
    if (resizeColumnElement == e) resizeColumnElement = nullptr;
    if (resizeRowElement == e) resizeRowElement = nullptr;
    if (dividerLbtOnElement == e) {
      dividerLbtOnElement = nullptr;
      dividerLimits = nullptr;
    }
    ForEachSharedWindow([e](const VoSharedWindowRow&, auto*& window) { Unbind(window, e); });
    VoPanelControlWrapElement* w;
    while ((w = selectionTrueList->GetControlWrapElement(e)) != nullptr) selectionTrueList->DeleteElm(w);
    while ((w = dropFileList->GetControlWrapElement(e)) != nullptr) dropFileList->DeleteElm(w);
    while ((w = changeList->GetControlWrapElement(e)) != nullptr) changeList->DeleteElm(w);
    while ((w = editElmList->GetControlWrapElement(e)) != nullptr) editElmList->DeleteElm(w);
  });
}

void VoCanpusPanelXArea::AddFixColumnControl(VoPanelControlElement* e) {
  e->SetDrawLeft(&fixDrawLeft);
  fixColumnElmList->AddVoPanelControlWrapElement(e);
  resizeRowList->AddVoPanelControlWrapElement(e);
  // A header added after the area's window exists still needs the resize line and label.
  if (hWnd && IsWindow(hWnd)) CreateWantedSharedWindows(hWnd);
}

void VoCanpusPanelXArea::AddFixColumnControlNonResize(VoPanelControlElement* e) {
  e->SetDrawLeft(&fixDrawLeft);
  fixColumnElmList->AddVoPanelControlWrapElement(e);
}

void VoCanpusPanelXArea::AddFixRowControl(VoPanelControlElement* e) {
  e->SetDrawTop(&fixDrawTop);
  fixRowElmList->AddVoPanelControlWrapElement(e);
  resizeColumnList->AddVoPanelControlWrapElement(e);
  if (hWnd && IsWindow(hWnd)) CreateWantedSharedWindows(hWnd);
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
  VoControl* found = nullptr;
  ForEachSharedWindow([id, &found](const VoSharedWindowRow& row, auto*& window) {
    if (row.edit == VoSharedEditKind::kNone || row.id != id || row.id == 1) return;
    using T = typename std::remove_reference<decltype(*window)>::type;
    // The panel relays its editor's notifications; the editor itself handles them.
    if constexpr (std::is_same<T, VoRichEditPanel>::value) {
      found = window->GetEdit();
    } else {
      found = window;
    }
  });
  return found;
}

bool VoCanpusPanelXArea::SharedEditFocused(HWND focus) {
  if (!focus) return false;
  bool focused = false;
  ForEachSharedWindow([focus, &focused](const VoSharedWindowRow& row, auto*& window) {
    if (row.edit == VoSharedEditKind::kEdit && VoSharedFocusWindow(window) == focus) focused = true;
  });
  return focused;
}
