// The angle sub-engine: its vertices, facts, steps, build and query.
#include "geometry/symbolic/angle_constraint_engine.h"

#include <cmath>
#include <memory>

#include "engine/core/AlgebraException.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/numeric/s_line.h"
#include "geometry/solver/construction.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcongruence3.h"
#include "geometry/solver/gcongruence4.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gderived_relation.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/gtransform.h"
#include "geometry/symbolic/IncidenceBasedConstraintCreator.h"
#include "geometry/symbolic/SymAngle.h"
#include "geometry/symbolic/SymBaseVector.h"
#include "geometry/symbolic/SymDirection.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymGCentralTransform.h"
#include "geometry/symbolic/SymGNgon.h"
#include "geometry/symbolic/SymVariableContext.h"
#include "geometry/symbolic/SymVector.h"
#include "geometry/symbolic/TransformBasedConstraintCreator.h"

namespace {

constexpr double kAETwoPi = 2 * M_PI;

// Brings an angle into [0, 2π). fmod keeps the sign of its argument, so -π/2 stays -π/2 and the
// added turn makes it 3π/2.
double AEInOneTurn(double a) {
  double r = std::fmod(a, kAETwoPi);
  if (r < 0) r += kAETwoPi;
  // A tiny negative remainder such as -1e-20 rounds to exactly 2π once the turn is added.
  // Returning 0 then keeps the upper end of the range open.
  return r >= kAETwoPi ? 0 : r;
}

double AEAngleOf(const s_vector& v) {
  return AEInOneTurn(std::atan2(v.y.value, v.x.value));
}

// Two points far enough apart for the segment between them to have a direction.
bool AEApart(const gobject* p, const gobject* q) {
  // Null pointers, a point paired with itself and objects of another kind all count as not apart,
  // so callers can pass ends they have not checked.
  if (!p || !q || p == q || p->kind() != gk_point || q->kind() != gk_point) return false;
  return (q->position() - p->position()).length().value > 1e-9;
}

// Gives null for a null object and for a vertex that carries no angle. AEIsosceles is such a
// vertex: it derives from vertex, not from AEVertex.
AEVertex* AEAsAngle(gobject* o) {
  return dynamic_cast<AEVertex*>(o);
}

SymScalar AEHalfPi() {
  return Pi() / SymScalar(2);
}

// The first relation of v that is still open, and the sum of their weights.
edge* AEFirstOpen(const gobject& v, std::int32_t& weight) {
  // Reset here because the caller's variable is an output. A vertex without open relations gives
  // weight 0 and a null edge.
  weight = 0;
  edge* first = nullptr;
  if (const sorted_by_ce_type_gob_list* list = v.incident_edges()) {
    list->for_each([&](gobject& o) {
      // A planned relation has already been assigned to a step, so it no longer counts against the
      // vertex. This is what lets the weight fall as solving goes on.
      if (o.is_removed() || o.is_planned() || !o.is_edge()) return;
      weight += o.degree_weight();
      if (!first) first = static_cast<edge*>(&o);
    });
  }
  return first;
}

// v has to be one of the two ends. For an object that is neither, the first end comes back.
gobject* AEOtherEnd(const edge& e, const gobject* v) {
  return e.first_end() == v ? e.second_end() : e.first_end();
}

// The other ends of v's live relations of the kind, in incident-relation order.
std::vector<gobject*> AEOtherEnds(const gobject& v, std::int32_t kind) {
  // The ends are collected in a vector before the caller uses them, so a caller can add relations
  // without disturbing the walk. Null ends are dropped, but an object joined by two relations of
  // the kind appears twice.
  std::vector<gobject*> out;
  if (const sorted_by_ce_type_gob_list* list = v.incident_edges())
    list->for_each([&](gobject& e) {
      if (e.is_removed() || !e.is_edge() || e.kind() != kind) return;
      if (gobject* o = AEOtherEnd(static_cast<edge&>(e), &v)) out.push_back(o);
    });
  return out;
}

// Searches the carrier's incidences one by one, so the cost grows with the number of objects on
// the carrier, not on the point.
bool AEIncident(const gobject& point, const gobject& carrier) {
  for (const gobject* o : AEOtherEnds(carrier, gk_incidence))
    if (o == &point) return true;
  return false;
}

bool AEStraightKind(const gobject* o) {
  return o && (o->kind() == gk_line || o->kind() == gk_segment || o->kind() == gk_vector);
}

// Base of the steps that give one AEVertex its angle. The relation is the single open fact the
// vertex was left with, and the vertex at its other end supplies the known angle. prepare() reads
// the figure to settle a sign or a half turn, and compute() then builds the exact value with that
// choice.
class AEStep : public target_step {
 public:
  AEStep(gobject* target, edge* relation) : target_step(target), relation_(relation) {}

