// The mechanics model of a figure: collection, passes, rebuild, removal and results.
#include "geometry/mechanics/MechanicsModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/QuirelleAssert.h"
#include "engine/core/SmallBlockCache.h"
#include "engine/core/solve_linear_system.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/ClearDependenciesFunctional.h"
#include "engine/nodes/ListRValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/UseVariableInstanceFunctional.h"
#include "engine/simplify/ZQRealReevaluateFunctional.h"
#include "geometry/mechanics/AppliedVelocity.h"
#include "geometry/mechanics/FigureNumberSnapshot.h"
#include "geometry/mechanics/ForceObject.h"
#include "geometry/mechanics/ForkedSubstitution.h"
#include "geometry/mechanics/FreeConstraint.h"
#include "geometry/mechanics/MassObject.h"
#include "geometry/mechanics/MechanicsObject.h"
#include "geometry/mechanics/MechanicsRemovalHandler.h"
#include "geometry/mechanics/Motor.h"
#include "geometry/mechanics/SharedMinorDeterminant.h"
#include "geometry/mechanics/SharedSubstitution.h"
#include "geometry/mechanics/TwoPointForce.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/vertex.h"
#include "geometry/symbolic/EdgeUnitVectors.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymMeasurements.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/VectorSymEdge.h"

namespace {

// The cast is unchecked: it relies on AddForce and AddObject, which test the type with
// dynamic_cast before they append.
template <class F>
void ModelEachObject(gob_list& list, F&& f) {
  for (gob_cursor walk = list.cursor(); gobject* o = gob_list::first_unlocked(walk);)
    f(*static_cast<MechanicsObject*>(o));
}

template <class F>
void ModelEachForce(gob_list& list, F&& f) {
  ModelEachObject(list, [&](MechanicsObject& o) {
    if (auto* force = dynamic_cast<ForceObject*>(&o)) f(*force);
  });
}

template <class F>
void ModelEachFreeConstraint(const gob_list& list, F&& f) {
  ModelEachObject(const_cast<gob_list&>(list), [&](MechanicsObject& o) {
    if (o.kind() == gk_free_constraint) f(static_cast<FreeConstraint&>(o));
  });
}

// Rewrites every expression of the list by one substitution, so shared nodes are rebuilt once.
void ModelRewriteEach(SymScalarList& list, SharedSubstitution& substitution) {
  SymScalarList rewritten;
  SymScalarListIterator walk(list);
  for (SymScalar* e = walk.First(); e; e = walk.Next()) rewritten.Append(substitution.Apply(*e));
  list = rewritten;
}

// Cell k of the input lands at index k of both outputs, so the row order of a mass matrix survives
// the rewrite.
void ModelForked(const std::vector<SymScalar>& cells, ForkedSubstitution& fork,
                 std::vector<SymScalar>& first, std::vector<SymScalar>& second) {
  first.resize(cells.size());
  second.resize(cells.size());
  for (std::size_t k = 0; k < cells.size(); ++k) fork.Apply(cells[k], first[k], second[k]);
}

SymScalar ModelEmptyODEList() {
  return SymScalar(new ODEListRValue());
}

}  // namespace

// The model answers by two roads that share the force and motion lists. The symbolic one builds
// expressions for the accelerations and the equations; the numeric one moves the figure by small
// steps and solves a linear system of plain numbers. Both results start as empty equation lists,
// the same state ClearODELists goes back to.
MechanicsModel::MechanicsModel(figure_engine& engine)
    : engine_(engine), equations_(ModelEmptyODEList()), initialValues_(ModelEmptyODEList()) {}

MechanicsModel::~MechanicsModel() = default;

void MechanicsModel::SetGravity(const SymScalar& g) {
  parameters_.gravity = g;
  // The numeric road reads gravity through its cached Value(), so the number is brought up to date
  // together with the expression.
  parameters_.gravity.Reevaluate();
  Changed();
}

void MechanicsModel::SetInclination(const SymScalar& alpha) {
  parameters_.inclination = alpha;
  parameters_.inclination.Reevaluate();
  Changed();
}

void MechanicsModel::SetImperialUnits(bool imperial) {
  parameters_.imperialUnits = imperial ? 1 : 0;
  Changed();
}

// Nothing is computed here. symbolicDirty_ makes the next Update build the equations again, and
// the two numeric flags keep SolveNumeric from handing back its last result.
void MechanicsModel::Changed() {
  symbolicDirty_ = true;
  numericDirty_ = true;
  numericDone_ = false;
}

// ---- Collection.

bool MechanicsModel::AddForce(const gobject_ptr& force) {
  // A force adds no coordinate, so binding its expression and marking the results stale is enough.
  // AddObject, by contrast, has to run a full Rebuild, because a motion object changes what the
  // relations bind to.
  auto* f = dynamic_cast<ForceObject*>(force.Get());
  if (!f) return false;
  forces_.append(force);
  f->BindExpression(engine_);
  engine_.mechanics_changed = true;
  Changed();
  return true;
}

bool MechanicsModel::AddObject(const gobject_ptr& object) {
  auto* o = dynamic_cast<MechanicsObject*>(object.Get());
  // Forces are turned away here just as AddForce turns away what is not a force. This keeps the
  // two lists disjoint, and the passes that enter and leave states walk the motion list alone.
  if (!o || dynamic_cast<ForceObject*>(o)) return false;
  motion_.append(object);
  o->BindExpression(engine_);
  engine_.mechanics_changed = true;
  Rebuild();
  return true;
}

// The order matters. The engine rebinds first, then forces and motion objects bind against its new
// start, then the symbolic forces are prepared; the time variables get their names after the
// prefix is set, and the numeric forces are prepared last. Both roads are left marked stale.
void MechanicsModel::Rebuild() {
  engine_.rebind_all();
  // The mechanics objects are not among the engine's objects: their bindings follow the
  // variable engine's new start here.
  ModelEachObject(forces_, [&](MechanicsObject& o) { o.BindExpression(engine_); });
  ModelEachObject(motion_, [&](MechanicsObject& o) { o.BindExpression(engine_); });
  engine_.mechanics_changed = true;
  symbolicDirty_ = true;
  numericDirty_ = true;
  ModelEachObject(forces_, [&](MechanicsObject& o) { o.PrepareSymbolicForce(*this); });
  engine_.set_mechanics_name_prefix(parameters_.namePrefix);
  NameTimeVariables();
  ModelEachObject(forces_, [&](MechanicsObject& o) { o.PrepareNumericForce(*this); });
  numericDone_ = false;
}

void MechanicsModel::NameTimeVariables() {
  // The restart draws a name of its own, which no object takes.
  engine_.next_name(kTimeNameKind, true);
  ModelEachObject(motion_, [&](MechanicsObject& o) { o.NameVariables(engine_); });
}

void MechanicsModel::ClearMarks() {
  for (gob_list* list : {&forces_, &motion_})
    list->for_each([](gobject& o) {
      o.set_a(gobject::a_removal_mark, false);
      o.set_a(gobject::a_orphan_mark, false);
    });
}

void MechanicsModel::RemoveDependentsOf(gobject* object, MechanicsRemovalHandler* handler) {
  // Marks from an earlier removal would otherwise be purged along with this one.
  ClearMarks();
  if (object) {
    // The object lends its removal mark just long enough for forces and motion objects to copy it
    // from their targets. Its own earlier mark is put back afterwards, since the object itself may
    // belong to the figure and not to this model. With a null object no mark is set, and the purge
    // merely commits what is there.
    const bool had = object->has_a(gobject::a_removal_mark);
    object->set_a(gobject::a_removal_mark, true);
    ModelEachObject(forces_, [](MechanicsObject& o) { o.TakeMarkFromTargets(); });
    ModelEachObject(motion_, [](MechanicsObject& o) { o.TakeMarkFromTargets(); });
    object->set_a(gobject::a_removal_mark, had);
  }
  Purge(handler);
  Changed();
}

void MechanicsModel::RemoveFlagged(MechanicsRemovalHandler* handler) {
  ClearMarks();
  for (gob_list* list : {&forces_, &motion_})
    list->for_each([](gobject& o) {
      if (o.has_c(gobject::c_flagged)) o.set_a(gobject::a_removal_mark, true);
    });
  Purge(handler);
  Changed();
}

bool MechanicsModel::Remove(const gobject_ptr& object, MechanicsRemovalHandler* handler) {
  if (!object) return false;
  // Membership is read before the purge, which takes the object out of its list; afterwards the
  // choice to rebuild could no longer be made.
  const bool motion = motion_.contains(object.Get());
  if (!motion && !forces_.contains(object.Get())) return false;
  ClearMarks();
  object->set_a(gobject::a_removal_mark, true);
  Purge(handler);
  // A driver or free coordinate that leaves changes what the relations bind to.
  if (motion) Rebuild();
  Changed();
  return true;
}

// Works in two steps per list: the walk collects the marked objects and commits the others, and
// the removal follows once the walk is over, so the list does not change under for_each. The
// handler is told while the object is still attached and listed. Forces go before motion objects,
// so a mark that lands on a motion object while forces leave still counts in the second round.
void MechanicsModel::Purge(MechanicsRemovalHandler* handler) {
  for (gob_list* list : {&forces_, &motion_}) {
    std::vector<gobject_ptr> removed;
    list->for_each([&](gobject& o) {
      // An orphan is treated as a removal from here on, which lets the single test below cover
      // both marks.
      if (o.has_a(gobject::a_orphan_mark)) o.set_a(gobject::a_removal_mark, true);
      if (o.has_a(gobject::a_removal_mark)) {
        removed.emplace_back(&o);
      } else {
        o.save_value();
        o.set_state(membership_state::committed);
      }
    });
    for (const gobject_ptr& o : removed) {
      o->set_state(membership_state::removed);
      if (handler) handler->removed(o);
      o->detach();
      list->remove(o.Get());
      o->set_a(gobject::a_removal_mark, false);
    }
  }
}

