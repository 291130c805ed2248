// The drawing-tool table.
#include "base/VoCompat.h"
#include "graph/DrawingTools.h"

#include "gdi/VoSharedResources.h"
#include "workspace/ChartCommands.h"

namespace {
// The program's icon resources of the tools that have one.
const int kCrosshairIcon = 110;
const int kPriceTimeIcon = 144;
const int kHighLowIcon = 111;
const int kDayCountIcon = 112;
const int kPriceRangeIcon = 114;
const int kLineIcon = 115;
const int kSelectIcon = 146;
}  // namespace

const DrawingTool kDrawingTools[kDrawingToolCount] = {
    {kToolCrosshair, chart_cmd::kCrosshair, "十字カーソル", &GraphSettei::crosshairTool, kCrosshairIcon, nullptr,
     kToolGroupDrawing},
    {kToolPriceTime, chart_cmd::kPriceTime, "値幅時間", &GraphSettei::priceTimeTool, kPriceTimeIcon, nullptr,
     kToolGroupDrawing},
    {kToolHighLow, chart_cmd::kHighLow, "高安値表示", &GraphSettei::highLowTool, kHighLowIcon, nullptr,
     kToolGroupDrawing},
    {kToolDayCount, chart_cmd::kDayCount, "日数計算", &GraphSettei::dayCountTool, kDayCountIcon, nullptr,
     kToolGroupDrawing},
    {kToolPriceRange, chart_cmd::kPriceRange, "値幅計算", &GraphSettei::priceRangeTool, kPriceRangeIcon, nullptr,
     kToolGroupDrawing},
    {kToolLine, chart_cmd::kLine, "直線", &GraphSettei::lineTool, kLineIcon, nullptr, kToolGroupDrawing},
    {kToolText, chart_cmd::kText, "文字", &GraphSettei::textTool, 0, &GetText16Icon, kToolGroupDrawing},
    {kToolSelect, chart_cmd::kSelect, "選択ツール", &GraphSettei::selectTool, kSelectIcon, nullptr,
     kToolGroupSelection},
    {kToolMemo, chart_cmd::kMemo, "メモ", &GraphSettei::memoTool, 0, &GetFusenIcon, kToolGroupDrawing},
};

const DrawingTool* FindDrawingTool(int command) {
  for (const DrawingTool& tool : kDrawingTools) {
    if (tool.command == command) return &tool;
  }
  return nullptr;
}
