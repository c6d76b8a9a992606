// The document's registry of complete results: the value snapshot of each by its serial.
#pragma once

#include <cstdint>
#include <map>

#include "document/results/znResult.h"
#include "document/results/znValueSnapshot.h"

class znResultRegistry {
 public:
  // Serial -1 is never stored; a second store replaces the first.
  void Store(std::int32_t serial, const znValueSnapshot& snapshot);
  // A complete result rebuilt from the snapshot; a default result for -1, an unknown serial, or
  // a snapshot that holds no value or does not decode.
  znResult Lookup(std::int32_t serial) const;
  std::size_t Size() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

 private:
  std::map<std::int32_t, znValueSnapshot> entries_;
};
