// The drawing area's keyboard and clipboard rules without its window: where a navigation key
// takes the focus over the key grid (or which way the view scrolls instead), and the text a
// selection of elements copies as (cells separated by TAB, rows ended by CR LF).
#pragma once
#include "base/VoCompat.h"
#include "window/VoCommands.h"
#include <stddef.h>

class VoPanelControlElement;
class VoPanelControlWrapList;
class VoPanelControlWrapListList;

// Scroll commands an area sends its bars: back and forward on the horizontal bar, then on the
// vertical bar; lParam the step in pixels.
const int kVoScrollLeft = vo_cmd::kScrollLeft;
const int kVoScrollRight = vo_cmd::kScrollRight;
const int kVoScrollUp = vo_cmd::kScrollUp;
const int kVoScrollDown = vo_cmd::kScrollDown;

// What the rules read of the area.
struct VoKeyGridView {
  int drawLeft;  // the form's scroll offsets
  int drawTop;
  int fixLeft;  // the fixed bands
  int fixTop;
  int fixRight;   // 0 when there is no right band
  int areaRight;  // the area's x + width in its form
  int areaHeight;
};

// The outcome of one navigation key.
struct VoKeyGridStep {
  int handled;                    // the key handler's result
  VoPanelControlElement* target;  // where the focus goes, or null
  int scrollCommand;              // one of the four above instead of a move, or 0
  int scrollAmount;
};

// 1 when e can take the keyboard focus: it exists, has a width and a height and is enabled.
VOFC_API int VoKeyGridUsable(VoPanelControlElement* e);

// The step for key (VK_TAB, VK_RIGHT, VK_LEFT, VK_UP, VK_DOWN or VK_RETURN) from the focused
// element over the grid's rows. Tab does not wrap to the next row; Left at the first usable
// element of its row is not handled (handled 0), nor is any key without a focused element.
VOFC_API VoKeyGridStep VoKeyGridMove(VoPanelControlWrapListList* grid, VoPanelControlElement* focused, int key,
                                     const VoKeyGridView& view);

// Writes the copy text of the selected elements (in selection order) into out, cut at a
// character boundary to cap - 1 bytes, and returns its whole length (out may be null, cap 0).
// A value followed by TAB when the next element shares the top of the first element of its
// line, else by CR LF; each value with its separator takes at most 259 bytes, never splitting
// a double-byte character.
VOFC_API size_t VoElementCopyText(VoPanelControlWrapList* selection, char* out, size_t cap);
