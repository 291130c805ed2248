// Steps of the library's start-up and clean-up that build and free the shared resources; only
// the library's entry point calls them, in the order the start-up requires.
#pragma once
#include "base/VoCompat.h"

void VoSharedSetInstance(HINSTANCE instance);
void VoSharedCreateFonts();
void VoSharedLoadIconsAndCursor();
void VoSharedCreateBrushesAndPens();
void VoSharedReadScreenResolution();
void VoSharedLoadSounds();
void VoSharedRegisterClipFormats();
// Deletes the created fonts (not the stock one), brushes and pens; icons, the cursor and the
// sounds belong to the library image and go with it.
void VoSharedDeleteGdiObjects();
