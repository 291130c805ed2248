// A borderless popup panel that keeps a picture file name and an accord width for its owner
// and hands every command it receives on to a listener. Field and virtual order are a contract
// with the programs.
#pragma once
#include "base/VoCompat.h"
#include "window/VoControl.h"

class VOFC_API VoTopPanel : public VoControl {
 public:
  VoTopPanel(char* caption, int x, int y, int width, int height);
  ~VoTopPanel() override;

  // A popup owned by owner at the stored rectangle; the id is only stored.
  void Show(HWND owner, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // Sends the same WM_COMMAND to the listener's window, when there is one. Returns 1.
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  // Virtual operation appended after VoControl's.
  virtual void SetAccordWidth(int width);

  int GetAccordWidth() { return accordWidth; }
  char* GetFilePath() { return filePath; }
  // Copies the name, cut to the 259 bytes the buffer holds without splitting a character.
  void SetFilePath(char* path);
  void SetListener(VoControl* c) { listener = c; }

 protected:
  char filePath[260];   // the picture's file name, kept for the owner
  int accordWidth;      // kept for the owner; the panel never uses it
  VoControl* listener;  // not owned
};
