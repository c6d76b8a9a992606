// Names spelled in a run of letters like spreadsheet columns: A ... Z, AA ... YZ, AAA, ...
#pragma once

#include <cstdint>

#include "engine/nodes/NameGenerator.h"

class AlphabetNameGenerator : public NameGenerator {
 public:
  // The letters are the codes first, first + 1, ...; size is at least 1.
  AlphabetNameGenerator(std::int32_t first, std::int32_t size, NameSpace* space)
      : NameGenerator(space), first_(first), size_(size) {}

  ZQName next_raw_name() override;
  // Giving back the latest name steps back past every free name below it.
  void release(const ZQName& name) override;
  void reset() override { index_ = 0; }

  // The name at the index of the sequence.
  CEString name_at(std::int32_t index) const;
  std::int32_t index() const { return index_; }

 private:
  std::int32_t first_;
  std::int32_t size_;
  std::int32_t index_ = 0;
};
