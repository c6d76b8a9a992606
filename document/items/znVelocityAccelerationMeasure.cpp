// The velocity and acceleration of a moving quantity.
#include "document/items/znVelocityAccelerationMeasure.h"

#include <wx/intl.h>

#include "document/items/ZQQuantityMeasurer.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znAreaMeasure.h"
#include "document/items/znCircleRadiusMeasure.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDirectionMeasure.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/items/znPerimeterMeasure.h"
#include "document/items/znPoint.h"
#include "document/items/znPointAttachment.h"
#include "document/items/znVectorCoefficientMeasure.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/symbolic/SymVector.h"

namespace znVelocityAccelerationMeasureFile {

// The parent's quantity: the objects it reads and how.
struct Quantity {
  // The kind decides which model call is made and whether b, the sides and the swap matter. The
  // value none means there is nothing to differentiate, and callers give up on it.
  enum Kind { none, point, vector, distance, angle, area, perimeter, radius, direction, line };
  Kind kind = none;
  gobject_ptr a, b;
  // Used for angles only; both stay 1 when the angle's lines cannot be had.
  int sideA = 1, sideB = 1;
  // The angle of the other sector: the rates change sign.
  bool swapped = false;
};

// The geometry of a parent item, or null when that parent is gone.
gobject_ptr ParentOf(const znAttachedItem& item, int index) {
  const auto parent = item.GetParent(index).lock();
  return parent ? parent->GetGeometry() : gobject_ptr();
}

// Turns the parent item into the engine objects whose motion is wanted. The exact and the numeric
// paths both start here, so they agree on the objects, the sides and the sign. It is worked out
// anew on each call, so a changed parent is picked up without any cached state.
Quantity QuantityOf(const std::shared_ptr<znItem>& parent) {
  Quantity q;
  znItem* item = parent.get();
  if (!item) return q;
  if (auto* m = AsPtr<znCoordinateMeasure>(item)) {
    q.kind = Quantity::point;
    q.a = ParentOf(*m, 0);
  } else if (auto* v = AsPtr<znVectorCoefficientMeasure>(item)) {
    q.kind = Quantity::vector;
    q.a = ParentOf(*v, 0);
  } else if (Is<znPoint>(item)) {
    q.kind = Quantity::point;
    q.a = item->GetGeometry();
  } else if (auto* d = AsPtr<znDistanceMeasure>(item)) {
    q.kind = Quantity::distance;
    q.a = ParentOf(*d, 0);
    q.b = ParentOf(*d, 1);
  } else if (auto* angle = AsPtr<znAngleMeasure>(item)) {
    q.kind = Quantity::angle;
    q.a = angle->GetLineGeometry(0);
    q.b = angle->GetLineGeometry(1);
    const auto first = angle->GetLine(0), second = angle->GetLine(1);
    // The sides depend on the geometry of both lines, so they are asked for only when both exist.
    if (first && second) {
      const auto [s0, s1] =
          angle->GetQuadrant().GetLineSides(first->GetLineGeometry(), second->GetLineGeometry());
      q.sideA = s0;
      q.sideB = s1;
    }
    q.swapped = angle->GetQuadrant().swap;
  } else if (auto* area = AsPtr<znAreaMeasure>(item)) {
    q.kind = Quantity::area;
    q.a = area->GetShapeGeometry();
  } else if (auto* perimeter = AsPtr<znPerimeterMeasure>(item)) {
    q.kind = Quantity::perimeter;
    q.a = perimeter->GetShapeGeometry();
  } else if (auto* radius = AsPtr<znCircleRadiusMeasure>(item)) {
    q.kind = Quantity::radius;
    q.a = radius->GetCircleGeometry();
  } else if (auto* direction = AsPtr<znDirectionMeasure>(item)) {
    q.kind = Quantity::direction;
    q.a = direction->GetLineGeometry();
  } else if (Is<znLine>(item)) {
    q.kind = Quantity::line;
    q.a = item->GetGeometry();
  }
  // A missing object turns the kind into none, and distances and angles need the second object
  // too. Callers can therefore test the kind alone before using a and b.
  if (!q.a || ((q.kind == Quantity::distance || q.kind == Quantity::angle) && !q.b))
    q.kind = Quantity::none;
  return q;
}

// Only area, perimeter and radius need a measurer, because the other kinds have their own motion
// calls in the model. Both callers have dealt with those kinds before they come here, so they do
// not meet the null.
std::unique_ptr<ZQQuantityMeasurer> MeasurerOf(const Quantity& q) {
  switch (q.kind) {
    case Quantity::area: return std::make_unique<ZQAreaMeasurer>(q.a);
    case Quantity::perimeter: return std::make_unique<ZQPerimeterMeasurer>(q.a);
    case Quantity::radius: return std::make_unique<ZQRadiusMeasurer>(q.a);
    default: return nullptr;
  }
}

// Works on the scalar in place; with skip set the derivative stays just as the model gave it.
void Substituted(MechanicsModel& model, SymScalar& s, bool skip) {
  if (!skip) model.ForEachApplyConstraint(s);
}

}  // namespace znVelocityAccelerationMeasureFile

