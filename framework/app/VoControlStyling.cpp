// The theme's look written into new controls.
#include "base/VoCompat.h"
#include "app/VoControlStyling.h"
#include "app/VoApliElement.h"
#include "calendar_tree/VoCarenderBox.h"
#include "canvas/VoPanelButtonElements.h"
#include "canvas/VoElementTheme.h"
#include "canvas/VoPanelCarenderElement.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPanelEditElement.h"
#include "canvas/VoPanelLabelElements.h"
#include "canvas/VoPanelMultiLineEditElement.h"
#include "canvas/VoPanelUpDownBtElement.h"
#include "frame/VoTabB.h"
#include "frame/VoTabX.h"
#include "frame/VoUpDownBt.h"
#include "gdi/VoSharedResources.h"
#include "input/VoBitmap.h"
#include "input/VoButtonX.h"
#include "input/VoCheckBoxX.h"
#include "input/VoColorEditBox.h"
#include "input/VoColorItem.h"
#include "input/VoComboBoxX.h"
#include "input/VoEditComboBox.h"
#include "input/VoIconButtonX.h"
#include "input/VoLabelX.h"
#include "text/VoPathText.h"
#include <cstdio>
#include <cstring>

namespace {
// The same colour for the normal, hover, selected and mouse-down states.
void SetFourStates(Colorable* c, COLORREF cr) {
  // Writes one colour into all four states, so the part does not change colour under the mouse,
  // when selected or while the button is held.
  c->SetDefCr(cr);
  c->SetOverCr(cr);
  c->SetSelectCr(cr);
  c->SetOnLbtDownCr(cr);
}

// Empties the list before adding, so a second styling call gives six items again rather than
// twelve; each text is "テスト" followed by 1 to 6.
void FillSampleItems(VoStringList* list, bool asChecks) {
  list->Release();
  list->initialize();
  for (int i = 1; i <= 6; ++i) {
    char text[32];
    // snprintf stops at the 32-byte buffer and always ends the text, so a longer pattern would be
    // cut rather than overrun.
    snprintf(text, sizeof text, "テスト%d", i);
    if (asChecks) {
      list->CreateCheckElm(text, 0);
    } else {
      list->CreateStringElm(text);
    }
  }
}

// The shared combo look: white box that turns theme 2 when selected, and a grey-2 frame that turns
// theme 1 under the mouse and when selected. The pop-up height and the kind of sample items (check
// or plain) are left to the caller.
void StyleCombo(VoApliElement* apli, VoComboBoxX* c, int popHeight, bool checks) {
  COLORREF theme1 = apli->GetApliThema1Cr();
  COLORREF theme2 = apli->GetApliThema2Cr();
  c->GetBackGroundC()->SetDefCr(apli->GetWhiteCr());
  c->GetBackGroundC()->SetOverCr(apli->GetWhiteCr());
  c->GetBackGroundC()->SetSelectCr(theme2);
  c->GetPenC()->SetDefCr(GetGray2Cr());
  c->GetPenC()->SetOverCr(theme1);
  c->GetPenC()->SetSelectCr(theme1);
  c->GetFontable()->SetFontSize(10);
  c->GetFontable()->SetLeftIndent(5);
  // The pop-up width copies the control's width at this moment; resizing the control later does
  // not change it, so style after the size is set.
  c->SetComboPopWidth(c->GetWidth());
  c->SetComboPopHeight(popHeight);
  FillSampleItems(c->GetStringList(), checks);
  // The polygon pen and fill (the drop-down arrow's colours, by their getter names) follow the
  // frame: theme 1 under the mouse and when selected.
  for (Colorable* pol : {c->GetPolpenC(), c->GetPolbuckC()}) {
    pol->SetOverCr(theme1);
    pol->SetSelectCr(theme1);
  }
}
}  // namespace

// The radio control keeps the panel colour in every state, and also when disabled. Only its frame,
// mark and inside take theme colours. Unlike InitCheckBox, it leaves the selection as it is.
void InitRadioButton(VoApliElement* apli, VoRadioButtonX* c) {
  COLORREF panel = apli->GetPanelCr();
  SetFourStates(c->GetBackGroundC(), panel);
  c->GetBackGroundC()->SetEnableCr(panel);
  SetFourStates(c->GetPenC(), panel);
  c->GetFontable()->SetFontSize(9);
  c->GetFuchiC()->SetOverCr(apli->GetApliThema1Cr());
  c->GetFuchiC()->SetOnLbtDownCr(apli->GetApliThema1Cr());
  c->GetCheckC()->SetOverCr(apli->GetApliThema1Cr());
  c->GetCheckC()->SetSelectCr(apli->GetApliThema1Cr());
  c->GetNakaC()->SetOnLbtDownCr(apli->GetApliThema2Cr());
}

