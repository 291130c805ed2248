// The nine drawing tools of the chart, as rows of one table: the palette builds and lays out
// its tool buttons from it, a tool command finds its row (and the chart settings flag it
// sets) through it, and the main panel tells tools apart by their row, never by the caption,
// which is only shown. The canvas reads the flags of the chart settings record.
#pragma once
#include "base/VoCompat.h"
#include "graph/GraphSettei.h"

// The tools in palette order; the index of a row in kDrawingTools.
enum DrawingToolId {
  kToolCrosshair,
  kToolPriceTime,
  kToolHighLow,
  kToolDayCount,
  kToolPriceRange,
  kToolLine,
  kToolText,
  kToolSelect,
  kToolMemo,
  kDrawingToolCount
};

// Where the palette puts a tool: the drawing tools in one column from the top, the selection
// tool apart below them.
enum DrawingToolGroup { kToolGroupDrawing, kToolGroupSelection };

// What the style page edits of a tool's look.
enum DrawingToolLookParts {
  kLookFont = 1,      // font face and size
  kLookLine = 2,      // line style
  kLookPosition = 4,  // the label's horizontal position (the price range)
  kLookColour = 8,    // a colour
};

struct DrawingTool {
  DrawingToolId id;
  int command;             // its palette button's command (chart_cmd)
  const char* caption;     // the button's caption: shown, never compared
  int GraphSettei::*flag;  // the chart settings flag that is 1 while the tool is active
  int iconResource;        // the program's own icon, or 0 for the framework's below
  HICON (*sharedIcon)();   // the framework's shared icon, where iconResource is 0
  DrawingToolGroup group;
  int lookParts;     // DrawingToolLookParts the style page edits; 0: no look of its own
  COLORREF resetCr;  // the colour of the style page's 初期値に戻す
};

extern const DrawingTool kDrawingTools[kDrawingToolCount];

// The row of the tool whose button sends command, or null (no drawing tool).
const DrawingTool* FindDrawingTool(int command);
