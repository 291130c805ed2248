// The table sheet document's eight tables as one list of columns: their CREATE statements, the
// history twins' INSERTs and the column lists the sheet, its document, its clipboard and the
// workbook exchange read and write are built from it, and none of them spells a list of its
// own. The statement texts are the ones sheet files have always been written with: a test
// holds each to the byte.
#pragma once
#include "base/VoCompat.h"

#include <string>

class SQLList;

// In the order the document creates them.
enum VoSheetTableId {
  kVoSheetCellTable,       // tabledatatable
  kVoSheetRunTable,        // tablefontcolortable: a cell's coloured runs
  kVoSheetMergeTable,      // tableconnecttable
  kVoSheetPictureTable,    // tablegazoutable
  kVoSheetReferenceTable,  // tablesuusikirowcoltable: a formula's references
  kVoSheetWidthTable,      // tablecolwidthtable
  kVoSheetHeightTable,     // tablerowheighttable
  kVoSheetItemTable,       // koumokutable: page setup and other settings
  kVoSheetTableCount
};

// Which columns of a table a list names.
enum VoSheetColumnSet {
  kVoSheetStepColumns = 1,   // what a step's value row writes (every column but the spares)
  kVoSheetPlaceColumns = 2,  // the key and the place: what the line rewrites move and clear
  kVoSheetBlankColumns = 4,  // what the sheet's clearing row writes (its value columns NULL)
};

// Which row a history INSERT writes.
enum VoSheetRowForm {
  kVoSheetValueRow,  // the step columns and updnum
  kVoSheetBlankRow,  // the blank columns and updnum (runs, merges, references)
};

VOFC_API const char* VoSheetTableName(VoSheetTableId table);
// "CREATE TABLE IF NOT EXISTS '<table>' (...)": every column with its type, the spares last.
VOFC_API const char* VoSheetCreateSql(VoSheetTableId table);
// The names of the set's columns in table order, joined by ",".
VOFC_API std::string VoSheetColumnNames(VoSheetTableId table, VoSheetColumnSet set);
// The number of the set's columns.
VOFC_API int VoSheetColumnCount(VoSheetTableId table, VoSheetColumnSet set);
// The set's column at index (in table order): its name, and whether it is an INTEGER.
VOFC_API const char* VoSheetColumnAt(VoSheetTableId table, VoSheetColumnSet set, int index, bool* isInt);
// The set's columns as the list's declared columns, in table order, INTEGER ones as integers
// and the rest as texts.
VOFC_API void VoSheetDeclareColumns(SQLList* list, VoSheetTableId table, VoSheetColumnSet set);
// "INSERT INTO 'history_<table>' (<columns>,updnum) values (?,...)": one parameter per column,
// by position. Null for a form the table does not have.
VOFC_API const char* VoSheetHistoryInsertSql(VoSheetTableId table, VoSheetRowForm form);
