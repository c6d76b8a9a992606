// The function-equation constraint's drawing: the equation, once its function has an anchor.
#include "render/renderers/znFunctionEquationConstraintImage.h"

#include "document/items/znAttachedItem.h"
#include "document/items/znFunction.h"
#include "document/items/znItemCast.h"

namespace znFunctionEquationConstraintImage_cpp {

// A Cartesian graph places its anchor as its numeric position, the other curves as their anchor
// point; the label hangs from it.
bool HasAnchor(const znFunction& function) {
  s_vector position(0, 0);
  s_point anchor(0, 0);
  return function.GetNumericPosition(position) || function.FindAnchorPoint(anchor);
}

}  // namespace znFunctionEquationConstraintImage_cpp

void znFunctionEquationImage::Draw(tqDC* dc, const znViewGeometry* geometry,
                                   const znItemHandle& item) {
  const auto constraint = AsPtr<znAttachedItem>(LockItem(item));
  if (!constraint) return;
  const auto parent = constraint->GetParent(0).lock();
  const auto* function = AsPtr<const znFunction>(parent.get());
  if (!function || !znFunctionEquationConstraintImage_cpp::HasAnchor(*function)) return;
  znEquationImage::Draw(dc, geometry, item);
}
