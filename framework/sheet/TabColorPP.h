// The sheet-tab page "シートの色": a colour picked from the page's palette pop-up goes to its
// swatch, and "実行" (508) gives every selected tab of the strip that background, rewrites the
// tab database and goes on to the parent. Field and virtual order are a contract.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoPropertyPanelCanpusBase.h"
#include "sheet/VoTabBottomCanpusPanel.h"
#include "window/VoCommands.h"

class VoColorPopup;

class VOFC_API TabColorPP : public VoPropertyPanelCanpusBase {
 public:
  TabColorPP(char* caption, int x, int y, int width, int height, VoApliElement* apli);
  // Destroys the palette pop-up's window and deletes it.
  ~TabColorPP() override;

  void Show(HWND parent, int id) override;
  int OnCreate(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnSize(HWND hwnd, WPARAM wParam, LPARAM lParam) override;
  int OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) override;

  void SetListenerCtrl(VoTabBottomCanpusPanel* strip) { tabPanel = strip; }
  VoPanelColorChoseElement* GetIroCho() { return iroCho; }
  VoPanelSelectButtonElement* GetIroArrow() { return iroArrow; }
  VoColorPopup* GetColorPopup() { return colorPopup; }
  VoPanelButtonElement* GetRunBt() { return runBt; }

 private:
  // Every selected tab takes the swatch's colour; 1 when the run goes on to the parent.
  int Colour();
  // The swatch takes the colour and is drawn again.
  void TakeColour(COLORREF colour);

  VoApliElement* apliElement;      // not owned
  VoPanelButtonElement* runBt;     // owned by the element list, as every element here
  VoPanelLabelElement* sectionLb;  // "シートの色"
  VoColorPopup* colorPopup;        // owned, with its palette
  VoPanelSelectButtonElement* iroArrow;
  VoPanelColorChoseElement* iroCho;
  VoTabBottomCanpusPanel* tabPanel;  // not owned
};
