// The connection record: construction, destruction and the owned statement text.
#include "base/VoCompat.h"
#include "data/sql/VoSqlElement.h"
#include "data/sql/SQLList.h"

#include <cstdlib>
#include <cstring>

VoSqlElement::VoSqlElement()
    : db(nullptr),
      sqlErrMsg(nullptr),
      sqlSend(nullptr),
      stmt(nullptr),
      sqlList(new SQLList()),
      errorCnt(0),
      successCnt(0),
      sqlRet(0) {}

VoSqlElement::~VoSqlElement() {
  delete sqlList;
  // free of a null text does nothing, so an element whose text was never set is destroyed without
  // harm.
  free(sqlSend);
}

// The copy is made before the old text is freed, so passing the element's own GetSqlSend() back in
// still works; a null sql, or a failed malloc, leaves the text null.
void VoSqlElement::SetSqlSend(char* sql) {
  char* copy = nullptr;
  if (sql) {
    size_t n = strlen(sql) + 1;
    copy = static_cast<char*>(malloc(n));
    if (copy) memcpy(copy, sql, n);
  }
  free(sqlSend);
  sqlSend = copy;
}

void VoSqlElement::InitSqlList() { sqlList->InitSqlList(); }
