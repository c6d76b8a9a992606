// Steps that set a transform's parameters from its defining objects.
#include "geometry/solver/construct_transform.h"

#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/gtransform.h"

namespace {

bool defined(const gobject* o) {
  return o && o->is_defined();
}

}  // namespace

gtransform& transform_step::tgt() const {
  return static_cast<gtransform&>(*target_);
}

void transform_step::finish() {
  mark_computed();
  tgt().update_transform();
}

construct_central_transform_p::construct_central_transform_p(gobject* target, edge* definition)
    : transform_step(target), definition_(definition) {}

bool construct_central_transform_p::inputs_ready() const {
  return defined(definition_->other_end(target_.Get()));
}

void construct_central_transform_p::compute() {
  const s_point c = definition_->other_end(target_.Get())->position();
  if (!numeric_scale::is_finite(c)) {
    skip();
    return;
  }
  static_cast<gcentral_transform&>(tgt()).set_centre(c);
  finish();
}

construct_reflection_l::construct_reflection_l(gobject* target, edge* definition)
    : transform_step(target), definition_(definition) {}

bool construct_reflection_l::inputs_ready() const {
  return defined(definition_->other_end(target_.Get()));
}

void construct_reflection_l::compute() {
  const s_line l = definition_->other_end(target_.Get())->as_line();
  if (!numeric_scale::is_finite(l.normal) || !numeric_scale::is_finite(l.c)) {
    skip();
    return;
  }
  static_cast<greflection&>(tgt()).set_mirror(l);
  finish();
}

construct_reflection_p_p::construct_reflection_p_p(gobject* target, gobject* preimage,
                                                   gobject* image)
    : transform_step(target), preimage_(preimage), image_(image) {}

bool construct_reflection_p_p::inputs_ready() const {
  return defined(preimage_.Get()) && defined(image_.Get());
}

void construct_reflection_p_p::compute() {
  auto& r = static_cast<greflection&>(tgt());
  const s_point p = preimage_->position();
  const s_point q = image_->position();
  if (!numeric_scale::is_finite(p) || !numeric_scale::is_finite(q)) {
    skip();
    return;
  }
  r.set_mirror(perpendicular_bisector(p, q, r.mirror()));
  finish();
}

construct_translation_v::construct_translation_v(gobject* target, edge* definition)
    : transform_step(target), definition_(definition) {}

bool construct_translation_v::inputs_ready() const {
  return defined(definition_->other_end(target_.Get()));
}

void construct_translation_v::compute() {
  const s_vector v = definition_->other_end(target_.Get())->direction();
  if (!numeric_scale::is_finite(v)) {
    skip();
    return;
  }
  static_cast<gtranslation&>(tgt()).set_vector(v);
  finish();
}