 protected:
  // The cast holds because these steps are created in AEVertex::choose_construction, which passes
  // itself as the target.
  AEVertex& target_vertex() const { return static_cast<AEVertex&>(*target_); }
  // Null when there is no relation or when its other end is not an angle vertex, so the steps that
  // build on a source test it first.
  AEVertex* source() const {
    return relation_ ? AEAsAngle(AEOtherEnd(*relation_, target_.Get())) : nullptr;
  }
  edge_ptr relation_;
};

// No fact fixes the direction: a fresh symbol at its current angle.
class AENullConstruction : public AEStep {
 public:
  // The symbol stands for an unknown direction. Angles chased from it carry it along, and it
  // cancels in the difference of two directions that hang on the same symbol.
  explicit AENullConstruction(gobject* target) : AEStep(target, nullptr) {}
  void compute() override {
    AEVertex& t = target_vertex();
    t.set_angle(t.engine().fresh_symbol(ZQReal(AEAngleOf(t.direction()))));
    mark_computed();
  }
};

// Adds or subtracts a given angle from the source's direction. With sense() true, the second end
// is the first end plus the value.
class AEConstructFromAngle : public AEStep {
 public:
  using AEStep::AEStep;
  void prepare() override {
    const auto* a = static_cast<const SymAngle*>(relation_.Get());
    forward_ = a->sense();
    // The fact is stated from first end to second end. When the target is the first end, the
    // equation is solved the other way round and the sign flips: second = first + v becomes first
    // = second - v.
    if (relation_->first_end() == target_.Get()) forward_ = !forward_;
  }
  void compute() override {
    const auto* a = static_cast<const SymAngle*>(relation_.Get());
    AEVertex* s = source();
    if (!s) return skip();
    SymScalar v = a->Value();
    // The half turn belongs to the given angle, so it goes in before the sign is applied.
    if (a->half_turn()) v = v + Pi();
    if (!forward_) v = -v;
    target_vertex().set_angle(s->angle() + v);
    mark_computed();
  }

 private:
  bool forward_ = true;
};

// Fixes a line's angle from a given direction alone, with no source vertex. An AELine holds the
// angle of the normal, not of the line itself, hence the quarter turn between the two.
class AEConstructFromDirection : public AEStep {
 public:
  using AEStep::AEStep;
  void prepare() override {
    const auto* d = static_cast<const SymDirection*>(relation_.Get());
    s_vector n = d->direction();
    // Turns the direction a quarter turn counterclockwise and compares it with the normal the
    // figure has. For direction (1, 0) this gives (0, 1); if the line's normal is (0, -1), the dot
    // product is negative and compute() adds π, giving 0 + π/2 + π = 3π/2.
    n = s_vector(-n.y, n.x);
    positive_ = dot(target_->direction(), n).value > 0;
  }
  void compute() override {
    const auto* d = static_cast<const SymDirection*>(relation_.Get());
    SymScalar angle = d->Value();
    if (d->reversed) angle = angle + Pi();
    // The normal of a line along the direction: a quarter turn on.
    SymScalar v = angle + AEHalfPi();
    if (!positive_) v = v + Pi();
    target_vertex().set_angle(v);
    mark_computed();
  }

 private:
  bool positive_ = true;
};

// Copies the source's angle, or turns it by a quarter for mode 1. The fact leaves a half turn
// open, and the figure's current directions decide it.
class AEConstructFromSameDirection : public AEStep {
 public:
  using AEStep::AEStep;
  void prepare() override {
    AEVertex* s = source();
    if (!s) return;
    s_vector d = s->direction();
    // The comparison has to use the same counterclockwise quarter turn that compute() adds. With
    // the source at angle 0 and the target pointing along (0, -1), the turned vector (0, 1)
    // opposes the target, so the result is 0 - π/2 and not 0 + π/2.
    if (perpendicular()) d = s_vector(-d.y, d.x);
    opposite_ = dot(d, target_->direction()).value < 0;
  }
  void compute() override {
    AEVertex* s = source();
    if (!s) return skip();
    const SymScalar v = s->angle();
    if (perpendicular())
      target_vertex().set_angle(opposite_ ? v - AEHalfPi() : v + AEHalfPi());
    else
      target_vertex().set_angle(opposite_ ? v + Pi() : v);
    mark_computed();
  }

