// The updater hand-over slots.
#include "base/VoCompat.h"
#include "base/VoUpdaterHandOver.h"

#include "base/VoSjis.h"

namespace {
// Each slot holds 4095 bytes; VoStrCopyTo cuts a longer text at a character boundary.
char g_updCmdLine[4096];
char g_updUpSoft[4096];
// Zero until SetUpdDoUpdate stores a flag.
int g_updDoUpdate = 0;
}  // namespace

// A null text stores "".
void SetUpdCmdLine(char* text) { VoStrCopyTo(g_updCmdLine, text ? text : ""); }
char* GetUpdCmdLine() { return g_updCmdLine; }
void SetUpdUpSoft(char* text) { VoStrCopyTo(g_updUpSoft, text ? text : ""); }
char* GetUpdUpSoft() { return g_updUpSoft; }
void SetUpdDoUpdate(int flag) { g_updDoUpdate = flag; }
int GetUpdDoUpdate() { return g_updDoUpdate; }
