// The message map's chain: append after the last node, release from the head at destruction
// (each node's successor is read before the node goes).
#include "base/VoCompat.h"
#include "window/VoMessageMap.h"

MsgMap::MsgMap() : message(0), next(nullptr), handler(nullptr) {}

MsgMap::MsgMap(UINT msg, VoMsgHandler fn) : message(msg), next(nullptr), handler(fn) {}

MsgMap* MsgMap::GetNext() { return next; }
void MsgMap::SetNext(MsgMap* node) { next = node; }
UINT MsgMap::GetMsg() { return message; }
VoMsgHandler MsgMap::GetHandler() { return handler; }

VoMessageMap::VoMessageMap() : head(), last(&head) {}

VoMessageMap::~VoMessageMap() {
  MsgMap* node = head.GetNext();
  while (node != nullptr) {
    MsgMap* following = node->GetNext();
    delete node;
    node = following;
  }
  head.SetNext(nullptr);
  last = &head;
}

MsgMap* VoMessageMap::CreateMsgHandler(UINT message, VoMsgHandler handler) {
  MsgMap* node = new MsgMap(message, handler);
  last->SetNext(node);
  last = node;
  return node;
}

MsgMap* VoMessageMap::GetFirstMsg() { return head.GetNext(); }
