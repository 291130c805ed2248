// The page "ページ設定" of a table sheet: whether the print range shows, the paper's
// orientation and size, and the four margins, chosen from three sets or typed. The page only
// collects the values: "実行" (493) goes on to the parent, which hands them to the sheet.
// Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoPanelCheckElements.h"
#include "canvas/VoPanelComboBoxElements.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "window/VoCommands.h"

class VoTableCanpusPanelX;

class VOFC_API PagePP : public VoPropertyPanelCanpusBase {
 public:
  PagePP(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~PagePP() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The sheet's present settings.
  void InitPanel() override;

  void SetListenerCtrl(VoTableCanpusPanelX* sheet) { tableCanpus = sheet; }
  VoTableCanpusPanelX* GetListenerCtrl() { return tableCanpus; }
  VoPanelCheckBoxElement* GetHyoujiCh() { return hyoujiCh; }
  VoPanelComboBoxElement* GetMukiCb() { return mukiCb; }
  VoPanelComboBoxElement* GetSizeYousiCb() { return sizeYousiCb; }
  VoPanelComboBoxElement* GetYohakuCb() { return yohakuCb; }
  VoPanelEditElement* GetUeEd() { return ueEd; }
  VoPanelEditElement* GetHidariEd() { return hidariEd; }
  VoPanelEditElement* GetSitaEd() { return sitaEd; }
  VoPanelEditElement* GetMigiEd() { return migiEd; }
  VoPanelButtonElement* GetRunBt() { return runBt; }

 private:
  // The margins of the set the drop-down shows; "ユーザー定義" opens the edits instead.
  void TakeMarginSet();

  VoApliElement* apliElement;     // not owned
  VoPanelButtonElement* runBt;    // owned by the element list, as every element here
  VoPanelLabelElement* hyoujiLb;  // "印刷範囲の表示"
  VoPanelLabelElement* mukiLb;    // "用紙の向き"
  VoPanelLabelElement* sizeLb;    // "用紙のサイズ"
  VoPanelLabelElement* yohakuLb;  // "余白"
  VoPanelCheckBoxElement* hyoujiCh;
  VoPanelComboBoxElement* mukiCb;
  VoPanelComboBoxElement* sizeYousiCb;
  VoPanelComboBoxElement* yohakuCb;
  VoPanelLabelElement* unitLb;  // "単位:mm"
  VoPanelLabelElement* ueLb;
  VoPanelEditElement* ueEd;
  VoPanelLabelElement* hidariLb;
  VoPanelEditElement* hidariEd;
  VoPanelLabelElement* sitaLb;
  VoPanelEditElement* sitaEd;
  VoPanelLabelElement* migiLb;
  VoPanelEditElement* migiEd;
  VoTableCanpusPanelX* tableCanpus;  // not owned
};