// New values leave the symbolic equations standing, since those hold the variables themselves.
// Only the numeric flags change, and symbolicDirty_ keeps whatever state it had.
void MechanicsModel::UpdateValues(figure_engine& engine) {
  ModelEachObject(forces_, [&](MechanicsObject& o) { o.UpdateExpressionValue(engine); });
  ModelEachObject(motion_, [&](MechanicsObject& o) { o.UpdateExpressionValue(engine); });
  parameters_.Reevaluate();
  numericDirty_ = true;
  // The next request computes again, whatever the last solve left.
  numericDone_ = false;
}

// ---- Queries.

std::int32_t MechanicsModel::CountFreeCoordinates() const {
  std::int32_t n = 0;
  ModelEachFreeConstraint(motion_, [&](FreeConstraint& f) { n += f.CoordinateCount(); });
  return n;
}

FreeConstraint* MechanicsModel::FirstFreeConstraint() const {
  FreeConstraint* found = nullptr;
  // The walk cannot stop early, so the guard is what keeps the first match in list order instead
  // of the last.
  ModelEachFreeConstraint(motion_, [&](FreeConstraint& f) {
    if (!found) found = &f;
  });
  return found;
}

bool MechanicsModel::AnyFreeConstraint() const {
  bool any = false;
  ModelEachFreeConstraint(motion_, [&](FreeConstraint&) { any = true; });
  return any;
}

bool MechanicsModel::AnyDrivesMotion() const {
  bool any = false;
  ModelEachObject(const_cast<gob_list&>(motion_), [&](MechanicsObject& o) {
    if (o.DrivesMotion()) any = true;
  });
  return any;
}

FreeConstraint* MechanicsModel::FindFreeConstraintOf(const gobject* relation) const {
  FreeConstraint* found = nullptr;
  ModelEachFreeConstraint(motion_, [&](FreeConstraint& f) {
    if (!found && f.Target() == relation) found = &f;
  });
  return found;
}

Motor* MechanicsModel::FindMotorOf(const gobject* relation) const {
  Motor* found = nullptr;
  ModelEachObject(const_cast<gob_list&>(motion_), [&](MechanicsObject& o) {
    if (!found && o.kind() == gk_motor && static_cast<Motor&>(o).Target() == relation)
      found = &static_cast<Motor&>(o);
  });
  return found;
}

AppliedVelocity* MechanicsModel::FindAppliedVelocityOf(const gobject* relation) const {
  AppliedVelocity* found = nullptr;
  ModelEachObject(const_cast<gob_list&>(motion_), [&](MechanicsObject& o) {
    if (!found && o.kind() == gk_applied_velocity &&
        static_cast<AppliedVelocity&>(o).Target() == relation)
      found = &static_cast<AppliedVelocity&>(o);
  });
  return found;
}

bool MechanicsModel::IsDriven(const gobject* relation) const {
  return FindMotorOf(relation) || FindAppliedVelocityOf(relation);
}

// ---- Passes.

std::int32_t MechanicsModel::SolvePass(bool flag) {
  engine_.set_dirty();
  engine_.mechanics_pass = 1;
  // pass_flag is borrowed for this one solve and put back, so a caller that runs inside another
  // pass does not lose its own setting. mechanics_pass stays at 1 afterwards.
  const std::uint8_t saved = engine_.pass_flag;
  engine_.pass_flag = flag ? 1 : 0;
  const std::int32_t status = engine_.solve_pass(figure_engine::kMechanicsPass);
  engine_.pass_flag = saved;
  return status;
}

std::int32_t MechanicsModel::SolveStandard() {
  engine_.set_dirty();
  return engine_.solve_pass(figure_engine::kStandardPass);
}

// prepared_ keeps the symbolic states from being entered twice. A second begin before the end does
// nothing and returns false, and the first EndSymbolicPass closes the pass for both; begins and
// ends are not counted.
bool MechanicsModel::BeginSymbolicPass(bool flag) {
  if (prepared_) return false;
  prepared_ = true;
  bool any = false;
  // The call stands to the left of ||, so each object gets to enter its state. With any on the
  // left, the short circuit would skip the objects that follow the first one answering true.
  ModelEachObject(motion_,
                  [&](MechanicsObject& o) { any = o.EnterSymbolicState(*this, flag) || any; });
  if (any) SolvePass(true);
  return any;
}

bool MechanicsModel::EndSymbolicPass() {
  if (!prepared_) return false;
  prepared_ = false;
  bool any = false;
  ModelEachObject(motion_, [&](MechanicsObject& o) { any = o.LeaveSymbolicState(*this) || any; });
  if (any) SolvePass(true);
  return any;
}

// The engine's numbers carry no rates, so entering and leaving the numeric states usually leave
// every number where it was: the figure is solved again only when one moved.
bool MechanicsModel::BeginNumericPass(bool flag) {
  const std::vector<double> before = NumericStateSignature();
  bool any = false;
  ModelEachObject(motion_,
                  [&](MechanicsObject& o) { any = o.EnterNumericState(*this, flag) || any; });
  // The comparison is exact on purpose: a change in the last bit is a moved number. A NaN in the
  // signature compares unequal to itself, and so leads to a solve as well.
  if (any && NumericStateSignature() != before) SolveStandard();
  return any;
}

bool MechanicsModel::EndNumericPass() {
  const std::vector<double> before = NumericStateSignature();
  bool any = false;
  ModelEachObject(motion_, [&](MechanicsObject& o) { any = o.LeaveNumericState(*this) || any; });
  if (any && NumericStateSignature() != before) SolveStandard();
  return any;
}

void MechanicsModel::ForEachApplyConstraint(SymScalar& expression) {
  ModelEachObject(motion_, [&](MechanicsObject& o) { o.ApplyConstraint(*this, expression); });
}

void MechanicsModel::RefreshSymbolicGeometry() {
  // The forces copy their geometry from the symbolic figure, so the engine has to bring its exact
  // expressions up to date first.
  engine_.ensure_exact();
  ModelEachForce(forces_, [&](ForceObject& f) { f.RefreshSymbolicGeometry(engine_); });
}

void MechanicsModel::RefreshNumericGeometry() {
  ModelEachForce(forces_, [&](ForceObject& f) { f.RefreshNumericGeometry(); });
}

void MechanicsModel::SubstituteInForces(const SymScalar& a, const SymScalar& b) {
  ModelEachForce(forces_, [&](ForceObject& f) { f.SubstituteInGeometry(a, b); });
}

// A stored sin(3 time) becomes sin(3 (time + symbolicTime)), which gives the forces a time symbol
// to be differentiated by. The shift has to be dropped again once the derivatives are taken.
void MechanicsModel::TimeShiftForces() {
  SubstituteInForces(parameters_.time, parameters_.time + parameters_.symbolicTime);
}

void MechanicsModel::BeginProbe() {
  ModelEachObject(motion_, [](MechanicsObject& o) { o.BeginPerturbation(); });
}

void MechanicsModel::EndProbe() {
  ModelEachObject(motion_, [](MechanicsObject& o) { o.EndPerturbation(); });
}

// ---- Results.

void MechanicsModel::Update() {
  // A rebuild also runs the numeric solve, so after a change one call refreshes both kinds of
  // result. Callers that need just numbers use UpdateNumeric, which leaves the equations alone.
  if (!symbolicDirty_) return;
  BuildEquations();
  SolveNumeric();
}

void MechanicsModel::UpdateNumeric() {
  SolveNumeric();
}

SymScalar MechanicsModel::SymbolicAcceleration(FreeConstraint& free) {
  Update();
  return free.Acceleration();
}

SymVector MechanicsModel::SymbolicAccelerationVector(FreeConstraint& free) {
  Update();
  return free.AccelerationVector();
}

ZQReal MechanicsModel::NumericAcceleration(FreeConstraint& free) {
  SolveNumeric();
  return free.NumericAcceleration();
}

s_vector MechanicsModel::NumericAccelerationVector(FreeConstraint& free) {
  SolveNumeric();
  return free.NumericAccelerationVector();
}

SymScalar MechanicsModel::ODEList() {
  Update();
  // Without a free constraint BuildEquations clears the lists and returns early. Drivers may still
  // have equations of their own to append, so the lists are built here with an empty set of
  // accelerations.
  if (!AnyFreeConstraint()) {
    SymScalarList none;
    BuildODELists(none);
  }
  SymScalarList all(equationEntries_);
  // The copy is made before the initial values are appended, so it covers the equations alone. In
  // the result the equations come first and the initial values after them.
  all.CopyTreeAll();
  all.AppendAll(initialEntries_);
  return SymScalar(new ODEListRValue(all));
}

// ---- Symbols and helpers.

SymScalar MechanicsModel::DummySymbol(const std::wstring& suffix, const ZQReal& value) {
  // The suffix keeps two placeholders apart when both are in the figure at once, as in
  // ReactionProbeVector. The value lets the engine compute numbers while the placeholder stands in
  // for the real expression.
  return SymScalar(std::wstring(L"____DUMMY") + suffix, value, false);
}

bool MechanicsModel::EvaluateAtCurrentTime(SymScalar& expression) const {
  // With evaluation switched off the expression is left as it is, time symbol included, and the
  // answer is still true.
  if (!parameters_.evaluate) return true;
  SymScalar t = parameters_.CurrentTimeSymbol();
  // The expression must hold this very instance of the symbol, or binding t to zero would not
  // reach its occurrences. The binding lasts for one reevaluation and is undone straight after,
  // because other expressions share the symbol.
  expression.UseVariableInstance(t);
  t.BindZero();
  // The time symbol's own number is 0 too, so the numbers cached at time 0 are the ones every
  // holder of a shared node sees; no private copy of the tree is needed for them.
  expression.Reevaluate();
  t.UnbindAgain();
  return true;
}

