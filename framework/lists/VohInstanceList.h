// Lists of module instance handles, plain or with a 64-byte name (loaded plug-in and resource
// modules). The lists own their elements; they never free the modules the handles name.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoList.h"

class VOFC_API VohInstanceElement : public VoListElement {
 public:
  VohInstanceElement();
  ~VohInstanceElement() override;
  // Clears only the handle.
  void initialize() override;

  HINSTANCE GetHInst();
  void SetHInst(HINSTANCE instance);

 private:
  HINSTANCE hInst;  // not owned
};

class VOFC_API VohInstTextElement : public VoListElement {
 public:
  static const int kTextSize = 64;

  VohInstTextElement();
  ~VohInstTextElement() override;
  // Clears the handle and the name.
  void initialize() override;

  HINSTANCE GetHInst();
  void SetHInst(HINSTANCE instance);
  char* GetText();
  // Copies the name, cut to 63 bytes.
  void SetText(char* text);

 private:
  HINSTANCE hInst;  // not owned
  char text[kTextSize];
};

class VOFC_API VohInstanceList : public VoList {
 public:
  VohInstanceList();
  // Deletes every element and the sentinel.
  ~VohInstanceList() override;
  // Deletes every element; callers follow it with initialize().
  void Release() override;

  VohInstanceElement* CreateHInst();
};

class VOFC_API VohInstTextList : public VoList {
 public:
  VohInstTextList();
  ~VohInstTextList() override;
  void Release() override;

  VohInstTextElement* CreateHInstText();
  // The first element with the given name, or null.
  VohInstTextElement* SeachElm(char* name);
};
