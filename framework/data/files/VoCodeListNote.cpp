// The start's words for a code-list file it did not take.
#include "data/files/VoCodeListNote.h"

#include <string>

#include "base/VoSjis.h"

void VoCodeListStartNote(const char* path, bool missing, const VoDecodeFault& fault, bool kept, char* out, int size) {
  if (size <= 0) return;
  std::string text = std::string("銘柄コードのCSVファイル(") + (path != nullptr ? path : "") + ")";
  if (missing) {
    text += "が見つかりません。";
  } else {
    char note[160];
    VoDecodeFaultNote(fault, note, sizeof(note));
    text += std::string("から銘柄を読み込めませんでした") + note + "。";
  }
  // Without a list taken before (a first start, say) nothing is kept: saying it was would
  // send the person looking for codes that are not there.
  text += kept ? "これまでの銘柄の一覧をそのまま使います。" : "使える銘柄の一覧はありません。";
  VoStrCopy(out, (size_t)size, text.c_str());
}
