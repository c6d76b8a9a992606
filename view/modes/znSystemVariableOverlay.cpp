// The hidden system-variable items drawn over the figure.
#include "view/modes/znSystemVariableOverlay.h"

#include <functional>

#include "document/items/znCircleRadius.h"
#include "document/items/znCoordinate.h"
#include "document/items/znDirection.h"
#include "document/items/znDistance.h"
#include "document/items/znLine.h"
#include "document/items/znPointProportional.h"
#include "render/renderers/znCircleRadiusImage.h"
#include "render/renderers/znCoordinateImage.h"
#include "render/renderers/znDirectionImage.h"
#include "render/renderers/znDistanceImage.h"
#include "render/renderers/znLineSegmentImage.h"
#include "render/renderers/znPointProportionalImage.h"

namespace znSystemVariableOverlay_cpp {

// The quantity a hidden item stands for, and the renderer that draws it.
template <class Item, class Image>
bool DrawAs(const std::shared_ptr<znItem>& item, std::int32_t mode, tqDC* dc,
            const znViewGeometry* geometry) {
  if (!std::dynamic_pointer_cast<Item>(item)) return false;
  Image image(mode);
  image.Draw(dc, geometry, item);
  return true;
}

using Drawer = bool (*)(const std::shared_ptr<znItem>&, std::int32_t, tqDC*, const znViewGeometry*);
// The first row whose quantity the item is draws it.
constexpr Drawer kRows[] = {
    DrawAs<znCoordinate, znCoordinateImage>,
    DrawAs<znDistance, znDistanceImage>,
    DrawAs<znCircleRadius, znCircleRadiusImage>,
    DrawAs<znPointProportional, znPointProportionalImage>,
    DrawAs<znDirection, znDirectionImage>,
    DrawAs<znLineSegment, znLineSegmentImage>,
};

}  // namespace znSystemVariableOverlay_cpp

void znSystemVariableOverlay::Draw(const std::shared_ptr<znItem>& item, std::int32_t mode) {
  if (!dc_ || !item) return;
  for (const auto row : znSystemVariableOverlay_cpp::kRows)
    if (row(item, mode, dc_, geometry_)) return;
}
