// The symbolic variable context of one figure engine.
#include "geometry/symbolic/SymVariableContext.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/EvaluationStamp.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/CanonicalComparison.h"
#include "engine/nodes/NameGenerator.h"
#include "engine/nodes/NameSpace.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/simplify/ZQRealRefreshFunctional.h"
#include "geometry/numeric/line_kernels.h"
#include "geometry/numeric/s_ellipse.h"
#include "geometry/numeric/s_line.h"
#include "geometry/numeric/transform.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/fixed_vertex_finder.h"
#include "geometry/solver/gcurve.h"
#include "geometry/solver/gline.h"
#include "geometry/solver/gmember_vertex.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gpoint.h"
#include "geometry/solver/vertex.h"
#include "geometry/symbolic/SymAngle.h"
#include "geometry/symbolic/SymAnimation.h"
#include "geometry/symbolic/SymBaseVector.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymCoordinates.h"
#include "geometry/symbolic/SymDirection.h"
#include "geometry/symbolic/SymDirectionBetweenPoints.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymFixedVertexFinder.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/SymGLocus.h"
#include "geometry/symbolic/SymGPoint.h"
#include "geometry/symbolic/SymLineEquation.h"
#include "geometry/symbolic/SymTransform.h"

namespace {

constexpr double kTwoPi = 2 * M_PI;
constexpr double kFrameTolerance = 1e-8;

// Points and circles are placed by their positions: a direction that involves one runs between
// positions. The store and the lookup of directions share this one rule.
bool IsPositioned(const gobject* o) {
  if (!o) return false;
  const std::int32_t k = o->kind();
  return k == gk_point || k == gk_circle || k == gk_basic_circle;
}

// The same line up to rounding: the normals within 1e-12, the constants within 1e-12 of their
// size.
bool SameToRounding(const s_line& a, const s_line& b) {
  const double c = std::max({1.0, std::abs(a.c.value), std::abs(b.c.value)});
  return std::abs(a.normal.x.value - b.normal.x.value) <= 1e-12 &&
         std::abs(a.normal.y.value - b.normal.y.value) <= 1e-12 &&
         std::abs(a.c.value - b.c.value) <= 1e-12 * c;
}

// The angle in [0, 2 pi).
double InOneTurn(double a) {
  double r = std::fmod(a, kTwoPi);
  if (r < 0) r += kTwoPi;
  if (r >= kTwoPi) r = 0;
  return r;
}

// The quarter turn (0 to 3) nearest the angle; ties go to the lower one, and from 7 pi / 4 on
// the angle is nearest 0 again.
int NearestQuarterTurn(double a) {
  const double r = InOneTurn(a);
  if (r <= M_PI / 4 || r >= 7 * M_PI / 4) return 0;
  if (r <= 3 * M_PI / 4) return 1;
  if (r <= 5 * M_PI / 4) return 2;
  return 3;
}

SymScalar QuarterTurn(int k) {
  switch (k) {
    case 1: return Pi() / SymScalar(2);
    case 2: return Pi();
    case 3: return SymScalar(3) * Pi() / SymScalar(2);
    default: return SymScalar(0);
  }
}

bool HasRunMark(const gobject& o) {
  return o.has_a(gobject::a_run_context_mark);
}

// A flagged line equation (a coordinate axis) is part of the frame itself: it pins nothing.
bool IsPinningLineEquation(const gobject& o) {
  if (o.kind() != gk_line_equation) return false;
  const auto* e = dynamic_cast<const SymLineEquation*>(&o);
  return !e || !e->IsFixed();
}

SymBasicGeomObj* PartOf(gobject* o) {
  return o ? SymBasicGeomObj::ForObject(o) : nullptr;
}

}  // namespace

SymVariableContext::SymVariableContext(NameSpace* spaces)
    : xNames_(L"u", spaces),
      yNames_(L"v", spaces),
      angleNames_(L"\u03B8", spaces),
      distanceNames_(L"d", spaces),
      radiusNames_(L"r", spaces),
      constantNames_(L"c", spaces),
      intermediateNames_(L"\u03C6", spaces),
      algebraNames_(L"\u03C8", spaces),
      parameterNames_(L"x\u03BE", L'x', spaces),
      notifier_(std::make_unique<StoreAddedVariablesNotifier>()) {}

SymVariableContext::~SymVariableContext() {
  Reset();
}

bool SymVariableContext::NeedsIntermediate(const SymScalar& e) {
  return !(e.IsZero() || e.IsOne());
}

SymScalar SymVariableContext::Introduce(::NameGenerator& names, const SymScalar& e,
                                        std::int32_t kind) {
  if (!NeedsIntermediate(e)) return e;
  const SymScalar variable(Draw(names), e.Value(), false);
  SymScalar named(new RVIntermediateVariable(variable, e, kind));
  if (logging_) named_.push_back(named);
  return named;
}

SymScalar SymVariableContext::IntroduceVariable(const SymScalar& e, std::int32_t kind) {
  return Introduce(intermediateNames_, e, kind);
}

SymScalar SymVariableContext::IntroduceVariable2(const SymScalar& e, std::int32_t kind) {
  return Introduce(distanceNames_, e, kind);
}

SymScalar SymVariableContext::IntroduceVariable3(const SymScalar& e, std::int32_t kind) {
  return Introduce(angleNames_, e, kind);
}

SymScalar SymVariableContext::IntroduceVariable4(const SymScalar& e, std::int32_t kind) {
  return Introduce(algebraNames_, e, kind);
}

namespace {

bool NextCandidateAt(SubscriptNameGenerator& names, std::int32_t at, const ZQName& name);

// The intermediate variable a new one over e would be but for its number: unbound, unrenamed,
// held by the caller's handle alone, its name variable plain, unbound and held by it alone.
RVIntermediateVariable* ServesAsNewName(const SymScalar& last, const SymScalar& e) {
  // A node is shared and changed through any handle on it.
  auto* node = const_cast<RValue*>(last.Node());
  if (!node || node->ReferenceCount() != 1 || typeid(*node) != typeid(RVIntermediateVariable))
    return nullptr;
  auto* iv = static_cast<RVIntermediateVariable*>(node);
  if (iv->Definition().Node() != e.Node() || iv->IsBound() || iv->Marker() != 0 ||
      iv->RenameCounter() != 0 || iv->HasSubstitutionMemo() || iv->HandedOut())
    return nullptr;
  const RValue* name = iv->NameVariable().Node();
  if (!name || name->ReferenceCount() != 1 || typeid(*name) != typeid(RVVariable)) return nullptr;
  const auto* v = static_cast<const RVVariable*>(name);
  ZQReal low, high;
  if (v->IsBound() || v->IsLocked() || v->IsFixed() || !v->ValueFeedsCache() || v->IsExcluded() ||
      v->CreationFlag() || v->IsTimeDependent() || v->HandedOut() || v->GetRange(low, high))
    return nullptr;
  return iv;
}

// Caches and words as a new node has them.
void AsNewNode(const RValue& node) {
  const_cast<RValue&>(node).SetSignAssumption(RValue::kSignUnknown);
  node.SetConstantFlag(RValue::kConstantUnknown);
  node.SetCachedValue(ZQReal());
  node.SetStamp(EvaluationStamp::Stale());
}

}  // namespace

bool SymVariableContext::RetakeName(const SymScalar& e, const SymScalar& last, SymKeptName& kept) {
  if (!keepsNames_ || logging_ || kept.counter < 0 || kept.counter != distanceNames_.counter())
    return false;
  RVIntermediateVariable* iv = ServesAsNewName(last, e);
  if (!iv) return false;
  const ZQName& name = static_cast<const RVVariable*>(iv->NameVariable().Node())->Name();
  // The candidate at a counter is a pure function of prefix and counter, and kept's counter is
  // where this name was drawn plainly.
  QUIRELLE_ASSERT(NextCandidateAt(distanceNames_, kept.counter, name));
  QUIRELLE_ASSERT(kept.text == name.ToString());
  if (NameSpace* space = distanceNames_.name_space()) {
    // Taken as next_free_name takes its first candidate, when no one else holds it.
    if (space->contains_text_since(name, kept.text, kept.absent)) return false;
    space->take(name, &distanceNames_);
  }
  distanceNames_.set_counter(kept.counter + 1);
  return true;
}