void InitCheckBox(VoApliElement* apli, VoCheckBoxX* c) {
  COLORREF panel = apli->GetPanelCr();
  SetFourStates(c->GetBackGroundC(), panel);
  SetFourStates(c->GetPenC(), panel);
  // A new check box starts unselected; the styling leaves it cleared even if it was set before.
  c->isSelect(0);
  c->GetFontable()->SetLeftIndent(2);
  c->GetFuchiC()->SetOverCr(apli->GetApliThema1Cr());
  c->GetFuchiC()->SetOnLbtDownCr(apli->GetApliThema1Cr());
  c->GetCheckC()->SetOverCr(apli->GetApliThema1Cr());
  c->GetCheckC()->SetSelectCr(apli->GetApliThema1Cr());
  c->GetNakaC()->SetOnLbtDownCr(apli->GetApliThema2Cr());
}

// Only default colours are written, so the label looks the same under the mouse as at rest.
void InitLabelPanel(VoApliElement* apli, VoLabelX* c) {
  c->GetFontable()->SetFormat(0x8026);
  c->GetBackGroundC()->SetDefCr(apli->GetPanelCr());
  c->GetPenC()->SetDefCr(apli->GetPanelCr());
  c->GetFontable()->SetFontSize(9);
}

void InitButtonPanel(VoApliElement* apli, VoButtonX* c) {
  c->GetBackGroundC()->SetDefCr(apli->GetPanelCr());
  c->GetFuchiC()->SetFocusCr(apli->GetApliThema1Cr());
}

// The element's frame shows theme 1 with the focus and grey 2 when disabled; the text colour is
// fixed here rather than taken from the application.
void InitButtonElmPanel(VoApliElement* apli, VoPanelButtonElement* e) {
  e->GetBackGroundC()->SetDefCr(apli->GetPanelCr());
  e->GetFuchiC()->SetFocusCr(apli->GetApliThema1Cr());
  e->GetFuchiC()->SetEnableCr(GetGray2Cr());
  e->GetFontable()->GetFontC()->SetDefCr(0x383838);
}

// The framed fields: a grey frame that takes theme 1 under the mouse and with the focus.
static void StyleEditFrame(VoApliElement* apli, Colorable* pen) {
  // Only the frame pen is touched; the caller adds the background and format its control needs.
  pen->SetDefCr(GetGray2Cr());
  pen->SetOverCr(apli->GetApliThema1Cr());
  pen->SetFocusCr(apli->GetApliThema1Cr());
}

void InitColorEditBox(VoApliElement* apli, VoColorEditBox* c) {
  StyleEditFrame(apli, c->GetPenC());
  c->GetBackGroundC()->SetEnableCr(apli->GetPanelCr());
}

void InitEditBoxSen(VoApliElement* apli, VoEditBoxSen* c) {
  StyleEditFrame(apli, c->GetPenC());
  c->GetFontable()->SetFormat(0x8024);
}

void InitVoEditComboBox(VoApliElement* apli, VoEditComboBox* c) {
  StyleEditFrame(apli, c->GetPenC());
  c->GetFontable()->SetFontSize(10);
  // As in StyleCombo, the pop-up is as wide as the control is now, with the 260-pixel height and
  // six plain sample items.
  c->SetComboPopWidth(c->GetWidth());
  c->SetComboPopHeight(260);
  FillSampleItems(c->GetStringList(), false);
  for (Colorable* pol : {c->GetPolpenC(), c->GetPolbuckC()}) {
    pol->SetOverCr(apli->GetApliThema1Cr());
    pol->SetSelectCr(apli->GetApliThema1Cr());
  }
  // The pop-up is the application's shared combo pop-up, so every combo styled here opens the same
  // window.
  c->SetPopUp(apli->GetComboPop());
}

void InitComboBox(VoApliElement* apli, VoComboBoxX* c) {
  StyleCombo(apli, c, 360, false);
  c->SetPopUp(apli->GetComboPop());
}

