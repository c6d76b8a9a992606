// Loci and envelopes: the derivation of their curves and their place in the figure.
#include "geometry/symbolic/SymGLocus.h"

#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/solver/ZQObjectCreationHandler.h"
#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/construction.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gtransform.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymCircle.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymLine.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace {

// Places the locus by deriving its curve; it has no numeric form of its own.
class SymConstructLocus : public construction {
 public:
  // Derives the curves of loci and envelopes from the exact record of a traced object. The
  // construction step calls DeriveCurve, which reads a point, line or circle, works out the
  // curve's coordinates as expressions in the parameter and stores them with SetCurve. A transform
  // does not map the curve itself: the traced object is mapped, and a new curve of the same class
  // traces that image. The parameter is also the value part, so binding work covers both it and
  // the parametric curve beneath.
  explicit SymConstructLocus(SymGAbstractLocus* locus) : locus_(locus) {}
  void compute() override {
    // The downcast is valid because the constructor accepts nothing but a SymGAbstractLocus.
    static_cast<SymGAbstractLocus*>(locus_.Get())->DeriveCurve();
    mark_computed();
  }
  gobject_ptr target() const override { return locus_; }

 private:
  gobject_ptr locus_;
};

// Its derivative in the parameter, taken of the normalised, intermediate-free form.
SymScalar LocusDerivativeIn(const SymScalar& e, const SymScalar& t) {
  // The derivative's cached numbers are not its values: the parallel test of the intersection
  // reads them.
  SymScalar d = e.NormalizeAndEvaluateIVs().Differentiate(t);
  d.Reevaluate();
  return d;
}

}  // namespace

SymGAbstractLocus::SymGAbstractLocus(SymFormula* formula, gobject* traced,
                                     const SymScalar& parameter, const ZQReal& start,
                                     const ZQReal& end)
    : SymGParametricCurve(formula, SymScalar(0), SymScalar(0), parameter, start, end),
      traced_(traced) {}

SymGAbstractLocus::~SymGAbstractLocus() = default;

gobject_ptr SymGAbstractLocus::add_transformed_image(constraint_engine& engine,
                                                     gobject& transform_vertex,
                                                     ZQObjectCreationHandler* handler) {
  if (gobject* found = engine.find_object_for_symbolic(transform_vertex, *this))
    return gobject_ptr(found);
  if (!traced_) return gobject_ptr();
  const gobject_ptr traced = TracedImage(engine, transform_vertex, handler);
  if (!traced) return gobject_ptr();
  // Only a greflection counts as mirroring here, and of the three classes only the circle envelope
  // makes use of it.
  const RefCountPtr<SymGAbstractLocus> curve =
      MakeTracing(traced.Get(), dynamic_cast<const greflection*>(&transform_vertex) != nullptr);
  const gobject_ptr made(curve.Get());
  // Binding needs the figure_engine interface; with an engine of another kind the parameter is
  // left as it is.
  made->copy_flags(*this);
  // The parameter becomes the user's variable of its name, as for a locus the user adds.
  if (auto* facade = dynamic_cast<figure_engine*>(&engine)) made->BindExpression(*facade);
  engine.add_object(made.Get());
  // The dependency makes the new curve follow the traced image, so it is placed after that image
  // and derived from it.
  gobject_ptr dependency(new gdependency(traced.Get(), made.Get()));
  engine.insert_object(dependency.Get());
  if (IsLocusOfPoint()) engine.link_images(&transform_vertex, this, made.Get(), 2);
  if (handler) handler->object_created(gobject_ptr(this), made);
  return made;
}

gobject_ptr SymGAbstractLocus::TracedImage(constraint_engine& engine, gobject& transform_vertex,
                                           ZQObjectCreationHandler* handler) {
  // A traced line or circle the run has already mapped (it was flagged too) keeps that image.
  if (gobject* made = engine.image_made_in_run(*traced_)) return gobject_ptr(made);
  return traced_->add_transformed_image(engine, transform_vertex, handler);
}

gobject_ptr SymGLocus::TracedImage(constraint_engine& engine, gobject& transform_vertex,
                                   ZQObjectCreationHandler* handler) {
  return engine.object_for_symbolic(transform_vertex, *Traced(), handler);
}

// Only the parameter and domain are handed on. The coordinate expressions belong to the old traced
// object and are derived afresh when the new curve's step runs.
RefCountPtr<SymGAbstractLocus> SymGLocus::MakeTracing(gobject* traced, bool) const {
  return RefCountPtr<SymGAbstractLocus>(
      new SymGLocus(Formula(), traced, Curve().parameter, DomainStart(), DomainEnd()));
}

RefCountPtr<SymGAbstractLocus> SymGEnvelope::MakeTracing(gobject* traced, bool) const {
  return RefCountPtr<SymGAbstractLocus>(
      new SymGEnvelope(Formula(), traced, Curve().parameter, DomainStart(), DomainEnd()));
}

// Branch 1 becomes -1 under a reflection and stays 1 under the other transforms.
RefCountPtr<SymGAbstractLocus> SymGCircleEnvelope::MakeTracing(gobject* traced,
                                                               bool mirrored) const {
  // A mirror swaps the sides of the circles' path: the image's branch is the other one.
  return RefCountPtr<SymGAbstractLocus>(
      new SymGCircleEnvelope(Formula(), traced, mirrored ? -branch_ : branch_, Curve().parameter,
                             DomainStart(), DomainEnd()));
}

bool SymGAbstractLocus::propagate_removal() {
  return mark_removal_with({traced_.Get()});
}

