// The symbolic point or circle centre from one condition.
#include "geometry/symbolic/SymConstructCD.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/relation_rules.h"
#include "geometry/symbolic/AddedVariableNotifier.h"
#include "geometry/symbolic/SymCircle.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymVariableContext.h"

void SymConstructCD::compute() {
  SymVariableContext* names = context();
  // Once the frame's rotation is fixed the step reads its direction from the figure again.
  if (names && names->alternative_flag(1)) prepare();
  if (!ComputeNumeric()) return;
  SymBasicGeomObj* record = TargetRecord();
  gobject* known = other_.Get();
  const SymBasicGeomObj* knownRecord = known ? SymBasicGeomObj::ForObject(known) : nullptr;
  if (!record || !knownRecord || !names || !formulas()) {
    skip();
    return;
  }
  const SymScalar d = RelationDistance(*relation_, side());
  const s_point shown = target_->position();
  SymPoint x;
  bool named = false;
  if (relation_rules::is_straight(known)) {
    const SymLine line = knownRecord->SymbolicLine();
    x = Is<gincidence>(relation_) ? formulas()->FreePointOnLine(line, shown)
                                  : formulas()->FreePointAtDistanceFromLine(line, d, shown);
  } else if (relation_rules::is_round(known)) {
    const SymPoint centre = knownRecord->SymbolicPoint();
    const SymScalar theta = formulas()->FreeAngleTowards(centre, offset_ + centre.ToNumeric());
    // A point over the same centre, distance and angle nodes takes the named point kept from
    // the last run, its numbers refreshed.
    const bool keep = names->KeepsThisPass() && Is<gpoint>(target_) && IsDetermined(known);
    SymKeptDerivations::Inputs inputs;
    if (keep) {
      inputs.Add(centre);
      inputs.Add(d);
      inputs.Add(theta);
    }
    if (!keep ||
        !names->TakeKeptPoint(target_, SymKeptDerivations::kOneConditionPoint, inputs, x)) {
      if (keep) names->BeginKeptDerivation();
      x = formulas()->PointOnCircleAtAngle(centre, d, theta);
      names->IntroduceVectorVariables(x, 0);
      if (keep)
        names->EndKeptDerivation(target_, SymKeptDerivations::kOneConditionPoint, std::move(inputs),
                                 x);
    }
    named = true;
    gobject* from = known;
    if (HasShape<gcircle>(known)) {
      auto* circle = dynamic_cast<gcircle*>(known);
      from = circle ? circle->centre.Get() : nullptr;
    }
    if (from) {
      names->RecordKnownDirection(from, target_.Get(), theta);
      AddedVariableNotifier::AnnounceDirection(names->Notifier(), gobject_ptr(from), target_,
                                               theta);
    }
  } else {
    skip();
    return;
  }
  if (!named) names->IntroduceVectorVariables(x, 0);
  if (target_->has_c(gobject::c_rigid)) {
    record->SetDirection(x);
  } else {
    const SymScalar r = names->NewRadiusSymbol(target_->radius());
    record->SetCircle(SymCircle(x, r));
    if (names->Notifier().Accepts(r)) names->Notifier().RadiusAdded(target_, r);
  }
  MarkDetermined(*target_);
  FollowExactPoint(*target_, record->SymbolicPoint().ToNumeric());
}

void SymConstructCD::compute_numbers() {
  SymVariableContext* names = context();
  if (names && names->alternative_flag(1)) prepare();
  if (!ComputeNumeric()) return;
  gobject* known = other_.Get();
  // The exact part's free angle around a known centre would be the first angle of the run.
  if (names && known && !relation_rules::is_straight(known) && relation_rules::is_round(known))
    names->NoteAngleSymbol();
}

void SymConstructCD::report_flags(std::uint8_t& /*first*/, std::uint8_t& second) {
  const gobject* known = relation_ ? relation_->other_end(target_.Get()) : nullptr;
  if (known && (HasShape<gcircle>(known) || HasShape<gpoint>(known))) second = 1;
}
