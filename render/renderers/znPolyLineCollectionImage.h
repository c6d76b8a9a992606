// The base renderer of the polyline collections (regular polygons, curve approximations): the
// editable count label under index 2 and the ellipsis mark under index 3, each part selectable
// on its own.
#pragma once

#include "render/renderers/znItemImage.h"
#include "render/renderers/znResultLabel.h"

class znPolyLineCollection;

class znPolyLineCollectionImage : public znItemImage {
 public:
  // Nothing unless the count is greater than 1.
  void Draw(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item) override;
  // The selection colour when the part of the index is selected; any other index looks only at
  // the item's highlight.
  bool GetHighlightColour(const znItemHandle& item, int index, int* width,
                          wxColour* colour) override;
  // Lights parts by more than the item's selection and highlight.
  bool MayHighlight(const znItem&) const override { return true; }
  // A part target holding the count's editor.
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
  virtual int GetLabelFlags() const { return kLabelCentred; }

  // A typed count: a whole number from kFewest to kMost (or a variable), not negative, finite.
  static int ValidateCount(const SymExpression& value, bool report);
  static constexpr int kFewest = 3;
  static constexpr int kMost = 100;

  // The cross marks' half length: half a model unit at the default model scale and zoom 1,
  // kept in pixels at every scale and zoom.
  static constexpr double kCrossHalfLength = 0.5;
  // Where the three dots sit between the ellipsis ends.
  static constexpr double kFirstDot = 0.35, kLastDot = 0.65;

 protected:
  using znItemImage::znItemImage;
};
