// The regular polygon's generator: the n-gon tool's centre and vertex with a new side count of
// five, which the user edits at once.
#pragma once

#include <cstdint>

#include "document/items/znItem.h"
#include "view/generators/znItemGenerator.h"

class znDrawView::NgonGenerator final : public znDrawView::ItemGenerator {
 public:
  NgonGenerator(const znItemHandle& centre, const znItemHandle& vertex);

  znItemHandle Generate(znDoc& document) override;

  // The count a new polygon starts with.
  static constexpr int kStartSides = 5;

  // Set by Generate when a new polygon was made (not an equal one found).
  std::uint8_t created = 0;
  znItemHandle centre;
  znItemHandle vertex;
  // The polygon made or found.
  znItemHandle polygon;
};
