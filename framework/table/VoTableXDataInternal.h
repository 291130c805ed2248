// What the cell area and its editor share inside the grid. A click on an editable text cell
// opens the editor over the cell at once, so the second click of a double click lands on the
// editor, a window other than the one that took the first: Windows then reports no double
// click to either. The area notes its presses here and the editor asks whether its press is
// the second of a pair.
#pragma once
#include "base/VoCompat.h"

// Notes a left press on the area at a screen point, with the current message's time.
void VoTableXNotePress(HWND area, POINT screen);
// True (and forgets the note) when a press at a screen point, now, completes a double click
// begun on the area.
bool VoTableXIsSecondPress(HWND area, POINT screen);
