// An envelope's cached picture: its pixels, the shapes it drew, and where it stands in device and
// model coordinates.
#pragma once

#include <wx/gdicmn.h>

#include "geometry/numeric/s_region.h"
#include "geometry/numeric/s_vector.h"
#include "render/drawing/tqExtentRecorder.h"
#include "render/drawing/znImageBuffer.h"

class znEnvelopeImageBuffer : public znImageBuffer {
 public:
  znEnvelopeImageBuffer() = default;
  ~znEnvelopeImageBuffer() override;

  // On white, which turns transparent: the picture covers only what the envelope drew. Masked at
  // every depth, as the envelope's colours are many and already blended over white.
  tqDC& BeginMasked(const wxSize& size);

  void SetDeviceRect(const wxRect& rect) { deviceRect_ = rect; }
  wxRect GetDeviceRect() const { return deviceRect_; }
  // The bounding rectangle of the region's corners.
  void SetModelRegion(const s_region& region);
  s_region GetModelRegion() const { return modelRegion_; }
  void SetModelAnchor(const s_point& anchor) { modelAnchor_ = anchor; }
  s_point GetModelAnchor() const { return modelAnchor_; }
  // Whether the picture covers the whole model region (its two corners).
  bool Covers(const s_region& region) const;

  // The shapes drawn into the picture, in device coordinates with the picture at deviceRect.
  tqExtentRecorder recorder;

 private:
  wxRect deviceRect_;
  s_region modelRegion_;
  bool hasRegion_ = false;
  s_point modelAnchor_{0, 0};
};