 private:
  bool perpendicular() const { return static_cast<const AESameDirection&>(*relation_).mode == 1; }
  bool opposite_ = false;
};

// A side an isosceles fact places: the fact's own step gives its angle before this one runs.
class AEPlacedByFact : public AEStep {
 public:
  AEPlacedByFact(gobject* target, edge* relation) : AEStep(target, relation) {}
  // The angle is already in place: AEIsoscelesStep calls set_angle on the side it claims. This
  // step just marks the side as done, and setting a value here would overwrite the derived one.
  void compute() override { mark_computed(); }
};

// A dependency edge of the sub-engine: it fixes one degree of the side, not two.
class AEDependency : public gdependency {
 public:
  AEDependency(gobject* relation, gobject* member) : gdependency(relation, member) {
    // A side whose one open relation is this edge has total weight 1, which is the case
    // AEVertex::choose_construction turns into an AEPlacedByFact. A heavier edge would make it
    // refuse the side.
    set_degree_weight(1);
  }
};

// 2 base = leg1 + leg2 up to half turns; the target is member which, the other two known. The
// exact value is matched to the figure's direction by a whole number of quarter turns.
class AEIsoscelesStep : public target_step {
 public:
  // The step's target is the fact, not the side. The side it writes to is found through which: 0
  // and 1 are the legs, 2 is the base.
  AEIsoscelesStep(AEIsosceles* fact, int which) : target_step(fact), which_(which) {}
  void compute() override {
    auto& fact = static_cast<AEIsosceles&>(*target_);
    AEVertex* leg1 = fact.member(0);
    AEVertex* leg2 = fact.member(1);
    AEVertex* base = fact.member(2);
    AEVertex* placed = fact.member(which_);
    SymScalar value;
    // Solves the relation for the missing member. Halving the sum turns an open half turn into an
    // open quarter turn, which is why the correction below works in quarters.
    if (which_ == 2)
      value = (leg1->angle() + leg2->angle()) / SymScalar(2);
    else
      value = SymScalar(2) * base->angle() - (which_ == 0 ? leg2 : leg1)->angle();
    SymScalar copy = value;
    // The numeric value is read from a separate copy, so the exact expression stored in the vertex
    // stays as it was built.
    copy.CopyTree();
    copy.Reevaluate();
    const double want = AEAngleOf(placed->direction());
    // Example: legs at 0 and π/2 give a base value of π/4. If the figure's base points at 3π/4,
    // the gap is one quarter turn and the result becomes π/4 + π/2. Rounding absorbs numeric
    // noise, so the figure picks the branch while the value stays exact.
    const long turns = std::lround((want - copy.Value().value) / (M_PI / 2));
    // C++ keeps the sign in %, so a gap of -2 quarters is moved to 2 before use. Whole turns drop
    // out, and the added term is at most three quarters.
    const long quarter = ((turns % 4) + 4) % 4;
    if (quarter != 0) value = value + SymScalar(static_cast<std::int32_t>(quarter)) * AEHalfPi();
    placed->set_angle(value);
    mark_computed();
  }

 private:
  int which_;
};

}  // namespace

// ---- Vertices and facts.

AEIsosceles::AEIsosceles(AEVertex* leg1, AEVertex* leg2, AEVertex* base)
    : members_{gobject_ptr(leg1), gobject_ptr(leg2), gobject_ptr(base)} {}

std::int32_t AEIsosceles::kind() const {
  return gk_angle_isosceles;
}

std::int32_t AEBisector::kind() const {
  return gk_angle_bisector_helper;
}

// Joins the fact to its three sides. It runs after the fact itself has been inserted, and the
// sides have to be in the engine already.
void AEIsosceles::attach_to(angle_constraint_engine& engine) {
  for (int i = 0; i < 3; ++i) {
    dependencies_[i] = edge_ptr(new AEDependency(this, members_[i].Get()));
    // A new fact: none of its edges can be there already.
    engine.insert_object(dependencies_[i].Get(), true);
  }
}

bool AEIsosceles::choose_construction(std::unique_ptr<construction>& step, bool create) {
  // Finds the one side whose dependency is planned, which is the side this fact must place. With
  // none planned there is nothing to place, and with two the single equation cannot determine
  // both.
  int claimed = -1, count = 0;
  for (int i = 0; i < 3; ++i)
    if (dependencies_[i] && dependencies_[i]->is_planned()) {
      claimed = i;
      ++count;
    }
  // No side claimed it yet, or more than one fact can place.
  if (count != 1) return false;
  if (create) step = std::make_unique<AEIsoscelesStep>(this, claimed);
  return true;
}

// Picks the step for this angle from the relations still open. A direction has one degree of
// freedom: weight 0 leaves it free and gets a symbol, weight 1 determines it, and more than that
// is refused until other steps have taken relations away.
bool AEVertex::choose_construction(std::unique_ptr<construction>& step, bool create) {
  std::int32_t weight = 0;
  edge* first = AEFirstOpen(*this, weight);
  std::unique_ptr<construction> made;
  if (weight == 0) {
    made = std::make_unique<AENullConstruction>(this);
  } else if (weight == 1 && first) {
    switch (first->ce_type()) {
      case ce_angle: made = std::make_unique<AEConstructFromAngle>(this, first); break;
      case ce_direction: made = std::make_unique<AEConstructFromDirection>(this, first); break;
      case ce_same_direction:
        made = std::make_unique<AEConstructFromSameDirection>(this, first);
        break;
      case ce_dependency: made = std::make_unique<AEPlacedByFact>(this, first); break;
      // A relation of another type has no step here, so the vertex reports that it cannot be
      // constructed.
      default: return false;
    }
  } else {
    return false;
  }
  // With create false the caller learns whether a step exists, and step is left untouched.
  if (create) step = std::move(made);
  return true;
}

AELine::AELine(angle_constraint_engine& engine, gobject* line) : AEVertex(engine), line_(line) {
  // The start value is the figure's numeric angle, kept until a step replaces it. Calling the
  // virtual direction() here is well defined, since line_ is already set and the call resolves to
  // this class.
  value_ = SymScalar(ZQReal(AEAngleOf(direction())));
}

std::int32_t AELine::kind() const {
  return gk_angle_line;
}

s_vector AELine::direction() const {
  // Returns the normal, so two AELine angles differ by the same turn as the lines themselves, up
  // to a half turn. Facts that relate a line to a segment must allow for the quarter turn between
  // normal and direction.
  return line_ ? line_->as_line().normal : s_vector(1, 0);
}

