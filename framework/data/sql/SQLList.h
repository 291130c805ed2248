// Query results and batch-write rows: an SQLList is a table of SQLListRow rows, each row a list
// of SQLListElement values named by column. The list's declared columns (SQLColumnList) decide
// which result columns are kept and as which value type; a row holds only declared, non-NULL
// values, so readers look values up by name and read a missing one as NULL. All texts inside
// are Shift-JIS. The programs build and read rows with these classes directly, so the field
// order and the virtual-slot order are fixed.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"
#include "lists/VoIdListX.h"

// Value types of columns and values.
enum {
  kSqlTypeInt = 101,
  kSqlTypeText = 102,
  kSqlTypeBlob = 103,
  kSqlTypeReal = 104,
};

// A declared result column: its name and the type its values are read as.
class VOFC_API SQLColumnElement : public VoListXElement {
 public:
  SQLColumnElement();
  ~SQLColumnElement() override;
  // Clears the links, the name and the type.
  void initialize() override;

  char* GetKey() { return key; }
  // Copies the name, cut to 63 bytes.
  void SetKey(char* name);
  int GetDataGata() { return dataGata; }
  void SetDataGata(int type) { dataGata = type; }

 private:
  char key[64];
  int dataGata;
};

class VOFC_API SQLColumnList : public VoListX {
 public:
  SQLColumnList();
  ~SQLColumnList() override;

  // Appends a column of that name and type.
  SQLColumnElement* CreateElm(char* name, int type);
  // The first column of that name (case-sensitive), or null.
  SQLColumnElement* GetColumnKeyElement(char* name);
};

// One value of a row. Its id is its position in the row, from 1.
class VOFC_API SQLListElement : public VoIdListXElement {
 public:
  SQLListElement();
  // Frees both texts.
  ~SQLListElement() override;
  // Clears links, id, name and value fields and frees both texts.
  void initialize() override;

  char* GetKey() { return key; }
  // Copies the column name, cut to 63 bytes.
  void SetKey(char* name);
  // A fresh copy of the text (empty when there is none), owned by the element and valid until
  // the next GetText or the element's end.
  char* GetText();
  // Replaces the text by a heap copy (null clears it).
  void SetText(char* value);
  int GetValue() { return value; }
  void SetValue(int v) { value = v; }
  // Not owned, except where the row callback stored a blob (see CopyBytesIn).
  unsigned char* GetByteData() { return byteData; }
  void SetByteData(unsigned char* data) { byteData = data; }
  double GetDoubleValue() { return doubleValue; }
  void SetDoubleValue(double v) { doubleValue = v; }
  int GetDataGata() { return dataGata; }
  void SetDataGata(int type) { dataGata = type; }
  int GetDataSize() { return dataSize; }
  void SetDataSize(int size) { dataSize = size; }

  // The stored text itself (null when none); for readers inside the library that must not
  // allocate.
  const char* PeekText() const { return text; }
  // Copies size bytes into storage the element owns (its text buffer, which a blob value
  // never uses otherwise) and points the byte data at it, so the bytes outlive the buffer they
  // came from. The copy is followed by a zero byte.
  void CopyBytesIn(const void* bytes, int size);
  // 1 when the byte data lies in the element's own storage.
  int OwnsByteData() const { return byteData != nullptr && byteData == reinterpret_cast<unsigned char*>(text); }

 private:
  char key[64];
  char* text;      // owned
  char* textCopy;  // owned; handed out by GetText()
  int value;
  unsigned char* byteData;  // not owned (see CopyBytesIn)
  double doubleValue;
  int dataGata;
  int dataSize;
};

// One row: a list of values with its own sentinel. Its id is the row number, from 1.
class VOFC_API SQLListRow : public VoIdListXElement {
 public:
  SQLListRow();
  // Deletes every value and the sentinel.
  ~SQLListRow() override;
  // Forgets the values without deleting them: empty, result 1, no cached value.
  void initialize() override;
  // Deletes every value but leaves last and count: always followed by initialize().
  virtual void Release();
  // Unlinks and deletes one value of this row.
  virtual void DeleteElm(SQLListElement* element);