SymScalar SymVariableContext::IntroduceVariable2Again(const SymScalar& e, const SymScalar& last,
                                                      SymKeptName& kept) {
  if (NeedsIntermediate(e) && RetakeName(e, last, kept)) {
    auto* iv = static_cast<RVIntermediateVariable*>(const_cast<RValue*>(last.Node()));
    // The numbers a new node over e would take.
    iv->SetDefinition(e);
    SymScalar* name = iv->IntermediateNameHandle();
    name->SetValue(e.Value());
    AsNewNode(*iv);
    AsNewNode(*name->Node());
    return SymScalar(iv);
  }
  const std::int32_t before = distanceNames_.counter();
  SymScalar named = Introduce(distanceNames_, e, 0);
  // One candidate drawn: the name was the candidate at before.
  const bool plain =
      !logging_ && named.Node() != e.Node() && distanceNames_.counter() == before + 1;
  kept = {};
  if (plain) {
    const auto* iv = static_cast<const RVIntermediateVariable*>(named.Node());
    kept = {before, 0,
            static_cast<const RVVariable*>(iv->NameVariable().Node())->Name().ToString()};
  }
  return named;
}

void SymVariableContext::IntroduceVectorVariables(SymVector& v, std::int32_t kind) {
  SymScalar x = v.GetX();
  SymScalar y = v.GetY();
  // Both names are drawn up front, so the u and v subscripts stay paired.
  const SymScalar xVariable(Draw(xNames_), x.Value(), false);
  const SymScalar yVariable(Draw(yNames_), y.Value(), false);
  if (NeedsIntermediate(x)) {
    x = SymScalar(new RVIntermediateVariable(xVariable, x, kind));
    if (logging_) named_.push_back(x);
  }
  if (NeedsIntermediate(y)) {
    y = SymScalar(new RVIntermediateVariable(yVariable, y, kind));
    if (logging_) named_.push_back(y);
  }
  v.SetComponents(x, y);
}

void SymVariableContext::IntroduceMatrixVariables(SymTransform& t) {
  SymScalar forward[3][3];
  SymScalar inverse[3][3];
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      forward[row][column] = IntroduceVariable(t.Element(row, column), 0);
      inverse[row][column] = IntroduceVariable(t.InverseElement(row, column), 0);
    }
  // The bottom rows are (0, 0, 1) and were left alone above.
  t = SymTransform(SymVector(forward[0][0], forward[0][1], false),
                   SymVector(forward[1][0], forward[1][1], false),
                   SymVector(forward[0][2], forward[1][2], false),
                   SymVector(inverse[0][0], inverse[0][1], false),
                   SymVector(inverse[1][0], inverse[1][1], false),
                   SymVector(inverse[0][2], inverse[1][2], false), t.Determinant(), t.Scale());
}

namespace {

// A kept free symbol serves again only while nothing made it differ from a new one.
bool ServesAsNewSymbol(const SymScalar& kept) {
  const RValue* node = kept.Node();
  if (!node || node->TypeCode() != CodeOf(NodeKind::Variable)) return false;
  const auto* v = static_cast<const RVVariable*>(node);
  ZQReal low, high;
  return !v->IsBound() && !v->IsLocked() && !v->IsFixed() && v->ValueFeedsCache() &&
         !v->IsExcluded() && v->CreationFlag() && !v->IsTimeDependent() && !v->GetRange(low, high);
}

}  // namespace

SymScalar SymVariableContext::NewFreeSymbol(::NameGenerator& names, const ZQReal& value) {
  changed_ = true;
  if (logging_) madeFreeSymbol_ = true;
  const ZQName name = Draw(names);
  if (!KeepsThisPass()) return SymScalar(name, value, true);
  SymScalar& kept = keptSymbols_[name.ToString()];
  if (!ServesAsNewSymbol(kept)) {
    kept = SymScalar(name, value, true);
    return kept;
  }
  // As a new symbol: no sign known, nothing asked of it yet.
  kept.Node()->SetSignAssumption(RValue::kSignUnknown);
  kept.Node()->SetConstantFlag(RValue::kConstantUnknown);
  kept.SetValue(value);
  return kept;
}

ZQName SymVariableContext::Draw(::NameGenerator& names) {
  ZQName name = names.name();
  if (logging_) drawn_.emplace_back(IndexOf(names), name);
  return name;
}

std::int32_t SymVariableContext::IndexOf(const ::NameGenerator& names) const {
  for (int i = 0; i < kGeneratorCount; ++i)
    if (NameGenerator(i) == &names) return i;
  return -1;
}

SubscriptNameGenerator* SymVariableContext::Subscripted(int i) const {
  return i == kParameterNames ? nullptr : static_cast<SubscriptNameGenerator*>(NameGenerator(i));
}

SymKeptDerivations::Counters SymVariableContext::Counters() const {
  SymKeptDerivations::Counters c{};
  for (int i = 0; i < kGeneratorCount; ++i)
    if (const SubscriptNameGenerator* g = Subscripted(i))
      c[static_cast<std::size_t>(i)] = g->counter();
  return c;
}

void SymVariableContext::SetCounters(const SymKeptDerivations::Counters& counters) {
  for (int i = 0; i < kGeneratorCount; ++i)
    if (SubscriptNameGenerator* g = Subscripted(i))
      g->set_counter(counters[static_cast<std::size_t>(i)]);
}

namespace {

// The generator's candidate at that counter is the name; the generator stays where it was.
bool NextCandidateAt(SubscriptNameGenerator& names, std::int32_t at, const ZQName& name) {
  const std::int32_t was = names.counter();
  names.set_counter(at);
  const bool same = names.next_raw_name() == name;
  names.set_counter(was);
  return same;
}

}  // namespace

bool SymVariableContext::RedrawName(const SymKeptDerivations::DrawnName& drawn,
                                    const CEString& text, std::uint64_t& absent,
                                    std::uint32_t plainDraws) {
  ::NameGenerator* names = NameGenerator(drawn.first);
  if (!names) return false;
  SubscriptNameGenerator* subscripted = Subscripted(drawn.first);
  if (subscripted && (plainDraws & (1u << drawn.first))) {
    // The counter stands where it stood before this draw then, and the candidate there is
    // a pure function of prefix and counter: it is the kept name. Taken as next_free_name
    // takes it, when no one else holds it.
    QUIRELLE_ASSERT(NextCandidateAt(*subscripted, subscripted->counter(), drawn.second));
    QUIRELLE_ASSERT(text == drawn.second.ToString());
    NameSpace* space = subscripted->name_space();
    if (!space || !space->contains_text_since(drawn.second, text, absent)) {
      if (space) space->take(drawn.second, subscripted);
      subscripted->set_counter(subscripted->counter() + 1);
      return true;
    }
  }
  return names->name() == drawn.second;
}

void SymVariableContext::SetKeepsDerivations(bool on) {
  keeps_ = on;
  suspended_ = false;
  if (!on) StopKeeping();
}

void SymVariableContext::StopKeeping() {
  keeps_ = false;
  keptSymbols_.clear();
  derivations_.Clear();
}

bool SymVariableContext::TakeKeptPoint(const gobject_ptr& target, std::int32_t step,
                                       const SymKeptDerivations::Inputs& inputs, SymPoint& point) {
  if (!KeepsThisPass() || logging_ || !target) return false;
  const SymKeptDerivations::Derivation* kept = derivations_.Find(target.Get(), step, inputs);
  if (!kept || Counters() != kept->before) return false;
  // The last take asked for these lines a whole point's work ago, and some have gone since:
  // asked again at once, they come in while the names are drawn, not one by one in the check.
  kept->refresh.PrefetchHandles();
  bool same = true;
  QUIRELLE_ASSERT(kept->texts.size() == kept->names.size());
  for (std::size_t i = 0; i < kept->names.size(); ++i) {
    SymKeptDerivations::Derivation::Spelled& spelled = kept->texts[i];
    if (!RedrawName(kept->names[i], spelled.text, spelled.absent, kept->plainDraws)) {
      same = false;
      break;
    }
  }
  if (same && Counters() == kept->after) {
    SymScalar x = kept->x, y = kept->y;
    SymScalar* const roots[] = {&x, &y};
    if (!replays_ || !kept->refresh.Replay(roots)) {
      const std::vector<SymScalar>& named = kept->named;
      ZQRealRefreshFunctional refresh([&named](const RValue& iv) {
        return std::any_of(named.begin(), named.end(),
                           [&iv](const SymScalar& n) { return n.Node() == &iv; });
      });
      refresh.Visit(x);
      refresh.Visit(y);
      kept->refresh = refresh.TakeRecord();
    }
    // The numeric step placed the target: a kept point elsewhere (another branch, a formula
    // whose shape the numbers chose) is derived again.
    const s_point at = target->position();
    const double size = std::max({1.0, std::fabs(at.x.value), std::fabs(at.y.value)});
    const double dx = x.Value().value - at.x.value, dy = y.Value().value - at.y.value;
    if (std::fabs(dx) <= 1e-7 * size && std::fabs(dy) <= 1e-7 * size) {
      point.SetComponents(x, y);
      derivations_.Taken(*kept);
      return true;
    }
  }
  SetCounters(kept->before);
  return false;
}

