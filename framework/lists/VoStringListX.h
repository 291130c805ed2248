// A row of texts (VoStringListX) and a table of rows (VoStringListXList): the in-memory form of
// CSV files, of a text split at a separator and of table text on the clipboard (TAB between
// cells, CR LF at line ends). A row is itself a list element, so rows chain into the table;
// texts and rows are numbered 1, 2, 3 ... as they are appended.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoIdListX.h"
#include "lists/VoTypedListElements.h"

class VOFC_API VoStringListX : public VoIdListXElement {
 public:
  VoStringListX();
  // Deletes every text and the sentinel, and clears the row's own links.
  ~VoStringListX() override;
  // Clears the row's links and id and empties the row without deleting anything.
  void initialize() override;
  // Deletes every text but leaves last and count: callers follow it with initialize().
  virtual void Release();
  virtual void Delete(int position);
  virtual void DeleteElm(VoListXElement* element);

  VoStringXElement* GetDummyElement();
  VoStringXElement* GetLastElement();
  void SetLastElement(VoStringXElement* element);
  int GetCount();
  void SetCount(int n);

  VoStringXElement* CreateElm();
  // The text is cut to 259 bytes.
  VoStringXElement* CreateElm(char* text);
  VoStringXKeyElement* CreateKeyElm();
  VoStringXKeyElement* CreateKeyElm(char* key, char* text);
  VoStringXIdElement* CreateIdElm();
  VoStringXIdElement* CreateIdElm(int id, char* text);
  VoStringXBoolElement* CreateBoolElm();

  VoStringXElement* GetFirstElement();
  VoStringXElement* GetIndexElement(int position);
  // Sum of the byte lengths of all texts.
  int GetAllStringCount();
  // The first text equal to the given one, or null.
  VoStringXElement* FindStr(char* text);
  // Puts all texts, joined with nothing between them, on the clipboard as CF_TEXT. 0 when the
  // global memory cannot be had, else 1 (also when the clipboard could not be opened).
  int ClipBordCopy();

 private:
  // Numbers the element (1 in an empty row, else the last one's id plus one) and appends it.
  void AppendNumbered(VoStringXElement* element);

  VoStringXElement* dummy;  // owned; the sentinel
  VoStringXElement* last;   // not owned; the sentinel when the row is empty
  int count;
};

class VOFC_API VoStringListXList : public VoIdListX {
 public:
  VoStringListXList();
  ~VoStringListXList() override;

  VoStringListX* CreateVoStringListX();
  // Appends the clipboard's CF_TEXT as rows: TAB ends a cell, CR LF ends a cell and the line.
  // 0 when there is no text on the clipboard, else 1. Cells longer than 259 bytes are cut.
  int CreateClipBordTEXT(HWND window);
};
