// The symbolic reflection, rotation and dilatation steps, and the choice among them.
#include "geometry/symbolic/SymConstructTransformSteps.h"

#include "geometry/solver/gimage.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gtransform.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymConstructTranslationV.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymGCentralTransform.h"
#include "geometry/symbolic/SymGReflection.h"
#include "geometry/symbolic/SymGTransform.h"
#include "geometry/symbolic/SymNullTranslationConstruction.h"
#include "geometry/symbolic/SymTwinValues.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

// Gives reflections and central transforms their exact maps. Each compute runs the numeric step,
// writes the defining element (a mirror line or a centre) into the symbolic transform, and then
// has TransformStepsRebuild derive the map from it. ChooseSymbolicTransformConstruction selects
// the step from the transform's kind, its constraint count and the types of its open relations,
// and returns false where none fits.
SymLine TransformStepsExactLine(gobject& o) {
  if (const SymBasicGeomObj* record = SymBasicGeomObj::ForObject(&o)) return record->SymbolicLine();
  // An object without a record contributes its current numbers as constants.
  const s_line l = o.as_line();
  return SymLine(SymScalar(l.normal.x), SymScalar(l.normal.y), SymScalar(l.c), false);
}

// The map rebuilt from the element just written, its cells named in the step's context.
void TransformStepsRebuild(SymGTransform& t, SymVariableContext* context) {
  // The map must be derived from the new element before its cells are named. Naming works on a
  // copy, which takes effect only once it is assigned back.
  t.UpdateTransform();
  if (!context) return;
  SymTransform named = t.Transform();
  context->IntroduceMatrixVariables(named);
  t.AssignTransform(named);
}

std::int32_t TransformStepsClass(const edge* e) {
  // A missing relation reads as ce_none, so callers can compare types without a null test.
  return e ? e->ce_type() : ce_none;
}

}  // namespace

void SymConstructReflectionL::compute() {
  ComputeNumeric();
  auto* reflection = dynamic_cast<SymGReflection*>(target().Get());
  gobject* mirror = definition_ ? definition_->other_end(target().Get()) : nullptr;
  // Returning here keeps the numeric result but leaves the exact map as it was.
  if (!reflection || !mirror) return;
  reflection->SetMirrorLine(TransformStepsExactLine(*mirror));
  TransformStepsRebuild(*reflection, context());
}

void SymConstructReflectionPP::compute() {
  ComputeNumeric();
  auto* reflection = dynamic_cast<SymGReflection*>(target().Get());
  if (!reflection || !preimage_ || !image_ || !formulas()) return;
  // The mirror is the line that swaps the two points: (0,0) and (4,0) give the line x = 2.
  reflection->SetMirrorLine(
      formulas()->PerpendicularBisector(ExactPointOf(*preimage_), ExactPointOf(*image_)));
  TransformStepsRebuild(*reflection, context());
}

void SymConstructCentralTransformP::compute() {
  ComputeNumeric();
  auto* central = dynamic_cast<SymGCentralTransform*>(target().Get());
  gobject* centre = definition_ ? definition_->other_end(target().Get()) : nullptr;
  if (!central || !centre) return;
  // The centre has to be set before the rebuild, which reads it.
  central->SetCentre(ExactPointOf(*centre));
  TransformStepsRebuild(*central, context());
}

bool ChooseSymbolicTransformConstruction(gobject& transform, SymFormula* owner,
                                         std::unique_ptr<construction>& step, bool create) {
  auto* vertex = dynamic_cast<gtransform*>(&transform);
  if (!vertex) return false;
  // With no formula owner the base class's numeric choice is used.
  if (!owner) return vertex->gtransform::choose_construction(step, create);
  const std::int32_t n = vertex->constraint_count();
  gobject* self = &transform;
  if (n == 0) {
    // A translation with no constraints has its own symbolic step; other kinds share the plain
    // null step.
    if (self->kind() == gk_translation)
      return offer_step<SymNullTranslationConstruction>(step, create, owner, self);
    return offer_step<null_construction>(step, create, self);
  }
  edge* e1 = vertex->first_open_edge();
  if (self->kind() == gk_translation) {
    // The vector and its two ends each define it; the step reads the vector.
    if (n != 3) return false;
    edge* open[3] = {e1, nullptr, nullptr};
    // Stops at the first missing relation and leaves the remaining entries null. The type check
    // that follows rejects those, so the later loop can dereference every entry.
    for (int i = 1; i < 3 && open[i - 1]; ++i) open[i] = vertex->next_open_edge();
    for (edge* e : open)
      if (TransformStepsClass(e) != ce_transform_definition) return false;
    for (edge* e : open)
      if (gobject* end = e->second_end(); end && end->kind() == gk_vector)
        return offer_step<SymConstructTranslationV>(step, create, owner, self, e);
    // None of the three relations leads to a vector, so there is nothing to read the translation
    // from.
    return false;
  }
  if (n == 2 && TransformStepsClass(e1) == ce_transform_definition) {
    if (self->kind() == gk_reflection)
      return offer_step<SymConstructReflectionL>(step, create, owner, self, e1);
    // Covers the transforms defined by a centre point; another kind with a single definition has
    // no step here.
    if (dynamic_cast<gcentral_transform*>(vertex))
      return offer_step<SymConstructCentralTransformP>(step, create, owner, self, e1);
    return false;
  }
  // A reflection fixed by a point and its own image: one image relation and its partner.
  edge* e2 = e1 ? vertex->next_open_edge() : nullptr;
  if (n != 4 || self->kind() != gk_reflection || TransformStepsClass(e1) != ce_image ||
      TransformStepsClass(e2) != ce_image)
    return false;
  const auto* i1 = dynamic_cast<const gimage*>(e1);
  const auto* i2 = dynamic_cast<const gimage*>(e2);
  // The two relations must be partners with opposite roles; two unrelated image pairs do not
  // describe one point and its image.
  if (!i1 || !i2 || i1->partner() != i2 || i1->role() == i2->role()) return false;
  gobject* o1 = e1->other_end(self);
  gobject* o2 = e2->other_end(self);
  // Only points qualify, because the mirror is built as the perpendicular bisector of two points.
  if (!o1 || !o2 || !Is<gpoint>(o1) || !Is<gpoint>(o2)) return false;
  // Role 1 marks the relation that leads to the preimage, so the order in which the open relations
  // were found does not matter.
  gobject* preimage = i1->role() == 1 ? o1 : o2;
  gobject* image = i1->role() == 1 ? o2 : o1;
  return offer_step<SymConstructReflectionPP>(step, create, owner, self, preimage, image);
}
