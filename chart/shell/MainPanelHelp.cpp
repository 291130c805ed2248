// The main panel's help: the help menu under the "ヘルプ" tab, the product's web pages in the
// browser, the update accepted from the menu, the version window, and the update notice's click.
#include "base/VoCompat.h"
#include "shell/MainPanel.h"

#include <htmlhelp.h>

#include "app/VoHelpMenu.h"
#include "app/VoVersionDialog.h"
#include "base/VoModalOwner.h"
#include "base/VoSjis.h"
#include "frame/ShadowPanel.h"
#include "input/VoMenuPopup.h"
#include "workspace/ChartApliElement.h"

using namespace chart_cmd;

namespace {
// The help menu's rows, in their order; a choice is known by its row.
enum HelpRow { kHelpFile, kHelpUpdate, kHelpAbout, kHelpHistory, kHelpItemCount };
const char* const kHelpItems[kHelpItemCount] = {"ヘルプファイル", "ソフトウエアアップロード", "ソフトウエア情報",
                                                "バージョン履歴"};

// The product's web host for the manual and the version history.
char gWebHost[260] = "https://www.quillmarket.jp";
}  // namespace

void SetProductWebHost(const char* host) { VoStrCopy(gWebHost, sizeof(gWebHost), host ? host : ""); }

void MainPanel::OpenHelpMenu(VoTabX* tab) {
  VoMenuPopup* menu = apli->GetMenuPop();
  if (menu) menu->OpenUnder(tab->GetHWND(), kHelpItems, kHelpItemCount, tab->GetWidth(), this);
}

void MainPanel::OpenWebPage(const char* path) { VoOpenWebPage(hWnd, gWebHost, path); }

int MainPanel::OnHelpMenu() {
  VoMenuPopup* menu = apli->GetMenuPop();
  if (!menu) return 1;
  const int chosen = menu->ChosenRow(kHelpItems, kHelpItemCount);
  if (chosen == kHelpFile) {
    OpenWebPage("/manual/manual_index.html");
  } else if (chosen == kHelpHistory) {
    OpenWebPage("/versionrireki.html");
  } else if (chosen == kHelpUpdate) {
    if (VoAskUpdateNow(hWnd)) {
      apli->SetUpdateAccepted(1);
      if (MainWindow()) PostMessageA(MainWindow(), WM_SYSCOMMAND, SC_CLOSE, 1);
    }
  } else if (chosen == kHelpAbout) {
    if (MainWindow()) GetWindowRect(MainWindow(), apli->GetApliWRC());
    ShadowPanel* shadow = versionDialog->GetShadowPanel();
    RECT* r = apli->GetApliWRC();
    if (shadow) shadow->Move(r->left, r->top, r->right - r->left, r->bottom - r->top, 0);
    if (versionDialog->GetHWND()) {
      MoveWindow(versionDialog->GetHWND(), workArea.right / 2 - 300, workArea.bottom / 2 - 250, 600, 500, TRUE);
    }
    versionDialog->ViewDialog();
  }
  return 1;
}

int MainPanel::ShowHelpFile() {
  HWND help = HtmlHelpA(nullptr, "helpfile.chm", HH_DISPLAY_TOPIC, 0);
  if (!help)
    MessageBoxA(VoModalOwner(hWnd), "ヘルプは只今作成準備中です。しばらくお待ちください。", "", MB_ICONINFORMATION);
  return 1;
}

int MainPanel::OnNoticeClick() {
  if (VoRevealMainWindow(MainWindow())) OnMove(hWnd, 0, 0);
  if (!tabControl) return 1;
  VoTabX* help = static_cast<VoTabX*>(tabControl->GetList()->GetIndexElement(kTabHelp + 1));
  if (!help) return 1;
  ReselectTab(tabControl->GetSelectTab(), help);
  if (apli->GetMenuPop()) apli->GetMenuPop()->GetSelStr()[0] = '\0';
  VoTabX* selected = tabControl->GetSelectTab();
  return ChangeTab(hWnd, vo_cmd::kTabChosen, (LPARAM)(selected ? selected->GetHWND() : nullptr));
}