bool SymGAbstractLocus::choose_construction(std::unique_ptr<construction>& step, bool create) {
  // The image edges a transform ties a locus with its image by place nothing: the curve is
  // always derived from its traced object.
  int dependencies = 0;
  for (edge* e = first_open_edge(); e; e = next_open_edge()) {
    if (e->ce_type() == ce_image) continue;
    // At most one open dependency is accepted. A second one, or an open edge of any other type
    // apart from images, means the locus cannot be placed by this step.
    if (e->ce_type() != ce_dependency || ++dependencies > 1) return false;
  }
  // With create false the call only answers whether the step applies, and step is left untouched.
  if (create) step = std::make_unique<SymConstructLocus>(this);
  return true;
}

void SymGAbstractLocus::BindExpression(figure_engine& engine) {
  SymGParametricCurve::BindExpression(engine);
  // Curve() is changed through a local copy, so the consolidated parameter reaches the object only
  // when SetCurve writes it back. The base class binds first, and the copy is taken after that.
  SymParametricCurve c = Curve();
  engine.consolidate_expression(c.parameter);
  SetCurve(c);
}

void SymGAbstractLocus::UpdateExpressionValue(figure_engine& engine) {
  UpdateFromBinding(engine);
  UpdateConditionValue(engine);
}

void SymGAbstractLocus::RequeueBinding(figure_engine& engine) {
  RequeueValueBinding(engine);
  SymGParametricCurve::RequeueBinding(engine);
}

// Two bindings can exist side by side, the parameter's and the one of the base curve; either is
// enough.
bool SymGAbstractLocus::HasBinding() const {
  return HasValueBinding() || SymGParametricCurve::HasBinding();
}

// The reference points into the stored curve, so a change made through it changes the curve's own
// parameter.
SymScalar& SymGAbstractLocus::ValueRef() {
  SymScalar& parameter = CurveRef().parameter;
  parameter.Reevaluate();
  return parameter;
}

std::int32_t SymGLocus::kind() const {
  return gk_locus;
}

void SymGLocus::DeriveCurve() {
  const SymBasicGeomObj* record = SymBasicGeomObj::ForObject(Traced());
  // Without an exact record there is nothing to derive from, and the curve keeps its last
  // expressions.
  if (!record) return;
  const SymPoint p = record->SymbolicPoint();
  SymScalar x = p.GetX(), y = p.GetY();
  // The cached numbers are refreshed on local copies before they go into the curve.
  x.Reevaluate();
  y.Reevaluate();
  SetCurve(SymParametricCurve(x, y, ParameterVariable()));
}

std::int32_t SymGEnvelope::kind() const {
  return gk_envelope;
}

void SymGEnvelope::DeriveCurve() {
  const SymBasicGeomObj* record = SymBasicGeomObj::ForObject(Traced());
  if (!record || !Formula()) return;
  const SymScalar t = ParameterVariable();
  const SymLine line = record->SymbolicLine();
  const SymLine derivative(LocusDerivativeIn(line.A(), t), LocusDerivativeIn(line.B(), t),
                           LocusDerivativeIn(line.C(), t), false);
  int status = 0;
  const SymPoint p = Formula()->IntersectLines(derivative, line, status);
  SetCurve(SymParametricCurve(p.GetX(), p.GetY(), t));
}

SymGCircleEnvelope::SymGCircleEnvelope(SymFormula* formula, gobject* traced, std::int32_t branch,
                                       const SymScalar& parameter, const ZQReal& start,
                                       const ZQReal& end)
    : SymGAbstractLocus(formula, traced, parameter, start, end), branch_(branch) {}

std::int32_t SymGCircleEnvelope::kind() const {
  return gk_circle_envelope;
}

// Differentiating the circle's equation in t gives a line, and the envelope touches the circle
// where that line crosses it. For centre (t, 0) and radius 1 the line is -2x + 2t = 0, that is x =
// t, and the crossings are (t, 1) and (t, -1).
void SymGCircleEnvelope::DeriveCurve() {
  const SymBasicGeomObj* record = SymBasicGeomObj::ForObject(Traced());
  if (!record || !Formula()) return;
  const SymScalar t = ParameterVariable();
  const SymCircle circle = record->SymbolicCircle();
  const SymPoint centre = circle.CenterPoint();
  const SymScalar radius = circle.Radius();
  // x² + y² + 2D x + 2E y + F = 0 with D = -cx, E = -cy, F = cx² + cy² - ρ².
  const SymScalar d = -centre.GetX(), e = -centre.GetY();
  const SymScalar f =
      centre.GetX() * centre.GetX() + centre.GetY() * centre.GetY() - radius * radius;
  const SymScalar two(2);
  // The factor 2 belongs to the 2D and 2E of the equation above; without it the line in the
  // example would be x = 2t and miss the contact points.
  const SymLine characteristic(two * LocusDerivativeIn(d, t), two * LocusDerivativeIn(e, t),
                               LocusDerivativeIn(f, t), false);
  SymScalar w(0);
  // With a constant radius the characteristic line passes through the centre, so the distance is 0
  // and needs no computing. With centre (2t, 0) and radius t the line is x = 1.5t, which lies 0.5t
  // from the centre for positive t.
  if (!LocusDerivativeIn(radius, t).IsZero()) {
    w = SignedDistance(centre, characteristic);
    if (SymVariableContext* context = Formula()->context()) w = context->IntroduceVariable2(w, 0);
  }
  int status = 0;
  // The point sought lies on the characteristic line at the radius from the centre. Two such
  // points can exist, and branch_ selects one.
  const SymPoint p =
      Formula()->PointAtDistanceBesideLine(centre, radius, characteristic, w, branch_, status);
  SetCurve(SymParametricCurve(p.GetX(), p.GetY(), t));
}
