// The base of report output dialogs: an operation dialog with a tab control for the report's
// settings and three buttons at the lower right, "画面出力" (on screen), "プレビュー" and "印刷".
// Each button has a virtual handler; derived dialogs do the work. It also carries the file
// operations of a form and a control list. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "data/files/FileOperater.h"
#include "frame/VoIconButton.h"
#include "frame/VoOperateDialog.h"
#include "frame/VoTab.h"
#include "frame/VoTabControl.h"
#include "window/VoControlListable.h"

// Commands of the three buttons.
const int kVoSakuhyoDisplay = 32836;
const int kVoSakuhyoPreview = 32837;
const int kVoSakuhyoPrint = 32828;

class VOFC_API VoSakuhyoDialog : public VoOperateDialog, public FileOperater, public VoControlListable {
 public:
  static const int kTextSize = 256;
  static const int kButtonWidth = 100;
  static const int kButtonHeight = 22;

  VoSakuhyoDialog(char* caption, int x, int y, int width, int height, HWND owner);
  // The tab list, then the tab control and the three buttons with their windows, then the
  // control list, the file operations and the operation dialog.
  ~VoSakuhyoDialog() override;

  // Class "vosakuhyooperatedialog", WS_VISIBLE | WS_OVERLAPPEDWINDOW.
  void Show(HWND parent, int id) override;
  // The three buttons, then the operation dialog's bars.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The bars; from the window's width and height, the tab control at (10, 35) with width - 20
  // by height - 90 and the buttons 100 by 22 at width - 330, - 220 and - 110, height - 50.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // 32836, 32837 and 32828 go to their handlers.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The icon buttons report a click as WM_LBUTTONUP with their id and window.
  int OnLButtonUp(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Added virtual operations, in their contract order.
  virtual void Draw();
  // The library's own print handler only shows "OnJikkouBt" captioned "test".
  virtual int OnJikkouBt(HWND hwnd, UINT message, LPARAM lParam);
  virtual int OnDisplayBt(HWND hwnd, UINT message, LPARAM lParam);
  virtual int OnPreviewBt(HWND hwnd, UINT message, LPARAM lParam);
  using VoOperateDialog::Draw;

  // The file operations do nothing here.
  int SaveFile() override;
  int ReadFile() override;
  int SetData() override;
  int ClearData() override;

  VoIconButton* GetDisplayButton() { return displayButton; }
  VoIconButton* GetPreviewButton() { return previewButton; }
  VoIconButton* GetPrintButton() { return printButton; }
  VoTabControl* GetTabControl() { return tabControl; }
  VoTabList* GetTabList() { return tabList; }

 protected:
  VoIconButton* displayButton;  // owned
  VoIconButton* previewButton;  // owned
  VoIconButton* printButton;    // owned
  VoTabControl* tabControl;     // owned
  VoTabList* tabList;           // owned
  int value;                    // a derived dialog's
  char text[kTextSize];         // a derived dialog's
};