void SymVariableContext::BeginKeptDerivation() {
  if (!KeepsThisPass()) return;
  QUIRELLE_ASSERT(!logging_);
  logging_ = true;
  madeFreeSymbol_ = false;
  drawn_.clear();
  named_.clear();
  countersBefore_ = Counters();
}

void SymVariableContext::AbandonKeptDerivation(const gobject_ptr& target) {
  if (!logging_) return;
  logging_ = false;
  drawn_.clear();
  if (target) derivations_.Forget(target.Get());
}

namespace {

// The intermediate variable a handle names, or null.
RVIntermediateVariable* IntermediateOf(const SymScalar& s) {
  const RValue* node = s.Node();
  if (!node || node->TypeCode() != CodeOf(NodeKind::IntermediateVariable)) return nullptr;
  return static_cast<RVIntermediateVariable*>(const_cast<RValue*>(node));
}

// Which coordinate the named node is: 0 x, 1 y, -1 neither (a name inside their definitions).
int CoordinateOf(const SymScalar& named, const SymKeptDerivations::Derivation& d) {
  if (named.Node() == d.x.Node()) return 0;
  return named.Node() == d.y.Node() ? 1 : -1;
}

// The new definition and numbers moved into the node kept from the last derivation; the handle
// handed back carries the number the new one did.
SymScalar MoveIntoKept(const SymScalar& kept, const SymScalar& fresh) {
  RVIntermediateVariable* into = IntermediateOf(kept);
  const RVIntermediateVariable* from = IntermediateOf(fresh);
  if (!into) return fresh;
  into->SetDefinition(from->Definition());
  into->SetCachedValue(from->CachedValue());
  into->SetStamp(from->Stamp());
  into->SetConstantFlag(from->ConstantFlag());
  into->SetSignAssumption(from->SignWord());
  if (SymScalar* name = into->IntermediateNameHandle())
    name->SetValue(from->NameVariable().Value());
  SymScalar handed = kept;
  handed.SetCachedValue(fresh.Value());
  return handed;
}

// The same branch and case words over input nodes of which some changed: a point whose branch
// flipped, or that was derived again over the same nodes, takes new nodes.
bool SameWordsOtherNodes(const SymKeptDerivations::Inputs& last,
                         const SymKeptDerivations::Inputs& now) {
  if (last.overflow || now.overflow || last.wordCount != now.wordCount ||
      last.nodeCount != now.nodeCount)
    return false;
  if (!std::equal(last.words.begin(), last.words.begin() + last.wordCount, now.words.begin()))
    return false;
  return !std::equal(last.nodes.begin(), last.nodes.begin() + last.nodeCount, now.nodes.begin());
}

// Whether the derivation now made may move into the nodes of the target's last one: the same
// step drew the same names from the same counters, and named its coordinates at the same
// places, nothing bound.
bool SameNamedShape(const SymKeptDerivations::Derivation& last,
                    const SymKeptDerivations::Derivation& now) {
  if (last.step != now.step || last.before != now.before || last.after != now.after ||
      last.names != now.names || !SameWordsOtherNodes(last.inputs, now.inputs))
    return false;
  for (const auto& [was, is] : {std::pair{&last.x, &now.x}, std::pair{&last.y, &now.y}}) {
    const RVIntermediateVariable* a = IntermediateOf(*was);
    const RVIntermediateVariable* b = IntermediateOf(*is);
    if (!a != !b) return false;
    if (!a && was->Node() != is->Node()) return false;
    if (a && (a->IsBound() || b->IsBound() || a->Marker() != b->Marker())) return false;
  }
  if (last.named.size() != now.named.size()) return false;
  for (std::size_t i = 0; i < now.named.size(); ++i)
    if (CoordinateOf(last.named[i], last) != CoordinateOf(now.named[i], now)) return false;
  return true;
}

}  // namespace

void SymVariableContext::EndKeptDerivation(const gobject_ptr& target, std::int32_t step,
                                           SymKeptDerivations::Inputs inputs, SymPoint& point) {
  if (!logging_) return;
  logging_ = false;
  const SymKeptDerivations::Counters after = Counters();
  bool keepable = !madeFreeSymbol_ && target;
  // A generator that moved with no name logged from it drew outside this context's draws.
  for (int i = 0; i < kGeneratorCount && keepable; ++i) {
    if (after[static_cast<std::size_t>(i)] == countersBefore_[static_cast<std::size_t>(i)])
      continue;
    keepable = std::any_of(drawn_.begin(), drawn_.end(),
                           [&](const SymKeptDerivations::DrawnName& d) { return d.first == i; });
  }
  SymScalar stored[2];
  std::int32_t kind = -1;
  point.Representation().GetStored(stored, &kind);
  if (!keepable || kind != SymBaseVector::kCartesian) {
    if (target) derivations_.Forget(target.Get());
    return;
  }
  SymKeptDerivations::Derivation d;
  d.target = target;
  d.step = step;
  d.inputs = std::move(inputs);
  d.before = countersBefore_;
  d.after = after;
  // Plain when the generator's draws were its candidates from where it stood, one after
  // another, and it ended just past them.
  for (int i = 0; i < kGeneratorCount; ++i) {
    SubscriptNameGenerator* g = Subscripted(i);
    if (!g) continue;
    std::int32_t at = countersBefore_[static_cast<std::size_t>(i)];
    bool plain = true;
    for (const SymKeptDerivations::DrawnName& drawn : drawn_) {
      if (drawn.first != i) continue;
      plain = plain && NextCandidateAt(*g, at, drawn.second);
      ++at;
    }
    if (plain && at == after[static_cast<std::size_t>(i)]) d.plainDraws |= 1u << i;
  }

  d.x = stored[0];
  d.y = stored[1];
  // Its refresh enters the intermediate variables it made.
  d.named = std::move(named_);
  for (const SymKeptDerivations::DrawnName& drawn : drawn_)
    d.texts.push_back({drawn.second.ToString(), 0});
  d.names = std::move(drawn_);
  if (const SymKeptDerivations::Derivation* last = derivations_.KeptFor(target.Get());
      keepsRederived_ && last && SameNamedShape(*last, d)) {
    // The names inside the coordinates' definitions stay the new nodes: nothing else holds
    // them.
    for (SymScalar& named : d.named)
      if (const int c = CoordinateOf(named, d); c >= 0) named = c == 0 ? last->x : last->y;
    d.x = MoveIntoKept(last->x, d.x);
    d.y = MoveIntoKept(last->y, d.y);
    point.SetComponents(d.x, d.y);
  }
  derivations_.Keep(std::move(d));
  drawn_.clear();
}

SymScalar SymVariableContext::NewSymbol(const ZQReal& value) {
  return NewFreeSymbol(intermediateNames_, value);
}

SymScalar SymVariableContext::NewParameterSymbol(const ZQReal& value) {
  return NewFreeSymbol(parameterNames_, value);
}

SymScalar SymVariableContext::NewDistanceSymbol(const ZQReal& value) {
  return NewFreeSymbol(distanceNames_, value);
}

SymScalar SymVariableContext::NewRadiusSymbol(const ZQReal& value) {
  return NewFreeSymbol(radiusNames_, value);
}

SymScalar SymVariableContext::NewConstantSymbol(const ZQReal& value) {
  return NewFreeSymbol(constantNames_, value);
}

SymScalar SymVariableContext::NewAngleSymbol(const ZQReal& value) {
  SymScalar angle = NewFreeSymbol(angleNames_, value);
  if (!angleFixed_) {
    // The first angle of the run is the frame angle.
    angleFromSet_ = false;
    angleFixed_ = true;
    if (rotationFixed_) {
      const int k = NearestQuarterTurn(value.value);
      angle = QuarterTurn(k);
      frameRotation_ = ZQReal(k * M_PI / 2 - InOneTurn(value.value));
    } else if (frameAngleGiven_) {
      angle = frameAngle_;
      angle.SetValue(frameAngleNumeric_);
      frameRotation_ = ZQReal(frameAngleNumeric_.value - value.value);
      angleFromSet_ = true;
    } else {
      frameRotation_ = ZQReal(0);
    }
    chosenAngle_ = angle;
    firstAngleSymbol_ = angle;
    RotateFigure();
    figureRotated_ = true;
  }
  angleSymbols_.Append(angle);
  return angle;
}

