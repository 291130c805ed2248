// The reduced sheet tool bar of a master maintenance page: only save, undo and redo show, at the
// right; every command still is the full tool bar's. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "sheet/VoTableToolHeader.h"

class VOFC_API MMVoTableToolHeader : public VoTableToolHeader {
 public:
  MMVoTableToolHeader(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  ~MMVoTableToolHeader() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  // The full layout, then every element out of sight but save, undo and redo.
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

 private:
  VoApliElement* mmApplication;  // not owned
};
