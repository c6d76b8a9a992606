// An envelope's cached picture with its recorded shapes and anchors.
#include "render/geometry/znEnvelopeImageBuffer.h"

// Starts an envelope's picture on white and tests whether its stored model region covers another.
znEnvelopeImageBuffer::~znEnvelopeImageBuffer() = default;

tqDC& znEnvelopeImageBuffer::BeginMasked(const wxSize& size) {
  return znImageBuffer::BeginMasked(size, wxWHITE_BRUSH);
}

void znEnvelopeImageBuffer::SetModelRegion(const s_region& region) {
  modelRegion_ = s_region(region.corner1(), region.corner2());
  hasRegion_ = true;
}

bool znEnvelopeImageBuffer::Covers(const s_region& region) const {
  // False until a region has been set. Two opposite corners are enough for an axis-aligned
  // rectangle.
  return hasRegion_ && modelRegion_.contains(region.corner1()) &&
         modelRegion_.contains(region.corner2());
}
