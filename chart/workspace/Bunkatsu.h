// Stock splits of one code, as the split file lists them: the effective date (the first day
// quoted on the new basis) and the ratio of new shares per old share, kept as texts for the
// read-out and, for the arithmetic, as the number the whole field gives.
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
  // The ratio as the whole field reads, not its text cut to seven characters (0.3333333333
  // would divide as 0.33333 and a traded 1000 would read 3000.03); 0 without a number.
  double GetRatioValue() const { return ratioValue; }
  // The texts cut to their room (31 and 7 bytes); the value from the whole ratio text.
  void Set(const char* dateText, const char* ratioText);

 private:
  char date[32];
  char ratio[8];
  double ratioValue;
};

class BunkatsuList : public VoListX {
 public:
  BunkatsuList();
  ~BunkatsuList() override;
  // Appends a split (counted) and returns it.
  BunkatsuElm* CreateElm(const char* date, const char* ratio);
  // The split of this date text (compared as the record keeps it, cut to its room), or null.
  BunkatsuElm* FindDate(const char* date);
  // Deletes every split.
  void Empty();
};

// Appends each line's split (date, code, ratio; UTF-8, ',') to the split list of its code;
// lines of unknown codes and lines with fewer than three fields are skipped, and so is a line
// whose code already has a split of that date: a split counts once per code and date, the
// first line winning, as in the collector's split table.
void ReadBunkatsuCsv(CodeList* codes, const char* path);
// A renewed split file in place of the one read before: when it can be read, every code's
// splits become those it lists (a split the server corrected or withdrew goes); when it cannot,
// they stay as they were.
void ReplaceBunkatsuCsv(CodeList* codes, const char* path);
// The same from rows already read (date, code, ratio); reading the same rows again adds nothing.
void AddBunkatsuRows(CodeList* codes, VoStringListXList* rows);