AESegment::AESegment(angle_constraint_engine& engine, gobject* first, gobject* second)
    : AEVertex(engine), first_(first), second_(second) {
  value_ = SymScalar(ZQReal(AEAngleOf(direction())));
}

std::int32_t AESegment::kind() const {
  return gk_angle_segment;
}

s_vector AESegment::direction() const {
  // Read from the points' present positions on each call. The two points must not coincide, since
  // a zero vector has no direction to normalize.
  s_vector d = second_->position() - first_->position();
  d.normalize();
  return d;
}

bool AESegment::joins(const gobject* p, const gobject* q) const {
  return (first_.Get() == p && second_.Get() == q) || (first_.Get() == q && second_.Get() == p);
}

std::int32_t AESameDirection::kind() const {
  return gk_angle_same_direction;
}

std::int32_t AESameDirection::ce_type() const {
  // This type is what AEVertex::choose_construction switches on to pick the step, and what
  // insert() compares when it looks for an equal fact.
  return ce_same_direction;
}

// ---- The engine.

angle_constraint_engine::angle_constraint_engine(SymVariableContext& context) : context_(context) {}

// Tears down what the query created: first the names in the context, then the list of symbols,
// then the objects in the engine. kept_ is a member, so its references last until this body has
// finished.
angle_constraint_engine::~angle_constraint_engine() {
  // The names go back newest first, so the document's next angle name is what it was.
  for (auto name = freshNames_.rbegin(); name != freshNames_.rend(); ++name)
    context_.ReleaseAngleName(*name);
  fresh_.DeleteAll();
  clear_engine();
}

void angle_constraint_engine::insert(const gobject_ptr& object) {
  // Keeps a reference before any test can return. The lookup maps and callers hold raw pointers to
  // these objects, which therefore stay valid even when the object turns out to be a duplicate and
  // is not inserted.
  kept_.push_back(object);
  if (!object->is_insertable()) return;
  // An equal fact is found among the first end's relations, not by a walk of every object.
  const edge* e = object->is_edge() ? static_cast<const edge*>(object.Get()) : nullptr;
  // Equality here means the same ce_type between the same two ends. Values and modes are not
  // compared, so the first such fact stays and a later one is dropped.
  if (e && e->first_end()) {
    bool present = false;
    if (const sorted_by_ce_type_gob_list* list = e->first_end()->incident_edges())
      list->for_each([&](gobject& o) {
        const edge* known = o.is_edge() ? static_cast<const edge*>(&o) : nullptr;
        if (!present && known && !o.is_removed() && known->ce_type() == e->ce_type() &&
            known->joins(e->first_end(), e->second_end()))
          present = true;
      });
    if (present) return;
  } else if (already_present(object.Get())) {
    return;
  }
  insert_object(object.Get(), true);
}

SymScalar angle_constraint_engine::fresh_symbol(const ZQReal& value) {
  ZQName name;
  const SymScalar s = context_.NewDetachedAngleSymbol(value, name);
  // The names are recorded in the order they were drawn, which the destructor relies on. The
  // symbols go into fresh_ so that angle_between can recognize an answer that still depends on
  // one.
  freshNames_.push_back(name);
  fresh_.Append(s);
  return s;
}

namespace {

// The two ends in one order, whichever way the segment runs.
std::pair<const gobject*, const gobject*> AEUnordered(const gobject* p, const gobject* q) {
  // std::less gives a total order even for pointers to unrelated objects, which a plain < does not
  // promise. That makes the pair usable as a map key.
  return std::less<const gobject*>()(p, q) ? std::pair(p, q) : std::pair(q, p);
}

}  // namespace

AELine* angle_constraint_engine::line_vertex(const gobject* object) const {
  const auto found = lines_.find(object);
  return found == lines_.end() ? nullptr : found->second;
}

AESegment* angle_constraint_engine::find_segment(gobject* p, gobject* q) const {
  const auto found = segments_.find(AEUnordered(p, q));
  return found == segments_.end() ? nullptr : found->second;
}

// Returns the one vertex for this pair of points, creating it on first use. An existing segment
// may run from q to p, so a caller to whom the sense matters has to ask runs_backwards.
AESegment* angle_constraint_engine::segment(gobject* p, gobject* q) {
  if (AESegment* s = find_segment(p, q)) return s;
  auto* s = new AESegment(*this, p, q);
  insert(gobject_ptr(s));
  segments_.emplace(AEUnordered(p, q), s);
  return s;
}

void angle_constraint_engine::add_same_direction(gobject* a, gobject* b, std::int32_t mode) {
  insert(gobject_ptr(new AESameDirection(a, b, mode)));
}

void angle_constraint_engine::add_angle(gobject* a, gobject* b, const SymScalar& value,
                                        bool half_turn, bool sense) {
  // The caller's two flags become the orientation bits that AEConstructFromAngle later reads back
  // as half_turn() and sense().
  auto* angle = new SymAngle(a, b, AngleValue(value, 0), 0, 0);
  angle->set_orientation(half_turn ? 1 : 0, sense ? 1 : 0);
  insert(gobject_ptr(angle));
}