bool MechanicsModel::EvaluateAllAtCurrentTime(SymScalarList& expressions) const {
  if (!parameters_.evaluate) return true;
  SymScalar t = parameters_.CurrentTimeSymbol();
  // One walk of each kind for the whole list: its expressions share their subtrees.
  UseVariableInstanceFunctional use(t);
  SymScalarListIterator walk(expressions);
  for (SymScalar* e = walk.First(); e; e = walk.Next()) {
    // An expression that is nothing but the time symbol is replaced at the list entry itself; the
    // walk is left to expressions that contain the symbol further down.
    if (e->Compare(t, CanonicalComparison()) == CompareResult::Equal)
      *e = t;
    else
      use.Visit(*e);
  }
  t.BindZero();
  // This needs a loop of its own: the symbol is bound after the whole list uses the one instance,
  // so a single binding serves for the reevaluation of each entry.
  ZQRealReevaluateFunctional reevaluate;
  for (SymScalar* e = walk.First(); e; e = walk.Next()) reevaluate.Visit(*e);
  t.UnbindAgain();
  return true;
}

bool MechanicsModel::EvaluateVectorAtCurrentTime(SymVector& vector) const {
  SymScalar x = vector.GetX(), y = vector.GetY();
  EvaluateAtCurrentTime(x);
  EvaluateAtCurrentTime(y);
  vector = SymVector(x, y, false);
  return true;
}

// Hands back the old expression so that a second call can undo the first. Expression and number
// are set together, since the symbolic and the numeric solve each read their own. ReactionProbe,
// for example, puts in d with w and later the old expression with the same w, so the figure's
// numbers stay where they were.
SymScalar MechanicsModel::ExchangeRelationValue(QuantitativeSymEdge& part, const SymScalar& value,
                                                const ZQReal& number) {
  SymScalar previous = part.ValueRef();
  part.SetValue(value);
  part.SetNumericValue(number);
  return previous;
}

SymScalar MechanicsModel::ExchangeVectorComponent(VectorSymEdge& part, int index,
                                                  const SymScalar& value) {
  SymScalar previous = part.Component(index);
  part.SetComponent(index, value);
  return previous;
}

SymScalar MechanicsModel::DifferentiateScalar(const SymScalar& s, const SymScalar& q) {
  return DifferentiateNormal(s.NormalizeAndEvaluateIVs(), q);
}

// The argument must be in normal form already, as DifferentiateScalar and TimeDerivatives make
// sure by normalising before the call.
SymScalar MechanicsModel::DifferentiateNormal(const SymScalar& normal, const SymScalar& q) {
  // The derivative of the handle's own walk without its normalisation: the expression and its
  // intermediate variables' definitions are in normal form already.
  SymScalar e = normal;
  {
    // Dependencies left from a derivative by another variable would be wrong for q, so they are
    // cleared before the constant flags are set for q.
    ClearDependenciesFunctional clear;
    clear.Visit(e);
  }
  e.Node()->UpdateConstantFlag(q);
  return e.Node()->Derivative(q);
}

SymVector MechanicsModel::DifferentiateVector(const SymVector& v, const SymScalar& q) {
  return SymVector(DifferentiateScalar(v.GetX(), q), DifferentiateScalar(v.GetY(), q), false);
}

void MechanicsModel::TimeDerivatives(const SymScalar& s, const SymScalar& t, SymScalar& first,
                                     SymScalar& second) {
  first = DifferentiateNormal(s.NormalizeAndEvaluateIVs(), t);
  // The first derivative is no longer in normal form, so the second one takes the full
  // Differentiate and not the shortcut. For s = 3 t^2 the two results are 6 t and 6.
  second = first.Differentiate(t);
}

// Each coordinate is differentiated by itself. The point has to be expressed in t already; a
// coordinate in which t does not occur gives zero velocity and acceleration.
void MechanicsModel::PointKinematics(const SymPoint& p, const SymScalar& t, SymVector& velocity,
                                     SymVector& acceleration) {
  SymScalar vx, ax, vy, ay;
  TimeDerivatives(p.GetX(), t, vx, ax);
  TimeDerivatives(p.GetY(), t, vy, ay);
  velocity = SymVector(vx, vy, false);
  acceleration = SymVector(ax, ay, false);
}

SymScalar MechanicsModel::TimeShift(const SymScalar& e) const {
  return e.Substitute(parameters_.time, parameters_.time + parameters_.symbolicTime, true);
}

// ---- The symbolic road.

bool MechanicsModel::BuildEquations() {
  // A build follows the last one's pattern: node lists a larger computation before it left
  // unused through the last build go back to the heap now, so that this one builds from
  // neighbouring blocks rather than from blocks scattered over that computation's memory.
  small_block_cache::Review();
  engine_.use_intermediate_naming();
  // With no unknown acceleration there is nothing to solve for; equations from an earlier build
  // are dropped so that they cannot be taken for current ones.
  if (!AnyFreeConstraint()) {
    ClearODELists();
    return false;
  }
  SymScalarList coordinates, accelerations;
  SolvePass(true);
  // The position counts motion objects of each kind, not just free constraints. With a motor first
  // and a free constraint second, the free constraint is given position 1.
  std::int32_t position = 0;
  ModelEachObject(motion_, [&](MechanicsObject& o) {
    if (o.kind() == gk_free_constraint) {
      auto& free = static_cast<FreeConstraint&>(o);
      free.InstallPlaceholders(*this, position, coordinates);
      free.ClearResults();
    }
    ++position;
  });
  // The symbolic mode stays on from here until the accelerations are taken, since the steps
  // between ask the parameters for the current time symbol. Both ways out of the build set it back
  // to 0.
  parameters_.symbolicMode = 1;
  BeginSymbolicPass(false);
  SolvePass(true);
  // The forces take their geometry while the motion objects are in their symbolic states, which is
  // where the dependence on time comes from. The stored copies are then shifted, and only after
  // that are the states left and the figure solved again with the placeholders. Refreshing after
  // EndSymbolicPass would lose the time dependence that the inertial forces are differentiated
  // from.
  RefreshSymbolicGeometry();
  TimeShiftForces();
  EndSymbolicPass();
  SolvePass(true);
  std::vector<SymScalar> mass, forces;
  // The final false leaves the time shift in the cells, because the fork below sets the time
  // symbol to 0 in the same walk that makes the two variants.
  const bool built = BuildCells(coordinates, mass, forces, false);
  if (built) {
    // The accelerations in the placeholders are sums of products of shared minors, far larger
    // than the cells: rather than substituted twice, they are built twice, from the cells with
    // the state functions put in (for the equations) and with the values put back (the results).
    // One walk of the cells drops the time shift and makes both.
    ModelEachFreeConstraint(motion_, [&](FreeConstraint& f) { f.MakeTimeFunctions(*this); });
    SharedSubstitution now, state, values;
    now.Add(parameters_.CurrentTimeSymbol(), SymScalar(0));
    ModelEachObject(motion_, [&](MechanicsObject& o) { o.AddStateSubstitutions(state); });
    ModelEachFreeConstraint(motion_, [&](FreeConstraint& f) { f.AddValueRestorations(values); });
    ForkedSubstitution fork(now, state, values);
    std::vector<SymScalar> stateMass, stateForces, valueMass, valueForces;
    ModelForked(mass, fork, stateMass, valueMass);
    ModelForked(forces, fork, stateForces, valueForces);
    // The original cells are not read again, so they are released before the two determinants
    // grow.
    mass.clear();
    forces.clear();
    SolveByCramer(std::move(stateMass), std::move(stateForces), accelerations);
    BuildODELists(accelerations, true);
    // SolveByCramer appends to the list it is given. Without this clearing, the second set would
    // follow the first, and TakeAccelerations would be handed the ones written in state functions.
    accelerations.DeleteAll();
    SolveByCramer(std::move(valueMass), std::move(valueForces), accelerations);
    // Each free constraint takes its result and then puts its relation's own value back in place
    // of the placeholder. The figure has to be solved once more afterwards, since it was last
    // solved with the placeholders in.
    ModelEachFreeConstraint(motion_, [&](FreeConstraint& f) {
      f.TakeAccelerations(*this, accelerations);
      f.RestoreRelation(*this);
    });
    parameters_.symbolicMode = 0;
    SolvePass(true);
  } else {
    parameters_.symbolicMode = 0;
  }
  symbolicDirty_ = false;
  return built;
}

// Adds up what each force contributes for one coordinate. Torques of 5 and 3 on lines whose angles
// are 2 q and q give 5 * 2 + 3 * 1 = 13. With no forces the sum stays 0.
SymScalar MechanicsModel::GeneralizedForce(const SymScalar& q) {
  SymScalar sum(0);
  ModelEachForce(forces_,
                 [&](ForceObject& f) { sum = sum + f.GeneralizedForceTerm(parameters_, q); });
  return sum;
}

void MechanicsModel::GeneralizedForces(const SymScalarList& coordinates,
                                       std::vector<SymScalar>& out) {
  out.clear();
  for (std::int32_t i = 0; i < coordinates.Count(); ++i)
    out.push_back(GeneralizedForce(coordinates.ItemAt(i)));
}

SymScalar MechanicsModel::MassCoefficient(const SymScalar& qa, const SymScalar& qb) {
  SymScalar sum(0);
  ModelEachForce(forces_, [&](ForceObject& f) { sum = sum + f.MassTerm(parameters_, qa, qb); });
  return sum;
}

// Cells are stored row by row, (qa, qb) at index a * n + b, the same layout the numeric terms use.
// Each of the n * n cells is computed by itself; symmetry is not assumed.
void MechanicsModel::MassMatrix(const SymScalarList& coordinates, std::vector<SymScalar>& out) {
  out.clear();
  const std::int32_t n = coordinates.Count();
  for (std::int32_t i = 0; i < n; ++i)
    for (std::int32_t j = 0; j < n; ++j)
      out.push_back(MassCoefficient(coordinates.ItemAt(i), coordinates.ItemAt(j)));
}