znVelocityAccelerationMeasure::znVelocityAccelerationMeasure(
    const znResultSettings& velocitySettings, const znResultSettings& accelerationSettings,
    std::shared_ptr<znResultGenerator::Manager> manager,
    std::shared_ptr<znBackgroundEvaluate::Handler> handler, const znItemHandle& parent, int mode,
    const znValuePtr& velocity, const znValuePtr& acceleration)
    : znItemTwoSymbolicResults(manager, handler, velocitySettings, accelerationSettings),
      valueMode(mode) {
  SetParent(parent, 0);
  SetAttachment(std::make_shared<znPointAttachment>());
  // The mark starts clear and either missing value sets it. With a velocity but no acceleration,
  // the velocity is stored at once, yet the measure is still stale and the next symbolic update
  // starts both evaluations.
  stale = false;
  if (::HasValue(velocity))
    first.evaluator.SetValueNow(velocity);
  else
    stale = true;
  if (::HasValue(acceleration))
    second.evaluator.SetValueNow(acceleration);
  else
    stale = true;
}

wxString znVelocityAccelerationMeasure::GetTypeName() const {
  return wxGetTranslation("velocity / acceleration");
}

bool znVelocityAccelerationMeasure::GetResultSettings(znResultSettings& settings) {
  settings = first.GetResultSettings(valueMode != 1);
  return true;
}

bool znVelocityAccelerationMeasure::SetResultSettings(const znResultSettings& settings) {
  first.settings = settings;
  second.settings = settings;
  return true;
}

bool znVelocityAccelerationMeasure::GetResultSettings(znResultSettings& settings, int index) {
  if (index != 0 && index != 1) return false;
  // The flag is true in every mode but the real one, as in the overload without an index.
  settings = (index == 0 ? first : second).GetResultSettings(valueMode != 1);
  return true;
}

bool znVelocityAccelerationMeasure::SetResultSettings(const znResultSettings& settings, int index) {
  if (index != 0 && index != 1) return false;
  (index == 0 ? first : second).settings = settings;
  return true;
}

znResult znVelocityAccelerationMeasure::GetResult(int index) {
  if (index > 1) return znResult();
  znResult velocity, acceleration;
  // Both results are built even though one is returned, as the two rates come out of the same
  // motion call.
  GetDirectResults(velocity, acceleration);
  return index == 1 ? acceleration : velocity;
}

bool znVelocityAccelerationMeasure::IsPending() {
  if (valueMode != 0) return false;
  // The mark outranks the evaluator states, so finished evaluations also count as pending once the
  // measure is marked stale.
  if (stale) return true;
  for (znResultGenerator* g : {&first, &second}) {
    const std::int32_t state = g->evaluator.GetCurrentResult().state;
    if (state != znResult::kEvaluating && state != znResult::kComplete) return true;
  }
  return false;
}

bool znVelocityAccelerationMeasure::NeedsUpdate() {
  // A real-mode measure follows the model after every solve.
  if (valueMode == 1) return true;
  // Wider than IsPending: an evaluator that is running or complete but holds no value also asks
  // for an update.
  return IsPending() || !::HasValue(first.evaluator.GetValue()) ||
         !::HasValue(second.evaluator.GetValue());
}

bool znVelocityAccelerationMeasure::Update(MechanicsModel* with) {
  // Tells apart the two reasons for an exact update: a pending measure starts new evaluations,
  // while one that merely lacks a value gets its derivatives set directly.
  const bool symbolic = IsPending();
  // A bare pointer that the measure does not own. The numeric methods read it on later calls, so
  // the model has to outlive that use or be replaced by another update; updating with null clears
  // it.
  model = with;
  if (valueMode == 0 && NeedsUpdate()) {
    znValuePtr velocity, acceleration;
    // On failure the stale mark and the evaluators are left alone, so a pending measure tries
    // again at the next update.
    if (!ComputeSymbolic(with, velocity, acceleration, false)) return false;
    if (symbolic) {
      first.StartFromSettings(velocity, true);
      second.StartFromSettings(acceleration, true);
      // Cleared only once both evaluations have been started, so that the pair stays in step.
      stale = false;
    } else {
      first.evaluator.SetValueNow(velocity);
      second.evaluator.SetValueNow(acceleration);
    }
    return true;
  }
  if (valueMode != 1) return false;
  SymExpression velocity, acceleration;
  GetNumericExpressions(velocity, acceleration);
  // Real numbers are stored in the evaluators as well, which gives NeedsUpdate and
  // GetDirectResults values to find. The return stays false because no exact value was delivered.
  first.evaluator.SetValueNow(MakeValueObject(velocity));
  second.evaluator.SetValueNow(MakeValueObject(acceleration));
  return false;
}

