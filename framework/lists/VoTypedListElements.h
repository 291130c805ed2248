// The small typed elements that the library's X lists hold: texts with an id, a key or a flag,
// points, numbers, non-owning wrappers of other elements, table column numbers and owned font
// descriptions. Texts live in 260-byte buffers; every setter copies at most 259 bytes and never
// cuts a double-byte character in half.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoIdListX.h"
#include "lists/VoListX.h"

class Fontable;
class VoPanelControlElement;

class VOFC_API VoStringXElement : public VoIdListXElement {
 public:
  static const int kStrSize = 260;

  VoStringXElement();
  ~VoStringXElement() override;
  // Clears the links, the id and the text.
  void initialize() override;

  char* GetStr();
  void SetStr(char* text);

 private:
  char str[kStrSize];
};

class VOFC_API VoStringXKeyElement : public VoStringXElement {
 public:
  static const int kKeySize = 260;

  VoStringXKeyElement();
  ~VoStringXKeyElement() override;
  // Clears the links, the id, the text and the key.
  void initialize() override;

  char* GetKey();
  void SetKey(char* key);

 private:
  char key[kKeySize];
};

// Its number is the id of VoIdListXElement.
class VOFC_API VoStringXIdElement : public VoStringXElement {
 public:
  VoStringXIdElement();
  ~VoStringXIdElement() override;
};

class VOFC_API VoStringXBoolElement : public VoStringXElement {
 public:
  VoStringXBoolElement();
  ~VoStringXBoolElement() override;
  // Clears the links, the id, the text and the flag.
  void initialize() override;

  int GetBl();
  void SetBl(int flag);

 private:
  int bl;
};

class VOFC_API VoPointListXElement : public VoListXElement {
 public:
  VoPointListXElement();
  ~VoPointListXElement() override;
  void initialize() override;

  POINT* GetPt();

 private:
  POINT pt;
};

class VOFC_API VoIntXElement : public VoListXElement {
 public:
  VoIntXElement();
  ~VoIntXElement() override;
  void initialize() override;

  int GetNum();
  void SetNum(int n);

 private:
  int num;
};

// Holds an element of another list; deleting the wrapper never deletes the wrapped element.
class VOFC_API VoWrapListElement : public VoListXElement {
 public:
  VoWrapListElement();
  ~VoWrapListElement() override;
  void initialize() override;

  VoListXElement* GetVoListXElement();
  void SetVoListXElement(VoListXElement* element);

 private:
  VoListXElement* element;  // not owned
};

// Holds a canvas panel element; deleting the wrapper never deletes the panel element.
class VOFC_API VoPanelControlWrapElement : public VoListXElement {
 public:
  VoPanelControlWrapElement();
  ~VoPanelControlWrapElement() override;
  void initialize() override;

  VoPanelControlElement* GetVoPanelControlElement();
  void SetVoPanelControlElement(VoPanelControlElement* element);

 private:
  VoPanelControlElement* element;  // not owned
};

// The table column number is kept in the id.
class VOFC_API VoTableColNumElement : public VoIdListXElement {
 public:
  VoTableColNumElement();
  ~VoTableColNumElement() override;
};

class VOFC_API FontablElement : public VoListXElement {
 public:
  FontablElement();
  // Deletes the Fontable.
  ~FontablElement() override;
  // Clears the links and replaces the Fontable by a new default one (the old one is deleted).
  void initialize() override;

  Fontable* GetFontable();

 private:
  Fontable* fontable;  // owned
};