void angle_constraint_engine::build(constraint_engine& document) {
  // Line vertices.
  document.objects().for_each([&](gobject& o) {
    // Line vertices come first because the later passes look lines up in lines_ and skip a fact
    // whose line is not there. New objects go into this engine, so the walk over the document is
    // not disturbed.
    if (o.is_removed() || !InFamily(o, graph_family::straight) || lines_.count(&o)) return;
    auto* line = new AELine(*this, &o);
    insert(gobject_ptr(line));
    lines_.emplace(&o, line);
  });
  // Given angles and directions.
  document.objects().for_each([&](gobject& o) {
    if (o.is_removed()) return;
    if (const auto* a = dynamic_cast<const SymAngle*>(&o)) {
      AELine* first = line_vertex(a->first_end());
      AELine* second = line_vertex(a->second_end());
      // The fact is restated between this engine's own vertices. An angle with an end that has no
      // line vertex is left out.
      if (first && second) add_angle(first, second, a->Value(), a->half_turn(), a->sense());
    } else if (const auto* d = dynamic_cast<const SymDirection*>(&o); d && !d->slope_mode()) {
      if (AELine* l = line_vertex(d->first_end())) {
        auto* direction = new SymDirection(l, AngleValue(d->Value(), 0));
        // AEConstructFromDirection adds a half turn for this flag, so the copy must carry it over.
        direction->reversed = d->reversed;
        insert(gobject_ptr(direction));
      }
    }
  });
  add_incidence_facts(document);
  add_tangency_facts(document);
  add_congruence_facts(document);
  add_equal_distance_facts(document);
  add_transform_facts(document);
  add_tangent_pair_facts(document);
  add_ngon_facts(document);
  add_derived_facts(document);
}

bool angle_constraint_engine::has_direction(const gobject* p, const gobject* q) {
  return AEApart(p, q);
}

void angle_constraint_engine::add_bisector(gobject* a, gobject* b, gobject* bisector) {
  auto* sa = AEAsAngle(a);
  auto* sb = AEAsAngle(b);
  auto* sc = AEAsAngle(bisector);
  // The three directions must be distinct vertices. With a repeated one, the fact would place a
  // side from itself.
  if (!sa || !sb || !sc || sa == sb || sa == sc || sb == sc) return;
  auto* fact = new AEBisector(sa, sb, sc);
  insert(gobject_ptr(fact));
  fact->attach_to(*this);
  ++bisectors_;
}

void angle_constraint_engine::for_incident_pairs(gobject& owner,
                                                 IncidenceBasedConstraintCreator& creator,
                                                 std::int32_t kind) {
  // Only points: a rewrite may have put a circle on a line.
  std::vector<gobject*> points;
  for (gobject* o : AEOtherEnds(owner, kind))
    if (o->kind() == gk_point) points.push_back(o);
  // Starting j after i visits each unordered pair once: four points give six calls.
  for (std::size_t i = 0; i < points.size(); ++i)
    for (std::size_t j = i + 1; j < points.size(); ++j)
      creator.create(*this, owner, points[i], points[j]);
}

void angle_constraint_engine::for_image_pairs(const std::vector<image_pair>& pairs,
                                              TransformBasedConstraintCreator& creator) {
  for (std::size_t i = 0; i < pairs.size(); ++i)
    for (std::size_t j = i + 1; j < pairs.size(); ++j)
      creator.create(*this, pairs[i].preimage, pairs[j].preimage, pairs[i].image, pairs[j].image);
}

// Confirms that the two congruent segments are opposite sides by testing that they are parallel in
// the figure and then finding a second congruence between the remaining two sides.
bool angle_constraint_engine::is_parallelogram(const gcongruence4& k) const {
  gobject* a = k.point(0);
  gobject* b = k.point(1);
  gobject* c = k.point(2);
  gobject* d = k.point(3);
  if (!a || !b || !c || !d) return false;
  const s_vector u = b->position() - a->position(), v = d->position() - c->position();
  // Parallel relative to the sides' lengths, so that the test holds at every scale.
  const double cross = std::fabs((u.x * v.y - u.y * v.x).value);
  // Written as a negated less-than so that a zero-length segment, where both sides are 0, is
  // refused along with the non-parallel ones.
  if (!(cross < 1e-8 * u.length().value * v.length().value)) return false;
  // Decides which ends the other two sides join. With a (0,0), b (2,0), c (0,1), d (2,1) both
  // segments point the same way, so the other sides are b–d and c–a. Were c and d swapped, they
  // would be b–c and d–a.
  const bool same = dot(u, v).value > 0;
  gobject* side1[2] = {b, same ? d : c};
  gobject* side2[2] = {same ? c : d, a};
  auto joins = [](const gobject* segment, gobject* const ends[2]) {
    const auto* s = dynamic_cast<const gsegment*>(segment);
    if (!s) return false;
    const gobject* p = s->end1.Get();
    const gobject* q = s->end2.Get();
    return (p == ends[0] && q == ends[1]) || (p == ends[1] && q == ends[0]);
  };
  // A second congruence on the remaining sides touches a, so it is enough to search a's own
  // relations. k itself is skipped, and the two segments may be named in either order.
  for (gobject* o : AEOtherEnds(*a, gk_distance)) {
    const gcongruence4* other = As<gcongruence4>(o);
    if (!other || other == &k || other->is_removed()) continue;
    const gobject* s1 = other->first_segment();
    const gobject* s2 = other->second_segment();
    if ((joins(s1, side1) && joins(s2, side2)) || (joins(s1, side2) && joins(s2, side1)))
      return true;
  }
  return false;
}

