// A list of owned engine strings.
#include "engine/core/CEStringList.h"

CEStringList::~CEStringList() {
  DeleteAll();
}

void CEStringList::Append(const CEString& text) {
  ZQList::Append(new CEString(text));
}

CEString* CEStringList::Find(const CEString& text) const {
  ZQListIterator walk(*this);
  for (void* item = walk.First(); item; item = walk.Next()) {
    CEString* s = static_cast<CEString*>(item);
    if (*s == text) return s;
  }
  return nullptr;
}

void CEStringList::RemoveText(const CEString& text) {
  CEString* found = Find(text);
  if (!found) return;
  Remove(found);
  delete found;
}

void CEStringList::DeleteAll() {
  while (void* item = RemoveFirst()) delete static_cast<CEString*>(item);
}
