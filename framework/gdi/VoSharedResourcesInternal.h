// Steps of the library's start-up and clean-up that build and free the shared resources; only
// the library's entry point calls them, in the order the start-up requires.
#pragma once
#include "base/VoCompat.h"

// The shared greys that GetGray1Cr ... GetGray6Cr give once the library has started; code that
// may run before the start-up (a colour set's defaults) takes them from here.
const COLORREF kVoGray1 = 0xB2B2B2;
const COLORREF kVoGray2 = 0xE0E0E0;
const COLORREF kVoGray3 = 0xEEEEEE;
const COLORREF kVoGray4 = 0xD3D3D3;
const COLORREF kVoGray5 = 0xF4F4F4;
const COLORREF kVoGray6 = 0x8A8A8A;

void VoSharedSetInstance(HINSTANCE instance);
void VoSharedCreateFonts();
void VoSharedLoadCursor();
void VoSharedCreateBrushesAndPens();
void VoSharedReadScreenResolution();
void VoSharedLoadSounds();
void VoSharedRegisterClipFormats();
// Deletes the created fonts (not the stock one), brushes and pens; icons, the cursor and the
// sounds belong to the library image and go with it.
void VoSharedDeleteGdiObjects();
