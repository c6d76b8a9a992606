// The symbolic image of an object under a transformation already placed.
#include "geometry/symbolic/SymConstructTransformationImage.h"

#include "geometry/solver/gimage.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gtransform.h"
#include "geometry/solver/image_construction_choice.h"
#include "geometry/symbolic/ExactTransform.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/SymGDilatation.h"
#include "geometry/symbolic/SymGFunction.h"
#include "geometry/symbolic/SymGParametricCurve.h"
#include "geometry/symbolic/SymTransform.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

// The curve's image under t, re-derived on every run from the source's formulas as they are now
// and the map's: a function graph under a translation or dilatation stays a graph, any other
// image is the parametric curve of the source's points in the image's own parameter.
bool TransformationImageOfCurve(const SymGAbstractParametricCurve& source, gobject& image,
                                const gobject& transform_vertex, const SymTransform& t,
                                bool invert) {
  const auto* graph = dynamic_cast<const SymGFunction*>(&source);
  if (auto* into = dynamic_cast<SymGFunction*>(&image); into && graph) {
    if (transform_vertex.kind() == gk_translation) {
      const SymPoint o = SymTransform::Apply(t, SymPoint(SymScalar(0), SymScalar(0)));
      into->SetDefinition(graph->Translated(o));
      return true;
    }
    if (const auto* d = dynamic_cast<const SymGDilatation*>(&transform_vertex)) {
      const SymScalar k = invert ? SymScalar(1) / d->ParameterScalar() : d->ParameterScalar();
      into->SetDefinition(graph->Dilated(d->Centre(), k));
      return true;
    }
    return false;
  }
  auto* into = dynamic_cast<SymGParametricCurve*>(&image);
  if (!into) return false;
  const SymScalar p = into->ParameterVariable();
  const SymScalar x = source.AtParameter(source.XExpression(), p);
  const SymScalar y = source.AtParameter(source.YExpression(), p);
  const SymParametricCurve c = SymParametricCurve::Transformed(SymParametricCurve(x, y, p), t);
  if (auto* draggable = dynamic_cast<SymGDraggableParametricCurve*>(into))
    draggable->SetDefinition(c.x, c.y, c.parameter);
  else
    into->SetCurve(c);
  return true;
}

}  // namespace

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
  } else if (const auto* curve = dynamic_cast<const SymGAbstractParametricCurve*>(source_.Get())) {
    if (!TransformationImageOfCurve(*curve, *image, *transform_, inverse_ ? map.Inverse() : map,
                                    inverse_ != 0)) {
      skip();
      return;
    }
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
