// The mark-and-sweep by which a document container follows what the engine holds: every record
// is marked stale, the refresh from the engine clears the marks of those it still finds.
#pragma once

template <class Records>
void MarkRecordsStale(Records& records) {
  for (auto& entry : records) entry.second.stale = 1;
}

// Drops the records the refresh did not reach; true when any went.
template <class Records>
bool EraseStaleRecords(Records& records) {
  bool erased = false;
  for (auto it = records.begin(); it != records.end();) {
    if (!it->second.stale) {
      ++it;
      continue;
    }
    it = records.erase(it);
    erased = true;
  }
  return erased;
}
