// Schedule entries: one entry is a line of text with a key that the owner chooses, an optional
// icon, its own colours and two fonts, and descriptive texts kept for the owner (the views draw
// only the text and icon). A day's entries form a SchejyuruList, which owns them.
#pragma once
#include "base/VoCompat.h"
#include "gdi/VoColorable.h"
#include "gdi/VoFontable.h"
#include "gdi/VoIconWriter.h"
#include "lists/VoStringListX.h"
#include "lists/VoTypedListElements.h"

class VOFC_API SchejyuruElement : public VoStringXKeyElement, public IconWriter {
 public:
  static const int kTextSize = 256;
  static const int kKoukaihaniSize = 1024;

  SchejyuruElement();
  ~SchejyuruElement() override;
  SchejyuruElement(const SchejyuruElement&) = delete;
  SchejyuruElement& operator=(const SchejyuruElement&) = delete;
  // Links, id, text and key cleared; fonts and icon back to their defaults; every text empty;
  // colours 0, 0 and the completed red; no source row.
  void initialize() override;

  Colorable* GetBackGroundC() { return backGroundC; }
  Colorable* GetPenC() { return penC; }
  Fontable* GetFontable() { return fontable; }
  Fontable* GetPopFontable() { return popFontable; }
  // The text setters copy the whole argument: the caller keeps it within the field's size.
  char* GetTempData() { return tempData; }
  void SetTempData(char* v);
  char* GetTime() { return time; }
  void SetTime(char* v);
  char* GetKeikokubi() { return keikokubi; }
  void SetKeikokubi(char* v);
  char* GetKeikokued() { return keikokued; }
  void SetKeikokued(char* v);
  char* GetKoukaihani() { return koukaihani; }
  void SetKoukaihani(char* v);
  char* GetTitle() { return title; }
  void SetTitle(char* v);
  char* GetTantou() { return tantou; }
  void SetTantou(char* v);
  char* GetHiduke() { return hiduke; }
  void SetHiduke(char* v);
  COLORREF GetScFontColor() { return scFontColor; }
  void SetScFontColor(COLORREF cr) { scFontColor = cr; }
  COLORREF GetScBuckColor() { return scBuckColor; }
  void SetScBuckColor(COLORREF cr) { scBuckColor = cr; }
  COLORREF GetKanryoColor() { return kanryoColor; }
  void SetKanryoColor(COLORREF cr) { kanryoColor = cr; }
  VoListXElement* GetSqrow() { return sqrow; }
  void SetSqrow(VoListXElement* row) { sqrow = row; }

 private:
  void ResetLooks();

  Colorable* backGroundC;  // owned
  Colorable* penC;         // owned
  Fontable* fontable;      // owned: the list font
  Fontable* popFontable;   // owned: the popup font, refitted by every draw of the cell
  char tempData[kTextSize];
  char time[kTextSize];
  char keikokubi[kTextSize];
  char keikokued[kTextSize];
  char koukaihani[kKoukaihaniSize];
  char title[kTextSize];
  char tantou[kTextSize];
  char hiduke[kTextSize];
  COLORREF scFontColor;
  COLORREF scBuckColor;
  COLORREF kanryoColor;
  VoListXElement* sqrow;  // not owned: the owner's row
};

class VOFC_API SchejyuruList : public VoStringListX {
 public:
  SchejyuruList();
  ~SchejyuruList() override;
  // Appends a new entry, counts it and returns it (owned by the list).
  SchejyuruElement* CreateSchejyuruElm();
  // Deletes every entry and empties the list.
  void Clear();
  SchejyuruElement* GetFirstSchejyuru();
  static SchejyuruElement* NextSchejyuru(SchejyuruElement* e);
};

// Draws one entry line into line: icon (when set) and text in the entry's list font and format
// with its background mode. A disabled day's lines take disabledBack and the list font's
// disabled text colour, any other the entry's own back colour and normal text colour. Returns
// the text's width in pixels.
VOFC_API int DrawSchejyuruLine(HDC hdc, SchejyuruElement* entry, const RECT& line, int disabled, COLORREF disabledBack);
