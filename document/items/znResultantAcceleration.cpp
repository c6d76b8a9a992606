// The acceleration of a freed constraint.
#include "document/items/znResultantAcceleration.h"

#include <wx/intl.h>

#include "document/items/znCoordinateConstraint.h"
#include "document/items/znItemCast.h"
#include "document/items/znPointOffsetAttachment.h"
#include "document/items/znVectorCoefficientConstraint.h"
#include "geometry/mechanics/FreeConstraint.h"
#include "geometry/mechanics/MechanicsModel.h"
#include "geometry/solver/gobject_cast.h"

// Shows the acceleration a constraint gets once it is freed, taken from the mechanics model as an
// expression or as a number. Construction marks the parent constraint freed, and ClearParentFreed
// takes the mark off. Update drives the values: ComputeSymbolic derives an expression that goes to
// the generator, while value mode 1 remembers the model and sets a number at once. The kind of
// parent 0 decides between a vector and a scalar, and both paths ask IsVectorTarget so that they
// agree.
znResultantAcceleration::znResultantAcceleration(
    const gobject_ptr& freeConstraint, const znResultSettings& settings,
    std::shared_ptr<znResultGenerator::Manager> manager,
    std::shared_ptr<znBackgroundEvaluate::Handler> handler, const znItemHandle& constraint,
    int mode, const znValuePtr& initial, bool visibility)
    : znMechanicsResult(std::move(manager), std::move(handler), settings, mode, initial),
      visible(visibility),
      free_(freeConstraint) {
  SetParent(constraint, 0);
  SetAttachment(std::make_shared<znPointOffsetAttachment>());
  if (const auto parent = constraint.lock()) parent->SetFreed(true);
}

wxString znResultantAcceleration::GetTypeName() const {
  // The trailing blank is the name's own: files and translations use it.
  return wxGetTranslation("velocity ");
}

bool znResultantAcceleration::GetResultSettings(znResultSettings& settings) {
  // The size check is left out in mode 1, where the value is a plain number or a pair of numbers.
  settings = generator.GetResultSettings(valueMode != 1);
  return true;
}

bool znResultantAcceleration::SetResultSettings(const znResultSettings& settings) {
  generator.settings = settings;
  return true;
}

znResult znResultantAcceleration::GetResult(int index) {
  // There is one result: zero and negative indexes give it, and a higher one gives an empty
  // result.
  return index <= 0 ? GetDirectResult() : znResult();
}

bool znResultantAcceleration::Update(MechanicsModel* with) {
  const bool symbolic = IsStale();
  bool delivered = false;
  const bool recompute = with && with->recomputeRequested;
  // Mode 0 derives the expression by itself, and another mode does so only when the model requests
  // a recompute. NeedsUpdate must agree in either case.
  if ((valueMode == 0 || recompute) && znItemSymbolicResult::NeedsUpdate()) {
    znValuePtr value;
    bool changed = false;
    ComputeSymbolic(value, with, changed, false);
    if (changed && value) {
      // A stale item has its expression evaluated with the options from its settings and stops
      // being stale; otherwise the expression is set as it is, without an evaluation.
      if (symbolic) {
        generator.StartFromSettings(value, true, degrees);
        stale = false;
      } else {
        generator.evaluator.SetValueNow(value);
      }
      delivered = true;
    }
  }
  if (valueMode == 1) {
    // The model must be stored before the next line, because the numeric getters read it from the
    // member; with a null model they yield zero.
    model = with;
    generator.evaluator.SetValueNow(MakeValueObject(GetNumericExpression()));
  }
  // The numeric value does not count as delivered: in mode 1 without a recompute request the
  // answer is false.
  return delivered;
}

void znResultantAcceleration::ComputeSymbolic(znValuePtr& value, MechanicsModel* with,
                                              bool& changed, bool skipSubstitution) {
  changed = false;
  FreeConstraint* free = GetFreeConstraint();
  // Without a model or a free coordinate the value is left untouched and changed stays false,
  // which is why Update tests both before using the value.
  if (!with || !free) return;
  SymExpression expression = IsVectorTarget()
                                 ? SymExpression(with->SymbolicAccelerationVector(*free))
                                 : SymExpression(with->SymbolicAcceleration(*free));
  if (!skipSubstitution) ApplyModelConstraints(*with, expression);
  value = MakeValueObject(expression);
  changed = true;
}

// The engine argument is ignored; the number comes from the model that Update last stored in mode
// 1.
ZQReal znResultantAcceleration::ComputeNumericValue(figure_engine*) {
  FreeConstraint* free = GetFreeConstraint();
  return model && free ? model->NumericAcceleration(*free) : ZQReal(0);
}

s_vector znResultantAcceleration::GetNumericVector() {
  FreeConstraint* free = GetFreeConstraint();
  return model && free ? model->NumericAccelerationVector(*free) : s_vector(0, 0);
}

SymExpression znResultantAcceleration::GetNumericExpression() {
  if (!IsVectorTarget()) return SymExpression(SymScalar(ComputeNumericValue(nullptr)));
  const s_vector v = GetNumericVector();
  return SymExpression(SymVector(SymScalar(v.x), SymScalar(v.y), false));
}

FreeConstraint* znResultantAcceleration::GetFreeConstraint() const {
  return As<FreeConstraint>(free_.Get());
}

bool znResultantAcceleration::IsVectorTarget() const {
  const auto parent = GetParent(0).lock();
  // A parent that is gone counts as a scalar target.
  return parent &&
         (Is<znCoordinateConstraint>(parent) || Is<znVectorCoefficientConstraint>(parent));
}

bool znResultantAcceleration::IsAttachedTo(const gobject_ptr& object) const {
  const auto parent = GetParent(0).lock();
  return parent && object && parent->GetGeometry().Get() == object.Get();
}

void znResultantAcceleration::OnObjectChanged(const gobject_ptr& old,
                                              const gobject_ptr& replacement) {
  FreeConstraint* free = GetFreeConstraint();
  // Only a free coordinate that targets the replaced object is pointed at the new one, so calls
  // about unrelated objects change nothing.
  if (free && old && free->Target() == old.Get()) free->SetTarget(replacement);
}

void znResultantAcceleration::ClearParentFreed() {
  if (const auto parent = GetParent(0).lock()) parent->SetFreed(false);
}
