// The positions a point trace has recorded, oldest first, with their text form in files.
#include "document/items/znPointTraceRecord.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/QuirelleAssert.h"

// Holds the recorded positions in a fixed array whose first count_ entries are in use, the oldest
// at index 0. AddPosition appends behind them, and DropOldest moves the rest to the front to make
// room. WriteText and ReadText turn the used entries into comma-separated text and back.
const s_point& znPointTraceRecord::GetPosition(std::int32_t index) const {
  QUIRELLE_ASSERT(index >= 0 && index < count_);
  return positions_[static_cast<std::size_t>(std::clamp(index, 0, kSlots - 1))];
}

void znPointTraceRecord::AddPosition(const s_point& position) {
  // At 249 positions the 5 oldest go, and the new one makes 245. This comes before the comparison
  // with the last position, so a position that is then skipped can still push out old ones.
  if (count_ >= kMostPositions) DropOldest(kDroppedWhenFull);
  if (count_ > 0) {
    const s_point& last = positions_[static_cast<std::size_t>(count_ - 1)];
    const ZQReal dx = abs(position.x - last.x), dy = abs(position.y - last.y);
    if ((dx > dy ? dx : dy) < ZQReal(1e-8)) return;
  }
  positions_[static_cast<std::size_t>(count_)] = position;
  ++count_;
}

void znPointTraceRecord::DropOldest(std::int32_t count) {
  if (count <= 0) return;
  if (count >= count_) {
    count_ = 0;
    return;
  }
  // The two ranges overlap, which std::copy allows here because the destination begins before the
  // source.
  std::copy(positions_.begin() + count, positions_.begin() + count_, positions_.begin());
  count_ -= count;
}

wxString znPointTraceRecord::WriteText() const {
  wxString text = wxString::Format("%d", count_);
  for (std::int32_t i = 0; i < count_; ++i) {
    const s_point& p = positions_[static_cast<std::size_t>(i)];
    text << ',' << wxString::FromCDouble(p.x.value, 6) << ','
         << wxString::FromCDouble(p.y.value, 6);
  }
  return text;
}

bool znPointTraceRecord::ReadText(const wxString& text) {
  if (text.empty()) return true;
  std::vector<wxString> tokens(1);
  for (const wxUniChar c : text) {
    if (c == ',')
      tokens.emplace_back();
    else
      tokens.back() << c;
  }
  long count = 0;
  // Two positions need 1 + 2 * 2 = 5 tokens; tokens beyond those the count asks for are ignored.
  const bool countRead = tokens[0].ToLong(&count, 10) && count >= 0 && count <= kMostPositions &&
                         tokens.size() >= 1 + 2 * static_cast<std::size_t>(count);
  if (!countRead) {
    count_ = 0;
    return false;
  }
  std::array<s_point, kSlots> read;
  for (long i = 0; i < count; ++i) {
    double x = 0, y = 0;
    const auto at = static_cast<std::size_t>(1 + 2 * i);
    if (!tokens[at].ToCDouble(&x) || !tokens[at + 1].ToCDouble(&y) || !std::isfinite(x) ||
        !std::isfinite(y)) {
      count_ = 0;
      return false;
    }
    read[static_cast<std::size_t>(i)] = s_point(x, y);
  }
  positions_ = read;
  count_ = static_cast<std::int32_t>(count);
  return true;
}
