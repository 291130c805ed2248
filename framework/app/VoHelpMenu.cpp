// The help menus' shared pieces.
#include "base/VoCompat.h"
#include "app/VoHelpMenu.h"
#include "base/VoModalOwner.h"

#include <shellapi.h>

#include <cstdio>

namespace {
const char kUpdateNowQuestion[] =
    "アップロードボタンが押されました。ソフトウエアを閉じてソフトウエアの更新作業を実行してもよろしいですか?"
    "（更新作業はソフトウエアの終了後に行われます）";
}  // namespace

void VoOpenWebPage(HWND owner, const char* host, const char* path) {
  char url[512];
  // A null host or path counts as empty, so a null host opens the path alone.
  snprintf(url, sizeof(url), "%s%s", host ? host : "", path ? path : "");
  // ShellExecute returns a value above 32 on success and 32 or less as an error code, which the
  // check below relies on.
  INT_PTR r = (INT_PTR)ShellExecuteA(owner, "open", url, nullptr, nullptr, SW_SHOW);
  if (r <= 32) MessageBoxA(VoModalOwner(owner), "ブラウザ起動処理ができません", "バージョン履歴", MB_OK);
}

bool VoAskUpdateNow(HWND owner) {
  return MessageBoxA(VoModalOwner(owner), kUpdateNowQuestion, "ソフトウエア更新",
                     MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

bool VoRevealMainWindow(HWND main) {
  // A null or already visible window returns false, so the caller does not place its docked
  // windows again.
  if (!main || IsWindowVisible(main)) return false;
  ShowWindow(main, SW_SHOW);
  return true;
}