SymScalar SymVariableContext::NewDetachedAngleSymbol(const ZQReal& value, ZQName& name) {
  name = angleNames_.name();
  return SymScalar(name, value, true);
}

void SymVariableContext::ReleaseAngleName(const ZQName& name) {
  angleNames_.release(name);
}

SymPoint SymVariableContext::NewPointSymbols(const s_point& p) {
  SymScalar x = NewFreeSymbol(xNames_, p.get_x());
  SymScalar y = NewFreeSymbol(yNames_, p.get_y());
  return SymPoint(x, y);
}

SymVector SymVariableContext::NewVectorSymbols(const s_vector& w) {
  SymScalar x = NewFreeSymbol(xNames_, w.get_x());
  SymScalar y = NewFreeSymbol(yNames_, w.get_y());
  return SymVector(x, y, false);
}

::NameGenerator* SymVariableContext::NameGenerator(int i) const {
  auto* self = const_cast<SymVariableContext*>(this);
  switch (i) {
    case kXNames: return &self->xNames_;
    case kYNames: return &self->yNames_;
    case kAngleNames: return &self->angleNames_;
    case kDistanceNames: return &self->distanceNames_;
    case kRadiusNames: return &self->radiusNames_;
    case kConstantNames: return &self->constantNames_;
    case kIntermediateNames: return &self->intermediateNames_;
    case kParameterNames: return &self->parameterNames_;
    case kAlgebraNames: return &self->algebraNames_;
    default: return nullptr;
  }
}

void SymVariableContext::Reset() {
  if (mechanicsDepth_ >= 1) return;
  namesFromStart_ = true;
  if (!changed_) return;
  derivations_.DropRemoved();
  xNames_.reset();
  yNames_.reset();
  angleNames_.reset();
  distanceNames_.reset();
  radiusNames_.reset();
  constantNames_.reset();
  intermediateNames_.reset();
  parameterNames_.reset();
  ClearRelations();
  changed_ = false;
  ClearFrameBindings();
  hasFixedPoint_ = false;
  angleFixed_ = false;
  hasFixedLine_ = false;
  figureRotated_ = false;
  angleSymbols_.DeleteAll();
  notifier_->Clear();
  firstAngleSymbol_ = SymScalar(0);
  // A numeric frame read after the reset must not take the last run's angle.
  chosenAngle_ = SymScalar(0);
  frameTranslation_ = s_vector(0, 0);
  fixedPointOrigin_ = s_point(0, 0);
}

void SymVariableContext::RestartAlgebraNames() {
  if (mechanicsDepth_ <= 0) algebraNames_.reset();
}

void SymVariableContext::PublishAlgebraNames() {
  ::NameGenerator::Install(&algebraNames_);
}

void SymVariableContext::restart() {
  Reset();
}

void SymVariableContext::clear_pending() {
  ClearRelations();
}

void SymVariableContext::clear_second_list() {
  ClearNotifier();
}

void SymVariableContext::prepare_values() {}

// A run makes symbols, so the next restart clears them.
void SymVariableContext::set_run_flag() {
  exactRun_ = true;
  changed_ = true;
  // Keeping stopped by a second free point starts again empty once the figure runs twice over
  // the same objects and edges: what it derives first equals a fresh derivation, and a figure
  // that again places a second free point stops it again. While every run follows an add,
  // keeping would only store what the next add's new plan never takes.
  const constraint_engine* engine = Engine();
  const std::uint64_t generation = engine ? engine->generation() : 0;
  if (suspended_ && generation == lastExactGeneration_) {
    suspended_ = false;
    keeps_ = true;
  }
  lastExactGeneration_ = generation;
}

bool SymVariableContext::alternative_flag(int i) const {
  switch (i) {
    case 0: return hasFixedPoint_;
    case 1: return angleFixed_;
    case 2: return hasFixedLine_;
    case 3: return fixedLineThroughPoint_;
    default: return false;
  }
}

void SymVariableContext::clear_alternative_flags() {
  hasFixedPoint_ = false;
  angleFixed_ = false;
  hasFixedLine_ = false;
  fixedLineThroughPoint_ = false;
}

// Called after every run: what the run found is kept for the frame of the next one.
void SymVariableContext::clear_further_flags() {
  translationFixed_ = false;
  rotationFixed_ = false;
  framePointGiven_ = false;
  frameAngleGiven_ = false;
  lastRunFirstAngle_ = firstAngleSymbol_;
  lastRunFrameTranslation_ = frameTranslation_;
}

std::unique_ptr<fixed_vertex_finder> SymVariableContext::make_fixed_vertex_finder() {
  return std::make_unique<combined_fixed_vertex_finder>();
}

// ---- Relations.

SymVariableContext* SymVariableContext::Of(const figure_engine& engine) {
  return dynamic_cast<SymVariableContext*>(engine.symbolic_context());
}

SymVariableContext& SymVariableContext::InstallOn(figure_engine& engine) {
  auto context = std::make_unique<SymVariableContext>(&engine.symbol_spaces());
  SymVariableContext& installed = *context;
  engine.set_symbolic_context(std::move(context));
  return installed;
}

constraint_engine* SymVariableContext::Engine() const {
  return facade();
}

void SymVariableContext::Append(gobject* relation) {
  relations_.append(relation);
  if (relation) relationSet_.insert(relation);
  if (auto* i = dynamic_cast<gintersection*>(relation)) intersections_.push_back(i);
  if (const auto* e = dynamic_cast<const edge*>(relation)) {
    const std::int32_t t = e->ce_type();
    firstRelation_.try_emplace(KeyOf(t, e->first_end(), e->second_end()), relation);
    if (t == ce_direction_between_points || t == ce_angle || t == ce_coordinates) {
      directionEnds_.insert(e->first_end());
      directionEnds_.insert(e->second_end());
    }
  }
  changed_ = true;
}

void SymVariableContext::AddKnownRelation(gobject* relation) {
  if (relation) Append(relation);
}

void SymVariableContext::AddDistanceRelation(gobject* a, gobject* b, const SymScalar& value) {
  const gobject_ptr r(new SymDistance(a, b, value, true));
  Append(r.Get());
}

void SymVariableContext::RecordKnownDirection(gobject* a, gobject* b, const SymScalar& value) {
  gobject_ptr r;
  if (IsPositioned(a) || IsPositioned(b))
    r = gobject_ptr(new SymDirectionBetweenPoints(a, b, value));
  else
    r = gobject_ptr(new SymAngle(a, b, AngleValue(value, 0)));
  Append(r.Get());
}

void SymVariableContext::RecordOrientedDirection(gobject* a, gobject* b, const SymScalar& value,
                                                 const ZQReal& angle) {
  const s_vector d = b->position() - a->position();
  SymScalar turned = value;
  if (d.x.value * std::cos(angle.value) + d.y.value * std::sin(angle.value) < 0)
    turned = angle.value > M_PI ? value - Pi() : value + Pi();
  RecordKnownDirection(a, b, turned);
}

void SymVariableContext::AddIntersection(gobject* a, gobject* b, gobject* meeting) {
  const gobject_ptr r(new gintersection(a, b, meeting));
  Append(r.Get());
}

void SymVariableContext::AddCoordinatesRelation(gobject* point, const SymVector& coordinates) {
  const gobject_ptr r(new SymCoordinates(point, coordinates));
  Append(r.Get());
}

SymVariableContext::RelationKey SymVariableContext::KeyOf(std::int32_t ce_type,
                                                          const gobject* first,
                                                          const gobject* second) {
  return std::less<const gobject*>()(first, second) ? RelationKey{ce_type, first, second}
                                                    : RelationKey{ce_type, second, first};
}

std::size_t SymVariableContext::RelationKeyHash::operator()(const RelationKey& k) const {
  const auto a = reinterpret_cast<std::uintptr_t>(k.low);
  const auto b = reinterpret_cast<std::uintptr_t>(k.high);
  return static_cast<std::size_t>((a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full) ^
                                  static_cast<std::uint64_t>(k.ceType));
}

gobject* SymVariableContext::FindKnownRelation(std::int32_t ce_type, const gobject* first,
                                               const gobject* second) const {
  // Edges keep their kind and ends while stored, and the list only grows: the first match
  // filed stays the walk's first.
  const auto at = firstRelation_.find(KeyOf(ce_type, first, second));
  gobject* const found = at == firstRelation_.end() ? nullptr : at->second;
#ifndef NDEBUG
  if (relations_.count() <= 64) {
    gobject* walked = nullptr;
    relations_.for_each([&](gobject& o) {
      const auto* e = dynamic_cast<const edge*>(&o);
      if (!walked && e && e->ce_type() == ce_type && e->joins(first, second)) walked = &o;
    });
    QUIRELLE_ASSERT(walked == found);
  }
#endif
  return found;
}

