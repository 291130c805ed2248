// The folder chooser of the folder pages: the shell's folder browser owned by the page, a
// folder on a network drive turned into its universal name, the label set (so the page counts
// as edited) and the page's parent told. A cancelled browser changes nothing and tells no one.
#pragma once
#include "base/VoCompat.h"
#include "canvas/VoCanpusPanelX.h"
#include "canvas/VoPanelLabelElements.h"
#include <stddef.h>

// The longest folder the pages keep, terminator included.
const size_t kVoSetteiFolderSize = 256;

// The name the label shows for a chosen folder: the universal name of a folder on a network
// drive when the network gives one, else the folder as chosen. out holds cap bytes.
void SetteiFolderDisplayName(const char* folder, char* out, size_t cap);

// Runs the chooser for the label; the command (wParam) goes on to the page's parent with the
// page's window as lParam once a folder was chosen. Always 1.
int ChooseSetteiFolder(VoCanpusPanelX* page, VoPanelLabelElement* label, WPARAM wParam);