void znVelocityAccelerationMeasure::UpdateOnVariableChange(MechanicsModel* with) {
  // A variable change matters here only if at least one of the two results is approximated;
  // otherwise nothing is recomputed.
  if (!first.GetResultSettings(true).approximation && !second.GetResultSettings(true).approximation)
    return;
  // Without the mark, Update would see finished evaluations in exact mode and keep the old values.
  stale = true;
  Update(with);
}

bool znVelocityAccelerationMeasure::ComputeSymbolic(MechanicsModel* with, znValuePtr& velocity,
                                                    znValuePtr& acceleration,
                                                    bool skipSubstitution) {
  using namespace znVelocityAccelerationMeasureFile;
  if (!with) return false;
  const Quantity q = QuantityOf(GetParent(0).lock());
  SymExpression v, a;
  switch (q.kind) {
    case Quantity::none: return false;
    case Quantity::point:
    case Quantity::vector: {
      // Both start as zero vectors, which the model call then fills.
      SymVector pv(SymScalar(0), SymScalar(0), false), pa = pv;
      with->CoordinatesMotion(q.a, pv, pa);
      SymScalar vx = pv.GetX(), vy = pv.GetY(), ax = pa.GetX(), ay = pa.GetY();
      // Substitution takes one scalar at a time, so the vectors are split into four components and
      // put together again below.
      for (SymScalar* s : {&vx, &vy, &ax, &ay}) Substituted(*with, *s, skipSubstitution);
      v = SymExpression(SymVector(vx, vy, false));
      a = SymExpression(SymVector(ax, ay, false));
      break;
    }
    default: {
      SymScalar sv(0), sa(0);
      if (q.kind == Quantity::distance) {
        with->DistanceMotion(q.a, q.b, sv, sa);
      } else if (q.kind == Quantity::angle) {
        with->AngleMotion(q.a, q.b, q.sideA, q.sideB, sv, sa);
        // Both rates turn over together: a velocity of 2 with an acceleration of -3 becomes -2 and
        // 3. The numeric path does the same, so the two modes agree in sign.
        if (q.swapped) {
          sv = SymScalar(0) - sv;
          sa = SymScalar(0) - sa;
        }
      } else if (q.kind == Quantity::direction || q.kind == Quantity::line) {
        with->DirectionMotion(q.a, sv, sa);
      } else {
        // What remains here is area, perimeter or radius, so the measurer is not null. The lambda
        // captures it and the engine by reference and is therefore valid only within this block.
        const std::shared_ptr<ZQQuantityMeasurer> measurer = MeasurerOf(q);
        figure_engine* engine = &with->Engine();
        with->QuantityMotion([&]() { return measurer->Measure(engine); }, sv, sa);
      }
      Substituted(*with, sv, skipSubstitution);
      Substituted(*with, sa, skipSubstitution);
      v = SymExpression(sv);
      a = SymExpression(sa);
    }
  }
  // The outputs are written only here, after every early return, so a failed call leaves the
  // caller's values as they were.
  velocity = MakeValueObject(v);
  acceleration = MakeValueObject(a);
  return true;
}

void znVelocityAccelerationMeasure::ComputeNumericScalars(ZQReal& velocity, ZQReal& acceleration) {
  using namespace znVelocityAccelerationMeasureFile;
  if (!model) return;
  const Quantity q = QuantityOf(GetParent(0).lock());
  // Results are gathered in locals, so that a kind without a scalar rate leaves the caller's
  // values alone.
  ZQReal v(0), a(0);
  switch (q.kind) {
    case Quantity::distance: model->NumericDistanceMotion(q.a, q.b, v, a); break;
    case Quantity::angle:
      model->NumericAngleMotion(q.a, q.b, q.sideA, q.sideB, v, a);
      if (q.swapped) {
        v = ZQReal(-v.value);
        a = ZQReal(-a.value);
      }
      break;
    case Quantity::direction:
    case Quantity::line:
      // A line's rates are its direction's, the same as its exact ones.
      model->NumericDirectionMotion(q.a, v, a);
      break;
    case Quantity::area:
    case Quantity::perimeter:
    case Quantity::radius: {
      const std::shared_ptr<ZQQuantityMeasurer> measurer = MeasurerOf(q);
      figure_engine* engine = &model->Engine();
      // Same scheme as the exact path, but the lambda measures numbers instead of expressions.
      model->NumericQuantityMotion([&]() { return measurer->MeasureNumeric(engine); }, v, a);
      break;
    }
    default: return;
  }
  velocity = v;
  acceleration = a;
}

