// The positions a point trace has recorded, oldest first, with their text form in files.
#pragma once

#include <array>
#include <cstdint>

#include <wx/string.h>

#include "geometry/numeric/s_vector.h"

class znPointTraceRecord {
 public:
  static constexpr std::int32_t kSlots = 250;
  // A full record drops its oldest positions before it takes another, so it holds no more.
  static constexpr std::int32_t kMostPositions = kSlots - 1;
  static constexpr std::int32_t kDroppedWhenFull = 5;

  std::int32_t GetCount() const { return count_; }
  const s_point& GetPosition(std::int32_t index) const;
  void Clear() { count_ = 0; }
  // A position within 1e-8 of the last one in both coordinates is not stored again.
  void AddPosition(const s_point& position);
  void DropOldest(std::int32_t count);

  // The count, then ",x,y" for each position with six decimals, in the C locale's way.
  wxString WriteText() const;
  // A text whose count or coordinates do not parse, whose count exceeds what a record holds, or
  // that holds fewer pairs than its count, is refused (false) and leaves the record empty. An
  // empty text changes nothing.
  bool ReadText(const wxString& text);

 private:
  std::array<s_point, kSlots> positions_;
  std::int32_t count_ = 0;
};