const gobject* SymVariableContext::SearchEdges(const sorted_by_ce_type_gob_list& edges,
                                               std::int32_t ce_type, const gobject* first,
                                               const gobject* second, bool& several) {
  const gobject* only = nullptr;
  several = false;
  for (gob_cursor walk = edges.cursor(); const gobject* o = gob_list::first_unlocked(walk);) {
    const auto* e = o->is_edge() ? static_cast<const edge*>(o) : nullptr;
    if (!e || e->ce_type() != ce_type || !e->joins(first, second)) continue;
    if (only) {
      several = true;
      return nullptr;
    }
    only = o;
  }
  return only;
}

SymVariableContext::FoundRelation& SymVariableContext::FoundSlot(const constraint_engine& engine,
                                                                 std::int32_t ce_type,
                                                                 const gobject* first,
                                                                 const gobject* second) const {
  // An edge enters or leaves an end's list only with the engine's generation moving; one
  // marked removed raises the removals.
  const std::uint64_t removals = gobject::removals();
  if (&engine != foundEngine_ || engine.generation() != foundGeneration_ ||
      removals != foundRemovals_) {
    foundEngine_ = &engine;
    foundGeneration_ = engine.generation();
    foundRemovals_ = removals;
    // About two lines, four entries, for each object's asks.
    const std::size_t wanted = std::min<std::size_t>(
        std::bit_ceil(std::max<std::size_t>(
            32, 2 * static_cast<std::size_t>(std::max(engine.objects().count(), 0)))),
        std::size_t{1} << 16);
    if (++foundEpoch_ == 0 || found_.size() < wanted) {
      found_.assign(std::max(wanted, found_.size()), {});
      foundEpoch_ = 1;
    }
  }
  const auto a = reinterpret_cast<std::uintptr_t>(first);
  const auto b = reinterpret_cast<std::uintptr_t>(second);
  const std::uint64_t h = (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full) ^
                          static_cast<std::uint64_t>(ce_type);
  FoundRelation* const pair = found_[static_cast<std::size_t>(h >> 32) & (found_.size() - 1)].entry;
  for (int i = 0; i < 2; ++i) {
    const FoundRelation& e = pair[i];
    if (e.epoch == foundEpoch_ && e.first == first && e.second == second && e.ceType == ce_type)
      return pair[i];
  }
  // A stale entry goes first; else the one after the last answer kept here.
  return pair[pair[0].epoch != foundEpoch_ ? 0 : 1];
}

gobject* SymVariableContext::FindLike(std::int32_t ce_type, const gobject* first,
                                      const gobject* second) const {
  if (constraint_engine* engine = Engine()) {
    // An edge is in the lists of its ends while it is in the engine (inserting attaches it,
    // purging detaches it): one end's list is searched, not the whole figure, and of several
    // matches the first in the engine's order is kept.
    const gobject* end = first ? first : second;
    if (const sorted_by_ce_type_gob_list* edges = end ? end->incident_edges() : nullptr) {
      FoundRelation* slot = keepsFound_ ? &FoundSlot(*engine, ce_type, first, second) : nullptr;
      const gobject* only = nullptr;
      bool several = false;
      if (slot && slot->epoch == foundEpoch_ && slot->first == first && slot->second == second &&
          slot->ceType == ce_type) {
        only = slot->found;
        QUIRELLE_ASSERT(only == SearchEdges(*edges, ce_type, first, second, several) && !several);
      } else {
        // One match or none, nearly always (the engine keeps one relation of a kind per pair):
        // only several are gathered, to be put in the engine's order, and they are not kept.
        only = SearchEdges(*edges, ce_type, first, second, several);
        if (slot && !several) *slot = {first, second, only, foundEpoch_, ce_type};
      }
      if (only) return const_cast<gobject*>(only);
      if (several) {
        std::vector<gobject*> candidates;
        for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
          const auto* e = o->is_edge() ? static_cast<const edge*>(o) : nullptr;
          if (e && e->ce_type() == ce_type && e->joins(first, second)) candidates.push_back(o);
        }
        gobject* found = nullptr;
        engine->objects().for_each([&](gobject& o) {
          if (!found && std::find(candidates.begin(), candidates.end(), &o) != candidates.end())
            found = &o;
        });
        if (found) return found;
      }
    } else if (!end) {
      auto matches = [&](const gobject& o) {
        const auto* e = o.is_edge() ? static_cast<const edge*>(&o) : nullptr;
        return e && !o.is_removed() && e->ce_type() == ce_type && e->joins(first, second);
      };
      gobject* found = nullptr;
      engine->objects().for_each([&](gobject& o) {
        if (!found && matches(o)) found = &o;
      });
      if (found) return found;
    }
  }
  return FindKnownRelation(ce_type, first, second);
}

gobject* SymVariableContext::FindDistanceRelation(gobject* a, gobject* b) const {
  return FindLike(ce_distance, a, b);
}

gobject* SymVariableContext::FindProportionRelation(gobject* a, gobject* b) const {
  return FindLike(ce_animation, a, b);
}

// The same rule as RecordKnownDirection: between points when an end is a point or a circle.
gobject* SymVariableContext::FindDirectionRelation(gobject* a, gobject* b) const {
  return FindLike(IsPositioned(a) || IsPositioned(b) ? ce_direction_between_points : ce_angle, a,
                  b);
}

std::uint64_t SymVariableContext::IncidenceStamp() const {
  const constraint_engine* engine = Engine();
  if (!engine || !keepsFound_) return 0;
  // As FoundSlot's epoch: edges enter and leave the lists only as these move.
  const std::uint64_t removals = gobject::removals();
  if (incidenceStamp_ == 0 || engine != stampEngine_ || engine->generation() != stampGeneration_ ||
      removals != stampRemovals_) {
    static std::atomic<std::uint64_t> last{0};
    stampEngine_ = engine;
    stampGeneration_ = engine->generation();
    stampRemovals_ = removals;
    incidenceStamp_ = last.fetch_add(1, std::memory_order_relaxed) + 1;
  }
  return incidenceStamp_;
}

gobject* SymVariableContext::FindObjectDirection(gobject* x) const {
  return FindLike(ce_direction, x, nullptr);
}

gobject* SymVariableContext::FindCoordinatesRelation(gobject* point) const {
  if (constraint_engine* engine = Engine(); engine && engine->is_fixed_by_set(point))
    return nullptr;
  return FindLike(ce_coordinates, point, nullptr);
}

bool SymVariableContext::FindKnownCoordinates(gobject* point, SymPoint& out) const {
  // A numeric coordinates relation has no exact vector to give.
  const auto* known = dynamic_cast<const SymCoordinates*>(FindCoordinatesRelation(point));
  if (!known) return false;
  const SymVector& v = known->Coordinates();
  out = SymPoint(v.GetX(), v.GetY());
  return true;
}

gobject* SymVariableContext::FindRelation(gobject* x, const gobject* other, std::int32_t kind) {
  auto* v = dynamic_cast<vertex*>(x);
  return v ? v->find_edge(other, kind) : nullptr;
}

gobject* SymVariableContext::FindIntersectionPoint(const gobject* a, const gobject* b) const {
  for (const gintersection* i : intersections_)
    if (gobject* found = i->third_member(a, b)) return found;
  return nullptr;
}

void SymVariableContext::ReplaceIntersectionPoint(const gobject* old, gobject* replacement) {
  for (gintersection* i : intersections_) {
    if (i->member1.Get() == old) i->member1 = gobject_ptr(replacement);
    if (i->member2.Get() == old) i->member2 = gobject_ptr(replacement);
  }
}

bool SymVariableContext::IntersectionPointOf(const gobject* a, const gobject* b,
                                             SymPoint& out) const {
  SymBasicGeomObj* part = PartOf(FindIntersectionPoint(a, b));
  if (!part) return false;
  out = part->SymbolicPoint();
  return true;
}

bool SymVariableContext::IntersectionLineOf(const gobject* a, const gobject* b,
                                            SymLine& out) const {
  SymBasicGeomObj* part = PartOf(FindIntersectionPoint(a, b));
  if (!part) return false;
  out = part->SymbolicLine();
  return true;
}

bool SymVariableContext::KnownDirectionAngle(gobject* x, SymScalar& out) const {
  auto* d = dynamic_cast<SymDirection*>(FindObjectDirection(x));
  if (!d || d->slope_mode()) return false;
  out = d->Value();
  return true;
}

