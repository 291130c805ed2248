// Caption and second-name pairs kept for table forms: the text a row header shows and the
// name it may show beside it. Both texts live in fixed buffers and setters cut at a character
// boundary. The list owns its elements.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"

class VOFC_API SecondNameElement : public VoListXElement {
 public:
  static const int kTextSize = 260;

  SecondNameElement();
  ~SecondNameElement() override;

  // Empties both texts and clears the links.
  void initialize() override;
  // Added virtual operations, in their contract order. The getters return the stored arrays.
  virtual char* GetSecondName();
  virtual void SetSecondName(char* text);
  virtual char* GetCaption();
  virtual void SetCaption(char* text);

 private:
  char caption[kTextSize];
  char secondName[kTextSize];
};

class VOFC_API SecondNameList : public VoListX {
 public:
  SecondNameList();
  ~SecondNameList() override;

  // Appends a new element with both texts empty and returns it; the list owns it.
  SecondNameElement* CreateSecondNameList();
};