// Same look as InitComboBox with a shorter 260-pixel list of check items, opened in the
// application's separate check pop-up rather than the plain one.
void InitComboCheckBox(VoApliElement* apli, VoComboBoxX* c) {
  StyleCombo(apli, c, 260, true);
  c->SetPopUp(apli->GetComboCheckPop());
}

void InitVoIconButtonStrMenuBar(VoApliElement* apli, VoIconButtonXStr* c) {
  // Background and pen take the same menu colours, so the button's frame disappears into its face
  // in every state.
  for (Colorable* k : {c->GetBackGroundC(), c->GetPenC()}) {
    k->SetDefCr(apli->GetMenuCr());
    k->SetOverCr(apli->GetMenuOverCr());
    k->SetSelectCr(apli->GetMenuSelCr());
  }
  c->GetFontable()->GetFontC()->SetDefCr(apli->GetIconBtMenuMojiCr());
}

void InitVoIconButtonMenuBar(VoApliElement* apli, VoIconButtonX* c) {
  for (Colorable* k : {c->GetBackGroundC(), c->GetPenC()}) {
    k->SetDefCr(apli->GetMenuCr());
    k->SetOverCr(apli->GetMenuOverCr());
    k->SetSelectCr(apli->GetMenuSelCr());
  }
}

// Styled like StyleCombo's box, but it gets no list; its pop-up is the application's shared
// calendar pop-up.
void InitCarender(VoApliElement* apli, VoCarenderBox* c) {
  COLORREF theme1 = apli->GetApliThema1Cr();
  c->GetBackGroundC()->SetDefCr(apli->GetWhiteCr());
  c->GetBackGroundC()->SetOverCr(apli->GetWhiteCr());
  c->GetBackGroundC()->SetSelectCr(apli->GetApliThema2Cr());
  c->GetPenC()->SetDefCr(GetGray2Cr());
  c->GetPenC()->SetOverCr(theme1);
  c->GetPenC()->SetSelectCr(theme1);
  for (Colorable* pol : {c->GetPolpenC(), c->GetPolbuckC()}) {
    pol->SetOverCr(theme1);
    pol->SetSelectCr(theme1);
  }
  c->GetFontable()->SetFontSize(10);
  c->GetFontable()->SetLeftIndent(5);
  c->SetCarenderPop(apli->GetCarenderPop());
}

// The bitmap stays white under the mouse and when selected, and shows theme 2 only with the focus.
// When disabled, the panel colour and grey 2 mark it out.
void InitVoBitmap(VoApliElement* apli, VoBitmap* c) {
  COLORREF white = apli->GetWhiteCr();
  c->GetBackGroundC()->SetDefCr(white);
  c->GetBackGroundC()->SetOverCr(white);
  c->GetBackGroundC()->SetSelectCr(white);
  c->GetBackGroundC()->SetFocusCr(apli->GetApliThema2Cr());
  c->GetBackGroundC()->SetEnableCr(apli->GetPanelCr());
  c->GetPenC()->SetDefCr(GetGray2Cr());
  c->GetPenC()->SetOverCr(apli->GetApliThema1Cr());
  c->GetPenC()->SetFocusCr(apli->GetApliThema1Cr());
  c->GetPenC()->SetSelectCr(apli->GetApliThema2Cr());
  c->GetPenC()->SetEnableCr(apli->GetGray2Cr());
}

// The colour item keeps the panel colour behind it in every state; only its frame reacts: theme 1
// under the mouse, theme 2 when selected.
void InitVoColorItem(VoApliElement* apli, VoColorItem* c) {
  COLORREF panel = apli->GetPanelCr();
  c->GetBackGroundC()->SetDefCr(panel);
  c->GetBackGroundC()->SetOverCr(panel);
  c->GetBackGroundC()->SetSelectCr(panel);
  c->GetPenC()->SetDefCr(GetGray2Cr());
  c->GetPenC()->SetOverCr(apli->GetApliThema1Cr());
  c->GetPenC()->SetSelectCr(apli->GetApliThema2Cr());
}