// Points on a circle with its centre, and points on a line.
void angle_constraint_engine::add_incidence_facts(constraint_engine& document) {
  CircleIncidenceConstraintCreator on_circle;
  LineIncidenceConstraintCreator on_line;
  document.objects().for_each([&](gobject& o) {
    if (o.is_removed()) return;
    if (o.kind() == gk_circle)
      for_incident_pairs(o, on_circle, gk_incidence);
    else if (AEStraightKind(&o))
      for_incident_pairs(o, on_line, gk_incidence);
  });
}

// The radius to a point of tangency runs along the tangent's normal.
void angle_constraint_engine::add_tangency_facts(constraint_engine& document) {
  document.objects().for_each([&](gobject& o) {
    if (o.is_removed() || o.kind() != gk_tangency) return;
    const auto& t = static_cast<const edge&>(o);
    gobject* line = t.first_end();
    const gcircle* circle = As<gcircle>(t.second_end());
    if (!circle || !line || !InFamily(*line, graph_family::straight)) return;
    AELine* normal = line_vertex(line);
    gobject* centre = circle->centre.Get();
    if (!normal) return;
    // The point must lie on both the line and the circle, which makes it the point of contact. The
    // radius is parallel to the normal that the line's vertex holds, so the mode is 0, not 1.
    for (gobject* p : AEOtherEnds(*line, gk_incidence))
      if (p->kind() == gk_point && AEIncident(*p, *circle) && AEApart(centre, p))
        add_same_direction(normal, segment(centre, p), 0);
  });
}

// A three-point congruence is an isosceles triangle; a four-point one whose segments are opposite
// sides of a parallelogram makes them parallel.
void angle_constraint_engine::add_congruence_facts(constraint_engine& document) {
  document.objects().for_each([&](gobject& o) {
    if (o.is_removed()) return;
    if (const gcongruence3* k = As<gcongruence3>(&o)) {
      add_isosceles(k->apex.Get(), k->first_end.Get(), k->second_end.Get());
    } else if (const gcongruence4* k4 = As<gcongruence4>(&o); k4 && is_parallelogram(*k4)) {
      // Coincident ends would give a segment vertex without a direction, so both segments are
      // tested before either is created.
      if (AEApart(k4->point(0), k4->point(1)) && AEApart(k4->point(2), k4->point(3)))
        add_same_direction(segment(k4->point(0), k4->point(1)), segment(k4->point(2), k4->point(3)),
                           0);
    }
  });
}

// What translations, dilatations, reflections and rotations do to directions.
void angle_constraint_engine::add_transform_facts(constraint_engine& document) {
  document.objects().for_each([&](gobject& o) {
    if (o.is_removed() || !InFamily(o, graph_family::transform)) return;
    const std::int32_t kind = o.kind();
    if (kind != gk_translation && kind != gk_reflection && kind != gk_rotation &&
        kind != gk_dilatation)
      return;
    const auto& transform_vertex = static_cast<const gtransform&>(o);
    gobject* defining = transform_vertex.definition_object();
    if (kind == gk_reflection && !defining) return;
    SymScalar angle;
    if (kind == gk_rotation) {
      // A rotation's angle is used in exact form; without it or without a centre the whole
      // transform adds no facts.
      const auto* exact = dynamic_cast<const SymGCentralTransform*>(&o);
      if (!exact || !defining) return;
      angle = exact->ParameterScalar();
    }
    std::vector<image_pair> points;
    if (const sorted_by_ce_type_gob_list* list = o.incident_edges())
      list->for_each([&](gobject& e) {
        if (e.is_removed() || e.kind() != gk_image) return;
        const auto& side = static_cast<const gimage&>(e);
        // Each pair once, from its preimage side.
        if (side.role() != 1 || !side.partner()) return;
        gobject* from = side.other_end(&o);
        gobject* to = side.partner()->other_end(&o);
        if (!from || !to || from->is_removed() || to->is_removed()) return;
        if (from->kind() == gk_point && to->kind() == gk_point) {
          points.push_back({from, to});
          if (kind == gk_reflection) {
            AELine* mirror = line_vertex(defining);
            // A point and its mirror image are joined by a segment across the mirror. That is the
            // direction of the mirror's normal, so mode 0 is right here.
            if (mirror && AEApart(from, to)) add_same_direction(segment(from, to), mirror, 0);
          } else if (kind == gk_rotation && AEApart(defining, from) && AEApart(defining, to)) {
            AESegment* s1 = segment(defining, from);
            AESegment* s2 = segment(defining, to);
            // Segments are shared and either may be stored pointing towards the centre, which
            // shifts its angle by π. If just one of them is, the difference is off by a half turn
            // and the given angle is corrected for it; if both are, the shifts cancel.
            const bool flipped = runs_backwards(s1, defining) != runs_backwards(s2, defining);
            add_angle(s1, s2, flipped ? angle - Pi() : angle, false, true);
          }
          return;
        }
        if (!(from->kind() == gk_line || from->kind() == gk_segment)) return;
        AELine* l1 = line_vertex(from);
        AELine* l2 = line_vertex(to);
        if (!l1 || !l2) return;
        if (kind == gk_reflection) {
          // The mirror bisects a line and its image: twice the mirror's angle equals the sum of
          // the two, up to half turns. That is the form AEBisector holds.
          if (AELine* mirror = line_vertex(defining)) add_bisector(l1, l2, mirror);
        } else if (kind == gk_rotation) {
          add_angle(l1, l2, angle, false, true);
        } else {
          // Translations and dilatations keep directions. Mode 0 leaves a half turn open, which
          // also covers a dilatation that reverses them.
          add_same_direction(l1, l2, 0);
        }
      });
    if (kind == gk_reflection) {
      ReflectionBasedConstraintCreator creator(defining);
      for_image_pairs(points, creator);
    } else if (kind == gk_rotation) {
      RotationBasedConstraintCreator creator(angle);
      for_image_pairs(points, creator);
    } else {
      TranslationBasedConstraintCreator creator;
      for_image_pairs(points, creator);
    }
  });
}

