// Stock splits of one code, as the split file lists them: the effective date (the first day
// quoted on the new basis) and the ratio of new shares per old share, kept as texts.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"

class CodeList;
class VoStringListXList;

class BunkatsuElm : public VoListXElement {
 public:
  BunkatsuElm();
  ~BunkatsuElm() override;
  // Clears the links, the date and the ratio.
  void initialize() override;

  char* GetDate() { return date; }
  char* GetRatio() { return ratio; }
  // Both cut to their room (31 and 7 bytes).
  void Set(const char* dateText, const char* ratioText);

 private:
  char date[32];
  char ratio[8];
};

class BunkatsuList : public VoListX {
 public:
  BunkatsuList();
  ~BunkatsuList() override;
  // Appends a split (counted) and returns it.
  BunkatsuElm* CreateElm(const char* date, const char* ratio);
  // Deletes every split.
  void Empty();
};

// Appends each line's split (date, code, ratio; UTF-8, ',') to the split list of its code;
// lines of unknown codes and lines with fewer than three fields are skipped.
void ReadBunkatsuCsv(CodeList* codes, const char* path);
// The same from rows already read (date, code, ratio).
void AddBunkatsuRows(CodeList* codes, VoStringListXList* rows);
