// The symbolic image of an object under a transformation already placed.
#include "geometry/symbolic/SymConstructTransformationImage.h"

#include "geometry/solver/gimage.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gtransform.h"
#include "geometry/solver/image_construction_choice.h"
#include "geometry/symbolic/ExactTransform.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/SymTransform.h"
#include "geometry/symbolic/SymVariableContext.h"

void SymConstructTransformationImage::compute() {
  ComputeNumeric();
  gobject* image = target().Get();
  SymTransform map;
  if (!image || !source_ || !transform_ || !ExactTransformOf(*transform_, map)) {
    skip();
    return;
  }
  if (SymGBasicEllipse* conic = SymGBasicEllipse::ForObject(source_.Get())) {
    SymGBasicEllipse* into = SymGBasicEllipse::ForObject(image);
    if (!into) {
      skip();
      return;
    }
    conic->TransformFrom(*into, map, inverse_ != 0);
  } else {
    const SymBasicGeomObj* from = SymBasicGeomObj::ForObject(source_.Get());
    SymBasicGeomObj* into = SymBasicGeomObj::ForObject(image);
    if (!from || !into || from->ValueKind() != into->ValueKind()) {
      skip();
      return;
    }
    // The numeric step turned an image line round to keep its old side: so does the record.
    from->StoreTransformedInto(*into, map, inverse_ != 0, orientation_sign() == -1 ? -1 : 0);
    const std::int32_t kind = source_->kind();
    if ((kind == gk_point || kind == gk_circle) && context())
      context()->NamePointCoordinates(source_.Get());
  }
  if (valid()) MarkDetermined(*image);
}

bool ChooseSymbolicImageConstruction(gobject& v, edge& e, SymFormula* owner,
                                     std::unique_ptr<construction>& step, bool create) {
  // The numeric choice decides whether the pattern applies; the exact step maps the same ends.
  if (!owner || !choose_image_construction(v, e, step, false)) {
    return owner ? false : choose_image_construction(v, e, step, create);
  }
  auto& image = static_cast<gimage&>(e);
  gobject* transform_vertex = image.first_end();
  gobject* source = image.partner()->other_end(transform_vertex);
  return offer_step<SymConstructTransformationImage>(step, create, owner, transform_vertex, source,
                                                     &v, image.role());
}