// The line from the meeting point of two tangents to the centre bisects their angle.
void angle_constraint_engine::add_tangent_pair_facts(constraint_engine& document) {
  document.objects().for_each([&](gobject& o) {
    if (o.is_removed() || o.kind() != gk_circle) return;
    gobject* centre = static_cast<const gcircle&>(o).centre.Get();
    std::vector<gobject*> tangents;
    for (gobject* t : AEOtherEnds(o, gk_tangency))
      if (AEStraightKind(t)) tangents.push_back(t);
    for (std::size_t i = 0; i < tangents.size(); ++i)
      for (std::size_t j = i + 1; j < tangents.size(); ++j) {
        // Takes the first point found on both tangents. Without a named meeting point no segment
        // to the centre can be formed, and the pair adds nothing.
        gobject* meeting = nullptr;
        for (gobject* p : AEOtherEnds(*tangents[i], gk_incidence))
          if (p->kind() == gk_point && AEIncident(*p, *tangents[j])) {
            meeting = p;
            break;
          }
        AELine* l1 = line_vertex(tangents[i]);
        AELine* l2 = line_vertex(tangents[j]);
        if (meeting && l1 && l2 && AEApart(meeting, centre))
          add_bisector(l1, l2, segment(meeting, centre));
      }
  });
}

// Each two vertices of a regular polygon with its centre, and vertex k turned from the first
// vertex by 2πk/n about the centre, clockwise.
void angle_constraint_engine::add_ngon_facts(constraint_engine& document) {
  NgonIncidenceConstraintCreator on_ngon;
  document.objects().for_each([&](gobject& o) {
    if (o.is_removed() || o.kind() != gk_ngon) return;
    for_incident_pairs(o, on_ngon, gk_ngon_point);
    const auto& ngon = static_cast<const gngon&>(o);
    gobject* centre = ngon.centre.Get();
    gobject* first = ngon.corner.Get();
    const auto* exact = dynamic_cast<const SymGNgon*>(&o);
    // The exact corner count is used where the polygon has one, and the plain number otherwise.
    const SymScalar n = exact ? exact->ParameterScalar() : SymScalar(ngon.corner_count);
    if (const sorted_by_ce_type_gob_list* list = o.incident_edges())
      list->for_each([&](gobject& e) {
        if (e.is_removed() || e.kind() != gk_ngon_point) return;
        const auto& corner = static_cast<const gngon_point&>(e);
        gobject* p = corner.other_end(&o);
        // Corner 0 and the first vertex are the reference itself, so they would relate a segment
        // to itself with no turn.
        if (corner.index == 0 || !p || p == first || !AEApart(centre, first) || !AEApart(centre, p))
          return;
        SymScalar a = (SymScalar(2) * Pi() * SymScalar(corner.index)) / n;
        AESegment* s1 = segment(centre, first);
        AESegment* s2 = segment(centre, p);
        // Example: for n = 6 and index 2 the turn is 2π/3, and the false sense subtracts it from
        // the first radius. If one segment runs backwards, a becomes -π/3, so the second angle is
        // the first plus π/3, which is the clockwise result plus a half turn.
        if (runs_backwards(s1, centre) != runs_backwards(s2, centre)) a = a - Pi();
        add_angle(s1, s2, a, false, false);
      });
  });
}

// Registers the triangle's three sides as segments and ties them with one fact. Several passes can
// find the same triangle, so the key test comes before anything is created.
bool angle_constraint_engine::add_isosceles(gobject* apex, gobject* b, gobject* c) {
  if (!apex || !b || !c || apex == b || apex == c || b == c) return false;
  // One fact per apex and base, whichever way the base was named.
  const auto base = AEUnordered(b, c);
  const auto key = std::tuple(static_cast<const gobject*>(apex), base.first, base.second);
  if (triangles_.count(key)) return false;
  auto* fact = new AEIsosceles(segment(apex, b), segment(apex, c), segment(b, c));
  insert(gobject_ptr(fact));
  // The fact has to be inserted before its dependency edges, which use it as an end.
  fact->attach_to(*this);
  isosceles_.push_back(fact);
  triangles_.emplace(key, fact);
  return true;
}