bool MechanicsModel::BuildAccelerations(const SymScalarList& coordinates,
                                        SymScalarList& accelerations) {
  std::vector<SymScalar> mass, forces;
  if (!BuildCells(coordinates, mass, forces)) return false;
  SolveByCramer(mass, forces, accelerations);
  return true;
}

// Solves M a + Q = 0 by Cramer's rule, which is where the minus in the common factor comes from.
// With one coordinate, a mass cell of -2 and a force of -20, the determinant is -2, the factor 1/2
// and the acceleration -10. The results are appended in coordinate order. Mass and forces are
// taken by value so that a caller can move them in.
void MechanicsModel::SolveByCramer(std::vector<SymScalar> mass, std::vector<SymScalar> forces,
                                   SymScalarList& accelerations) {
  const std::int32_t n = static_cast<std::int32_t>(forces.size());
  SharedMinorDeterminant determinant(n, std::move(mass), std::move(forces));
  SymScalar d = determinant.Determinant();
  // The determinant divides each acceleration, so a large one is introduced as an intermediate
  // variable and appears by name instead of being repeated n times. If the engine has no variable
  // context, it stays written out.
  if (SymVariableContext::NeedsIntermediate(d)) {
    if (SymVariableContext* context = SymVariableContext::Of(engine_))
      d = context->IntroduceVariable(d, 0);
  }
  const SymScalar factor = SymScalar(-1) / d;
  for (std::int32_t i = 0; i < n; ++i) accelerations.Append(factor * determinant.Numerator(i));
  EvaluateAllAtCurrentTime(accelerations);
}

bool MechanicsModel::BuildCells(const SymScalarList& coordinates, std::vector<SymScalar>& mass,
                                std::vector<SymScalar>& forces, bool drop_time_shift) {
  // The bracket lets each force keep its derivatives between the two assemblies: the factors found
  // for the generalized forces serve again in the n * n mass cells. Turning it off clears them,
  // because they are valid just for the figure as it stands now.
  ModelEachForce(forces_, [](ForceObject& f) { f.KeepTerms(true); });
  GeneralizedForces(coordinates, forces);
  MassMatrix(coordinates, mass);
  ModelEachForce(forces_, [](ForceObject& f) { f.KeepTerms(false); });
  // The time shift is the same for every free constraint: the first one drops it, from the
  // cells rather than from the accelerations, which are far larger.
  if (FreeConstraint* first = drop_time_shift ? FirstFreeConstraint() : nullptr) {
    // Mass cells go in first and forces second, and the loops below read them back in that order.
    // The list must keep its length and order while the shift is dropped, or the cells would end
    // up in the wrong places.
    SymScalarList cells;
    for (const SymScalar& c : mass) cells.Append(c);
    for (const SymScalar& c : forces) cells.Append(c);
    first->DropTimeShift(*this, cells);
    SymScalarListIterator walk(cells);
    SymScalar* c = walk.First();
    for (SymScalar& m : mass) m = *c, c = walk.Next();
    for (SymScalar& f : forces) f = *c, c = walk.Next();
  }
  return true;
}

void MechanicsModel::BuildODELists(SymScalarList& accelerations, bool in_state_functions) {
  SymScalarList equations, initial;
  std::int32_t k = 0;
  ModelEachObject(motion_, [&](MechanicsObject& o) {
    // k is the index of the next unused acceleration. Each object returns how many it has
    // consumed, so a driver that returns 0 leaves the index for the object after it.
    k += o.AppendEquations(*this, accelerations, k, equations, initial);
  });
  SharedSubstitution state;
  ModelEachObject(motion_, [&](MechanicsObject& o) { o.AddStateSubstitutions(state); });
  if (in_state_functions) {
    SymScalarListIterator walk(accelerations);
    // These accelerations were built from cells that already hold the state functions. Marking
    // them as kept lets the substitution pass over them whole, where it would otherwise walk very
    // large expressions to change nothing.
    for (SymScalar* a = walk.First(); a; a = walk.Next()) state.Keep(*a);
  }
  ModelRewriteEach(equations, state);
  equationEntries_ = equations;
  initialEntries_ = initial;
  equations_ = SymScalar(new ODEListRValue(equations));
  initialValues_ = SymScalar(new ODEListRValue(initial));
  // Freshly built lists make the earlier numeric results stale too, so the next numeric request
  // solves again.
  numericDirty_ = true;
  numericDone_ = false;
}

void MechanicsModel::ClearODELists() {
  equationEntries_.DeleteAll();
  initialEntries_.DeleteAll();
  equations_ = ModelEmptyODEList();
  initialValues_ = ModelEmptyODEList();
}

// ---- The numeric road.

// A number of the state the road varies: a free coordinate (rate: its velocity) or a driven
// relation (rate and second rate: the driver's velocity and acceleration).
struct MechanicsModel::NumericParameter {
  // One of the two pointers is set: scalar for a relation with a single value, vector for one
  // component of a vector relation. The component index has a meaning just in the second case.
  QuantitativeSymEdge* scalar = nullptr;
  VectorSymEdge* vector = nullptr;
  int component = 0;
  // A free parameter has an unknown acceleration and gets a column in the linear system; its rate2
  // is not used. A driven one has no column, and its rate2 enters as known motion.
  bool free = false;
  double rate = 0;
  double rate2 = 0;
  // Differenced forwards only: a distance probed from 0.
  bool forward = false;

  double Get() const {
    return scalar ? scalar->NumericValue().value : vector->NumericComponent(component).value;
  }
};

namespace {

// Puts the whole state in place: a vector relation takes all its components at once, since it
// answers its components from the figure, which is solved only afterwards.
template <class Parameter>
void ModelSetState(const std::vector<Parameter>& parameters, const std::vector<double>& values) {
  // Scalars are written at once, while the components of a vector relation are gathered first and
  // written together at the end. Values 1.5 and 2.0 for components 0 and 1 of the same relation
  // lead to one call with both numbers.
  std::vector<std::pair<VectorSymEdge*, std::vector<ZQReal>>> vectors;
  for (std::size_t k = 0; k < parameters.size(); ++k) {
    const Parameter& p = parameters[k];
    if (p.scalar) {
      p.scalar->SetNumericValue(ZQReal(values[k]));
      continue;
    }
    auto found = std::find_if(vectors.begin(), vectors.end(),
                              [&](const auto& entry) { return entry.first == p.vector; });
    if (found == vectors.end()) {
      // The entry starts from the relation's present numbers, so a component that is not among the
      // parameters keeps its value.
      std::vector<ZQReal> numbers;
      for (int i = 0; i < p.vector->ComponentCount(); ++i)
        numbers.push_back(p.vector->NumericComponent(i));
      vectors.emplace_back(p.vector, numbers);
      // emplace_back may move the storage, so the iterator is taken anew instead of reusing the
      // one from the search.
      found = vectors.end() - 1;
    }
    if (p.component < static_cast<int>(found->second.size()))
      found->second[p.component] = ZQReal(values[k]);
  }
  for (auto& [vector, numbers] : vectors) vector->SetNumericComponents(numbers);
}

}  // namespace

// The parameters come out in the order of the motion list, a vector relation giving two in a row.
// The numbering of the free ones follows this order, and so do the accelerations that the free
// constraints take back later, so the walks must agree.
void MechanicsModel::CollectNumericParameters(std::vector<NumericParameter>& out) const {
  out.clear();
  ModelEachObject(const_cast<gob_list&>(motion_), [&](MechanicsObject& o) {
    if (o.kind() == gk_free_constraint) {
      auto& free = static_cast<FreeConstraint&>(o);
      if (QuantitativeSymEdge* part = SymEdge::ForRelation(free.Target())) {
        NumericParameter p{part, nullptr, 0, true, 0, 0};
        // A driver on a relation that is also free supplies just the present velocity; the
        // acceleration stays unknown. Without a driver the coordinate starts from rest, with rate
        // 0.
        if (const Motor* motor = FindMotorOf(free.Target()))
          p.rate = motor->NumericVelocity().value;
        out.push_back(p);
      } else if (VectorSymEdge* vector = VectorSymEdge::ForRelation(free.Target())) {
        const AppliedVelocity* driver = FindAppliedVelocityOf(free.Target());
        for (int c = 0; c < 2; ++c) {
          NumericParameter p{nullptr, vector, c, true, 0, 0};
          if (driver)
            p.rate = (c == 0 ? driver->NumericVelocity().x : driver->NumericVelocity().y).value;
          out.push_back(p);
        }
      }
    } else if (o.kind() == gk_motor) {
      auto& motor = static_cast<Motor&>(o);
      // The relation was already entered, or will be, by its free constraint. Adding it here as
      // well would vary the same number through two parameters. The return ends the work for this
      // object, not the walk.
      if (FindFreeConstraintOf(motor.Target())) return;
      if (QuantitativeSymEdge* part = SymEdge::ForRelation(motor.Target()))
        out.push_back({part, nullptr, 0, false, motor.NumericVelocity().value,
                       motor.NumericAcceleration().value});
    } else if (o.kind() == gk_applied_velocity) {
      auto& driver = static_cast<AppliedVelocity&>(o);
      if (FindFreeConstraintOf(driver.Target())) return;
      if (VectorSymEdge* vector = VectorSymEdge::ForRelation(driver.Target())) {
        const s_vector v = driver.NumericVelocity(), a = driver.NumericAcceleration();
        out.push_back({nullptr, vector, 0, false, v.x.value, a.x.value});
        out.push_back({nullptr, vector, 1, false, v.y.value, a.y.value});
      }
    }
  });
}

