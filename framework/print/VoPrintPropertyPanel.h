// The print options as panels: VoPrintPropertyPanel beside a print preview, VoPrintPropertyPP as
// the page "印刷の設定" of VoPrintPropertyDialog, which slides out of a print dialog's right
// edge. Both hold the same elements (three sections "ページ", "日付", "タイトル", each a "表示"
// check box, an area list and a position list, and the title's edit) and carry the part a print
// paper reads them through. The programs derive their own options panels and name the two spare
// labels. They live with the application object, whose colours and element looks they take.
// Field and virtual order are a contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelLabelElements.h"
#include "canvas/VoPropertyDialog.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "print/VoPrintPropertyBasePanel.h"

class VoApliElement;

class VOFC_API VoPrintPropertyPanel : public VoCanpusPanelX, public VoPrintPropertyBasePanel {
 public:
  static const int kLabelCount = 5;

  VoPrintPropertyPanel(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // The elements belong to the form's list and go with it.
  ~VoPrintPropertyPanel() override;

  // Class "VoPrintPropertyPanel", WS_CHILD | WS_VISIBLE.
  void Show(HWND parent, int id) override;
  // The drawing area (id 1), then every element on it.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The three sections one under the other; a view of 330 by 500.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The form's own handling, then the command to the listener control; 0 without one.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  using VoCanpusPanelX::InitPanel;

  VoApliElement* GetApliElement() { return apli; }
  int GetLabelCount() { return labelCount; }
  VoPanelLabelElement* GetLabel(int i) { return i >= 0 && i < kLabelCount ? labels[i] : nullptr; }

 protected:
  VoApliElement* apli;  // not owned
  int labelCount;
  VoPanelLabelElement* labels[kLabelCount];  // owned by the element list
};

class VOFC_API VoPrintPropertyPP : public VoPropertyPanelCanpusBase, public VoPrintPropertyBasePanel {
 public:
  static const int kLabelCount = 5;

  VoPrintPropertyPP(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~VoPrintPropertyPP() override;

  // Class "VoPrintPropertyPP", WS_CHILD | WS_VISIBLE.
  void Show(HWND parent, int id) override;
  // The page's title, explanation and back button, then every element.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The page's layout, the explanation collapsed, the sections under it.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The form's own handling, then the command to the parent window; the back button's 302
  // carries this page as lParam.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  using VoPropertyPanelCanpusBase::InitPanel;

  VoApliElement* GetApliElement() { return apli; }
  int GetLabelCount() { return labelCount; }
  VoPanelLabelElement* GetLabel(int i) { return i >= 0 && i < kLabelCount ? labels[i] : nullptr; }

 protected:
  VoApliElement* apli;  // not owned
  int labelCount;
  VoPanelLabelElement* labels[kLabelCount];  // owned by the element list
};

class VOFC_API VoPrintPropertyDialog : public VoPropertyDialog {
 public:
  // Puts a VoPrintPropertyPP "印刷プロパティ" into its page list.
  VoPrintPropertyDialog(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~VoPrintPropertyDialog() override;

  // Class "VoPrintPropertyDialog", WS_POPUP | WS_VISIBLE.
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoPrintPropertyPP* GetVoPrintPropertyPP() { return page; }

 protected:
  VoApliElement* apli;      // not owned
  VoPrintPropertyPP* page;  // owned by the page list
};