bool SymVariableContext::KnownDirectionSlope(gobject* x, SymScalar& out) const {
  auto* d = dynamic_cast<SymDirection*>(FindObjectDirection(x));
  if (!d || !d->slope_mode()) return false;
  out = d->Value();
  return true;
}

SymScalar SymVariableContext::ParameterOfPointOnCurve(gobject* point, gobject* curve) {
  if (auto* a = dynamic_cast<SymAnimation*>(FindProportionRelation(point, curve)))
    return a->ValueRef();
  SymBasicGeomObj* p = PartOf(point);
  SymBasicGeomObj* c = PartOf(curve);
  if (curve->kind() == gk_circle && p && c)
    return (p->SymbolicPoint() - c->SymbolicCircle().CenterPoint()).Angle();
  if (SymGBasicEllipse* conic = SymGBasicEllipse::ForObject(curve); conic && p)
    return conic->ParameterOfPoint(p->SymbolicPoint());
  ZQReal t(0);
  if (auto* g = dynamic_cast<gcurve*>(curve)) t = g->nearest_parameter(point->position());
  return NewSymbol(t);
}

bool SymVariableContext::CurveParameterOfPoint(gobject* point, gobject* curve,
                                               SymScalar& out) const {
  // The point a locus traces stands on it at the locus's own parameter.
  if (curve && curve->kind() == gk_locus) {
    if (auto* locus = dynamic_cast<SymGLocus*>(curve); locus && locus->Traced() == point) {
      out = locus->ParameterVariable();
      return true;
    }
  }
  constraint_engine* engine = Engine();
  if (!engine) return false;
  SymAnimation* found = nullptr;
  engine->objects().for_each([&](gobject& o) {
    auto* a = dynamic_cast<SymAnimation*>(&o);
    if (!found && a && a->joins(point, curve)) found = a;
  });
  if (!found) return false;
  out = found->ValueRef();
  return true;
}

void SymVariableContext::NamePointCoordinates(gobject* point) {
  SymBasicGeomObj* part = PartOf(point);
  if (!part) return;
  // Known coordinates are already short names; naming them again would only hide them.
  SymPoint known;
  if (FindKnownCoordinates(point, known)) {
    part->SetDirection(known);
    return;
  }
  SymVector position = part->SymbolicPoint();
  IntroduceVectorVariables(position, 0);
  part->SetDirection(position);
}

// ---- The fixed frame.

void SymVariableContext::ApplyToFigure(const transform& t) {
  constraint_engine* engine = Engine();
  if (!engine) return;
  engine->objects().for_each([&](gobject& o) {
    if (!HasRunMark(o)) o.apply_transform(t);
  });
}

void SymVariableContext::TranslateFigure() {
  ApplyToFigure(transform::translation(frameTranslation_));
}

void SymVariableContext::RotateFigure() {
  const s_point centre = hasFixedPoint_ && fixedPoint_ ? fixedPoint_->position() : s_point(0, 0);
  ApplyToFigure(transform::rotation_about(frameRotation_, centre));
}

void SymVariableContext::AssignFreePoint(const gobject_ptr& point) {
  gobject* p = point.Get();
  if (!p) return;
  p->set_a(gobject::a_context_mark, true);
  const s_point pos = p->position();
  SymVector position;
  auto newSymbols = [&] {
    position = NewPointSymbols(pos);
    AddCoordinatesRelation(p, position);
    AddedVariableNotifier::AnnounceCoordinates(*notifier_, point, position);
  };
  if (!hasFixedPoint_ && !hasFixedLine_) {
    originMoved_ = false;
    hasFixedPoint_ = true;
    fixedPoint_ = point;
    fixedPointOrigin_ = pos;
    if (translationFixed_) {
      frameTranslation_ = s_vector(-pos.x.value, -pos.y.value);
      position = SymPoint();
      if (auto* g = dynamic_cast<gpoint*>(p)) g->set_position(s_point(0, 0));
      p->set_c(gobject::c_known, true);
    } else if (framePointGiven_) {
      position = framePoint_;
      frameTranslation_ = s_vector(framePointNumeric_.x.value - pos.x.value,
                                   framePointNumeric_.y.value - pos.y.value);
      originMoved_ = true;
    } else {
      frameTranslation_ = s_vector(0, 0);
      newSymbols();
    }
    p->set_a(gobject::a_run_context_mark, true);
    if (std::max(std::abs(frameTranslation_.x.value), std::abs(frameTranslation_.y.value)) >=
        kFrameTolerance)
      TranslateFigure();
  } else {
    gobject* f = fixedPoint_.Get();
    SymBasicGeomObj* framePart = PartOf(f);
    const s_vector d =
        f ? s_vector(pos.x.value - f->position().x.value, pos.y.value - f->position().y.value)
          : s_vector(0, 0);
    const double length = std::hypot(d.x.value, d.y.value);
    if (!framePart || length < kFrameTolerance) {
      newSymbols();
    } else {
      // A figure with a second free point in the run that derives the exact values (a drag's
      // passes of numbers hold the dragged point as one) derives afresh: with its free symbols
      // kept from run to run, a measurement over them re-evaluated otherwise than over fresh
      // ones. The next exact run keeps again: a point just placed and not yet tied (every
      // point a user adds) does not end keeping for the figure's life.
      if (f != p && exactRun_ && keeps_) {
        StopKeeping();
        suspended_ = true;
      }
      SymScalar r = NewDistanceSymbol(ZQReal(length));
      r.Node()->SetSignAssumption(RValue::kSignPositive);
      const SymScalar theta = NewAngleSymbol(ZQReal(InOneTurn(std::atan2(d.y.value, d.x.value))));
      position = framePart->SymbolicPoint() + SymVector(std::make_unique<SymPolarVector>(r, theta));
      RecordKnownDirection(f, p, theta);
      AddDistanceRelation(f, p, r);
      if (notifier_->Accepts(theta)) notifier_->DirectionAdded(fixedPoint_, point, theta);
      if (notifier_->Accepts(r)) notifier_->DistanceAdded(fixedPoint_, point, r);
    }
  }
  if (SymBasicGeomObj* part = PartOf(p)) part->SetDirection(position);
  if (translationFixed_ || framePointGiven_)
    if (auto* g = dynamic_cast<gpoint*>(p)) {
      const s_point numeric = position.ToNumeric();
      g->set_position(numeric);
    }
}

SymLine SymVariableContext::NewLineSymbols(const s_line& line) {
  s_line unit = line;
  unit.normalize();
  changed_ = true;
  const SymScalar theta =
      NewAngleSymbol(ZQReal(InOneTurn(std::atan2(unit.normal.y.value, unit.normal.x.value))));
  const SymScalar c = NewConstantSymbol(unit.c);
  return SymLine(SymVector(std::make_unique<SymPolarVector>(SymScalar(1), theta)), c);
}

SymEllipse SymVariableContext::NewConicSymbols(SymFormula* formulas, const s_ellipse& conic) {
  // Named one after the other, in the coefficients' order a11, a22, a12, a13, a23, a33.
  const SymEllipse::Numbers numbers = SymEllipse::NumericCoefficients(conic);
  SymScalar a[6];
  for (int i = 0; i < 6; ++i) a[i] = NewSymbol(numbers[i]);
  return SymEllipse(formulas, a[0], a[1], a[2], a[3], a[4], a[5]);
}

void SymVariableContext::FixFrameOnFreeLine(SymFormula* formulas, const gobject_ptr& line) {
  gobject* l = line.Get();
  if (!l) return;
  SymBasicGeomObj* part = PartOf(l);
  const s_line numeric = l->as_line();
  if (hasFixedPoint_ || hasFixedLine_) {
    const SymLine symbolic = NewLineSymbols(numeric);
    if (part) part->SetLine(symbolic);
    l->set_a(gobject::a_run_context_mark, true);
    const SymScalar equation = symbolic.Equation(true);
    if (notifier_->Accepts(equation)) notifier_->LineEquationAdded(line, equation);
    return;
  }
  // The line's point nearest the origin, or where it meets the reference line.
  s_line unit = numeric;
  unit.normalize();
  s_point at(-unit.c.value * unit.normal.x.value, -unit.c.value * unit.normal.y.value);
  if (fixedLineThroughPoint_ && throughLineReference_) {
    line_meeting meeting;
    at = intersect_lines(numeric, throughLineReference_->as_line(), at, meeting);
  }
  const gobject_ptr origin(new SymGPoint(at));
  AssignFreePoint(origin);
  hasFixedLine_ = true;
  fixedLine_ = line;
  const SymScalar theta =
      NewAngleSymbol(ZQReal(InOneTurn(std::atan2(unit.normal.y.value, unit.normal.x.value))));
  const SymLine symbolic(SymVector(std::make_unique<SymPolarVector>(SymScalar(1), theta)),
                         PartOf(origin.Get())->SymbolicPoint());
  if (part) part->SetLine(symbolic);
  // Worked out again on every run, the record's numbers would move a line already on it by an
  // ulp each time: only a line off its record takes them.
  if (auto* g = dynamic_cast<gline*>(l)) {
    const s_line exact = symbolic.ToNumericNormalized();
    if (!SameToRounding(exact, numeric)) g->value.set(exact);
  }
  l->set_a(gobject::a_run_context_mark, true);
  (void)formulas;
}