// Walks the forces in the order ForcesGeometry used, because each force finds its numbers by
// offset alone. A line torque hands out two numbers, so a mass right after a single torque reads
// from offset 2.
void MechanicsModel::AssembleNumericTerms(const NumericKinematics& kinematics, std::int32_t n,
                                          std::vector<double>& mass, std::vector<double>& forces) {
  mass.assign(static_cast<std::size_t>(n) * n, 0.0);
  forces.assign(n, 0.0);
  std::int32_t offset = 0;
  std::vector<double> own;
  ModelEachForce(forces_, [&](ForceObject& f) {
    own.clear();
    // The geometry is asked for again just to learn how many numbers this force owns; the values
    // themselves come from the kinematics.
    f.NumericGeometry(own);
    f.AddNumericTerms(parameters_, kinematics, offset, mass, forces);
    offset += static_cast<std::int32_t>(own.size());
  });
}

void MechanicsModel::ForcesGeometry(std::vector<double>& out) const {
  out.clear();
  ModelEachForce(const_cast<gob_list&>(forces_), [&](ForceObject& f) { f.NumericGeometry(out); });
}

// Gives the free parameters consecutive numbers and the others -1. Flags free, driven, free yield
// 0, -1, 1 and a count of 2.
std::int32_t MechanicsModel::NumberFreeParameters(const std::vector<NumericParameter>& parameters,
                                                  std::vector<std::int32_t>& coordinate) {
  coordinate.assign(parameters.size(), -1);
  std::int32_t n = 0;
  for (std::size_t k = 0; k < parameters.size(); ++k)
    if (parameters[k].free) coordinate[k] = n++;
  return n;
}

// Gathers the numbers a numeric result depends on: state and rates, the geometry of the forces,
// their magnitudes and the model's parameters. SolveNumeric compares it with the one kept from its
// last run, and the numeric passes use it to see whether entering or leaving a state moved a
// number.
std::vector<double> MechanicsModel::NumericStateSignature() const {
  std::vector<NumericParameter> parameters;
  CollectNumericParameters(parameters);
  std::vector<double> state;
  for (const NumericParameter& p : parameters) {
    state.push_back(p.Get());
    state.push_back(p.rate);
    state.push_back(p.rate2);
  }
  std::vector<double> geometry;
  ForcesGeometry(geometry);
  state.insert(state.end(), geometry.begin(), geometry.end());
  ModelEachObject(const_cast<gob_list&>(forces_), [&](MechanicsObject& o) {
    state.push_back(o.SymbolicMagnitude().Value().value);
  });
  state.push_back(parameters_.gravity.Value().value);
  state.push_back(parameters_.inclination.Value().value);
  state.push_back(parameters_.imperialUnits);
  // The object count tells apart two models whose other numbers happen to agree, for instance
  // after one object has replaced two.
  state.push_back(static_cast<double>(forces_.count() + motion_.count()));
  return state;
}

bool MechanicsModel::SolveNumeric() {
  if (numericSuspended_) return false;
  // False here means that the stored results still hold, not that a solve failed. The same answer
  // is given for a suspended model, for one without free constraints and for a singular system, so
  // callers read the results from the free constraints and not from this value.
  if (numericDone_ && !numericDirty_ && NumericStateSignature() == numericState_) return false;
  numericDone_ = true;
  if (!AnyFreeConstraint()) {
    numericDone_ = false;
    return false;
  }
  parameters_.Reevaluate();
  ModelEachObject(forces_, [&](MechanicsObject& o) { o.PrepareNumericForce(*this); });
  BeginNumericPass(true);
  RefreshNumericGeometry();
  const std::int32_t n = CountFreeCoordinates();
  std::vector<double> a(n, 0.0);
  SolvePass(true);
  // On failure the free constraints are cleared below, so numbers from an earlier state are not
  // left standing as if they belonged to this one.
  const bool solved = NumericAccelerations(a);
  std::int32_t counter = 0;
  ModelEachFreeConstraint(motion_, [&](FreeConstraint& f) {
    if (solved)
      f.TakeNumericAccelerations(*this, a.data(), counter);
    else
      f.ClearNumericResults();
  });
  numericDirty_ = false;
  EndNumericPass();
  // The signature is taken after the numeric states are left, since that is the condition in which
  // the next request will compare it.
  numericState_ = NumericStateSignature();
  return solved;
}

// Finds how the numbers from read change with the state, by moving the figure and solving it
// again. The figure must already be solved at the present state, because base is read without a
// solve. read has to append the same count of numbers in the same order at each call. It costs two
// solves per parameter, two more when something moves, and one to come back.
bool MechanicsModel::ProbeGeometry(const std::vector<NumericParameter>& parameters,
                                   const GeometryReader& read, std::vector<double>& base,
                                   std::vector<std::vector<double>>& jacobian,
                                   std::vector<double>& curvature) {
  const std::int32_t count = static_cast<std::int32_t>(parameters.size());
  auto solve = [&]() { return engine_.solve_pass(figure_engine::kStandardPass) == 0; };
  const FigureNumberSnapshot before(engine_);
  std::vector<double> state(count);
  for (std::int32_t k = 0; k < count; ++k) state[k] = parameters[k].Get();
  read(base);
  const std::size_t size = base.size();
  jacobian.assign(size, std::vector<double>(count, 0.0));
  bool ok = true;
  std::vector<double> plus, minus;
  // Central differences by each number of the state, the others held.
  std::vector<double> probe = state;
  for (std::int32_t k = 0; k < count && ok; ++k) {
    const double w = state[k];
    // The step grows with the number but does not fall below 1e-5: w = 250 gives h = 0.0025, w =
    // 0.01 gives 0.00001. A fixed step would drown in rounding for large values.
    const double h = 1e-5 * std::max(1.0, std::fabs(w));
    probe[k] = w + h;
    ModelSetState(parameters, probe);
    ok = solve();
    plus.clear();
    read(plus);
    // Forwards: the second-order difference of w, w + h and w + 2h.
    const bool forward = parameters[k].forward;
    probe[k] = forward ? w + 2 * h : w - h;
    ModelSetState(parameters, probe);
    // solve() stands first so that the figure is solved for this probe even if the one before
    // failed; ok then remembers either failure.
    ok = solve() && ok;
    minus.clear();
    read(minus);
    probe[k] = w;
    // In the forward case minus holds the reading at w + 2h, despite its name. For a geometry of 5
    // w at w = 0 the formula gives (20 h - 0 - 10 h) / (2 h) = 5.
    for (std::size_t g = 0; g < size && ok; ++g)
      jacobian[g][k] = forward ? (4 * plus[g] - 3 * base[g] - minus[g]) / (2 * h)
                               : (plus[g] - minus[g]) / (2 * h);
  }
  // The velocity-quadratic part of the accelerations: the second difference along the rates.
  curvature.assign(size, 0.0);
  double fastest = 0, scale = 1;
  for (std::int32_t k = 0; k < count; ++k) {
    fastest = std::max(fastest, std::fabs(parameters[k].rate));
    scale = std::max(scale, std::fabs(state[k]));
  }
  // Without a rate there is no quadratic part and the curvature stays 0; the test also keeps
  // fastest from being a zero divisor.
  if (ok && fastest > 0) {
    // s is a step in time, chosen so that the fastest parameter moves by 1e-4 of the state's
    // scale. With scale 10 and fastest rate 2, s is 0.0005 and that parameter moves by 0.001.
    const double s = 1e-4 * scale / fastest;
    for (std::int32_t k = 0; k < count; ++k) probe[k] = state[k] + s * parameters[k].rate;
    ModelSetState(parameters, probe);
    ok = solve();
    plus.clear();
    read(plus);
    for (std::int32_t k = 0; k < count; ++k) probe[k] = state[k] - s * parameters[k].rate;
    ModelSetState(parameters, probe);
    ok = solve() && ok;
    minus.clear();
    read(minus);
    // For a geometry of q^2 with rate 3 the second difference gives 2 * 3^2 = 18, the acceleration
    // the point has from its velocity alone.
    for (std::size_t g = 0; g < size && ok; ++g)
      curvature[g] = (plus[g] - 2 * base[g] + minus[g]) / (s * s);
  }
  // The solve at the state brings the steps and variables back to it; the vertices then take
  // their own numbers again, which that solve, started from the last probe, misses by rounding.
  ModelSetState(parameters, state);
  // The way back is taken after a failed probe too, so the figure is not left at a displaced
  // state. A failure of this last solve counts as a failure of the whole probe.
  const bool settled = solve();
  before.Restore();
  return settled && ok;
}

// Sorts the probed derivatives into what the equations of motion need. Free parameters get a
// column of the jacobian, the rates of all parameters add up to the first derivative, and rest
// collects the acceleration that is known beforehand. The full second derivative of a number is
// then its jacobian row times the free accelerations, plus rest.
bool MechanicsModel::NumericMotion(const std::vector<NumericParameter>& parameters,
                                   const std::vector<std::int32_t>& coordinate,
                                   std::int32_t coordinates, const GeometryReader& read,
                                   NumericKinematics& kinematics) {
  std::vector<double> base, curvature;
  std::vector<std::vector<double>> jacobian;
  if (!ProbeGeometry(parameters, read, base, jacobian, curvature)) return false;
  const std::size_t size = base.size();
  const std::int32_t count = static_cast<std::int32_t>(parameters.size());
  kinematics.coordinates = coordinates;
  kinematics.value = base;
  kinematics.jacobian.assign(size, std::vector<double>(coordinates, 0.0));
  kinematics.rate.assign(size, 0.0);
  kinematics.rest = curvature;
  for (std::size_t g = 0; g < size; ++g) {
    for (std::int32_t k = 0; k < count; ++k) {
      const double d = jacobian[g][k];
      if (coordinate[k] >= 0) kinematics.jacobian[g][coordinate[k]] = d;
      kinematics.rate[g] += d * parameters[k].rate;
      // For a number p^2 with p driven, p = 2, rate 3 and second rate 1, the derivative is 4, the
      // first rate 12, and rest is 18 from the curvature plus 4 * 1, which makes 22.
      if (!parameters[k].free) kinematics.rest[g] += d * parameters[k].rate2;
    }
  }
  return true;
}

