// The chart document's drawing-object table (graphctrltb, and its history copy in the working
// copy) as one list of columns: the CREATE and both INSERT statements are built from it, rows
// are filled and read in its order, and nothing else spells a column's name. The statement
// texts are those other copies of the program write and read: a test holds them to the byte.
#pragma once
#include "base/VoCompat.h"

#include <string>

class SQLList;
class SQLListRow;

// The forty columns an object fills, in table order.
enum ChartDocColumnId {
  kColIdKikanCode,
  kColId,
  kColClassName,
  kColDate,
  kColEndDate,
  kColHichi,
  kColVichi,
  kColTakaneKijyun,
  kColRangeX,
  kColRangeY,
  kColInitRangeY,
  kColStr,
  kColLeft,
  kColTop,
  kColWidth,
  kColHeight,
  kColFontCr,
  kColFontSize,
  kColFontWeight,
  kColFontMenu,
  kColPenCr,
  kColPenStyle,
  kColPenWidth,
  kColPrevPixelToYen,
  kColPixelToYen,
  kColInitYIchimemori,
  kColInitXHabaP,
  kColInitPixelToYen,
  kColViewBl,
  kColKikan,
  kColDayCount,
  kColNehaba,
  kColEndYonhonne,
  kColStartYonhonne,
  kColEndPixel,
  kColStartDate,
  kColOwariDate,
  kColEndRangeY,
  kColCode,
  kColYokoIchi,
  kChartDocColumnCount
};

struct ChartDocColumn {
  const char* name;
  const char* declared;  // its type in the CREATE text
  int isInt;             // read and written as an integer (top too, though declared TEXT)
};

extern const ChartDocColumn kChartDocColumns[kChartDocColumnCount];

// "CREATE TABLE IF NOT EXISTS 'graphctrltb' (...)": the forty columns and seventeen spares.
const char* GraphCtrlCreateSql();
// The INSERT of one object into graphctrltb (forty parameters, in column order).
const char* GraphCtrlInsertSql();
// The INSERT of one object's step into history_graphctrltb (the forty, then updnum).
const char* HistoryInsertSql();
// The forty columns as a result list's declared columns, with their types.
void DeclareChartDocColumns(SQLList* list);

// One object's values, set by column and added to a row in column order.
class ChartDocRowValues {
 public:
  void Text(ChartDocColumnId column, const char* text);
  void Int(ChartDocColumnId column, int value);
  // A price scale as the document keeps it: "%.8f".
  void Yen(ChartDocColumnId column, double value);
  // Every column, in order, into row.
  void AddTo(SQLListRow* row) const;

 private:
  std::string texts[kChartDocColumnCount];
  int ints[kChartDocColumnCount] = {};
};
