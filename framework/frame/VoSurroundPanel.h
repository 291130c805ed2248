// Framed option groups of the export and data-writing dialogs: a rounded frame whose caption
// sits on its top line (VoSurroundPanel), and the radio panels on it (character code,
// delimiter, key file, order). A panel sizes itself around its children: Move keeps only the position. The
// radio panels keep the chosen button and tell nobody; the owning dialog reads the choice when
// it runs. Children's commands go on to the panel's parent. Field and virtual order are a
// contract with the programs.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoButton.h"
#include "window/VoControl.h"
#include "window/VoControlListable.h"

// Ids of the radio buttons.
const int kVoUnicodeRadio = 32844;
const int kVoShiftJisRadio = 32845;
const int kVoKanmaRadio = 32846;
const int kVoTabRadio = 32847;
const int kVoMainkeyRadio = 32848;
const int kVoConnectkeyRadio = 32849;
const int kVoIdRadio = 32850;
const int kVoGojyuonRadio = 32851;
const int kVoNenreiRadio = 32856;

class VOFC_API VoSurroundPanel : public VoControl {
 public:
  VoSurroundPanel(char* caption, int x, int y, int width, int height);
  ~VoSurroundPanel() override;

  // Class "vosurroundpanel", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS.
  void Show(HWND parent, int id) override;
  // The frame with the caption on its top line.
  void Draw(HDC hdc, RECT* client) override;
  // Measures the caption; every derived OnCreate ends here.
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Hands the command on to the parent.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  int GetCaptionCellWidth() { return captionWidth; }

 protected:
  // Creates the panel's window with the given class.
  void ShowAs(const char* className, HWND parent, int id);

  int captionWidth;
};

// The character-code choice: "Unicode" (checked when created) and "Shift_JIS".
class VOFC_API VoMojisyuPanel : public VoSurroundPanel, public VoControlListable {
 public:
  VoMojisyuPanel(char* caption, int x, int y, int width, int height);
  ~VoMojisyuPanel() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Keeps the position; the size is the buttons' plus the margins.
  void Move(int x, int y, int width, int height, int repaint) override;
  // A child that became checked becomes the selected button; nothing is sent on.
  int OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoRadioButtonGroup* GetUnicodeRadio() { return unicodeRadio; }
  VoRadioButton* GetJisRadio() { return jisRadio; }
  VoRadioButton* GetSelectRadio() { return selectRadio; }

 protected:
  VoRadioButtonGroup* unicodeRadio;  // owned
  VoRadioButton* jisRadio;           // owned
  VoRadioButton* selectRadio;        // not owned: one of the two, null until one is checked
};

// The delimiter choice: "カンマ" (checked when created, 32846) and "タブ" (32847).
class VOFC_API VoKugiriPanel : public VoSurroundPanel, public VoControlListable {
 public:
  VoKugiriPanel(char* caption, int x, int y, int width, int height);
  ~VoKugiriPanel() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Move(int x, int y, int width, int height, int repaint) override;
  int OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoRadioButtonGroup* GetKanmaRadio() { return kanmaRadio; }
  VoRadioButton* GetTabRadio() { return tabRadio; }
  VoRadioButton* GetSelectRadio() { return selectRadio; }

 protected:
  VoRadioButtonGroup* kanmaRadio;  // owned
  VoRadioButton* tabRadio;         // owned
  VoRadioButton* selectRadio;      // not owned
};

// The key-file choice: "主キーを保存するファイル" (32848, 170 wide) and "関連データを保存するファイル"
// (32849, 190 wide, checked when created).
class VOFC_API VoMainKeyPanel : public VoSurroundPanel, public VoControlListable {
 public:
  VoMainKeyPanel(char* caption, int x, int y, int width, int height);
  ~VoMainKeyPanel() override;

  // Class "vomojisyupanel", as the character-code panel.
  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Move(int x, int y, int width, int height, int repaint) override;
  int OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoRadioButtonGroup* GetMainkeyRadio() { return mainkeyRadio; }
  VoRadioButton* GetConnectkeyRadio() { return connectkeyRadio; }
  VoRadioButton* GetSelectRadio() { return selectRadio; }

 protected:
  VoRadioButtonGroup* mainkeyRadio;  // owned
  VoRadioButton* connectkeyRadio;    // owned
  VoRadioButton* selectRadio;        // not owned
};

// The order choice: "ID順" (32850, checked when created), "五十音順" (32851) and "年齢順"
// (32856), 70 wide each.
class VOFC_API VoJyunbanPanel : public VoSurroundPanel, public VoControlListable {
 public:
  VoJyunbanPanel(char* caption, int x, int y, int width, int height);
  ~VoJyunbanPanel() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  void Move(int x, int y, int width, int height, int repaint) override;
  int OnBmSetCheck(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  VoRadioButtonGroup* GetIdRadio() { return idRadio; }
  VoRadioButton* GetGojyuonRadio() { return gojyuonRadio; }
  VoRadioButton* GetNenreiRadio() { return nenreiRadio; }
  VoRadioButton* GetSelectRadio() { return selectRadio; }

 protected:
  VoRadioButtonGroup* idRadio;  // owned
  VoRadioButton* gojyuonRadio;  // owned
  VoRadioButton* nenreiRadio;   // owned
  VoRadioButton* selectRadio;   // not owned
};