bool MechanicsModel::NumericAccelerations(std::vector<double>& a) {
  std::vector<NumericParameter> parameters;
  CollectNumericParameters(parameters);
  std::vector<std::int32_t> coordinate;
  std::int32_t n = NumberFreeParameters(parameters, coordinate);
  a.assign(n, 0.0);
  // Free constraints whose relations offer no scalar or vector part leave no unknowns, and that
  // counts as no solution.
  if (n == 0) return false;
  NumericKinematics kinematics;
  if (!NumericMotion(
          parameters, coordinate, n, [&](std::vector<double>& out) { ForcesGeometry(out); },
          kinematics))
    return false;
  std::vector<double> mass, forces;
  AssembleNumericTerms(kinematics, n, mass, forces);
  std::vector<ZQReal> matrix(mass.size()), rhs(n), x(n);
  for (std::size_t i = 0; i < mass.size(); ++i) matrix[i] = ZQReal(mass[i]);
  // The assembled terms satisfy M a + Q = 0, so the forces change sign on their way to the
  // right-hand side.
  for (std::int32_t i = 0; i < n; ++i) rhs[i] = ZQReal(-forces[i]);
  std::int32_t singular = 0;
  solve_linear_system(n, matrix.data(), rhs.data(), x.data(), singular, n);
  // A coordinate that moves no mass and no inertia has a row of zeros and makes the matrix
  // singular. The accelerations then stay at the zeros assigned above, and the caller learns of it
  // from the result.
  if (singular) return false;
  for (std::int32_t i = 0; i < n; ++i) a[i] = x[i].value;
  return true;
}

// ---- Reactions and motion measures.

std::vector<double> MechanicsModel::CurrentNumericAccelerations() const {
  // One number per scalar coordinate and two per vector coordinate, in list order, to match the
  // column numbering of the jacobian they are multiplied with.
  std::vector<double> out;
  ModelEachFreeConstraint(motion_, [&](FreeConstraint& f) {
    if (f.IsVectorCoordinate()) {
      out.push_back(f.NumericAccelerationVector().x.value);
      out.push_back(f.NumericAccelerationVector().y.value);
    } else {
      out.push_back(f.NumericAcceleration().value);
    }
  });
  return out;
}

// Measures the load a relation carries by letting it give way: its value becomes a symbol d, the
// figure is solved with d in it, and the generalized force that belongs to d is the reaction. The
// old expression is then put in for d, so the placeholder does not show in the result, and the
// relation gets its value back. The number w is unchanged throughout.
SymScalar MechanicsModel::ReactionProbe(QuantitativeSymEdge& part) {
  const ZQReal w = part.NumericValue();
  const SymScalar d = DummySymbol(L"0", w);
  const SymScalar old = ExchangeRelationValue(part, d, w);
  SolvePass(true);
  SharedSubstitution back;
  back.Add(d, old);
  const SymScalar q = back.Apply(GeneralizedForce(d));
  ExchangeRelationValue(part, old, w);
  SolvePass(true);
  return q;
}

SymVector MechanicsModel::ReactionProbeVector(VectorSymEdge& part) {
  const SymScalar d0 = DummySymbol(L"0", part.NumericComponent(0));
  const SymScalar d1 = DummySymbol(L"1", part.NumericComponent(1));
  const SymScalar old0 = ExchangeVectorComponent(part, 0, d0);
  const SymScalar old1 = ExchangeVectorComponent(part, 1, d1);
  // Both components are exchanged before the single solve, so each derivative is taken in a figure
  // that contains both placeholders.
  SolvePass(true);
  SharedSubstitution back;
  back.Add(d0, old0);
  back.Add(d1, old1);
  const SymScalar q0 = back.Apply(GeneralizedForce(d0));
  const SymScalar q1 = back.Apply(GeneralizedForce(d1));
  ExchangeVectorComponent(part, 0, old0);
  ExchangeVectorComponent(part, 1, old1);
  SolvePass(true);
  return SymVector(q0, q1, false);
}

SymScalar MechanicsModel::ReactionOfRelation(const gobject_ptr& relation) {
  // A free coordinate is not held by anything, so it carries no reaction and the build can be
  // skipped.
  if (FindFreeConstraintOf(relation.Get())) return SymScalar(0);
  Update();
  // The forces keep the time-dependent geometry they take here, while the figure itself leaves the
  // symbolic states again. The probe that follows thus changes an ordinary figure, and the
  // inertial forces still have their motion to differentiate.
  BeginSymbolicPass(false);
  RefreshSymbolicGeometry();
  TimeShiftForces();
  EndSymbolicPass();
  SymScalar result(0);
  if (QuantitativeSymEdge* part = SymEdge::ForRelation(relation.Get()))
    result = ReactionProbe(*part);
  else if (relation->kind() == gk_incidence)
    result = PinProbe(static_cast<edge&>(*relation));
  EvaluateAtCurrentTime(result);
  return result;
}

SymVector MechanicsModel::ReactionOfVectorRelation(const gobject_ptr& relation) {
  Update();
  SymVector result(SymScalar(0), SymScalar(0), false);
  BeginSymbolicPass(false);
  RefreshSymbolicGeometry();
  EndSymbolicPass();
  if (VectorSymEdge* part = VectorSymEdge::ForRelation(relation.Get()))
    result = ReactionProbeVector(*part);
  EvaluateVectorAtCurrentTime(result);
  return SymVector(result.GetX().NormalizeAndEvaluateIVs(), result.GetY().NormalizeAndEvaluateIVs(),
                   false);
}

// Gives the values, rates and second rates of whatever read appends. The outputs are written on
// success alone, so a caller must look at the result before it uses an index. Without
// accelerations no mechanics solve is run, and second then holds just the part known from
// velocities and drivers.
bool MechanicsModel::NumericRates(const GeometryReader& read, std::vector<double>& value,
                                  std::vector<double>& rate, std::vector<double>& second,
                                  bool with_accelerations) {
  if (with_accelerations) SolveNumeric();
  // The accelerations are copied before the pass below enters the numeric states, with the flag
  // false this time, because they belong to the solve that has just finished.
  const std::vector<double> accelerations =
      with_accelerations ? CurrentNumericAccelerations() : std::vector<double>();
  BeginNumericPass(false);
  RefreshNumericGeometry();
  std::vector<NumericParameter> parameters;
  CollectNumericParameters(parameters);
  std::vector<std::int32_t> coordinate;
  std::int32_t n = NumberFreeParameters(parameters, coordinate);
  NumericKinematics k;
  const bool ok = NumericMotion(parameters, coordinate, n, read, k);
  EndNumericPass();
  if (!ok) return false;
  value = k.value;
  rate = k.rate;
  second = k.rest;
  // The second bound makes the loop do nothing when the accelerations were not asked for and the
  // vector is empty.
  for (std::size_t g = 0; g < second.size(); ++g)
    for (std::int32_t i = 0; i < n && i < static_cast<std::int32_t>(accelerations.size()); ++i)
      second[g] += k.jacobian[g][i] * accelerations[i];
  return true;
}

// Treats the extra relations as further coordinates and returns the generalized forces on them.
// They are numbered after the free ones: with two free coordinates and one extra, the extra gets
// column 2, and out receives the forces from index 2 on. The mass matrix is assembled along with
// them but not used.
bool MechanicsModel::NumericGeneralizedForcesOf(const std::vector<NumericParameter>& extra,
                                                std::vector<double>& out) {
  SolveNumeric();
  const std::vector<double> accelerations = CurrentNumericAccelerations();
  BeginNumericPass(false);
  RefreshNumericGeometry();
  std::vector<NumericParameter> parameters;
  CollectNumericParameters(parameters);
  std::vector<std::int32_t> coordinate;
  std::int32_t n = NumberFreeParameters(parameters, coordinate);
  const std::int32_t free = n;
  for (const NumericParameter& p : extra) {
    parameters.push_back(p);
    coordinate.push_back(n++);
  }
  NumericKinematics k;
  const bool ok = NumericMotion(
      parameters, coordinate, n, [&](std::vector<double>& g) { ForcesGeometry(g); }, k);
  EndNumericPass();
  if (!ok) return false;
  // The inertial forces of the motion: the free coordinates' accelerations are known now.
  for (std::size_t g = 0; g < k.rest.size(); ++g)
    for (std::int32_t i = 0; i < free && i < static_cast<std::int32_t>(accelerations.size()); ++i)
      k.rest[g] += k.jacobian[g][i] * accelerations[i];
  std::vector<double> mass, forces;
  AssembleNumericTerms(k, n, mass, forces);
  out.assign(forces.begin() + free, forces.end());
  return true;
}

ZQReal MechanicsModel::NumericReactionOfRelation(const gobject_ptr& relation, bool& available) {
  // available tells a true zero from no answer: a free relation reports 0 with available set,
  // while an unsuitable relation or a failed solve reports 0 with it cleared.
  available = false;
  if (FindFreeConstraintOf(relation.Get())) {
    available = true;
    return ZQReal(0.0);
  }
  QuantitativeSymEdge* part = SymEdge::ForRelation(relation.Get());
  if (!part && relation->kind() == gk_incidence)
    return NumericPinProbe(static_cast<edge&>(*relation), available);
  if (!part) return ZQReal(0.0);
  std::vector<double> q;
  if (!NumericGeneralizedForcesOf({NumericParameter{part, nullptr, 0, false, 0, 0}}, q))
    return ZQReal(0.0);
  available = true;
  return ZQReal(q[0]);
}

