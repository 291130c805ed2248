// Elements of the older text list: a 260-byte text with its links, and the variants that add a
// key, a check mark, an icon, a pen description, a font or a colour set (menu rows, choice lists,
// font and line-style lists). A variant's initialize() resets only what the variant adds; the
// text and the links stay.
#pragma once
#include "base/VoCompat.h"

class Colorable;
class Fontable;

class VOFC_API VoStringElement {
 public:
  static const int kStrSize = 260;

  VoStringElement();
  virtual ~VoStringElement();
  virtual void SetNextStringElm(VoStringElement* element);
  virtual VoStringElement* GetNextStringElm();
  virtual void SetPrevStringElm(VoStringElement* element);
  virtual VoStringElement* GetPrevStringElm();
  // Clears the text and the links.
  virtual void initialize();

  char* GetStr();
  // Copies the text, cut to 259 bytes.
  void SetStr(char* text);

 private:
  char str[kStrSize];
  VoStringElement* next;  // not owned
  VoStringElement* prev;  // not owned
};

class VOFC_API VoStringKeyElement : public VoStringElement {
 public:
  static const int kKeySize = 256;

  VoStringKeyElement();
  ~VoStringKeyElement() override;
  // Clears the key only.
  void initialize() override;

  // The key buffer (kKeySize bytes).
  char* GetKeyStr();

 private:
  char key[kKeySize];
};

class VOFC_API VoStringCheckElement : public VoStringElement {
 public:
  VoStringCheckElement();
  ~VoStringCheckElement() override;
  void initialize() override;

  int GetChecked();
  void SetChecked(int flag);

 private:
  int checked;
};

class VOFC_API VoStringIconElement : public VoStringElement {
 public:
  VoStringIconElement();
  ~VoStringIconElement() override;
  void initialize() override;

  HICON GetDefIcon();
  void SetDefIcon(HICON icon);

 private:
  HICON defIcon;  // not owned
};

class VOFC_API VoStringPenElement : public VoStringElement {
 public:
  static const int kPatternSize = 16;

  VoStringPenElement();
  ~VoStringPenElement() override;
  // Style 0, width 1, colour 0, empty dash pattern.
  void initialize() override;
  virtual void SetPenStyle(int style);
  virtual void SetPenWidth(int width);
  virtual void SetPenCr(COLORREF colour);

  int GetPenStyle();
  int GetPenWidth();
  COLORREF GetPenCr();
  // The custom dash pattern (kPatternSize entries).
  DWORD* GetPStyle();
  // The i-th dash entry; 0 for an index outside the pattern.
  DWORD GetPStyle(int i);
  void SetCStyle(int n);
  int GetCStyle();

 private:
  int penStyle;
  int penWidth;
  COLORREF penCr;
  DWORD pStyle[kPatternSize];
  int cStyle;  // number of dash entries in use
};

class VOFC_API VoStringFontElement : public VoStringElement {
 public:
  VoStringFontElement();
  // Deletes the Fontable.
  ~VoStringFontElement() override;
  // Replaces the Fontable by a new default one (the old one is deleted).
  void initialize() override;

  Fontable* GetFontable();

 private:
  Fontable* fontable;  // owned
};

class VOFC_API VoStringColorElement : public VoStringElement {
 public:
  VoStringColorElement();
  // Deletes the Colorable.
  ~VoStringColorElement() override;
  // Replaces the Colorable by a new default one (the old one is deleted).
  void initialize() override;

  Colorable* GetColorable();

 private:
  Colorable* colorable;  // owned
};
