// Names spelled in a run of letters like spreadsheet columns.
#include "geometry/solver/AlphabetNameGenerator.h"

#include <memory>

#include "engine/nodes/NameSpace.h"

namespace {

ZQName plain(const CEString& text) {
  return ZQName(std::make_unique<StringName>(text));
}

}  // namespace

CEString AlphabetNameGenerator::name_at(std::int32_t index) const {
  if (index < size_) {
    // The letter is an 8-bit code, widened the way WidenAscii widens bytes.
    const auto code = static_cast<std::int8_t>(first_ + index);
    return CEString(1, static_cast<wchar_t>(static_cast<std::uint16_t>(code)));
  }
  // The leading letters count from A for two letters, from AA for three and more, so that
  // no two-letter name starts with the last letter.
  std::int32_t lead = index / size_;
  if (lead < size_) --lead;
  return name_at(lead) + name_at(index % size_);
}

ZQName AlphabetNameGenerator::next_raw_name() {
  return plain(name_at(index_++));
}

void AlphabetNameGenerator::release(const ZQName& name) {
  NameGenerator::release(name);
  // Below the first name there is nothing to step back to.
  if (index_ > 0 && name.ToString() == name_at(index_ - 1)) --index_;
  NameSpace* space = name_space();
  while (space && index_ > 0 && !space->contains(plain(name_at(index_)))) --index_;
}