s_vector MechanicsModel::NumericReactionOfVectorRelation(const gobject_ptr& relation,
                                                         bool& available) {
  available = false;
  VectorSymEdge* part = VectorSymEdge::ForRelation(relation.Get());
  if (!part) return s_vector(ZQReal(0.0), ZQReal(0.0));
  std::vector<double> q;
  if (!NumericGeneralizedForcesOf({NumericParameter{nullptr, part, 0, false, 0, 0},
                                   NumericParameter{nullptr, part, 1, false, 0, 0}},
                                  q))
    return s_vector(ZQReal(0.0), ZQReal(0.0));
  available = true;
  return s_vector(ZQReal(q[0]), ZQReal(q[1]));
}

namespace {

// The measured quantity's time derivatives in the symbolic states, evaluated at the current
// time.
template <class Measure>
void ModelSymbolicMotion(MechanicsModel& model, Measure&& measure, std::vector<SymScalar>& rates,
                         std::vector<SymScalar>& seconds) {
  // The equations are brought up to date before the symbolic mode is switched on, because a build
  // sets that mode back to 0 when it ends.
  model.Update();
  MechanicsParameters& parameters = model.Parameters();
  parameters.symbolicMode = 1;
  model.BeginSymbolicPass(false);
  // The quantity has to be measured while the motion objects are in their symbolic states; taken
  // earlier, the expression would lack their dependence on time.
  std::vector<SymScalar> quantity = measure();
  const SymScalar t = parameters.CurrentTimeSymbol();
  rates.clear();
  seconds.clear();
  for (const SymScalar& q : quantity) {
    SymScalar first, second;
    MechanicsModel::TimeDerivatives(model.TimeShift(q), t, first, second);
    rates.push_back(first);
    seconds.push_back(second);
  }
  model.EndSymbolicPass();
  // Evaluation comes after both derivatives. Setting the time symbol to zero earlier would leave
  // an expression without it, whose derivatives would vanish.
  for (SymScalar& r : rates) model.EvaluateAtCurrentTime(r);
  for (SymScalar& r : seconds) model.EvaluateAtCurrentTime(r);
  parameters.symbolicMode = 0;
}

// The same for one measured number.
template <class Measure>
void ModelScalarMotion(MechanicsModel& model, Measure&& measure, SymScalar& velocity,
                       SymScalar& acceleration) {
  std::vector<SymScalar> rates, seconds;
  ModelSymbolicMotion(
      model, [&]() { return std::vector<SymScalar>{measure()}; }, rates, seconds);
  velocity = rates[0];
  acceleration = seconds[0];
}

SymMeasurements ModelMeasurements(figure_engine& engine) {
  auto* facade = dynamic_cast<SymFigureEngine*>(&engine);
  // The measurements belong to the symbolic engine, so the model must have been built on one of
  // that type.
  QUIRELLE_ASSERT(facade);
  return facade->Measurements();
}

}  // namespace

void MechanicsModel::CoordinatesMotion(const gobject_ptr& object, SymVector& velocity,
                                       SymVector& acceleration) {
  std::vector<SymScalar> rates, seconds;
  ModelSymbolicMotion(
      *this,
      [&]() {
        SymScalar x, y;
        ModelMeasurements(engine_).symbolic_coordinates(object.Get(), x, y);
        return std::vector<SymScalar>{x, y};
      },
      rates, seconds);
  velocity = SymVector(rates[0], rates[1], false);
  acceleration = SymVector(seconds[0], seconds[1], false);
}

void MechanicsModel::DistanceMotion(const gobject_ptr& a, const gobject_ptr& b, SymScalar& velocity,
                                    SymScalar& acceleration) {
  ModelScalarMotion(
      *this, [&]() { return ModelMeasurements(engine_).symbolic_distance(a.Get(), b.Get()); },
      velocity, acceleration);
}

void MechanicsModel::AngleMotion(const gobject_ptr& a, const gobject_ptr& b, SymScalar& velocity,
                                 SymScalar& acceleration) {
  ModelScalarMotion(
      *this,
      [&]() { return ModelMeasurements(engine_).symbolic_angle(a.Get(), b.Get(), 0, 0, false); },
      velocity, acceleration);
}

void MechanicsModel::AngleMotion(const gobject_ptr& a, const gobject_ptr& b, int sideA, int sideB,
                                 SymScalar& velocity, SymScalar& acceleration) {
  ModelScalarMotion(
      *this,
      [&]() {
        return ModelMeasurements(engine_).symbolic_angle(a.Get(), b.Get(), sideA, sideB, false);
      },
      velocity, acceleration);
}

void MechanicsModel::DirectionMotion(const gobject_ptr& object, SymScalar& velocity,
                                     SymScalar& acceleration) {
  ModelScalarMotion(
      *this, [&]() { return ModelMeasurements(engine_).symbolic_direction(object.Get(), false); },
      velocity, acceleration);
}

void MechanicsModel::ExpressionMotion(const SymScalar& expression, SymScalar& velocity,
                                      SymScalar& acceleration) {
  ModelScalarMotion(
      *this, [&]() { return expression; }, velocity, acceleration);
}

// measure is called inside the symbolic pass, so it should read the figure at that moment. An
// expression captured beforehand would not follow the states entered for the measurement.
void MechanicsModel::QuantityMotion(const std::function<SymScalar()>& measure, SymScalar& velocity,
                                    SymScalar& acceleration) {
  ModelScalarMotion(*this, measure, velocity, acceleration);
}

bool MechanicsModel::NumericCoordinatesMotion(const gobject_ptr& object, s_vector& velocity,
                                              s_vector& acceleration) {
  std::vector<double> value, rate, second;
  // The two numbers appended here fix the meaning of index 0 and 1 in rate and second. After a
  // failure those vectors may be empty, which is why both outputs fall back to zero without
  // indexing them.
  const bool ok = NumericRates(
      [&](std::vector<double>& out) {
        const s_point p = object->position();
        out.push_back(p.x.value);
        out.push_back(p.y.value);
      },
      value, rate, second);
  velocity = ok ? s_vector(ZQReal(rate[0]), ZQReal(rate[1])) : s_vector(ZQReal(0.0), ZQReal(0.0));
  acceleration =
      ok ? s_vector(ZQReal(second[0]), ZQReal(second[1])) : s_vector(ZQReal(0.0), ZQReal(0.0));
  return ok;
}

// Velocities need no accelerations, so the final false spares the mechanics solve. This also gives
// an answer where the linear system has none.
bool MechanicsModel::NumericCoordinatesVelocity(const gobject_ptr& object, s_vector& velocity) {
  std::vector<double> value, rate, second;
  const bool ok = NumericRates(
      [&](std::vector<double>& out) {
        const s_point p = object->position();
        out.push_back(p.x.value);
        out.push_back(p.y.value);
      },
      value, rate, second, false);
  velocity = ok ? s_vector(ZQReal(rate[0]), ZQReal(rate[1])) : s_vector(ZQReal(0.0), ZQReal(0.0));
  return ok;
}

bool MechanicsModel::NumericDistanceMotion(const gobject_ptr& a, const gobject_ptr& b,
                                           ZQReal& velocity, ZQReal& acceleration) {
  std::vector<double> value, rate, second;
  const bool ok = NumericRates(
      [&](std::vector<double>& out) {
        const s_point p = a->position(), q = b->position();
        out.push_back(std::hypot(p.x.value - q.x.value, p.y.value - q.y.value));
      },
      value, rate, second);
  velocity = ZQReal(ok ? rate[0] : 0.0);
  acceleration = ZQReal(ok ? second[0] : 0.0);
  return ok;
}

bool MechanicsModel::NumericDirectionMotion(const gobject_ptr& object, ZQReal& velocity,
                                            ZQReal& acceleration) {
  // The unit direction's cosine and sine, which have no jump to differentiate across.
  std::vector<double> value, rate, second;
  const bool ok = NumericRates(
      [&](std::vector<double>& out) {
        const s_vector d = object->direction();
        const double length = std::hypot(d.x.value, d.y.value);
        // A direction of length zero is read as (1, 0), which avoids a division by zero.
        out.push_back(length > 0 ? d.x.value / length : 1.0);
        out.push_back(length > 0 ? d.y.value / length : 0.0);
      },
      value, rate, second);
  if (!ok) {
    velocity = acceleration = ZQReal(0.0);
    return false;
  }
  const double c = value[0], s = value[1];
  // With c = cos and s = sin of the angle, c s' - s c' is its first derivative. In the second
  // derivative the products of first rates cancel, leaving c s'' - s c''. For c = 1, s = 0 and
  // rates (0, 2) the angular velocity is 2.
  velocity = ZQReal(c * rate[1] - s * rate[0]);
  acceleration = ZQReal(c * second[1] - s * second[0]);
  return true;
}

bool MechanicsModel::NumericAngleMotion(const gobject_ptr& a, const gobject_ptr& b, int sideA,
                                        int sideB, ZQReal& velocity, ZQReal& acceleration) {
  return NumericQuantityMotion(
      [&]() {
        return ModelMeasurements(engine_).numeric_angle(a.Get(), b.Get(), sideA, sideB, false);
      },
      velocity, acceleration);
}

// The measured number is differenced as it comes, so it should run smoothly around the present
// state; a jump between two probes would show up as a huge rate.
bool MechanicsModel::NumericQuantityMotion(const std::function<ZQReal()>& measure, ZQReal& velocity,
                                           ZQReal& acceleration) {
  std::vector<double> value, rate, second;
  const bool ok = NumericRates([&](std::vector<double>& out) { out.push_back(measure().value); },
                               value, rate, second);
  velocity = ZQReal(ok ? rate[0] : 0.0);
  acceleration = ZQReal(ok ? second[0] : 0.0);
  return ok;
}

// ---- Pin reactions.

