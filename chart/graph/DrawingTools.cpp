// The drawing-tool table.
#include "base/VoCompat.h"
#include "graph/DrawingTools.h"

#include "gdi/VoSharedResources.h"
#include "workspace/ChartCommands.h"

namespace {
// The program's icon resources of the tools that have one.
const int kCrosshairIcon = 110;
// These are resource ids passed as iconResource in the table below. The text and memo tools have
// none (0) and take their sharedIcon getter instead.
const int kPriceTimeIcon = 144;
const int kHighLowIcon = 111;
const int kDayCountIcon = 112;
const int kPriceRangeIcon = 114;
const int kLineIcon = 115;
const int kSelectIcon = 146;
}  // namespace

// The reset colours: the text tool resets to 178, 178, 178, not to its start default.
const DrawingTool kDrawingTools[kDrawingToolCount] = {
    {kToolCrosshair, chart_cmd::kCrosshair, "十字カーソル", &GraphSettei::crosshairTool, kCrosshairIcon, nullptr,
     kToolGroupDrawing, kLookFont | kLookLine | kLookColour, RGB(0, 104, 183)},
    {kToolPriceTime, chart_cmd::kPriceTime, "値幅時間", &GraphSettei::priceTimeTool, kPriceTimeIcon, nullptr,
     kToolGroupDrawing, kLookFont | kLookLine | kLookColour, RGB(0, 104, 183)},
    {kToolHighLow, chart_cmd::kHighLow, "高安値表示", &GraphSettei::highLowTool, kHighLowIcon, nullptr,
     kToolGroupDrawing, kLookFont | kLookColour, RGB(56, 56, 56)},
    {kToolDayCount, chart_cmd::kDayCount, "日数計算", &GraphSettei::dayCountTool, kDayCountIcon, nullptr,
     kToolGroupDrawing, kLookFont | kLookLine | kLookColour, RGB(178, 178, 178)},
    {kToolPriceRange, chart_cmd::kPriceRange, "値幅計算", &GraphSettei::priceRangeTool, kPriceRangeIcon, nullptr,
     kToolGroupDrawing, kLookFont | kLookLine | kLookPosition | kLookColour, RGB(178, 178, 178)},
    {kToolLine, chart_cmd::kLine, "直線", &GraphSettei::lineTool, kLineIcon, nullptr, kToolGroupDrawing,
     kLookLine | kLookColour, RGB(0, 0, 0)},
    {kToolText, chart_cmd::kText, "文字", &GraphSettei::textTool, 0, &GetText16Icon, kToolGroupDrawing,
     kLookFont | kLookColour, RGB(178, 178, 178)},
    {kToolSelect, chart_cmd::kSelect, "選択ツール", &GraphSettei::selectTool, kSelectIcon, nullptr, kToolGroupSelection,
     0, RGB(0, 0, 0)},
    {kToolMemo, chart_cmd::kMemo, "メモ", &GraphSettei::memoTool, 0, &GetFusenIcon, kToolGroupDrawing,
     kLookFont | kLookColour, RGB(138, 138, 138)},
};

// A linear search over the nine rows in palette order where the first match wins, so of two rows
// sharing a command only the first could be found. The pointer is into the static table: it is
// valid for the program's life and is not to be freed. A command that belongs to no tool gives
// null.
const DrawingTool* FindDrawingTool(int command) {
  for (const DrawingTool& tool : kDrawingTools) {
    if (tool.command == command) return &tool;
  }
  return nullptr;
}