bool SymVariableContext::FixedPivotOnLine(gobject* line, gobject* reference, SymVector& out) {
  if (!hasFixedPoint_ || !hasFixedLine_ || fixedLine_.Get() != line) return false;
  fixedLineThroughPoint_ = true;
  throughLineReference_ = gobject_ptr(reference);
  auto* v = dynamic_cast<vertex*>(fixedPoint_.Get());
  if (!v || !v->find_edge(line, gk_incidence)) return false;
  SymBasicGeomObj* part = PartOf(fixedPoint_.Get());
  if (!part) return false;
  out = part->SymbolicPoint();
  return true;
}

SymPoint SymVariableContext::FixedPointFoot(const SymLine& line) {
  SymBasicGeomObj* part = PartOf(fixedPoint_.Get());
  const SymPoint f = part ? part->SymbolicPoint() : SymPoint();
  const SymVector n = line.Normal();
  const SymScalar nx = n.GetX(), ny = n.GetY(), c = line.C();
  const SymScalar s = IntroduceVariable(n.LengthSquared(), 0);
  const SymScalar x = ((ny * ny) * f.GetX() - (nx * ny) * f.GetY() - nx * c) / s;
  const SymScalar y = ((nx * nx) * f.GetY() - (nx * ny) * f.GetX() - ny * c) / s;
  return SymPoint(x, y);
}

SymPoint SymVariableContext::FreePointOnLine(const SymLine& line, const s_point& p) {
  if (!hasFixedPoint_) {
    SymFormula formulas(this);
    return formulas.FootOfPerpendicular(NewPointSymbols(p), line);
  }
  const s_point n = line.Normal().ToNumeric();
  SymBasicGeomObj* part = PartOf(fixedPoint_.Get());
  const s_point fp = part ? part->SymbolicPoint().ToNumeric() : s_point(0, 0);
  const double length = std::hypot(n.x.value, n.y.value);
  const double r0 =
      (n.y.value * (p.x.value - fp.x.value) - n.x.value * (p.y.value - fp.y.value)) / length;
  const SymScalar r = NewDistanceSymbol(ZQReal(r0));
  const SymVector along = line.Normal().UnitPerpendicular();
  const SymVector result = FixedPointFoot(line) - r * along;
  return SymPoint(result.GetX(), result.GetY());
}

std::vector<gobject*> SymVariableContext::EquationLines() const {
  std::vector<gobject*> lines;
  constraint_engine* engine = Engine();
  if (!engine) return lines;
  engine->objects().for_each([&](gobject& o) {
    if (lines.size() >= 2 || o.is_removed()) return;
    // The kind first: a cast per object of the figure cost more than the rest of the walk.
    QUIRELLE_ASSERT(o.kind() == gk_line_equation || !dynamic_cast<const SymLineEquation*>(&o));
    if (o.kind() != gk_line_equation) return;
    const auto* e = dynamic_cast<const SymLineEquation*>(&o);
    if (e && e->IsFixed() && e->first_end()) lines.push_back(e->first_end());
  });
  return lines;
}

std::int32_t SymVariableContext::FrameFixingCount() const {
  constraint_engine* engine = Engine();
  if (!engine) return 0;
  const std::vector<gobject*> lines = EquationLines();
  auto onEquationLine = [&](const edge& e) {
    for (gobject* l : lines)
      if (e.first_end() == l || e.second_end() == l) return true;
    return false;
  };
  std::int32_t count = 0;
  engine->objects().for_each([&](gobject& o) {
    if (o.is_removed()) return;
    const std::int32_t k = o.kind();
    // Only the kinds that ask for an edge are cast: most of a figure is points and distances.
    const bool edgeKind =
        k == gk_animation ||
        ((k == gk_incidence || k == gk_tangency || k == gk_distance) && !lines.empty());
    const auto* e = edgeKind ? dynamic_cast<const edge*>(&o) : nullptr;
    if (k == gk_vector_difference || k == gk_coordinates || k == gk_circle_equation ||
        k == gk_ellipse_equation || k == gk_function_equation || k == gk_parametric_equations ||
        IsPinningLineEquation(o)) {
      ++count;
    } else if (k == gk_animation && e && e->second_end() &&
               (e->second_end()->kind() == gk_line || e->second_end()->kind() == gk_function)) {
      ++count;
    } else if ((k == gk_incidence || k == gk_tangency || k == gk_distance) && e &&
               onEquationLine(*e)) {
      ++count;
    }
  });
  return count;
}

std::int32_t SymVariableContext::RotationFixingCount() const {
  constraint_engine* engine = Engine();
  if (!engine) return 0;
  const std::vector<gobject*> lines = EquationLines();
  std::int32_t count = 0;
  engine->objects().for_each([&](gobject& o) {
    if (o.is_removed()) return;
    const std::int32_t k = o.kind();
    if (k == gk_direction || k == gk_vector_difference || IsPinningLineEquation(o)) {
      ++count;
    } else if (k == gk_angle) {
      const auto& e = static_cast<const edge&>(o);
      for (gobject* l : lines)
        if (e.first_end() == l || e.second_end() == l) {
          ++count;
          break;
        }
    }
  });
  return count;
}

bool SymVariableContext::FixedPoint(SymVector& out) const {
  if (!hasFixedPoint_ || (FrameFixingCount() != 0 && !originMoved_)) return false;
  SymBasicGeomObj* part = PartOf(fixedPoint_.Get());
  if (!part) return false;
  out = part->SymbolicPoint();
  return true;
}

bool SymVariableContext::FixedAngle(SymScalar& out) const {
  if (!angleFixed_) return false;
  const std::int32_t n = RotationFixingCount();
  if (n != 0 && !(n == 1 && angleFromSet_)) return false;
  out = chosenAngle_;
  return true;
}

namespace {

// Which of the angle symbols a result contains, each with the operand steps from the root
// that led to it. Two finds are enough, as then none is chosen; so is every symbol found.
class AngleFinds {
 public:
  explicit AngleFinds(const std::vector<SymScalar>& symbols)
      : symbols_(symbols),
        found_(symbols.size(), false),
        paths_(symbols.size()),
        enough_(std::min<int>(2, static_cast<int>(symbols.size()))) {}
  // A node canonically equal to a variable is a variable, so only variables are compared.
  bool IsSymbol(const SymScalar& handle, std::size_t i) {
    return handle.Node() && handle.Node()->IsVariable() &&
           handle.Compare(symbols_[i], comparison_) == CompareResult::Equal;
  }
  void Found(std::size_t i, const std::vector<std::int32_t>& path) {
    found_[i] = true;
    paths_[i] = path;
    ++count_;
  }
  std::size_t Size() const { return symbols_.size(); }
  bool Done() const { return count_ >= enough_; }
  bool WasFound(std::size_t i) const { return found_[i]; }
  int Count() const { return count_; }
  // The first symbol in their order that was found.
  SymScalar First() const {
    for (std::size_t i = 0; i < symbols_.size(); ++i)
      if (found_[i]) return symbols_[i];
    return SymScalar(nullptr);
  }
  const std::vector<std::int32_t>& PathTo(std::size_t i) const { return paths_[i]; }