namespace {

// The sign of P's end of a vector relation: its components place a coordinates relation's
// point and a vector difference's second end.
double ModelVectorEndSign(const edge& relation, const gobject* point) {
  // A difference grows when its second end moves along and shrinks when its first end does, so the
  // same reaction acts on the first end with the sign reversed.
  if (relation.kind() == gk_vector_difference && relation.first_end() == point) return -1;
  return 1;
}

}  // namespace

// An incidence has no value that could be varied. It is therefore replaced for a moment by a
// distance d between the same two objects, and the generalized force for d at d = 0 is the force
// that keeps them together.
SymScalar MechanicsModel::PinProbe(edge& incidence) {
  const SymScalar d = DummySymbol(L"0", ZQReal(0.0));
  const gobject_ptr distance(
      new SymDistance(incidence.first_end(), incidence.second_end(), d, true));
  auto* replacement = static_cast<edge*>(distance.Get());
  // The handle keeps the incidence alive while the engine holds the distance in its place; it is
  // needed again for the way back.
  const gobject_ptr kept(&incidence);
  if (!engine_.replace_edge(&incidence, replacement).Get()) return SymScalar(0);
  SolvePass(true);
  SharedSubstitution zero;
  // d becomes zero after the derivative is taken, since at contact the distance is zero but the
  // force needs its rate of change.
  zero.Add(d, SymScalar(0));
  const SymScalar q = zero.Apply(GeneralizedForce(d));
  engine_.replace_edge(replacement, &incidence);
  SolvePass(true);
  return q;
}

ZQReal MechanicsModel::NumericPinProbe(edge& incidence, bool& available) {
  available = false;
  const SymScalar d = DummySymbol(L"0", ZQReal(0.0));
  const gobject_ptr distance(
      new SymDistance(incidence.first_end(), incidence.second_end(), d, true));
  auto* replacement = static_cast<edge*>(distance.Get());
  const gobject_ptr kept(&incidence);
  if (!engine_.replace_edge(&incidence, replacement).Get()) return ZQReal(0.0);
  std::vector<double> q;
  // The perturbation state spans the whole swap: it begins once the distance is in place and ends
  // after the incidence is back. The result is tested after that, so a failed probe restores the
  // figure just like a successful one.
  BeginProbe();
  SolvePass(true);
  NumericParameter probe{SymEdge::ForRelation(replacement), nullptr, 0, false, 0, 0};
  // From a distance of 0 the step is 1e-5, so the geometry is read at 0, 0.00001 and 0.00002, and
  // not on the negative side.
  probe.forward = true;
  const bool ok = probe.scalar && NumericGeneralizedForcesOf({probe}, q);
  engine_.replace_edge(replacement, &incidence);
  EndProbe();
  SolvePass(true);
  if (!ok) return ZQReal(0.0);
  available = true;
  return ZQReal(q[0]);
}

// A relation that ends in the link itself is the link's own hold on the pin. The reaction sought
// is what the link exchanges with the rest, so such a relation is left out of the sum. Vector
// relations are not tested here.
bool MechanicsModel::LeadsIntoLink(const edge& relation, const gobject* point,
                                   const gobject* link) {
  if (relation.kind() != gk_incidence && relation.kind() != gk_distance) return false;
  return BelongsToLink(link, relation.other_end(point));
}

SymVector MechanicsModel::EdgeReactionAt(edge& relation, gobject* point, const gobject* link,
                                         bool& known) {
  // known separates a reaction of zero from a relation that was not counted. It stays false for
  // relations into the link and for kinds that have no direction of force here.
  known = false;
  SymVector result(SymScalar(0), SymScalar(0), false);
  if (LeadsIntoLink(relation, point, link)) return result;
  const gobject_ptr handle(&relation);
  if (VectorSymEdge::ForRelation(&relation)) {
    // Counted, with the sign of the pin's end.
    known = true;
    return ReactionOfVectorRelation(handle) *
           SymScalar(static_cast<int>(ModelVectorEndSign(relation, point)));
  }
  if (point->kind() != gk_point) return result;
  SymVector u(SymScalar(0), SymScalar(0), false);
  // An incidence can push just across the line, so its reaction lies along the normal; a distance
  // acts along the connection of its two ends. The scalar reaction scales that unit vector.
  if (relation.kind() == gk_incidence)
    u = SymEdgeUnitNormal(relation, point);
  else if (relation.kind() == gk_distance)
    u = SymEdgeUnitDirection(relation, point);
  else
    return result;
  known = true;
  return u * ReactionOfRelation(handle);
}

s_vector MechanicsModel::NumericEdgeReactionAt(edge& relation, gobject* point, const gobject* link,
                                               bool& known) {
  known = false;
  s_vector result(ZQReal(0.0), ZQReal(0.0));
  if (LeadsIntoLink(relation, point, link)) return result;
  const gobject_ptr handle(&relation);
  bool available = false;
  if (VectorSymEdge::ForRelation(&relation)) {
    const s_vector r = NumericReactionOfVectorRelation(handle, available);
    // A failed numeric solve leaves the relation uncounted, unlike the symbolic version, which
    // sets known as soon as the direction is found.
    known = available;
    const double sign = ModelVectorEndSign(relation, point);
    return s_vector(ZQReal(sign * r.x.value), ZQReal(sign * r.y.value));
  }
  if (point->kind() != gk_point) return result;
  s_vector u(ZQReal(0.0), ZQReal(0.0));
  if (relation.kind() == gk_incidence)
    u = EdgeUnitNormal(relation, point);
  else if (relation.kind() == gk_distance)
    u = EdgeUnitDirection(relation, point);
  else
    return result;
  const double s = NumericReactionOfRelation(handle, available).value;
  known = available;
  return s_vector(ZQReal(u.x.value * s), ZQReal(u.y.value * s));
}

// Balances the pin: the reactions of its other relations and the forces acting on it are gathered,
// and the link has to supply the rest. Reactions adding up to (0, 3) and a force of (0, -20) give
// r = (0, 23), and (0, -23) is returned. A target that is not a point gives zero with available
// cleared.
SymVector MechanicsModel::PinReaction(const gobject_ptr& point, const gobject_ptr& link,
                                      bool& available) {
  Update();
  available = false;
  SymVector r(SymScalar(0), SymScalar(0), false);
  auto* pin = dynamic_cast<vertex*>(point.Get());
  if (!pin || pin->kind() != gk_point) return r;
  available = true;
  ++engine_.mechanics_nesting;
  BeginSymbolicPass(false);
  RefreshSymbolicGeometry();
  EndSymbolicPass();
  std::vector<edge_ptr> relations;
  // The relations are collected before they are probed. A pin probe replaces an edge in the engine
  // and puts it back, which would disturb a walk along the pin's own edges.
  for (edge* e = pin->first_edge(); e; e = pin->next_edge()) relations.emplace_back(e);
  for (const edge_ptr& e : relations) {
    bool known = false;
    const SymVector part = EdgeReactionAt(*e, pin, link.Get(), known);
    if (known) r = r + part;
  }
  ModelEachObject(forces_, [&](MechanicsObject& o) {
    SymVector f(SymScalar(0), SymScalar(0), false);
    if (!o.SymbolicForceOn(parameters_, pin, link.Get(), f)) return;
    // The mode is raised for the evaluation alone, so that the parameters answer with the time
    // symbol of the symbolic road, and is lowered again before the next force is asked.
    parameters_.symbolicMode = 1;
    EvaluateVectorAtCurrentTime(f);
    parameters_.symbolicMode = 0;
    r = r - f;
  });
  --engine_.mechanics_nesting;
  return r.Negated();
}

s_vector MechanicsModel::NumericPinReaction(const gobject_ptr& point, const gobject_ptr& link,
                                            bool& available) {
  UpdateNumeric();
  parameters_.Reevaluate();
  available = false;
  double rx = 0, ry = 0;
  auto* pin = dynamic_cast<vertex*>(point.Get());
  if (!pin || pin->kind() != gk_point) return s_vector(ZQReal(0.0), ZQReal(0.0));
  available = true;
  std::vector<edge_ptr> relations;
  for (edge* e = pin->first_edge(); e; e = pin->next_edge()) relations.emplace_back(e);
  for (const edge_ptr& e : relations) {
    bool known = false;
    const s_vector part = NumericEdgeReactionAt(*e, pin, link.Get(), known);
    if (!known) continue;
    rx += part.x.value;
    ry += part.y.value;
  }
  std::vector<MassObject*> masses;
  // This pass is opened after the relations are done, because their probes open and close numeric
  // passes of their own.
  BeginNumericPass(false);
  RefreshNumericGeometry();
  ModelEachObject(forces_, [&](MechanicsObject& o) {
    s_vector f(ZQReal(0.0), ZQReal(0.0));
    if (!o.NumericForceOn(parameters_, pin, link.Get(), f)) return;
    rx -= f.x.value;
    ry -= f.y.value;
    // A mass's numeric force is its weight: its inertial force comes from the pin's motion.
    if (auto* mass = dynamic_cast<MassObject*>(&o)) masses.push_back(mass);
  });
  EndNumericPass();
  if (!masses.empty()) {
    s_vector velocity, acceleration;
    // The masses sit on the same pin, so one motion serves them all. It is computed after
    // EndNumericPass, since it runs its own pass. If it fails, the acceleration is zero and
    // available is cleared.
    if (!NumericCoordinatesMotion(point, velocity, acceleration)) available = false;
    for (MassObject* mass : masses) {
      const double m = parameters_.NumericInertialMass(mass->Mass().Value()).value;
      // A pin in free fall shows the signs: for a mass of 2 and a weight of (0, -20) the loop
      // above adds 20 to ry, the acceleration of (0, -10) adds 2 * -10, and the reaction is 0.
      rx += m * acceleration.x.value;
      ry += m * acceleration.y.value;
    }
    return s_vector(ZQReal(-rx), ZQReal(-ry));
  }
  return s_vector(ZQReal(-rx), ZQReal(-ry));
}
