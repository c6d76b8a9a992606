// The constraint and annotation renderers of the marks drawn on other items' lines (congruence
// tics, parallel chevrons), each role written once over the mark's base renderer;
// znMarkRoleImage.cpp holds each mark's differences.
#pragma once

#include <memory>

#include "render/renderers/znCongruenceImage.h"
#include "render/renderers/znParallelImage.h"
#include "render/renderers/znQuantityRoleImage.h"

// What sets one mark's roles apart, specialized per base renderer in the .cpp.
template <class Image>
struct znMarkTraits;

// A constraint marks every member of its group, each under its own key (1 the first member),
// selected and highlighted apart; an annotation marks the one item it names under the current
// key, as many times as its tic count.
template <class Image, znRendererKind kKind>
class znMarkRoleImage : public Image {
 public:
  static constexpr bool kGroup = RoleOfKind(kKind) == znRole::constraint;

  explicit znMarkRoleImage(int pixelMargin = 2) : Image(kKind, pixelMargin) {}

  void DrawWithLookup(tqDC* dc, const znViewGeometry* geometry, const znItemHandle& item,
                      const znItemLookup* lookup) override;
  bool GetHighlightColour(const znItemHandle& item, int index, int* width,
                          wxColour* colour) override;
  // A group lights its parts by more than the item's selection and highlight.
  bool MayHighlight(const znItem& item) const override {
    return kGroup || Image::MayHighlight(item);
  }
  void CreateTarget(std::shared_ptr<znItemTarget>& target, const znItemHandle& item,
                    const wxRect& bounds, int index) override;
};

#define QUIRELLE_MARK_ROLE(image, kind)                               \
  extern template class znMarkRoleImage<image, znRendererKind::kind>; \
  using zn##kind##Image = znMarkRoleImage<image, znRendererKind::kind>;
QUIRELLE_MARK_ROLE(znCongruenceImage, CongruenceConstraint)
QUIRELLE_MARK_ROLE(znCongruenceImage, CongruenceAnnotation)
QUIRELLE_MARK_ROLE(znParallelImage, ParallelConstraint)
QUIRELLE_MARK_ROLE(znParallelImage, ParallelAnnotation)
#undef QUIRELLE_MARK_ROLE
