// The caps on what a figure file may cost the reader.
#pragma once

#include <cstddef>

// A figure text inflated beyond this is refused before it is parsed; so is a plain file of more
// bytes.
inline constexpr std::size_t kMaxInflatedDocumentBytes = std::size_t{256} << 20;

// The most steps an envelope may take: every drawing of it walks them all.
inline constexpr int kMaxEnvelopeSteps = 200;

// The widest table column and the tallest table row a file may store, in pixels.
inline constexpr int kMaxTableCellPixels = 10000;
