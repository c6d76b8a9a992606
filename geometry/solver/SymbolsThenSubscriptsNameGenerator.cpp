// Names from a list of one-letter symbols, then one base letter with subscripts.
#include "geometry/solver/SymbolsThenSubscriptsNameGenerator.h"

#include <memory>
#include <string>

ZQName SymbolsThenSubscriptsNameGenerator::name_at(std::int32_t index) const {
  const auto count = static_cast<std::int32_t>(symbols_.size());
  if (index < count)
    return ZQName(std::make_unique<StringName>(CEString(1, symbols_[static_cast<size_t>(index)])));
  return ZQName(CEString(1, base_), std::to_wstring(index - count));
}

ZQName SymbolsThenSubscriptsNameGenerator::next_raw_name() {
  return name_at(index_++);
}
