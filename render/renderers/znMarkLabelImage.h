// The base of the renderers of a quantity drawn as a mark and a label (angles, directions): each
// part outlined by its own selection flag and hit as a target that selects it.
#pragma once

#include <memory>

#include "render/renderers/znItemImage.h"

// Item is the quantity's document class; index 1 is the mark, 2 the label.
template <class Item>
class znMarkLabelImage : public znItemImage {
 public:
  // The part in the selection colour while its own flag is set, else in the item's highlight.
  bool GetHighlightColour(const znItemHandle& item, int index, int* width,
                          wxColour* colour) override;
  // Lights parts by more than the item's selection and highlight.
  bool MayHighlight(const znItem&) const override { return true; }
  // A target that selects the part it was made for.
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;

 protected:
  znMarkLabelImage(znRendererKind kind, int pixelMargin) : znItemImage(kind, pixelMargin) {}
};

class znAngle;
class znDirection;
extern template class znMarkLabelImage<znAngle>;
extern template class znMarkLabelImage<znDirection>;
