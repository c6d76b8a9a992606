// Names from a list of one-letter symbols, then one base letter with subscripts: a ... h, a[0], ...
#pragma once

#include <cstdint>

#include "engine/nodes/NameGenerator.h"

class SymbolsThenSubscriptsNameGenerator : public NameGenerator {
 public:
  SymbolsThenSubscriptsNameGenerator(const CEString& symbols, wchar_t base, NameSpace* space)
      : NameGenerator(space), symbols_(symbols), base_(base) {}

  ZQName next_raw_name() override;
  // A released name is only freed in the space: the sequence finds it again after a reset.
  void reset() override { index_ = 0; }

  ZQName name_at(std::int32_t index) const;

 private:
  CEString symbols_;
  wchar_t base_;
  std::int32_t index_ = 0;
};
