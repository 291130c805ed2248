// The application's notice popup: a translucent window with the program's icon and title, a
// notice text, an open button ("開く") and a close item. It tells its listener which of the two
// was clicked (WM_COMMAND 595, or WM_SYSCOMMAND SC_CLOSE, with lParam the popup) and never
// hides itself: the listener decides.
#pragma once
#include "base/VoCompat.h"
#include "frame/VoToumeiPopup.h"
#include "gdi/VoIconWriter.h"
#include "input/VoButtonX.h"
#include "input/VoDrawIconItem.h"

class VOFC_API VoApliPopup : public VoToumeiPopup, public IconWriter {
 public:
  VoApliPopup(char* caption, int x, int y, int width, int height);
  // Destroys and deletes the close item, then the open button.
  ~VoApliPopup() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Icon and title line (when an icon is set), then the notice text, into the back bitmap.
  void Draw() override;
  using VoToumeiPopup::Draw;
  // Copies the text (cut to the field) and redraws.
  virtual void SetComment(char* text);

  char* GetComment() { return comment; }
  VoCloseWindowItem* GetCloseButton() { return closeBt; }
  VoLabelButtonX* GetOpenLb() { return openLb; }

 protected:
  char comment[2046];
  VoCloseWindowItem* closeBt;  // owned
  VoLabelButtonX* openLb;      // owned
};
