// The canvas form: the container every screen of the programs is built on. It owns one drawing
// area (where its windowless elements are painted and receive input), a vertical and a
// horizontal bitmap scroll bar, and three element lists. It holds the two scroll offsets
// DrawLeft and DrawTop that every element reads through pointers, the element factories that
// make an element and wire it to the area at once, the area factories that replace the area by
// a specialised one, and the layout of area and bars. Field and virtual order are a contract:
// the programs derive their forms from it and compile its inline members into themselves.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelXArea.h"
#include "canvas/VoPanelButtonElements.h"
#include "canvas/VoPanelEditElement.h"
#include "canvas/VoPanelPaperElement.h"
#include "canvas/VoPanelScrollElements.h"
#include "canvas/VoScrollControl2.h"
// Select button, sheet tab and up-down elements.
#include "canvas/VoPanelSelectButtonElement.h"
#include "canvas/VoPanelTabBElement.h"
#include "canvas/VoPanelUpDownBtElement.h"
// Password eye button, colour icon, picture, divider, icon and search elements.
#include "canvas/VoPanelBitmapElement.h"
#include "canvas/VoPanelColorIConElement.h"
#include "canvas/VoPanelDividerElements.h"
#include "canvas/VoPanelIconElements.h"
#include "canvas/VoPanelPassIconButtonElement.h"
#include "canvas/VoPanelSearchEditElement.h"
// Line and rectangle elements.
#include "canvas/VoPanelLineElements.h"
#include "canvas/VoPanelRectElements.h"
// Message-row element.
#include "canvas/VoPanelMessageRowElement.h"
// File elements (the file-list row belongs to the files area).
#include "canvas/VoPanelFileElements.h"
// Picture elements.
#include "canvas/VoPanelGazouElements.h"
#include "frame/VoPanelX.h"
#include "window/VoPanelColorChoseElement.h"
#include "window/VoPanelElementList.h"
// Formula edit and formula drop-down elements: the programs reach them through the form.
#include "canvas/VoPanelSuusikiComboEditElement.h"
#include "canvas/VoPanelSuusikiEditElement.h"
#include "window/VoCommands.h"

class VoApliElement;
// Table cell elements.
class VoPanelTableEditElement;
class VoPanelTableCheckElement;
class VoPanelTableSansyoEditElement;
class VoPanelFileExpRowElement;

// Thickness of a shown bar.
const int kVoCanpusBarThickness = 17;

