// The theme's look written into new controls.
#include "base/VoCompat.h"
#include "app/VoControlStyling.h"
#include "app/VoApliElement.h"
#include "app/VoComboBoxX.h"
#include "app/VoEditComboBox.h"
#include "calendar_tree/VoCarenderBox.h"
#include "canvas/VoPanelButtonElements.h"
#include "gdi/VoSharedResources.h"
#include "input/VoBitmap.h"
#include "input/VoButtonX.h"
#include "input/VoCheckBoxX.h"
#include "input/VoColorEditBox.h"
#include "input/VoColorItem.h"
#include "input/VoIconButtonX.h"
#include "input/VoLabelX.h"
#include <cstdio>
#include <cstring>

namespace {
// The same colour for the normal, hover, selected and mouse-down states.
void SetFourStates(Colorable* c, COLORREF cr) {
  c->SetDefCr(cr);
  c->SetOverCr(cr);
  c->SetSelectCr(cr);
  c->SetOnLbtDownCr(cr);
}

void FillSampleItems(VoStringList* list, bool asChecks) {
  list->Release();
  list->initialize();
  for (int i = 1; i <= 6; ++i) {
    char text[32];
    snprintf(text, sizeof text, "テスト%d", i);
    if (asChecks) {
      list->CreateCheckElm(text, 0);
    } else {
      list->CreateStringElm(text);
    }
  }
}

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
  c->SetComboPopWidth(c->GetWidth());
  c->SetComboPopHeight(popHeight);
  FillSampleItems(c->GetStringList(), checks);
  for (Colorable* pol : {c->GetPolpenC(), c->GetPolbuckC()}) {
    pol->SetOverCr(theme1);
    pol->SetSelectCr(theme1);
  }
}
}  // namespace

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
  c->isSelect(0);
  c->GetFontable()->SetLeftIndent(2);
  c->GetFuchiC()->SetOverCr(apli->GetApliThema1Cr());
  c->GetFuchiC()->SetOnLbtDownCr(apli->GetApliThema1Cr());
  c->GetCheckC()->SetOverCr(apli->GetApliThema1Cr());
  c->GetCheckC()->SetSelectCr(apli->GetApliThema1Cr());
  c->GetNakaC()->SetOnLbtDownCr(apli->GetApliThema2Cr());
}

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

void InitButtonElmPanel(VoApliElement* apli, VoPanelButtonElement* e) {
  e->GetBackGroundC()->SetDefCr(apli->GetPanelCr());
  e->GetFuchiC()->SetFocusCr(apli->GetApliThema1Cr());
  e->GetFuchiC()->SetEnableCr(GetGray2Cr());
  e->GetFontable()->GetFontC()->SetDefCr(0x383838);
}

// The framed fields: a grey frame that takes theme 1 under the mouse and with the focus.
static void StyleEditFrame(VoApliElement* apli, Colorable* pen) {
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
  c->SetComboPopWidth(c->GetWidth());
  c->SetComboPopHeight(260);
  FillSampleItems(c->GetStringList(), false);
  for (Colorable* pol : {c->GetPolpenC(), c->GetPolbuckC()}) {
    pol->SetOverCr(apli->GetApliThema1Cr());
    pol->SetSelectCr(apli->GetApliThema1Cr());
  }
  c->SetPopUp(apli->GetComboPop());
}

void InitComboBox(VoApliElement* apli, VoComboBoxX* c) {
  StyleCombo(apli, c, 360, false);
  c->SetPopUp(apli->GetComboPop());
}

void InitComboCheckBox(VoApliElement* apli, VoComboBoxX* c) {
  StyleCombo(apli, c, 260, true);
  c->SetPopUp(apli->GetComboCheckPop());
}

void InitVoIconButtonStrMenuBar(VoApliElement* apli, VoIconButtonXStr* c) {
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
  VoStringList* list = combo->GetStringList();
  list->Release();
  list->initialize();
  if (!folder) return;
  char pattern[260];
  // A folder that does not fit the pattern is not listed: a cut path names another folder.
  int written = snprintf(pattern, sizeof pattern, "%s\\*.*", folder);
  if (written < 0 || written >= (int)sizeof pattern) return;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern, &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
    if (strcmp(found.cFileName, ".") == 0 || strcmp(found.cFileName, "..") == 0) continue;
    list->CreateStringElm(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

// Spin buttons and the up-down element.
#include "canvas/VoPanelUpDownBtElement.h"
#include "frame/VoUpDownBt.h"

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