 private:
  const std::vector<SymScalar>& symbols_;
  std::vector<bool> found_;
  std::vector<std::vector<std::int32_t>> paths_;
  const int enough_;
  int count_ = 0;
  CanonicalComparison comparison_;
};

// The symbols a result contains, in one walk where each asked Contains for its own, until the
// finds are enough. The walk goes breadth first, so the path kept to each find is a shortest
// one: a later proof follows it step by step, and in a chain of derived points the first
// operands' path to an early symbol is several times longer.
class AngleSymbolsIn : public ConservativeRecurseFirstSymScalarFunctional {
 public:
  explicit AngleSymbolsIn(AngleFinds& finds) : finds_(finds) {}
  bool EntersIntermediateVariables() override { return true; }
  void Walk(const SymScalar& root) {
    SymScalar handle = root;
    parent_ = -1;
    Visit(handle);
    for (std::size_t i = 0; i < reached_.size() && !finds_.Done(); ++i) {
      parent_ = static_cast<std::int32_t>(i);
      nextStep_ = 0;
      reached_[i].node->ForEachOperand(*this);
    }
  }
  void Visit(SymScalar& handle) override {
    // Every operand handed over is a step, as OperandAt counts them.
    const std::int32_t step = nextStep_++;
    if (!handle.Node() || finds_.Done() || !MarkVisited(handle)) return;
    reached_.push_back({handle.Node(), parent_, step});
    Apply(handle);
  }
  void Apply(SymScalar& handle) override {
    if (!handle.Node()->IsVariable()) return;
    for (std::size_t i = 0; i < finds_.Size(); ++i)
      if (!finds_.WasFound(i) && finds_.IsSymbol(handle, i))
        finds_.Found(i, PathTo(reached_.size() - 1));
  }

 private:
  // A node reached, from the one at parent (-1 for the root) by the step.
  struct Reached {
    RValue* node;
    std::int32_t parent;
    std::int32_t step;
  };
  // The steps from the root to the node reached i-th.
  std::vector<std::int32_t> PathTo(std::size_t i) const {
    std::vector<std::int32_t> path;
    for (const Reached* at = &reached_[i]; at->parent >= 0;
         at = &reached_[static_cast<std::size_t>(at->parent)])
      path.push_back(at->step);
    std::reverse(path.begin(), path.end());
    return path;
  }

  AngleFinds& finds_;
  // Every node reached, in the order reached; the tree does not change while it is walked.
  std::vector<Reached> reached_;
  std::int32_t parent_ = -1;
  std::int32_t nextStep_ = 0;
};

// The operand a walk that enters intermediate variables is handed at a step of a node.
class OperandAt : public SymScalarFunctional {
 public:
  explicit OperandAt(std::int32_t step) : step_(step) {}
  bool EntersIntermediateVariables() override { return true; }
  void Visit(SymScalar& handle) override {
    if (seen_++ == step_) operand_ = &handle;
  }
  void Apply(SymScalar&) override {}
  SymScalar* Operand() const { return operand_; }

 private:
  const std::int32_t step_;
  std::int32_t seen_ = 0;
  SymScalar* operand_ = nullptr;
};

// The node the steps lead to from the root now, or null where one no longer exists.
SymScalar Follow(const SymScalar& root, const std::vector<std::int32_t>& path) {
  // Handles in place, not copies: the path's nodes lie far apart, and a copy would write each
  // one's count twice. Nothing changes the tree meanwhile.
  // The walk hands out its handles to write; OperandAt only notes where one lies.
  RValue* at = const_cast<RValue*>(root.Node());
  const SymScalar* handle = &root;
  for (const std::int32_t step : path) {
    if (!at) break;
    OperandAt operand(step);
    at->ForEachOperand(operand);
    SymScalar* next = operand.Operand();
    handle = next;
    at = next ? next->Node() : nullptr;
  }
  return at ? *handle : SymScalar(nullptr);
}

// How many paths to each angle symbol are kept, the latest first: measurements of the same
// figure take turns.
constexpr std::size_t kKeptAnglePaths = 4;

}  // namespace

// A measurement leaves the frame as it found it: the angle chosen for this result is the
// binding's only, and the flags the next run reads stay as they were.
void SymVariableContext::SetFixedFrame(const SymScalar& result) {
  ClearFrameBindings();
  const bool wasFixed = angleFixed_;
  const SymScalar wasChosen = chosenAngle_;
  std::vector<SymScalar> symbols;
  for (std::int32_t i = 0; i < angleSymbols_.Count(); ++i) {
    const SymScalar a = angleSymbols_.ItemAt(i);
    if (a.Node() && a.Node()->IsVariable()) symbols.push_back(a);
  }
  AngleFinds finds(symbols);
  if (!symbols.empty() && result.Node()) {
    // A kept path that still ends at its symbol proves the symbol contained, whatever else
    // changed; only what such proofs leave open is walked.
    for (std::size_t i = 0; i < symbols.size() && !finds.Done(); ++i) {
      for (const AnglePath& kept : anglePaths_) {
        if (kept.symbol.Node() != symbols[i].Node()) continue;
        if (finds.IsSymbol(Follow(result, kept.steps), i)) {
          finds.Found(i, kept.steps);
          break;
        }
      }
    }
    if (!finds.Done()) {
      ++angleWalks_;
      AngleSymbolsIn in(finds);
      in.Walk(result);
    }
  }
  // The latest find first; paths of symbols that are gone are dropped.
  std::vector<AnglePath> kept;
  for (std::size_t i = 0; i < symbols.size(); ++i)
    if (finds.WasFound(i)) kept.push_back({symbols[i], finds.PathTo(i)});
  for (AnglePath& old : anglePaths_) {
    std::size_t same = 0;
    bool current = false, again = false;
    for (const AnglePath& k : kept) {
      if (k.symbol.Node() != old.symbol.Node()) continue;
      ++same;
      again = again || k.steps == old.steps;
    }
    for (const SymScalar& s : symbols) current = current || s.Node() == old.symbol.Node();
    if (current && !again && same < kKeptAnglePaths) kept.push_back(std::move(old));
  }
  anglePaths_ = std::move(kept);
  if (finds.Count() == 1) {
    chosenAngle_ = finds.First();
    angleFixed_ = true;
  } else {
    angleFixed_ = false;
  }
  BindFrameToZero();
  angleFixed_ = wasFixed;
  chosenAngle_ = wasChosen;
}

void SymVariableContext::BindFrameToZero() {
  // The counts walk every object of the figure: taken once here, as nothing changes them
  // while the frame is bound.
  std::optional<std::int32_t> frameFixing;
  const auto frameFixingCount = [&] {
    if (!frameFixing) frameFixing = FrameFixingCount();
    return *frameFixing;
  };
  SymVector v;
  if (hasFixedPoint_ && (frameFixingCount() == 0 || originMoved_)) {
    if (SymBasicGeomObj* part = PartOf(fixedPoint_.Get())) {
      v = part->SymbolicPoint();
      SymScalar x = v.GetX(), y = v.GetY();
      x.BindZero();
      y.BindZero();
      frameBindings_.push_back(x);
      frameBindings_.push_back(y);
    }
  }
  SymScalar a;
  if (FixedAngle(a) && (angleFromSet_ || frameFixingCount() < 2) && a.Node()) {
    a.Node()->BindValue(QuarterTurn(NearestQuarterTurn(a.Value().value)));
    frameBindings_.push_back(a);
  }
}

// What was bound is unbound, whatever the flags say now: a later result may have moved the
// chosen angle or cleared it.
void SymVariableContext::ClearFrameBindings() {
  for (SymScalar& bound : frameBindings_)
    if (bound.Node()) bound.UnbindAgain();
  frameBindings_.clear();
}

bool SymVariableContext::HasFixedObjects() const {
  const std::vector<gobject*> lines = EquationLines();
  if (lines.empty()) return false;
  constraint_engine* engine = Engine();
  if (!engine) return false;
  bool any = false;
  engine->objects().for_each([&](gobject& o) {
    const std::int32_t k = o.kind();
    if (k != gk_incidence && k != gk_tangency && k != gk_distance && k != gk_angle) return;
    const auto& e = static_cast<const edge&>(o);
    for (gobject* l : lines)
      if (e.first_end() == l || e.second_end() == l) any = true;
  });
  return any;
}

bool SymVariableContext::IsFixedObject(const gobject* a, const gobject* b) const {
  for (gobject* l : EquationLines())
    if (l == a || l == b) return true;
  return false;
}

void SymVariableContext::SetFramePoint(const SymVector& v) {
  framePoint_ = v;
  IntroduceVectorVariables(framePoint_, 0);
  framePointNumeric_ = framePoint_.ToNumeric();
  framePointGiven_ = true;
}

void SymVariableContext::SetFramePointNumeric(const s_vector& v) {
  framePoint_.Representation().SetNumericValues(v.x, v.y);
  framePointNumeric_ = v;
}

void SymVariableContext::SetFrameAngle(const SymScalar& a) {
  frameAngle_ = IntroduceVariable3(a, 0);
  frameAngleNumeric_ = frameAngle_.Value();
  frameAngleGiven_ = true;
}