class VOFC_API VoCanpusPanelX : public VoPanelX {
 public:
  VoCanpusPanelX(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Deletes the area and the bars (destroying their windows), then the three lists with their
  // elements. The form's own window is its owner's to destroy.
  ~VoCanpusPanelX() override;

  // 1 when an element of the area's update list differs from its initial value.
  int IsUpdate() override;
  void Show(HWND parent, int id) override;
  // Shows the area (id 1); the bars wait for the first layout that needs them.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32783 and 32784 scroll; 32915 redraws one element; everything else is the derived form's.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Steps the vertical bar (when it is shown) back for a turn away from the user, forward for a
  // turn towards the user.
  int OnMouseWheel(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Clears the selection, the cell counter and the pictures.
  void InitPanel() override;

  // Added virtual operations, in their contract order.
  // Lays out area and bars; the bars are created the first time the content does not fit.
  virtual void AdjustControl();
  // Empties the form for new content: elements and pictures deleted, offsets back to 1.
  virtual void InitControl();
  // The area factories. Each replaces the area by a new one of the kind it names, before any
  // element is made.
  virtual void CreateVoCanpusPanelXArea();
  virtual void CreateVoSimpleTableCPXArea();
  virtual void CreateVoTableCPXArea();
  virtual void CreateVoTableAndCanpasCPXArea();
  virtual void CreateVoTableAndCanpasCPEnterRightXArea();
  virtual void CreateVoTableAndPaperXArea();
  virtual void CreateVoMessageRowCPXArea();
  virtual void CreateVoMouseOnFocusCPXArea();
  virtual void CreateVoTabCPXArea();
  // A hook for derived forms; empty here.
  virtual void InitSansyoControlFunc(VoCanpusPanelX* form);

  // Every element of the element list gets its initial value back.
  void InitCaptionPanel();

  // Element factories: the element is made with name as its value and initial value, placed,
  // registered with the area and pointed at the form's scroll offsets. The lists own them.
  VoPanelButtonElement* CreateVoPanelButtonElement(char* name, int x, int y, int width, int height);
  VoPanelLbtButtonElement* CreateVoPanelLbtButtonElement(char* name, int x, int y, int width, int height);
  VoPanelLeftRightButtonElement* CreateVoPanelLeftRightButtonElement(char* name, int x, int y, int width, int height);
  VoPanelPlusButtonElement* CreateVoPanelPlusButtonElement(char* name, int x, int y, int width, int height);
  VoPanelScrollButtonElement* CreateVoPanelScrollButtonElement(char* name, int x, int y, int width, int height);
  VoPanelScrollSliderElement* CreateVoPanelScrollSliderElement(char* name, int x, int y, int width, int height);
  VoPanelColorChoseElement* CreateVoPanelColorChoseElement(char* name, int x, int y, int width, int height);
  // Text fields, each bound to the area's shared edit of its kind, whose window the area
  // creates when it is shown: the plain edit, the half-width edit (no input method), the
  // digits-only edit and the password edit.
  VoPanelEditElement* CreateVoPanelEditElement(char* name, int x, int y, int width, int height);
  VoPanelEditElement* CreateVoPanelHankakuEditElement(char* name, int x, int y, int width, int height);
  VoPanelEditElement* CreateVoPanelHankakuNumberEditElement(char* name, int x, int y, int width, int height);
  VoPanelPassEditElement* CreateVoPanelPassEditElement(char* name, int x, int y, int width, int height);
  // Page outlines: kept in the paper list, neither drawn nor hit-tested by the default area.
  VoPanelPaperElement* CreateVoPanelPaperElement(char* name, int x, int y, int width, int height);
  // Drop-down elements, bound to the area's shared drop-down list (the check combo to its check
  // list) and, for the editable combos, to its shared edit or its number edit.
  VoPanelComboBoxElement* CreateVoPanelComboBoxElement(char* name, int x, int y, int width, int height);
  VoPanelComboBoxElement* CreateVoPanelComboCheckBoxElement(char* name, int x, int y, int width, int height);
  VoPanelFontComboBoxElement* CreateVoPanelFontComboBoxElement(char* name, int x, int y, int width, int height);
  VoPanelEditComboElement* CreateVoPanelEditComboElement(char* name, int x, int y, int width, int height);
  VoPanelEditComboElement* CreateVoPanelNumberEditComboElement(char* name, int x, int y, int width, int height);
  // Check and radio elements, registered for the mouse; a radio group is the owner's to fill
  // (the element's group list, and the area's radio group rows for 427).
  VoPanelCheckBoxElement* CreateVoPanelCheckBoxElement(char* name, int x, int y, int width, int height);
  VoPanelRadioButtonElement* CreateVoPanelRadioButtonElement(char* name, int x, int y, int width, int height);
  // Date and multi-line edit elements: bound to the area's calendar popup and shared
  // multi-line edit, whose windows the area creates when it is shown.
  class VoPanelCarenderElement* CreateVoPanelCarenderElement(char* name, int x, int y, int width, int height);
  class VoPanelMultiLineEditElement* CreateVoPanelMultiLineEditElement(char* name, int x, int y, int width, int height);
  // Label and header elements: labels and header labels take no mouse input; the column and
  // row headers, the label button and the mouse-move label join the area's mouse list.
  VoPanelLabelElement* CreateVoPanelLabelElement(char* name, int x, int y, int width, int height);
  VoPanelHeaderLabelElement* CreateVoPanelHeaderLabelElement(char* name, int x, int y, int width, int height);
  VoPanelColumnHeaderLabelElement* CreateVoPanelColumnHeaderLabelElement(char* name, int x, int y, int width,
                                                                         int height);
  VoPanelRowHeaderLabelElement* CreateVoPanelRowHeaderLabelElement(char* name, int x, int y, int width, int height);
  VoPanelRowHeaderSecondNameLabelElement* CreateVoPanelRowHeaderSecondNameLabelElement(char* name, int x, int y,
                                                                                       int width, int height);
  VoPanelLabelButtonElement* CreateVoPanelLabelButtonElement(char* name, int x, int y, int width, int height);
  VoPanelMouseMoveLabelElement* CreateVoPanelMouseMoveLabelElement(char* name, int x, int y, int width, int height);
  // Formula edit element: a table cell bound to the area's formula edit, numbered with the
  // cell counter.
  VoPanelSuusikiEditElement* CreateVoPanelSuusikiEditElement(char* name, int x, int y, int width, int height);
  // Formula drop-down element: a formula cell that also borrows the area's drop-down list.
  VoPanelSuusikiComboEditElement* CreateVoPanelSuusikiComboEditElement(char* name, int x, int y, int width, int height);
  // Table cell elements: the reference edit is bound to the area's reference field; the edit
  // and check cells to the area's rich-edit panel, numbered with the cell counter.
  VoPanelTableSansyoEditElement* CreateVoPanelTableSansyoEditElement(char* name, int x, int y, int width, int height);
  VoPanelTableEditElement* CreateVoPanelTableEditElement(char* name, int x, int y, int width, int height);
  VoPanelTableCheckElement* CreateVoPanelTableCheckElement(char* name, int x, int y, int width, int height);
  // Select button, sheet tab and up-down elements: registered for the mouse only.
  VoPanelSelectButtonElement* CreateVoPanelSelectButtonElement(char* name, int x, int y, int width, int height);
  VoPanelTabBElement* CreateVoPanelTabBElement(char* name, int x, int y, int width, int height);
  VoPanelUpDownBtElement* CreateVoPanelUpDownBtElement(char* name, int x, int y, int width, int height);
  // The password eye button, the colour icon and the picture element: registered for the mouse
  // only.
  VoPanelPassIconButtonElement* CreateVoPanelPassIconButtonElement(char* name, int x, int y, int width, int height);
  VoPanelColorIConElement* CreateVoPanelColorIConElement(char* name, int x, int y, int width, int height);
  VoPanelBitmapElement* CreateVoPanelBitmapElement(char* name, int x, int y, int width, int height);
  // Dividers: registered for the mouse and in the area's divider list, which drags them.
  VoPanelDividerElement* CreateVoPanelDividerElement(char* name, int x, int y, int width, int height);
  VoPanelCaptionDividerElement* CreateVoPanelCaptionDividerElement(char* name, int x, int y, int width, int height);
  // Icon elements: the icon button raises the area's tooltip and borrows its window (null until
  // the area's window exists); the plain icon label takes no mouse input.
  VoPanelIconButtonElement* CreateVoPanelIconButtonElement(char* name, int x, int y, int width, int height);
  VoPanelIconLabelElement* CreateVoPanelIconLabelElement(char* name, int x, int y, int width, int height);
  VoPanelIconButtonLabelElement* CreateVoPanelIconButtonLabelElement(char* name, int x, int y, int width, int height);
  VoPanelFileIconLabelElement* CreateVoPanelFileIconLabelElement(char* name, int x, int y, int width, int height);
  // Search box: bound to the area's shared edit and drop-down list.
  VoPanelSearchEditElement* CreateVoPanelSearchEditElement(char* name, int x, int y, int width, int height);
  // Line and rectangle elements: only the ruled line and the mouse-move rectangle (a mouse-on
  // rectangle) take mouse input; the others are only pointed at the offsets.
  VoPanelLineElement* CreateVoPanelLineElement(char* name, int x, int y, int width, int height);
  VoPanelTableLineElement* CreateVoPanelTableLineElement(char* name, int x, int y, int width, int height);
  VoPanelKeisenLineElement* CreateVoPanelKeisenLineElement(char* name, int x, int y, int width, int height);
  VoPanelRectElement* CreateVoPanelRectElement(char* name, int x, int y, int width, int height);
  VoPanelRoundRectElement* CreateVoPanelRoundRectElement(char* name, int x, int y, int width, int height);
  VoPanelMouseOnRectElement* CreateVoPanelMouseMoveRectElement(char* name, int x, int y, int width, int height);
  // Message-row element: in the area's mouse list and its message-row list.
  VoPanelMessageRowElement* CreateVoPanelMessageRowElement(char* name, int x, int y, int width, int height);
  // File elements: the drop target joins the picture mouse list, which the area hit-tests
  // first; the labels and the file-list row join the mouse list.
  VoPanelFileDroperElement* CreateVoPanelFileDroperElement(char* name, int x, int y, int width, int height);
  VoPanelFileLabelElement* CreateVoPanelFileLabelElement(char* name, int x, int y, int width, int height);
  VoPanelFileKaiwaLabelElement* CreateVoPanelFileKaiwaLabelElement(char* name, int x, int y, int width, int height);
  VoPanelFileExpRowElement* CreateVoPanelFileExpRowElement(char* name, int x, int y, int width, int height);
  // Picture elements: the two picture kinds are made in the picture list, numbered by their
  // place in it, and join the picture mouse list; the image element joins the mouse list.
  VoPanelGazouPngElement* CreateVoPanelGazouPngElement(char* name, int x, int y, int width, int height);
  VoPanelGazouPngElement2* CreateVoPanelGazouPngElement2(char* name, int x, int y, int width, int height);
  VoPanelImageElement* CreateVoPanelImageElement(char* name, int x, int y, int width, int height);

  // Accessors.
  VoApliElement* GetApliElement() { return apli; }
  int isMouseOver() { return mouseOver; }
  void isMouseOver(int v) { mouseOver = v; }
  VoPanelElementList* GetPanelElmList() { return elmList; }
  VoPanelElementList* GetGazouPanelElmList() { return gazouList; }
  VoPanelElementList* GetPaperPanelElmList() { return paperList; }
  VoVerticalScroll2* GetVerticalScroll() { return verticalBar; }
  VoHorizonScroll2* GetHorizonScroll() { return horizonBar; }
  VoCanpusPanelXArea* GetCanpusPanelArea() { return area; }
  int GetDrawLeft() { return DrawLeft; }
  void SetDrawLeft(int v) { DrawLeft = v; }
  int GetDrawTop() { return DrawTop; }
  void SetDrawTop(int v) { DrawTop = v; }

 protected:
  // Makes an element of kind T in the element list, enters it in the area's mouse list and
  // points it at the form's offsets.
  template <typename T>
  T* CreateMouseElement(char* name, int x, int y, int width, int height) {
    T* e = elmList->CreateElementOf<T>(name, x, y, width, height);
    RegisterMouseElement(e);
    return e;
  }
  void RegisterMouseElement(VoPanelControlElement* e);
  void PointAtOffsets(VoPanelControlElement* e);
  // The steps every table cell takes: the area's client rectangle as its canvas, its own entry
  // in the mouse list, the offsets, and the next cell number.
  void RegisterTableCell(VoPanelSuusikiEditElement* e);
  // Replaces the area by next, unless elements already refer to the current area.
  void InstallArea(VoCanpusPanelXArea* next);
  // Installs a new area of kind Area, made with the form's lists and bars.
  template <typename Area>
  void InstallAreaOf();
  // Whether any element was made yet (they hold pointers into the current area).
  bool HasElements();
  // Draws the area's bitmap again and has its window repainted.
  void RedrawArea();

  VoApliElement* apli;             // not owned
  int mouseOver;                   // kept for derived forms
  VoPanelElementList* elmList;     // owned, with its elements
  VoPanelElementList* gazouList;   // owned, with its elements
  VoPanelElementList* paperList;   // owned, with its elements
  VoVerticalScroll2* verticalBar;  // owned
  VoHorizonScroll2* horizonBar;    // owned
  VoCanpusPanelXArea* area;        // owned
  int DrawLeft;
  int DrawTop;
  int reserved1;  // read by no operation of the form
  int reserved2;
  int cellCount;  // table cells made so far; each cell factory numbers its cell with it
};

// Calls fn with the form.
VOFC_API void InitControlFunc(VoCanpusPanelX* form, void (*fn)(VoCanpusPanelX*));