// Two given distances of the same value from one point.
void angle_constraint_engine::add_equal_distance_facts(constraint_engine& document) {
  std::vector<const SymDistance*> distances;
  document.objects().for_each([&](gobject& o) {
    const auto* d = dynamic_cast<const SymDistance*>(&o);
    if (!d || o.is_removed() || !d->first_end() || !d->second_end()) return;
    if (d->first_end()->kind() == gk_point && d->second_end()->kind() == gk_point)
      distances.push_back(d);
  });
  for (std::size_t i = 0; i < distances.size(); ++i)
    for (std::size_t j = i + 1; j < distances.size(); ++j) {
      const SymDistance* d1 = distances[i];
      const SymDistance* d2 = distances[j];
      gobject* ends1[2] = {d1->first_end(), d1->second_end()};
      gobject* ends2[2] = {d2->first_end(), d2->second_end()};
      gobject* apex = nullptr;
      gobject* b = nullptr;
      gobject* c = nullptr;
      // Tries the four ways in which two distances can share an end and stops at the first. If
      // both ends are shared, b and c are the same point and add_isosceles turns the pair down.
      for (int x = 0; x < 2 && !apex; ++x)
        for (int y = 0; y < 2 && !apex; ++y)
          if (ends1[x] == ends2[y]) {
            apex = ends1[x];
            b = ends1[1 - x];
            c = ends2[1 - y];
          }
      if (!apex) continue;
      try {
        // Equality is decided on the exact difference, not on numeric closeness, so two lengths
        // that merely look equal add no fact. A difference that the algebra cannot simplify counts
        // as unequal.
        SymScalar difference = d1->Value() - d2->Value();
        difference.CopyTree();
        difference = difference.RationalSimplify();
        if (!difference.IsZero()) continue;
      } catch (const AlgebraException&) {
        continue;
      }
      add_isosceles(apex, b, c);
    }
}

// Derived objects: an angle bisector halves its lines' turn, a perpendicular bisector runs across
// the segment of its points, a midpoint or proportional point lies on the line of its ends.
void angle_constraint_engine::add_derived_facts(constraint_engine& document) {
  document.objects().for_each([&](gobject& o) {
    if (o.is_removed()) return;
    if (const auto* b = dynamic_cast<const gangle_bisector*>(&o)) {
      AELine* l1 = line_vertex(b->member1.Get());
      AELine* l2 = line_vertex(b->member2.Get());
      AELine* l3 = line_vertex(b->member3.Get());
      // A fact needs three different vertices, and a line outside lines_ gives null here.
      if (!l1 || !l2 || !l3 || l1 == l2 || l1 == l3 || l2 == l3) return;
      auto* fact = new AEBisector(l1, l2, l3);
      insert(gobject_ptr(fact));
      fact->attach_to(*this);
      ++bisectors_;
    } else if (const auto* p = dynamic_cast<const gperpendicular_bisector*>(&o)) {
      gobject* a = p->member1.Get();
      gobject* c = p->member2.Get();
      AELine* line = line_vertex(p->member3.Get());
      // The perpendicular bisector's normal runs along the segment of its points, so the two are
      // parallel and the mode is 0.
      if (line && AEApart(a, c)) add_same_direction(segment(a, c), line, 0);
    } else if (const auto* m = dynamic_cast<const gmidpoint*>(&o)) {
      gobject* a = m->member1.Get();
      gobject* c = m->member2.Get();
      gobject* x = m->member3.Get();
      // All three points must be pairwise apart, because each of the two parts and the whole
      // becomes a segment vertex.
      if (!AEApart(a, c) || !AEApart(a, x) || !AEApart(x, c)) return;
      AESegment* whole = segment(a, c);
      add_same_direction(segment(a, x), whole, 0);
      add_same_direction(segment(x, c), whole, 0);
    }
  });
}

// Solves the engine and subtracts the two line angles. build() must have run first, since both
// lines are looked up in lines_. On failure out keeps its old value, and a result is not reduced
// to one turn.
bool angle_constraint_engine::angle_between(gobject* first, gobject* second, SymScalar& out) {
  AELine* a = line_vertex(first);
  AELine* b = line_vertex(second);
  if (!a || !b) return false;
  if (solve_pass() != solved) return false;
  SymScalar result = b->difference(*a);
  // Simplifying is what lets a shared symbol cancel: with directions t and t + π/3 the difference
  // becomes π/3. If the algebra throws, the raw difference is kept and still has to pass the test
  // below.
  try {
    SymScalar simplified = result;
    simplified.CopyTree();
    simplified = simplified.RationalSimplify();
    simplified.Expand();
    result = simplified;
  } catch (const AlgebraException&) {
  }
  for (std::int32_t i = 0; i < fresh_.Count(); ++i)
    if (result.Contains(fresh_.ItemAt(i), true)) return false;
  out = result;
  return true;
}