void SetComboxFolderList(VoComboBoxX* combo, char* folder) {
  // The list is emptied first, so every early return below leaves it empty instead of holding an
  // earlier folder's names.
  VoStringList* list = combo->GetStringList();
  list->Release();
  list->initialize();
  if (!folder) return;
  char pattern[260];
  // A folder that does not fit the pattern is not listed: a cut path names another folder.
  if (!VoJoinPath(pattern, sizeof pattern, folder, "*.*")) return;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern, &found);
  // FindClose is reached only when the search opened, so a failed search needs no handle closed.
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    // Plain files are skipped; only directories are listed.
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
    // Entries that VoIsDotEntry reports are skipped.
    if (VoIsDotEntry(found.cFileName)) continue;
    list->CreateStringElm(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

// ---- drop-down elements ----

namespace {
// A template because the plain and editable drop-down elements share these setters without a shown
// common base; indent is the only difference passed in.
template <typename E>
void StyleDropDownElement(VoApliElement* apli, E* e, int indent) {
  COLORREF theme1 = apli->GetApliThema1Cr();
  COLORREF theme2 = apli->GetApliThema2Cr();
  Colorable* bg = e->GetBackGroundC();
  bg->SetDefCr(apli->GetWhiteCr());
  bg->SetOverCr(apli->GetWhiteCr());
  bg->SetSelectCr(theme2);
  bg->SetFocusCr(theme2);
  Colorable* pen = e->GetPenC();
  pen->SetDefCr(GetGray2Cr());
  pen->SetOverCr(theme1);
  pen->SetSelectCr(theme1);
  pen->SetFocusCr(theme1);
  e->GetFontable()->SetFontSize(10);
  e->GetFontable()->SetLeftIndent(indent);
  // The list width copies the element's current width, so the element must already have its size.
  e->SetComboPopWidth(e->GetWidth());
  e->SetComboPopHeight(360);
  FillSampleItems(e->GetStringList(), false);
  // Unlike the combo controls, the elements also give the focus state theme colours on the arrow,
  // frame and box.
  for (Colorable* pol : {e->GetPolpenC(), e->GetPolbuckC()}) {
    pol->SetOverCr(theme1);
    pol->SetSelectCr(theme1);
    pol->SetFocusCr(theme1);
  }
}
}  // namespace

void InitComboBoxElm(VoApliElement* apli, VoPanelComboBoxElement* e) { StyleDropDownElement(apli, e, 0); }

void InitEditComboElm(VoApliElement* apli, VoPanelEditComboElement* e) {
  StyleDropDownElement(apli, e, 5);
  e->GetPenC()->SetSelectionCr(GetGray2Cr());
}

// ---- check and radio elements ----

namespace {
// The look both choice elements share; naka and check are their own colour sets.
void StyleChoiceElm(VoApliElement* apli, VoPanelControlElement* e, Colorable* naka, Colorable* check) {
  // The panel colour goes into all four states of background and pen, so only the frame, tick and
  // inside show theme colours.
  COLORREF panel = apli->GetPanelCr();
  COLORREF theme1 = apli->GetApliThema1Cr();
  COLORREF theme2 = apli->GetApliThema2Cr();
  SetFourStates(e->GetBackGroundC(), panel);
  SetFourStates(e->GetPenC(), panel);
  e->GetFontable()->SetLeftIndent(2);
  e->GetFuchiC()->SetOverCr(theme1);
  e->GetFuchiC()->SetOnLbtDownCr(theme1);
  e->GetFuchiC()->SetFocusCr(theme1);
  check->SetOverCr(theme1);
  check->SetSelectCr(theme1);
  check->SetFocusCr(theme1);
  naka->SetOnLbtDownCr(theme2);
  naka->SetFocusCr(theme2);
  e->GetFontable()->SetFormat(0x8024);
}
}  // namespace

void InitCheckBoxElm(VoApliElement* apli, VoPanelCheckBoxElement* e) {
  StyleChoiceElm(apli, e, e->GetNakaC(), e->GetCheckC());
}

void InitRadioButtonElm(VoApliElement* apli, VoPanelRadioButtonElement* e) {
  StyleChoiceElm(apli, e, e->GetNakaC(), e->GetCheckC());
  // The radio element starts unselected after styling, whatever it held before.
  e->isSelect(0);
}

// ---- date, multi-line edit and edit elements ----

void InitCarenderElm(VoApliElement* apli, VoPanelCarenderElement* e) {
  // The date element gets the drop-down look (white box, grey-2 frame, theme colours in the mouse,
  // select and focus states) but no list or pop-up.
  COLORREF theme1 = apli->GetApliThema1Cr();
  COLORREF theme2 = apli->GetApliThema2Cr();
  Colorable* bg = e->GetBackGroundC();
  bg->SetDefCr(apli->GetWhiteCr());
  bg->SetOverCr(apli->GetWhiteCr());
  bg->SetSelectCr(theme2);
  bg->SetFocusCr(theme2);
  Colorable* pen = e->GetPenC();
  pen->SetDefCr(GetGray2Cr());
  pen->SetOverCr(theme1);
  pen->SetSelectCr(theme1);
  pen->SetFocusCr(theme1);
  for (Colorable* pol : {e->GetPolpenC(), e->GetPolbuckC()}) {
    pol->SetOverCr(theme1);
    pol->SetSelectCr(theme1);
    pol->SetFocusCr(theme1);
  }
  e->GetFontable()->SetFontSize(10);
  e->GetFontable()->SetLeftIndent(5);
  e->GetFontable()->SetFormat(0x8024);
  // The separator is passed as a string literal through char*, so the element must only read it.
  e->SetSeparator(const_cast<char*>("-"));
}

void InitMultiLineEditElm(VoApliElement* apli, VoPanelMultiLineEditElement* e) {
  StyleEditFrame(apli, e->GetPenC());
  e->GetBackGroundC()->SetFocusCr(apli->GetApliThema2Cr());
  // Word-wrapped lines as an edit control breaks them; not a single-line code, so the
  // placements stay as they were.
  e->GetFontable()->SetFormat(DT_EDITCONTROL | DT_WORDBREAK);
  e->GetFontable()->SetLeftIndent(2);
}

// Not built on StyleEditFrame: here the frame takes theme 2 under the mouse and theme 1 only with
// the focus.
void InitEditElm(VoApliElement* apli, VoPanelEditElement* e) {
  Colorable* pen = e->GetPenC();
  pen->SetDefCr(GetGray2Cr());
  pen->SetOverCr(apli->GetApliThema2Cr());
  pen->SetFocusCr(apli->GetApliThema1Cr());
  e->GetFontable()->SetFormat(0x8024);
  e->GetFontable()->SetLeftIndent(2);
}

void InitSuusikiEditElm(VoApliElement* apli, VoPanelEditElement* e) { InitEditElm(apli, e); }

void InitTableEditElm(VoApliElement* apli, VoPanelEditElement* e) { InitEditElm(apli, e); }

// ---- label elements ----

namespace {
// Shared by both label initialisers; it takes the common element type, so it can only use members
// every element has.
void StyleLabelElement(VoApliElement* apli, VoPanelControlElement* e) {
  e->GetFontable()->SetFormat(0x8026);
  e->GetBackGroundC()->SetDefCr(apli->GetPanelCr());
  e->GetPenC()->SetDefCr(GetGray4Cr());
  e->GetFontable()->SetFontSize(9);
}
}  // namespace

void InitLabelElmPanel(VoApliElement* apli, VoPanelLabelElement* e) { StyleLabelElement(apli, e); }

void InitFileLabelElm(VoApliElement* apli, VoPanelControlElement* e) { StyleLabelElement(apli, e); }

// Tab controls: the tabs of VoTabControlX and VoTabControlB.

void InitVoTabX(VoApliElement* apli, VoTabX* tab) {
  Colorable* bg = tab->GetBackGroundC();
  bg->SetDefCr(apli->GetTabDefCr());
  bg->SetOverCr(apli->GetTabOverCr());
  bg->SetSelectCr(apli->GetTabSelectCr());
  // A pressed tab already shows the selected colour before the click completes; the text has no
  // pressed colour set.
  bg->SetOnLbtDownCr(apli->GetTabSelectCr());
  Colorable* text = tab->GetFontable()->GetFontC();
  text->SetDefCr(apli->GetTabFontDefCr());
  text->SetOverCr(apli->GetTabFontOverCr());
  text->SetSelectCr(apli->GetTabFontSelectCr());
}

void InitVoTabB(VoApliElement* apli, VoTabB* tab) {
  Colorable* bg = tab->GetBackGroundC();
  bg->SetDefCr(apli->GetBTabDefCr());
  bg->SetOverCr(apli->GetBTabOverCr());
  bg->SetSelectCr(apli->GetBTabSelectCr());
  // The B tab's pen has colours only for the default and selected states. Its selected pen colour
  // comes from the theme set in VoSetProgramColours.
  Colorable* pen = tab->GetPenC();
  pen->SetDefCr(apli->GetBTabPenDefCr());
  pen->SetSelectCr(apli->GetBTabPenSelectCr());
  Colorable* text = tab->GetFontable()->GetFontC();
  text->SetDefCr(apli->GetBTabFontDefCr());
  text->SetOverCr(apli->GetBTabFontOverCr());
  text->SetSelectCr(apli->GetBTabFontSelectCr());
}

// Spin buttons and the up-down element.

// The look both kinds of spin arrows share: theme 1 frame and arrow under the mouse and while
// pressed, the application's white under the mouse, theme 2 while pressed.
static void StyleSpinArrow(VoApliElement* apli, Colorable* pen, Colorable* back, Colorable* polpen,
                           Colorable* polbuck) {
  COLORREF theme1 = apli->GetApliThema1Cr();
  pen->SetOverCr(theme1);
  pen->SetSelectCr(theme1);
  back->SetOverCr(apli->GetWhiteCr());
  back->SetSelectCr(apli->GetApliThema2Cr());
  for (Colorable* c : {polpen, polbuck}) {
    c->SetOverCr(theme1);
    c->SetSelectCr(theme1);
  }
}

void InitUpDownButton(VoApliElement* apli, VoUpDownBt* c) {
  for (VoUpDownBtElement* b : {c->GetSmallButton(), c->GetLargeButton()}) {
    StyleSpinArrow(apli, b->GetPenC(), b->GetBackGroundC(), b->GetPolpenC(), b->GetPolbuckC());
  }
}

void InitUpDownButtonElm(VoApliElement* apli, VoPanelUpDownBtElement* e) {
  e->GetPenC()->SetDefCr(GetGray2Cr());
  StyleSpinArrow(apli, e->GetPenC(), e->GetBackGroundC(), e->GetPolpenC(), e->GetPolbuckC());
}

void VoSetProgramColours(VoApliElement* app) {
  // Colours are written onto the application object only; controls styled before this call keep
  // the colours they were given.
  app->SetDlgCr(RGB(232, 236, 239));
  app->SetSizeBarCr(RGB(232, 236, 239));
  app->SetDlgFontCr(RGB(119, 119, 119));
  app->SetDlgItemCr(RGB(119, 119, 119));
  app->SetTabDefCr(RGB(232, 236, 239));
  app->SetTabOverCr(RGB(228, 228, 228));
  app->SetTabFontDefCr(RGB(119, 119, 119));
  app->SetTabFontOverCr(RGB(0, 104, 183));
  app->SetTabFontSelectCr(RGB(0, 104, 183));
  app->SetPlogressCr(RGB(0, 104, 183));
  app->SetMenuCr(RGB(250, 250, 250));
  app->SetApliThema1Cr(RGB(0, 104, 183));
  app->SetApliThema2Cr(RGB(187, 226, 241));
  app->SetApliThema3Cr(RGB(4, 6, 120));
  app->SetApliThema4Cr(RGB(240, 248, 255));
  app->SetApliThema5Cr(RGB(248, 248, 255));
  app->SetApliThema6Cr(RGB(240, 255, 255));
  app->SetApliThema7Cr(RGB(176, 196, 222));
  // Must follow SetApliThema1Cr: it copies theme 1's value at this moment, and later changes to
  // theme 1 do not reach the tab pen.
  app->SetBTabPenSelectCr(app->GetApliThema1Cr());
}

// ---- the theme for the forms below the application's area ----

namespace {
// Each lambda reads the colour from the application when it is called, so the element theme
// follows colours changed after start. The three styling functions let the element code style its
// own combo, check and up-down elements.
const VoElementTheme kElementTheme = {
    [](VoApliElement* a) { return a->GetMenuCr(); },
    [](VoApliElement* a) { return a->GetPanel2Cr(); },
    [](VoApliElement* a) { return a->GetPanelInPanelCr(); },
    [](VoApliElement* a) { return a->GetGray2Cr(); },
    [](VoApliElement* a) { return a->GetApliThema1Cr(); },
    [](VoApliElement* a) { return a->GetApliThema2Cr(); },
    InitComboBoxElm,
    InitCheckBoxElm,
    InitUpDownButtonElm,
};
// The comma expression registers the theme during static initialisation of this file. Elements
// created before that point do not see it.
const bool kElementThemeSet = (VoSetElementTheme(&kElementTheme), true);
}  // namespace