  SQLListElement* GetDummyElement() { return dummy; }
  SQLListElement* GetFirstElement();
  SQLListElement* GetLastElement() { return last; }
  void SetLastElement(SQLListElement* element) { last = element; }
  int GetCount() { return count; }
  void SetCount(int n) { count = n; }
  // 1 for a row not yet sent by a batch writer, 0 once sent.
  int GetResult() { return result; }
  void SetResult(int r) { result = r; }

  // Appends a value of that column and type, numbered after the previous one.
  SQLListElement* CreateElm(char* name, int type);
  // The value of that column, searched from the value found last, or null.
  SQLListElement* GetKeyElement(char* name);
  // The first value with the probe's column name when it equals the probe's value, else null.
  // A stored text with leading zeros also matches the probe's text without them.
  SQLListElement* GetKeyElement(SQLListElement* probe);
  // The value with that id, searched from the value found last, or null.
  SQLListElement* GetIndexElementTemp(int id);
  // Renumbers the values 1, 2, 3 ... in order.
  void UpdateIdStruct();

 private:
  SQLListElement* dummy;  // owned; the sentinel
  SQLListElement* last;   // not owned; the sentinel when empty
  int count;
  int result;
  SQLListElement* tempElement;  // not owned; the value found last
};

// A result list. The second base lets a result list be an element of an SQLListList.
// Note: initialize() overrides the slot of both bases; called through either it empties the
// list.
class VOFC_API SQLList : public VoIdListX, public VoListXElement {
 public:
  SQLList();
  // Deletes the column list, then every row and the sentinel.
  ~SQLList() override;
  // Forgets the rows without deleting them and drops both cached rows.
  void initialize() override;
  // Drops the cached row when it is the one deleted.
  void DeleteElm(VoListXElement* element) override;

  SQLColumnList* GetColumnList() { return columnList; }
  char* GetListName() { return listName; }
  // Copies the name, cut to 259 bytes.
  void SetListName(char* name);

  // Appends an empty row numbered after the previous one.
  SQLListRow* CreateElm();
  // Empties the list for a new query: name, declared columns and rows.
  void InitSqlList();
  // The row with that number, searched from the row found last, or null.
  SQLListRow* GetIndexRow(int id);
  // A row holding a value equal to the probe, searched from the row found last, or null.
  SQLListRow* GetIndexKey(SQLListElement* probe);
  SQLListRow* GetIndexKeyStr(char* column, char* text);
  SQLListRow* GetIndexKeyInt(char* column, int value);
  // The first row whose first value named column1 equals the first value and which also
  // holds a value equal to the second, or null.
  SQLListRow* GetIndexKeyStr(char* column1, char* text1, char* column2, char* text2);
  SQLListRow* GetIndexKeyInt(char* column1, int value1, char* column2, int value2);
  // The number of rows whose first value named column is a text equal to text.
  int GetCountStr(char* column, char* text);

 private:
  SQLColumnList* columnList;  // owned
  char listName[260];
  SQLListRow* tempRow;  // not owned; the row found last
};

// Several named result lists.
class VOFC_API SQLListList : public VoListX {
 public:
  SQLListList();
  ~SQLListList() override;

  // Appends an empty result list.
  SQLList* CreateElm();
  // The first result list of that name, or null.
  SQLList* GetSQLList(char* name);
};

// Row callback of SQL_exec with an SQLList* argument: appends one row of the declared,
// non-NULL columns, texts converted from UTF-8. Always returns 0.
VOFC_API int SetSqlSQListCallback(void* list, int count, char** values, char** names);

// Empties the target's columns and rows, then copies the source's columns and rows.
VOFC_API void CopySqlList(SQLList* source, SQLList* target);
// Appends to the target a copy of every value of the source. Byte data is shared, except a
// blob the row callback stored, which gets its own copy.
VOFC_API void CopySqlRow(SQLListRow* source, SQLListRow* target);
// Replaces the target's declared columns by copies of the source's.
VOFC_API void CopySqlListColumnList(SQLList* source, SQLList* target);
// Appends a numbered copy of every row of the source to the target.
VOFC_API void AddSqlList(SQLList* source, SQLList* target);
