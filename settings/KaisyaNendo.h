// The user's fiscal years: the record of one period (name, number, era, first and last month),
// their list with the lookup of the period that contains a month, and the readers of the
// fiscal-year file "kaisyanendojyouhou.mst" in the master folder (one SQLite table,
// kaisyanendojyouhou_tb, written by the fiscal-year page).
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"
#include "lists/VoStringList.h"
#include "VoSettingApi.h"

class SQLList;
class VoApliElement;
class VoSqlElement;

class VOSETTING_API KaisyaNendoElement : public VoListXElement {
 public:
  static const int kTextSize = 260;

  KaisyaNendoElement();
  ~KaisyaNendoElement() override;
  // Clears every field.
  void initialize() override;

  char* GetKimei() { return kimei; }
  // Copies the text, cut at a character boundary.
  void SetKimei(char* text);
  int GetKisuu() { return kisuu; }
  void SetKisuu(int n) { kisuu = n; }
  char* GetNengo() { return nengo; }
  void SetNengo(char* text);
  int GetKisyuHajimeYear() { return kisyuHajimeYear; }
  void SetKisyuHajimeYear(int v) { kisyuHajimeYear = v; }
  int GetKisyuHajimeMonth() { return kisyuHajimeMonth; }
  void SetKisyuHajimeMonth(int v) { kisyuHajimeMonth = v; }
  int GetKisyuOwariYear() { return kisyuOwariYear; }
  void SetKisyuOwariYear(int v) { kisyuOwariYear = v; }
  int GetKisyuOwariMonth() { return kisyuOwariMonth; }
  void SetKisyuOwariMonth(int v) { kisyuOwariMonth = v; }

 private:
  char kimei[kTextSize];
  int kisuu;
  char nengo[kTextSize];
  int kisyuHajimeYear;
  int kisyuHajimeMonth;
  int kisyuOwariYear;
  int kisyuOwariMonth;
};

class VOSETTING_API KaisyaNendoList : public VoListX {
 public:
  KaisyaNendoList();
  ~KaisyaNendoList() override;

  // Appends a cleared element at the tail, counted.
  KaisyaNendoElement* CreateElm();
  // The first period, in list order, whose first month <= (year, month) <= last month; null
  // when none contains the month.
  KaisyaNendoElement* GetKaisyaNendoElmYearMonth(int year, int month);
};

// The master folder followed by "\kaisyanendojyouhou.mst" into out (260 bytes); empty when
// the path would not fit.
VOSETTING_API void SetKaisyanendoJyouhouFilePath(char* out, VoApliElement* apli);
// Reads the table into the opened element's result list (id an integer, the other seven
// columns texts); nothing when the element's last result is not 0. The result code is kept.
VOSETTING_API void SELECTSQL_kaisyanendojyouhou(char* path, VoSqlElement* sql);
// Runs statement on the fiscal-year file of folder and copies the result into target; a file
// that does not open (or a statement that fails) leaves target untouched.
VOSETTING_API void SetKaisyanendoJyouhouSQLList(char* statement, char* folder, SQLList* target);
// Empties list, then appends one period per result row (missing columns stay cleared).
VOSETTING_API void SetListKaisyanendo(SQLList* rows, KaisyaNendoList* list);
// Empties strings, then appends each row's period name (empty when missing).
VOSETTING_API void SetStringListKaisyanendo(SQLList* rows, VoStringList* strings);

// Library-internal: the file's name, the statement that reads it and the column list.
extern const char kKaisyanendoFileName[];
void DeclareKaisyanendoColumns(SQLList* list);
