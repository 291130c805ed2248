// A map from window messages to handler functions, kept as a singly linked chain of MsgMap
// nodes. The map begins with a MsgMap of its own that serves as the chain's sentinel (message 0,
// no handler), followed by the last node; nodes are released only when the map is destroyed.
#pragma once
#include "base/VoCompat.h"

typedef int (*VoMsgHandler)(HWND window, UINT message, LPARAM lParam, LONG* result);

class VOFC_API MsgMap {
 public:
  MsgMap();
  MsgMap(UINT message, VoMsgHandler handler);

  MsgMap* GetNext();
  void SetNext(MsgMap* node);
  UINT GetMsg();
  VoMsgHandler GetHandler();

 private:
  UINT message;
  MsgMap* next;  // not owned by the node; the map releases the chain
  VoMsgHandler handler;
};

class VOFC_API VoMessageMap {
 public:
  VoMessageMap();
  // Releases every node.
  ~VoMessageMap();
  VoMessageMap(const VoMessageMap&) = delete;
  VoMessageMap& operator=(const VoMessageMap&) = delete;

  // Appends a node for the message and returns it.
  MsgMap* CreateMsgHandler(UINT message, VoMsgHandler handler);
  // The first node, or null; walk on with GetNext().
  MsgMap* GetFirstMsg();

 private:
  MsgMap head;   // the sentinel: message 0, no handler, next = first node
  MsgMap* last;  // not owned; &head when the map is empty
};
