// Lists of numbered elements: VoIdListXElement adds an id, VoIdListX finds an element by id.
// The look-up remembers the element found last and starts the next search there, so reading
// ids in ascending order (row after row of a query result) does not walk from the head again.
#pragma once
#include "base/VoCompat.h"
#include "lists/VoListX.h"

class VOFC_API VoIdListXElement : public VoListXElement {
 public:
  VoIdListXElement();
  ~VoIdListXElement() override;
  // Clears the links and the id.
  void initialize() override;

  unsigned int GetId();
  void SetId(unsigned int id);

 private:
  unsigned int id;
};

class VOFC_API VoIdListX : public VoListX {
 public:
  VoIdListX();
  ~VoIdListX() override;
  // Empties the list without deleting and forgets the cached element.
  void initialize() override;
  void DeleteElm(VoListXElement* element) override;

  // Appends a new element with id 0.
  VoIdListXElement* CreateElm();
  // The element with the given id, or null. Searches from the cached element to the end,
  // then from the head up to it; a miss keeps the cache as it was.
  VoIdListXElement* GetIndexElementTemp(int id);
  // Renumbers the elements 1, 2, 3 ... in list order.
  void UpdateIdStruct();
  void Irekae(VoListXElement* a, VoListXElement* b);
  void Insert(VoListXElement* a, VoListXElement* b);

 private:
  VoListXElement* tempElement;  // not owned; the element found last
};