void znVelocityAccelerationMeasure::ComputeNumericVectors(s_vector& velocity,
                                                          s_vector& acceleration) {
  using namespace znVelocityAccelerationMeasureFile;
  if (!model) return;
  const Quantity q = QuantityOf(GetParent(0).lock());
  // Only a position has a numeric vector rate here; for other kinds the arguments keep what the
  // caller put in.
  if (q.kind != Quantity::point) return;
  model->NumericCoordinatesMotion(q.a, velocity, acceleration);
}

void znVelocityAccelerationMeasure::GetNumericExpressions(SymExpression& velocity,
                                                          SymExpression& acceleration) {
  if (IsVectorNumeric()) {
    // Starting from zero matters: without a model the compute call changes nothing, and the result
    // is then a zero vector rather than an undefined one. The scalar branch below relies on the
    // same.
    s_vector v(0, 0), a(0, 0);
    ComputeNumericVectors(v, a);
    velocity = SymExpression(SymVector(SymScalar(v.x), SymScalar(v.y), false));
    acceleration = SymExpression(SymVector(SymScalar(a.x), SymScalar(a.y), false));
    return;
  }
  ZQReal v(0), a(0);
  ComputeNumericScalars(v, a);
  velocity = SymExpression(SymScalar(v));
  acceleration = SymExpression(SymScalar(a));
}

void znVelocityAccelerationMeasure::GetDirectResults(znResult& velocity, znResult& acceleration) {
  // Before the first real-mode update the values the measure was given (read from a file)
  // stand.
  if (valueMode != 1 || (!model && ::HasValue(first.evaluator.GetValue()) &&
                         ::HasValue(second.evaluator.GetValue()))) {
    // Exact results are taken from the evaluators as they stand, whether or not an evaluation has
    // finished; nothing is started here.
    velocity = first.GetResult(true);
    acceleration = second.GetResult(true);
    return;
  }
  SymExpression v, a;
  // In real mode the numbers are computed again from the stored model on each call, not read back
  // from the evaluators.
  GetNumericExpressions(v, a);
  velocity = znResult(MakeValueObject(v), znResult::kComplete);
  // These results bypass the evaluators, so name and settings have to be copied from the matching
  // generator by hand.
  velocity.name = first.GetName();
  velocity.settings = first.GetResultSettings(true);
  acceleration = znResult(MakeValueObject(a), znResult::kComplete);
  acceleration.name = second.GetName();
  acceleration.settings = second.GetResultSettings(true);
}

void znVelocityAccelerationMeasure::GetResults(MechanicsModel* with, znResult& velocity,
                                               znResult& acceleration, bool computeNow) {
  znValuePtr v, a;
  // The flag computeNow is also passed on as skipSubstitution, so derivatives asked for now keep
  // the model's own form, while real mode without it gets them substituted. If the computation
  // fails, for instance for a null model or a gone parent, control falls through to the
  // evaluators.
  if ((valueMode == 1 || (computeNow && with && with->HasFreeCoordinates())) &&
      ComputeSymbolic(with, v, a, computeNow)) {
    velocity = znResult(v, znResult::kComplete);
    velocity.name = first.GetName();
    acceleration = znResult(a, znResult::kComplete);
    acceleration.name = second.GetName();
    return;
  }
  velocity = first.GetResult(true);
  acceleration = second.GetResult(true);
}

bool znVelocityAccelerationMeasure::IsVectorNumeric() const {
  const auto parent = GetParent(0).lock();
  // QuantityOf maps both types to the point kind, the one ComputeNumericVectors accepts.
  return Is<znCoordinateMeasure>(parent) || Is<znPoint>(parent);
}

bool znVelocityAccelerationMeasure::IsOnPoint() const {
  return Is<znPoint>(GetParent(0).lock());
}

bool znVelocityAccelerationMeasure::IsAttachedTo(const std::shared_ptr<znItem>& item) const {
  const auto parent = GetParent(0).lock();
  // Two null pointers compare equal, so without the first test a gone parent would match a null
  // item.
  return parent && parent == item;
}
