// What a start says when the code-list file it is set to read is not taken: both programs fall
// back on the list they took last, and say the same words about the file and the list in use.
#pragma once
#include "base/VoCompat.h"
#include "base/VoCodePage.h"

// "銘柄コードのCSVファイル(path)が見つかりません。" for a missing file, else "…から銘柄を読み込め
// ませんでした" with fault's note (VoDecodeFaultNote); then either that the list taken last
// stays in use (kept) or that there is no list to use. out gets at most size bytes, cut at a
// character boundary.
VOFC_API void VoCodeListStartNote(const char* path, bool missing, const VoDecodeFault& fault, bool kept, char* out,
                                  int size);
