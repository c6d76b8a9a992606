// The constraint engine: insertion, removal, holds, trial state, the planner and the solver.
#include "geometry/solver/constraint_engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <map>
#include <typeinfo>
#include <unordered_set>
#include <utility>

#include "engine/core/QuirelleAssert.h"
#include "geometry/numeric/numeric_scale.h"
#include "geometry/solver/EdgeHardnessComparison.h"
#include "geometry/solver/ZQObjectCreationHandler.h"
#include "geometry/solver/construction.h"
#include "geometry/solver/edge_replacer.h"
#include "geometry/solver/fixed_vertex_finder.h"
#include "geometry/solver/frame_constraint.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcongruence.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/gline_equation.h"
#include "geometry/solver/gobjectVisitor.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/gtransform.h"
#include "geometry/solver/read_places.h"
#include "geometry/solver/symbolic_context.h"
#include "geometry/solver/transform_event_handler.h"

namespace {

constexpr double kFrameTolerance = 1e-8;
// A held object counts this many extra constraint units.
constexpr std::int32_t kHoldUnits = 2;

bool near_zero(ZQReal x) {
  return std::fabs(x.value) <= kFrameTolerance;
}

edge* as_edge(gobject* o) {
  return o && o->is_edge() ? static_cast<edge*>(o) : nullptr;
}

// Walks the non-removed objects of a list with a walk of its own.
template <class F>
void each_live(gob_list& list, F&& f) {
  for (gob_cursor walk = list.cursor(); gobject* o = gob_list::first_unlocked(walk);) f(*o);
}

bool joined_by_kind(const gobject* a, const gobject* b, std::int32_t kind) {
  const sorted_by_ce_type_gob_list* list = a ? a->incident_edges() : nullptr;
  if (!list) return false;
  for (gob_cursor walk = list->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
    const edge* e = as_edge(o);
    if (e && e->kind() == kind && e->other_end(a) == b && b != a) return true;
  }
  return false;
}

// A point whose first two incident edges lead to two objects joined by a tangency.
bool is_tangency_point(const gobject& v) {
  if (!tangency_edges_seen() || !Is<gpoint>(v) || !v.incident_edges()) return false;
  gob_cursor walk = v.incident_edges()->cursor();
  const edge* e1 = as_edge(gob_list::first_unlocked(walk));
  const edge* e2 = e1 ? as_edge(gob_list::first_unlocked(walk)) : nullptr;
  if (!e2) return false;
  const gobject* x = e1->other_end(&v);
  const gobject* y = e2->other_end(&v);
  return x && y && joined_by_kind(x, y, gk_tangency);
}

// What fixes the figure's place and size: fixed or constant points, constant coordinates and
// constant line and circle equations are positions, every other object of nonzero value is a
// metric. The anchor is the last position with a point of its own (a circle equation's position
// anchor where it has one); before any position a loose point, or the point of the first loose
// coordinates, stands in.
class frame_anchor_search : public gobjectVisitor {
 public:
  void visit_point(gobject& o) override {
    if (o.has_fixed_bit() || is_constant(o)) {
      ++positions;
      anchor = &o;
    } else if (!anchor) {
      anchor = &o;
    }
  }
  void visit_coordinates(gobject& o) override {
    const edge* e = as_edge(&o);
    const bool constant = is_constant(o);
    if (constant) {
      ++positions;
      anchor = e ? e->first_end() : anchor;
    } else if (positions == 0 && !loose_coordinates_seen_) {
      anchor = e ? e->first_end() : anchor;
    }
    if (!constant) loose_coordinates_seen_ = true;
  }
  void visit_line_equation(gobject& o) override {
    if (is_constant(o)) ++positions;
  }
  void visit_circle_equation(gobject& o) override {
    if (!is_constant(o)) return;
    ++positions;
    const edge* e = as_edge(&o);
    gobject* pinned = dynamic_cast<const frame_constraint*>(&o)->position_anchor();
    anchor = pinned ? pinned : (e ? e->first_end() : anchor);
  }
  void visit(gobject& o) override {
    if (o.is_nonzero()) ++metrics;
  }

  gobject* anchor = nullptr;
  std::int32_t positions = 0;
  std::int32_t metrics = 0;

 private:
  static bool is_constant(const gobject& o) {
    const auto* frame = dynamic_cast<const frame_constraint*>(&o);
    return frame && frame->has_constant_value();
  }

  bool loose_coordinates_seen_ = false;
};

// Known objects put right after a run: a loose point on a circle follows the circle it was
// drawn on (it stays unknown), and a segment's ends follow the orientation of its line (the left
// side of end1 -> end2 is its positive side).
class run_repair : public gobjectVisitor {
 public:
  void visit_circle(gobject& o) override {
    auto& circle = *As<gcircle>(&o);
    auto* point = as_geomobj(circle.radius_point.Get());
    if (!point || point->is_known()) return;
    const s_circle c = circle.as_circle();
    const s_point at = point->position();
    if (!numeric_scale::is_finite(at) || !numeric_scale::is_finite(c.radius) ||
        !numeric_scale::is_finite(c.centre))
      return;
    const s_vector ray = at - c.centre;
    if (numeric_scale::coincident(at, c.centre)) return;
    point->value.set(c.centre + numeric_scale::unit(ray) * ZQReal(std::fabs(c.radius.value)));
  }
  void visit_segment(gobject& o) override {
    auto& segment = *As<gsegment>(&o);
    const s_line line = segment.as_line();
    const s_vector along(line.normal.y, -line.normal.x);
    if (dot(segment.direction_vector(), along).value < 0) segment.reverse();
  }
  void visit(gobject&) override {}
};

}  // namespace

constraint_engine::constraint_engine() : plan_(std::make_unique<construction_list>()) {}

constraint_engine::~constraint_engine() {
  clear_engine();
}

void constraint_engine::set_edge_replacer(std::unique_ptr<edge_replacer> replacer) {
  replacer_ = std::move(replacer);
}

void constraint_engine::set_transform_event_handler(
    std::unique_ptr<transform_event_handler> handler) {
  transform_handler_ = std::move(handler);
}

// ---- Insertion and lookup.

namespace {

edge* scan_for_edge_between(const gob_list& objects, const gobject* a, const gobject* b,
                            std::int32_t ce) {
  for (gob_cursor walk = objects.cursor(); gobject* o = gob_list::first_unlocked(walk);) {
    edge* e = as_edge(o);
    if (e && e->ce_type() == ce && e->joins(a, b)) return e;
  }
  return nullptr;
}

}  // namespace

edge* constraint_engine::find_edge_between(const gobject* a, const gobject* b,
                                           std::int32_t ce) const {
  // Every edge of the list is attached to its ends when inserted, so the ends' own lists hold it;
  // they may also hold edges this list dropped (a left trial, retired bindings), hence the
  // membership test, which runs only on a match. Scanning the whole list per insertion made
  // rebinding quadratic in the figure's size. Of two ends the one with fewer edges is asked: a
  // variable that thousands of values name holds an edge to each.
  const gobject* end = a ? a : b;
  if (!end) return scan_for_edge_between(objects_, a, b, ce);
  if (a && b) {
    const sorted_by_ce_type_gob_list* first = a->incident_edges();
    const sorted_by_ce_type_gob_list* second = b->incident_edges();
    if (!second || (first && second->count() < first->count())) end = b;
  }
  edge* found = nullptr;
  if (const sorted_by_ce_type_gob_list* edges = end->incident_edges()) {
    for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
      edge* e = as_edge(o);
      if (e && e->ce_type() == ce && e->joins(a, b) && objects_.contains(o)) {
        found = e;
        break;
      }
    }
  }
  assert((found != nullptr) == (scan_for_edge_between(objects_, a, b, ce) != nullptr));
  return found;
}

bool constraint_engine::already_present(const gobject* object) const {
  if (!object || !object->is_edge()) return false;
  const auto* e = static_cast<const edge*>(object);
  return find_edge_between(e->first_end(), e->second_end(), e->ce_type()) != nullptr;
}

bool constraint_engine::can_add(const gobject* object) const {
  return object && !already_present(object) && object->is_insertable();
}

bool constraint_engine::add_object(gobject* object, bool at_front) {
  if (!can_add(object)) return false;
  insert_object(object, at_front);
  return true;
}

void constraint_engine::insert_object(gobject* object, bool at_front) {
  // A rewrite rule marks its replacement temporary once it went in.
  temporaries_possible_ = true;
  if (inserted_places_) inserted_places_->take(*object);
  listed_kinds_ |= kind_bit(object->kind());
  object->set_state(membership_state::added);
  note_structure_change();
  adapt_frame(object, true);
  if (at_front)
    objects_.prepend(object);
  else
    objects_.append(object);
  object->attach(*this);
  dirty_ = true;
  if (InFamily(object, graph_family::congruence)) {
    if (congruence_numbering_holds_ > 0)
      congruence_numbering_due_ = true;
    else
      number_congruence_groups();
  }
}

void constraint_engine::hold_congruence_numbering(bool hold) {
  if (hold) {
    ++congruence_numbering_holds_;
    return;
  }
  assert(congruence_numbering_holds_ > 0);
  if (congruence_numbering_holds_ == 0 || --congruence_numbering_holds_ > 0) return;
  if (congruence_numbering_due_) number_congruence_groups();
  congruence_numbering_due_ = false;
}

void constraint_engine::number_congruence_groups() {
  std::vector<gcongruence*> congruences;
  each_live(objects_, [&](gobject& o) {
    if (auto* s = dynamic_cast<gsegment*>(&o)) s->congruence_group = 0;
    if (InFamily(o, graph_family::congruence))
      if (gcongruence* c = as_gcongruence(&o)) congruences.push_back(c);
  });
  auto members = [](gcongruence* c, gsegment*& a, gsegment*& b) {
    a = dynamic_cast<gsegment*>(c->first_segment());
    b = dynamic_cast<gsegment*>(c->second_segment());
    return a && b;
  };
  std::int32_t next = 0;
  gsegment *a = nullptr, *b = nullptr;
  for (gcongruence* c : congruences)
    if (members(c, a, b)) a->congruence_group = b->congruence_group = ++next;
  // Congruences sharing a segment join one group: the smaller number spreads.
  for (bool changed = true; changed;) {
    changed = false;
    for (gcongruence* c : congruences) {
      if (!members(c, a, b) || a->congruence_group == b->congruence_group) continue;
      a->congruence_group = b->congruence_group =
          std::min(a->congruence_group, b->congruence_group);
      changed = true;
    }
  }
  std::map<gsegment*, std::int32_t> grouped;
  std::map<std::int32_t, std::int32_t> dense;
  for (gcongruence* c : congruences) {
    if (!members(c, a, b)) continue;
    grouped.emplace(a, a->congruence_group);
    grouped.emplace(b, b->congruence_group);
    dense.emplace(a->congruence_group, 0);
  }
  std::int32_t n = 0;
  for (auto& [old_number, number] : dense) number = ++n;
  for (auto& [segment, old_number] : grouped) segment->congruence_group = dense[old_number];
}

gobject_ptr constraint_engine::replace_edge(edge* old_edge, edge* new_edge) {
  if (new_edge) note_incident_edge(*new_edge);
  for (gobject* end : {old_edge->first_end(), old_edge->second_end()}) {
    if (!end || !end->incident_edges()) continue;
    if (new_edge) end->note_listed_edge_kind(new_edge->kind());
    end->incident_edges()->replace(old_edge, new_edge);
  }
  dirty_ = true;
  note_structure_change();
  temporaries_possible_ = true;
  if (new_edge) listed_kinds_ |= kind_bit(new_edge->kind());
  return objects_.replace(old_edge, new_edge);
}

void constraint_engine::link_images(gobject* transform_vertex, gobject* object, gobject* image,
                                    std::int32_t weight) {
  if (object && Is<gcentral_conic>(object)) weight = 0;
  RefCountPtr<gimage> source(new gimage(transform_vertex, object, 1, weight));
  RefCountPtr<gimage> target(new gimage(transform_vertex, image, 0, weight));
  source->link(*target);
  insert_object(source.Get(), true);
  insert_object(target.Get(), true);
}

void constraint_engine::make_images_of_flagged(gobject& transform_vertex,
                                               ZQObjectCreationHandler* handler) {
  // Collected first: making an image inserts objects into the list being walked.
  std::vector<gobject_ptr> flagged;
  each_live(objects_, [&](gobject& o) {
    if (o.is_flagged()) flagged.emplace_back(&o);
  });
  std::unordered_map<const gobject*, gobject_ptr> made;
  run_images_ = &made;
  for (const gobject_ptr& o : flagged)
    if (!image_made_in_run(*o)) o->add_transformed_image(*this, transform_vertex, handler);
  run_images_ = nullptr;
}

gobject* constraint_engine::image_made_in_run(const gobject& object) const {
  if (!run_images_) return nullptr;
  const auto found = run_images_->find(&object);
  return found == run_images_->end() ? nullptr : found->second.Get();
}

gobject* constraint_engine::find_object_for_symbolic(gobject& transform_vertex,
                                                     gobject& object) const {
  const sorted_by_ce_type_gob_list* edges = object.incident_edges();
  // The transform's own definition edges are asked only when the object has one to it: the
  // transform vertex carries the image links of every image made, the object only its own.
  bool defines = false;
  if (edges)
    for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);)
      if (o->is_edge() && Is<gtransform_definition>(*o) &&
          static_cast<edge*>(o)->other_end(&object) == &transform_vertex)
        defines = true;
  const auto* t = dynamic_cast<const gtransform*>(&transform_vertex);
  if (defines && t && t->definition_object() == &object) return &object;
  if (!edges) return nullptr;
  // A reflection undoes itself: the preimage is the image of the image.
  const bool either_way = Is<greflection>(transform_vertex);
  for (gob_cursor walk = edges->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
    auto* image = dynamic_cast<gimage*>(o);
    if (!image || image->first_end() != &transform_vertex || image->second_end() != &object)
      continue;
    if ((image->role() == 1 || either_way) && image->partner())
      return image->partner()->second_end();
  }
  return nullptr;
}

void constraint_engine::adopt_image(gobject& transform_vertex, gobject& source,
                                    const gobject_ptr& image, std::int32_t link_weight,
                                    ZQObjectCreationHandler* handler) {
  image->copy_flags(source);
  add_object(image.Get());
  if (run_images_) run_images_->emplace(&source, image);
  if (link_weight != kNoLink) link_images(&transform_vertex, &source, image.Get(), link_weight);
  if (handler) handler->object_created(gobject_ptr(&source), image);
}

void constraint_engine::name_image(gobject& image, const gobject& source) {
  image.set_name(source.name().Prime());
}

gobject_ptr constraint_engine::object_for_symbolic(gobject& transform_vertex, gobject& object,
                                                   ZQObjectCreationHandler* handler, bool link) {
  if (gobject* found = find_object_for_symbolic(transform_vertex, object))
    return gobject_ptr(found);
  const auto* t = dynamic_cast<const gtransform*>(&transform_vertex);
  gobject_ptr image = t ? object.new_image(t->get_transform()) : gobject_ptr();
  if (!image) return image;
  name_image(*image, object);
  image->copy_flags(object);
  add_object(image.Get(), true);
  if (link) link_images(&transform_vertex, &object, image.Get(), 2);
  if (handler) handler->object_created(gobject_ptr(&object), image);
  return image;
}

// ---- Removal.

std::int32_t constraint_engine::remove_object(gobject* object) {
  objects_.mark_for_removal([object](const gobject& o) { return &o == object; });
  const std::int32_t congruence = objects_.cascade_removal();
  dirty_ = true;
  note_structure_change();
  return congruence;
}

bool constraint_engine::remove_flagged() {
  bool any = false;
  objects_.mark_for_removal([&any](const gobject& o) {
    const bool flagged = o.is_flagged();
    any = any || flagged;
    return flagged;
  });
  objects_.cascade_removal();
  dirty_ = true;
  note_structure_change();
  return any;
}

void constraint_engine::clear_engine() {
  clear_holder();
  note_structure_change();
  // Everything goes: each end's list drops its leaving edges in one pass first, where each
  // edge's own detach walked its ends' lists to find itself, quadratic at a vertex that many
  // relations share (one variable in every distance).
  std::unordered_set<const gobject*> leaving;
  leaving.reserve(static_cast<std::size_t>(std::max(objects_.count(), 0)));
  objects_.for_each([&leaving](gobject& o) { leaving.insert(&o); });
  objects_.for_each([&leaving](gobject& o) {
    if (gob_list* edges = o.incident_edges()) edges->remove_all_of(leaving);
  });
  objects_.for_each([](gobject& o) { o.detach(); });
  objects_.clear();
  queue_.clear();
  undetermined_.clear();
  alternative_phase_ = 0;
  frame_ = transform();
  transform_changed_ = true;
  fixed_mode_ = 0;
}

// ---- Holds and the trial state.

void constraint_engine::set_holds(bool hold) {
  objects_.for_each_live([hold](gobject& o) {
    if (o.has_d(gobject::d_holdable) && !o.has_d(gobject::d_fixed)) o.set_d(gobject::d_held, hold);
  });
}

void constraint_engine::unhold_non_points() {
  objects_.for_each_live([](gobject& o) {
    if (!Is<gpoint>(o)) o.set_d(gobject::d_held, false);
  });
  dirty_ = true;
}

int constraint_engine::move_to_end_and_hold(gobject* object) {
  unhold_non_points();
  objects_.move_to_back(object);
  if (!object->has_d(gobject::d_fixed)) object->set_d(gobject::d_held, true);
  dirty_ = true;
  return object->on_moved_last(*this);
}

void constraint_engine::move_to_end_and_hold_all(const std::vector<gobject*>& moved) {
  if (moved.empty()) return;
  unhold_non_points();
  for (std::size_t i = 0; i < moved.size(); ++i) {
    gobject* object = moved[i];
    objects_.move_to_back(object);
    // One by one, each later move would release the holds of the non-points before it.
    const bool last = i + 1 == moved.size();
    if (!object->has_d(gobject::d_fixed) && (last || Is<gpoint>(object)))
      object->set_d(gobject::d_held, true);
    object->on_moved_last(*this);
  }
  dirty_ = true;
}

bool constraint_engine::enter_trial() {
  if (trial_open_) return false;
  if (literal_planning_) {
    reset_plan(false);
  } else {
    // What leaves the list before it is kept goes now. The objects' own reset is left to the
    // trial's first planning, which resets every object before anything reads it: a trial only
    // moves, holds and rebinds objects until then, and leaving it resets them all again.
    fixed_mode_ = 0;
    clear_holder();
    queue_.clear();
    forget_held_starts();
    remove_temporaries();
    managers_.reset_offers();
  }
  trial_open_ = 1;
  // A trial mostly only moves objects to the end: the copy waits for a change of membership.
  if (literal_planning_)
    objects_.copy_into(trial_objects_);
  else
    objects_.defer_copy_into(trial_objects_);
  trial_plan_ = std::move(plan_);
  trial_status_ = status_;
  plan_ = std::make_unique<construction_list>();
  return true;
}

bool constraint_engine::leave_trial() {
  if (!trial_open_) return false;
  reset_plan(false);
  trial_open_ = 0;
  if (!objects_.restore_deferred_copy()) objects_.take_all_from(trial_objects_);
  if (plan_keeping_ && plan_->record()) trial_kept_ = std::move(plan_);
  plan_ = std::move(trial_plan_);
  status_ = trial_status_;
  return true;
}

// ---- Resetting.

void constraint_engine::clear_holder_objects() {
  if (!holder_.objects.empty()) note_structure_change();
  for (const gobject_ptr& o : holder_.objects) {
    // Due holds would have reached it before it left.
    QUIRELLE_ASSERT(holds_due_ < 0 || !o->has_d(gobject::d_holdable));
    o->detach();
    objects_.remove(o.Get());
  }
  holder_.objects.clear();
}

void constraint_engine::clear_holder() {
  clear_holder_objects();
  holder_.set.reset();
}

void constraint_engine::create_holder_objects() {
  if (!holder_.set || !context_) return;
  for (std::int32_t i = 0; i < holder_.set->object_count(); ++i) {
    gobject_ptr o = holder_.set->make_object(*context_, i);
    if (!o || !add_object(o.Get(), true)) continue;
    holder_.objects.push_back(o);
    if (edge* e = as_edge(o.Get())) {
      for (gobject* end : {e->first_end(), e->second_end()})
        if (end) end->adjust_constraint_count(e->degree_weight());
    }
  }
}

namespace {

[[maybe_unused]] bool holds_temporary(const gob_list& list) {
  bool any = false;
  list.for_each([&any](gobject& o) { any = any || o.is_temporary(); });
  return any;
}

}  // namespace

void constraint_engine::remove_temporaries() {
  // Temporaries come in as new objects: with none added since the last removal, the walk
  // would find none.
  if (!temporaries_possible_ && !literal_planning_) {
    QUIRELLE_ASSERT(!holds_temporary(objects_));
    return;
  }
  temporaries_possible_ = false;
  std::vector<gobject*> temporaries;
  objects_.for_each([&](gobject& o) {
    if (o.is_temporary()) temporaries.push_back(&o);
  });
  if (!temporaries.empty()) note_structure_change();
  for (gobject* o : temporaries) {
    QUIRELLE_ASSERT(holds_due_ < 0 || !o->has_d(gobject::d_holdable));
    gobject_ptr keep(o);
    o->detach();
    objects_.remove(o);
  }
}

void constraint_engine::reset_objects(bool numeric) {
  chosen_ = chosen_step{};
  forget_held_starts();
  remove_temporaries();
  // A hold counts in the reset's count, so it goes on first, as set_holds before it would.
  const std::int8_t holds = std::exchange(holds_due_, std::int8_t{-1});
  std::vector<plan_record::object_words>* capture = std::exchange(capture_, nullptr);
  if (capture) capture->clear();
  // The literal planner counts every object's edges by walking them.
  const bool walk_edges = literal_planning_;
  objects_.for_each([holds, capture, walk_edges](gobject& o) {
    if (holds >= 0 && !o.is_removed() && o.has_d(gobject::d_holdable) && !o.has_d(gobject::d_fixed))
      o.set_d(gobject::d_held, holds != 0);
    if (walk_edges) o.forget_edge_units();
    o.reset();
    if (capture)
      capture->push_back(
          {&o, o.word_a(), o.word_b(), o.word_c(), o.word_d(), o.constraint_count()});
  });
  released_possible_ = false;
  managers_.reset_offers();
  // No kind overrides after_reset: only the literal planning walks the list to call it.
  if (literal_planning_) objects_.for_each([&](gobject& o) { o.after_reset(*this, numeric); });
}

void constraint_engine::reset_plan(bool numeric) {
  fixed_mode_ = 0;
  clear_holder();
  queue_.clear();
  reset_objects(numeric);
}

void constraint_engine::reset_with_new_plan(bool numeric) {
  stop_recording();
  queue_.clear();
  plan_ = std::make_unique<construction_list>();
  reset_objects(numeric);
}

// ---- The planning loop.

bool constraint_engine::try_queue(gobject* v, bool skip_verification) {
  if (v->is_held()) return false;
  std::unique_ptr<construction> step;
  if (!v->choose_construction(step, true) || !step) return false;
  const bool as_made = prepare_made(*step);
  const bool defined = v->is_defined();
  const bool passed = skip_verification || !defined || step->verify();
  const bool urgent = step->is_urgent();
  note_prepared(v, step, skip_verification, as_made, defined, passed, false);
  if (!passed) return false;
  if (urgent)
    queue_.prepend(v);
  else
    queue_.append(v);
  v->set_a(gobject::a_queued, true);
  return true;
}

bool constraint_engine::seed(bool skip_verification) {
  const bool collect = std::exchange(held_.collecting, false);
  if (collect) held_.seeded.clear();
  bool open = false;
  // Queueing changes the queue and the objects' flags, never the object list.
  objects_.for_each_live([&](gobject& o) {
    if (o.is_planned()) return;
    open = true;
    // A held object is never queued; the held-start search will want it.
    if (collect && o.is_held() && !o.has_fixed_bit()) held_.seeded.push_back(&o);
    try_queue(&o, skip_verification);
  });
  if (collect) {
    held_.seeded_count = objects_.count();
    held_.seeded_fresh = true;
  }
  return open;
}

gobject* constraint_engine::take_from_queue() {
  gobject_ptr taken;
  if (!queue_.pop_front(taken)) return nullptr;
  // The object list still holds it.
  return taken.Get();
}

void constraint_engine::process(gobject* v, bool numeric) {
  // A held start comes here straight from its checked choice, nothing changed since: the step
  // made for the check is the one a choice now would make.
  chosen_step kept = std::exchange(chosen_, chosen_step{});
  if (numeric) {
    if (kept.target == v && kept.step) {
      plan_->insert_front(std::move(kept.step));
    } else {
      std::unique_ptr<construction> step;
      if (v->choose_construction(step, true) && step) {
        if (recording_) recording_->events.push_back({step.get(), v, true});
        plan_->insert_front(std::move(step));
      }
    }
  }
  // A recorded step stays alive while its record may replay it.
  if (kept.step && recording_) recording_->spare.push_back(std::move(kept.step));
  mark(v, numeric);
}

void constraint_engine::mark(gobject* object, bool numeric) {
  object->set_a(gobject::a_planned, true);
  if (edge* e = as_edge(object)) {
    for (gobject* end : {e->first_end(), e->second_end()})
      if (end && !end->is_planned()) edge_consumed_at(end, *e, numeric, true);
    return;
  }
  if (!object->incident_edges()) return;
  for (gob_cursor walk = object->incident_edges()->cursor();
       gobject* e = gob_list::next_open_unlocked(walk);)
    mark(e, numeric);
}

void constraint_engine::edge_consumed_at(gobject* v, edge& e, bool numeric, bool requeue) {
  v->adjust_constraint_count(-e.degree_weight());
  v->edge_consumed(e, *this, numeric);
  touch_held_starts(v);
  if (requeue && !v->is_planned() && !v->is_queued()) try_queue(v, false);
}

std::int32_t constraint_engine::plan(bool numeric, bool skip_verification) {
  reset_plan(numeric);
  return plan_from_reset(numeric, skip_verification);
}

std::int32_t constraint_engine::plan_from_reset(bool numeric, bool skip_verification) {
  if (plan_) plan_->drop_record();
  held_.collecting = !literal_planning_;
  seed(skip_verification);
  gobject* v = take_from_queue();
  bool all_planned = false;
  for (;;) {
    while (v) {
      process(v, numeric);
      v = take_from_queue();
    }
    v = find_held_start(false, true);
    bool open = true;
    if (!v) {
      open = seed(true);
      v = take_from_queue();
    }
    // The routes below may change any object: the held-start index starts afresh.
    bool rules_asked = false;
    if (!v && (literal_planning_ || open || !rules_need_open_objects())) {
      stop_recording();
      v = apply_rules();
      forget_held_starts();
      rules_asked = true;
    }
    // Every planning ends here with the whole graph planned. The managers, the free-vertex
    // search and the fixed-vertex finder look at unplanned objects only, so then they would
    // each walk the list to find nothing. A seed that met no unplanned object, with no rule
    // asked since, has already seen it so.
    const bool settled = !literal_planning_ && !v && (!rules_asked || !any_open_object());
    if (!v && !settled) stop_recording();
    if (!v && !settled) {
      if (try_managers(false)) v = take_from_queue();
      forget_held_starts();
    }
    if (!v && !settled) {
      if (find_free_vertex(false, false, true)) v = take_from_queue();
      forget_held_starts();
    }
    if (v) continue;

    all_planned = settled;
    if (fixed_mode_) break;
    if (settled) {
      // What a fixed-vertex search finding nothing leaves.
      clear_holder();
      forget_held_starts();
      break;
    }
    stop_recording();
    const bool chosen = choose_fixed_vertex_set();
    forget_held_starts();
    if (!chosen) break;
    undetermined_.clear();
    objects_.for_each_live([&](gobject& o) {
      if (!o.is_planned()) undetermined_.append(&o);
    });
    seed(false);
    v = take_from_queue();
    fixed_mode_ = 1;
    if (!v) v = find_held_start(false, true);
    // The planning starts again below: the start's step was chosen for the graph before it.
    chosen_ = chosen_step{};
    if (!v) {
      // The set did not help.
      clear_holder_objects();
      holder_.set->abandon();
      fixed_mode_ = 0;
      break;
    }
    // Start again with the set in place.
    clear_holder_objects();
    reset_with_new_plan(numeric);
    holder_.set->apply();
    create_holder_objects();
    seed(false);
    v = take_from_queue();
  }

  if (!all_planned) all_planned = !any_open_object();
  if (!all_planned) return failed;
  if (!fixed_mode_ || !context_) return solved;
  std::uint8_t first = 0;
  std::uint8_t second = 0;
  if (plan_) plan_->report_flags(first, second);
  if ((!plan_ || !first) && holder_.set->fails_first_check()) return failed;
  if (second) return solved;
  return holder_.set->fails_second_check() ? failed : solved;
}

std::int32_t constraint_engine::replan(bool skip_verification) {
  const bool keeping = plan_keeping_ && !literal_planning_;
  const std::int8_t holds = holds_due_;
  if (keeping) capture_ = &reset_words_;
  reset_plan(true);
  capture_ = nullptr;
  if (keeping) {
    if (construction_list* kept = plan_to_keep(skip_verification)) {
      if (kept == trial_kept_.get()) plan_ = std::move(trial_kept_);
      status_ = solved;
      ++kept_plan_count_;
      QUIRELLE_ASSERT(fresh_plan_agrees(holds, skip_verification));
      return solved;
    }
    // A trial makes its own plan, which its end keeps in place of this one.
    if (trial_open_) trial_kept_.reset();
    recording_ = std::make_unique<plan_record>();
    recording_->generation = generation_;
    recording_->skip_verification = skip_verification;
    recording_->start.swap(reset_words_);
    // The kinds whose planning reads nothing but their words, edges and the recorded steps.
    for (const plan_record::object_words& w : recording_->start) {
      const std::int32_t kind = w.object->kind();
      if (w.object->is_removed() ||
          (kind != gk_point && kind != gk_distance && kind != gk_segment && kind != gk_incidence)) {
        recording_.reset();
        break;
      }
    }
  }
  std::unique_ptr<construction_list> previous = std::move(plan_);
  plan_ = std::make_unique<construction_list>();
  const std::int32_t result = plan_from_reset(true, skip_verification);
  if (result != solved) {
    plan_ = std::move(previous);
    plan_->drop_record();
    recording_.reset();
  } else {
    plan_->clear_targets();
    if (recording_) {
      capture_words(recording_->end);
      recording_->released = released_possible_;
      plan_->set_record(std::move(recording_));
    }
  }
  status_ = result;
  return result;
}

// ---- Kept plans.

void constraint_engine::set_plan_keeping(bool on) {
  plan_keeping_ = on;
  if (!on) note_structure_change();
}

void constraint_engine::note_structure_change() {
  ++generation_;
  // A record holds the steps it replays, and they hold their objects.
  trial_kept_.reset();
  if (plan_) plan_->drop_record();
  if (trial_plan_) trial_plan_->drop_record();
  recording_.reset();
}

void constraint_engine::capture_words(std::vector<plan_record::object_words>& out) const {
  out.clear();
  objects_.for_each([&out](gobject& o) {
    out.push_back({&o, o.word_a(), o.word_b(), o.word_c(), o.word_d(), o.constraint_count()});
  });
}

void constraint_engine::restore_words(const std::vector<plan_record::object_words>& words) {
  for (const plan_record::object_words& w : words) {
    w.object->set_words(w.a, w.b, w.c, w.d);
    w.object->adjust_constraint_count(w.count - w.object->constraint_count());
  }
}

void constraint_engine::note_prepared(gobject* v, std::unique_ptr<construction>& step,
                                      bool skip_verification, bool as_made, bool defined,
                                      bool passed, bool kept) {
  if (!recording_) return;
  QUIRELLE_ASSERT(step->target().Get() == v);
  recording_->events.push_back({step.get(), v, false, skip_verification, as_made, defined, passed});
  if (!kept) recording_->spare.push_back(std::move(step));
}

construction_list* constraint_engine::plan_to_keep(bool skip_verification) {
  construction_list* candidate = plan_->record() ? plan_.get() : nullptr;
  if (!candidate && trial_open_ && trial_kept_ && trial_kept_->record())
    candidate = trial_kept_.get();
  if (!candidate) return nullptr;
  plan_record& record = *candidate->record();
  if (record.generation != generation_ || record.skip_verification != skip_verification ||
      record.start != reset_words_ || !replay(record))
    return nullptr;
  return candidate;
}

bool constraint_engine::replay(plan_record& record) {
  // In the planning's order: a prepare may set what a later verification reads. The steps are
  // asked for a few events ahead, and what they read once they have come.
  const std::size_t n = record.events.size();
  for (std::size_t i = 0; i < n; ++i) {
    const plan_record::event& e = record.events[i];
    if (i + 2 * kReplayAhead < n) __builtin_prefetch(record.events[i + 2 * kReplayAhead].step);
    if (i + kReplayAhead < n) record.events[i + kReplayAhead].step->prefetch();
    // A choice that cannot answer otherwise is left as it is; a plan step runs, so renews.
    if (!e.made && !e.step->replays_on_keep()) continue;
    bool same = e.step->renew();
    if (same && !e.made) {
      const bool as_made = prepare_made(*e.step);
      const bool defined = e.vertex->is_defined();
      const bool passed = e.skip_verification || !defined || e.step->verify();
      same = as_made == e.as_made && defined == e.defined && passed == e.passed;
    }
    if (!same) {
      restore_words(record.start);
      return false;
    }
  }
  restore_words(record.end);
  released_possible_ = record.released;
  return true;
}

namespace {

[[maybe_unused]] bool same_steps(const construction_list& a, const construction_list& b) {
  std::vector<const construction*> x, y;
  a.for_each([&x](const construction& s) { x.push_back(&s); });
  b.for_each([&y](const construction& s) { y.push_back(&s); });
  return std::equal(
      x.begin(), x.end(), y.begin(), y.end(), [](const construction* s, const construction* t) {
        return typeid(*s) == typeid(*t) && s->target() == t->target() &&
               s->read_state() == t->read_state() && s->free_degrees() == t->free_degrees() &&
               s->ambiguous() == t->ambiguous();
      });
}

}  // namespace

bool constraint_engine::fresh_plan_agrees(std::int8_t holds, bool skip_verification) {
  std::vector<plan_record::object_words> kept_words;
  capture_words(kept_words);
  const bool released = released_possible_;
  std::unique_ptr<construction_list> kept = std::move(plan_);
  plan_ = std::make_unique<construction_list>();
  // From the words the keeping reset left: holds set before the planning (check_plan) are not
  // due again, and the kept words released some.
  restore_words(kept->record()->start);
  holds_due_ = holds;
  const bool was_keeping = std::exchange(plan_keeping_, false);
  reset_plan(true);
  const bool solved_again = plan_from_reset(true, skip_verification) == solved;
  plan_keeping_ = was_keeping;
  if (solved_again) plan_->clear_targets();
  std::vector<plan_record::object_words> fresh_words;
  capture_words(fresh_words);
  const bool agrees = solved_again && same_steps(*plan_, *kept) && fresh_words == kept_words &&
                      released_possible_ == released;
  plan_ = std::move(kept);
  restore_words(kept_words);
  released_possible_ = released;
  return agrees;
}

bool constraint_engine::check_plan() {
  queue_.clear();
  reset_plan(true);
  set_holds(hold_free_objects());
  replan(false);
  bool undetermined = false;
  objects_.for_each_live([&](gobject& o) { undetermined = undetermined || !o.is_planned(); });
  dirty_ = true;
  return undetermined;
}

// ---- Routes out of a stuck planning.

bool constraint_engine::any_open_object() const {
  for (gob_cursor walk = objects_.cursor(); gobject* o = gob_list::first_unlocked(walk);)
    if (!o->is_planned()) return true;
  return false;
}

bool constraint_engine::choose_construction_checked(gobject* v, bool skip_verification, bool keep) {
  std::unique_ptr<construction> step;
  if (!v->choose_construction(step, true) || !step) return false;
  const bool as_made = prepare_made(*step);
  const bool defined = v->is_defined();
  const bool passed = skip_verification || !defined || step->verify();
  // Only a step the prepare left as made: another prepare may read what this one stored.
  const bool kept = passed && keep && as_made;
  note_prepared(v, step, skip_verification, as_made, defined, passed, kept);
  if (kept) {
    chosen_.step = std::move(step);
    chosen_.target = v;
  }
  return passed;
}

bool constraint_engine::prepare_made(construction& step) const {
  if (!literal_planning_) return step.prepare_new();
  step.prepare();
  return false;
}

gobject* constraint_engine::find_held_start(bool skip_verification, bool tangency_only) {
  return literal_planning_ ? literal_held_start(skip_verification, tangency_only)
                           : indexed_held_start(skip_verification, tangency_only);
}

gobject* constraint_engine::literal_held_start(bool skip_verification, bool tangency_only) {
  for (gob_cursor walk = objects_.cursor(); gobject* o = gob_list::first_unlocked(walk);) {
    if (o->is_planned() || !o->is_held() || o->has_fixed_bit()) continue;
    if (tangency_only && !is_tangency_point(*o)) continue;
    if (gobject* v = try_unhold(o, skip_verification)) return v;
  }
  if (tangency_only)
    if (gobject* v = literal_held_start(skip_verification, false)) return v;
  if (!skip_verification) return literal_held_start(true, true);
  return nullptr;
}

// The same passes in the same order as the literal search. A release that failed is not
// tried again until the object or a neighbour loses a constraint (edge_consumed_at), since
// a vertex chooses its step from its own open edges and what lies at their other ends.
gobject* constraint_engine::indexed_held_start(bool skip_verification, bool tangency_only) {
  if (!held_.valid || held_.list_count != objects_.count()) build_held_starts();
  const int a = skip_verification ? 1 : 0;
  held_start_index::position_set& pending = held_.pending[a][tangency_only ? 1 : 0];
  for (std::int32_t i = pending.next(0); i >= 0; i = pending.next(i + 1)) {
    held_start_index::entry& x = held_.entries[static_cast<std::size_t>(i)];
    gobject* o = x.object;
    // Within one planning an object that is planned or no longer held stays so.
    if (o->is_removed() || o->is_planned() || !o->is_held() || o->has_fixed_bit()) {
      for (auto& level : held_.pending)
        for (auto& set : level) set.erase(i);
      if (x.failed[0]) --held_.failures;
      if (x.failed[1]) --held_.failures;
      x = held_start_index::entry{o, x.tangency, true, {false, false}};
      continue;
    }
    if (gobject* v = try_unhold(o, skip_verification)) return v;
    pending.erase(i);
    held_.pending[a][tangency_only ? 0 : 1].erase(i);
    x.failed[a] = true;
    ++held_.failures;
  }
  if (tangency_only)
    if (gobject* v = indexed_held_start(skip_verification, false)) return v;
  if (!skip_verification) return indexed_held_start(true, true);
  return nullptr;
}

namespace {

bool by_object_then_position(const std::pair<const gobject*, std::int32_t>& a,
                             const std::pair<const gobject*, std::int32_t>& b) {
  if (a.first != b.first) return std::less<const gobject*>()(a.first, b.first);
  return a.second < b.second;
}

}  // namespace

namespace {

[[maybe_unused]] std::vector<gobject*> held_open_objects(const gob_list& objects) {
  std::vector<gobject*> found;
  for (gob_cursor walk = objects.cursor(); gobject* o = gob_list::first_unlocked(walk);)
    if (!o->is_planned() && o->is_held() && !o->has_fixed_bit()) found.push_back(o);
  return found;
}

}  // namespace

void constraint_engine::build_held_starts() {
  held_.entries.clear();
  held_.position.clear();
  held_.failures = 0;
  auto add = [this](gobject* o) {
    if (o->is_removed() || o->is_planned() || !o->is_held() || o->has_fixed_bit()) return;
    const auto i = static_cast<std::int32_t>(held_.entries.size());
    held_.entries.push_back({o, is_tangency_point(*o), false, {false, false}});
    held_.position.emplace_back(o, i);
  };
  // Since the seed an object can lose its hold or get planned, not gain a hold or come open, and
  // the list changes only on routes that forget the index.
  if (held_.seeded_fresh && held_.seeded_count == objects_.count()) {
    for (gobject* o : held_.seeded) add(o);
    QUIRELLE_ASSERT(held_.position.size() == held_open_objects(objects_).size());
    QUIRELLE_ASSERT(std::equal(held_.entries.begin(), held_.entries.end(),
                               held_open_objects(objects_).begin(),
                               [](const auto& x, gobject* o) { return x.object == o; }));
  } else {
    for (gob_cursor walk = objects_.cursor(); gobject* o = gob_list::first_unlocked(walk);) add(o);
  }
  held_.seeded_fresh = false;
  std::sort(held_.position.begin(), held_.position.end(), by_object_then_position);
  for (auto& level : held_.pending)
    for (auto& set : level) set.reset(held_.entries.size());
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(held_.entries.size()); ++i) {
    for (auto& level : held_.pending) {
      level[0].insert(i);
      if (held_.entries[static_cast<std::size_t>(i)].tangency) level[1].insert(i);
    }
  }
  held_.list_count = objects_.count();
  held_.valid = true;
}

void constraint_engine::retry_held_start(const gobject* o) {
  // The first of an object held twice, as the list has it.
  const auto found =
      std::lower_bound(held_.position.begin(), held_.position.end(),
                       std::pair<const gobject*, std::int32_t>(o, -1), by_object_then_position);
  if (found == held_.position.end() || found->first != o) return;
  held_start_index::entry& x = held_.entries[static_cast<std::size_t>(found->second)];
  for (int a = 0; a < 2; ++a) {
    if (x.dropped || !x.failed[a]) continue;
    x.failed[a] = false;
    --held_.failures;
    held_.pending[a][0].insert(found->second);
    if (x.tangency) held_.pending[a][1].insert(found->second);
  }
}

void constraint_engine::touch_held_starts(const gobject* v) {
  if (!held_.valid || held_.failures == 0) return;
  retry_held_start(v);
  const sorted_by_ce_type_gob_list* list = v->incident_edges();
  if (!list) return;
  for (gob_cursor walk = list->cursor(); gobject* o = gob_list::first_unlocked(walk);) {
    if (const edge* e = as_edge(o)) retry_held_start(e->other_end(v));
  }
}

gobject* constraint_engine::try_unhold(gobject* v, bool skip_verification) {
  v->set_d(gobject::d_held, false);
  v->adjust_constraint_count(-kHoldUnits);
  // The planning processes a released start at once; the literal planner chooses again.
  if (choose_construction_checked(v, skip_verification, !literal_planning_)) return v;
  v->set_d(gobject::d_held, true);
  v->adjust_constraint_count(kHoldUnits);
  return nullptr;
}

bool constraint_engine::try_managers(bool skip_verification) {
  for (gob_cursor walk = objects_.cursor(); gobject* o = gob_list::first_unlocked(walk);)
    if (!o->is_planned() && !o->is_edge() && try_with_managers(o, skip_verification)) return true;
  if (!skip_verification) return try_managers(true);
  return false;
}

bool constraint_engine::try_with_managers(gobject* v, bool skip_verification) {
  const bool was_held = v->is_held();
  if (was_held) {
    v->set_d(gobject::d_held, false);
    v->adjust_constraint_count(-kHoldUnits);
  }
  if (managers_.offer(*v)) {
    if (choose_construction_checked(v, skip_verification)) {
      managers_.commit_offer(*this);
      return true;
    }
    managers_.cancel_offer();
  }
  if (was_held) {
    v->set_d(gobject::d_held, true);
    v->adjust_constraint_count(kHoldUnits);
  }
  return false;
}

bool constraint_engine::find_free_vertex(bool skip_verification, bool any_freedom,
                                         bool tangency_only) {
  for (gob_cursor walk = objects_.cursor(); gobject* o = gob_list::first_unlocked(walk);) {
    if (o->is_planned() || (tangency_only && !is_tangency_point(*o))) continue;
    if (try_free_vertex(o, skip_verification, any_freedom)) return true;
  }
  if (tangency_only && find_free_vertex(skip_verification, any_freedom, false)) return true;
  if (!any_freedom) return find_free_vertex(skip_verification, true, tangency_only);
  if (!skip_verification) return find_free_vertex(true, any_freedom, tangency_only);
  return false;
}

bool constraint_engine::can_free(gobject* v) {
  if (v->is_edge() || !v->incident_edges()) return false;
  gob_list assumed;
  for (gob_cursor walk = v->incident_edges()->cursor();
       gobject* e = gob_list::next_open_unlocked(walk);)
    if (e->has_a(gobject::a_releasable)) assumed.append(e);
  assumed.set_consumed(*v, true);
  std::unique_ptr<construction> none;
  const bool ok = v->choose_construction(none, false);
  assumed.set_consumed(*v, false);
  return ok;
}

bool constraint_engine::choose_edges(gobject* v, gob_list& chosen) {
  gob_list releasable;
  for (gob_cursor walk = v->incident_edges()->cursor();
       gobject* e = gob_list::next_open_unlocked(walk);)
    if (e->has_a(gobject::a_releasable)) releasable.append(e);
  releasable.sort(EdgeHardnessComparison());
  for (std::int32_t k = 1; k <= releasable.count(); ++k)
    if (choose_subset(v, releasable, k, chosen)) return true;
  return false;
}

bool constraint_engine::choose_subset(gobject* v, gob_list& edges, std::int32_t k,
                                      gob_list& chosen) {
  std::unique_ptr<construction> none;
  if (k == 0) return v->choose_construction(none, false);
  if (k == edges.count()) {
    edges.set_consumed(*v, true);
    if (v->choose_construction(none, false)) {
      edges.for_each([&](gobject& e) { chosen.append(&e); });
      return true;
    }
    edges.set_consumed(*v, false);
    return false;
  }
  std::vector<gobject*> items;
  edges.for_each([&](gobject& e) { items.push_back(&e); });
  for (std::size_t i = 0; i + k <= items.size(); ++i) {
    gob_list one;
    one.append(items[i]);
    one.set_consumed(*v, true);
    gob_list rest;
    for (std::size_t j = i + 1; j < items.size(); ++j) rest.append(items[j]);
    if (choose_subset(v, rest, k - 1, chosen)) {
      chosen.append(items[i]);
      return true;
    }
    one.set_consumed(*v, false);
  }
  return false;
}

bool constraint_engine::try_free_vertex(gobject* v, bool skip_verification, bool any_freedom) {
  const bool was_held = v->is_held();
  if (was_held) {
    v->set_d(gobject::d_held, false);
    v->adjust_constraint_count(-kHoldUnits);
  }
  gob_list chosen;
  if (can_free(v) && choose_edges(v, chosen)) {
    std::unique_ptr<construction> step;
    if (v->choose_construction(step, true) && step && (step->free_degrees() == 0 || any_freedom)) {
      step->prepare();
      if (skip_verification || !v->is_defined() || step->verify()) {
        step.reset();
        chosen.set_consumed(*v, false);
        chosen.for_each([&](gobject& e) {
          mark(&e, false);
          mark_released(e);
        });
        return true;
      }
    }
  }
  chosen.set_consumed(*v, false);
  if (was_held) {
    v->set_d(gobject::d_held, true);
    v->adjust_constraint_count(kHoldUnits);
  }
  return false;
}

bool constraint_engine::rules_need_open_objects() const {
  return !replacer_ || replacer_->rewrites_open_relations_only();
}

gobject* constraint_engine::apply_rules() {
  if (!replacer_ || !replacer_->apply_rules(*this)) return nullptr;
  seed(true);
  return take_from_queue();
}

// ---- Fixed-vertex sets.

bool constraint_engine::find_fixed_vertex_set() {
  if (!context_) return false;
  std::unique_ptr<fixed_vertex_finder> finder = context_->make_fixed_vertex_finder();
  if (!finder) return false;

  fixed_vertex_ptr c1, c2, d, l1, l2;
  bool conflict = false;
  for (gob_cursor walk = objects_.cursor(); gobject* o = gob_list::first_unlocked(walk);) {
    if (!o->is_vertex() || o->is_planned()) continue;
    fixed_vertex_ptr found = finder->find(*o);
    if (!found) continue;
    switch (found->kind()) {
      case fixed_vertex::coordinates:
        if (!c1) {
          c1 = std::move(found);
        } else if (!c2) {
          conflict = find_edge_between(c1->held_vertex(), found->held_vertex(), ce_distance);
          c2 = std::move(found);
        } else {
          conflict = true;
        }
        break;
      case fixed_vertex::direction:
        if (!d)
          d = std::move(found);
        else
          conflict = true;
        break;
      case fixed_vertex::line_equation:
        if (!l1)
          l1 = std::move(found);
        else if (!l2)
          l2 = std::move(found);
        else
          conflict = true;
        break;
      default: conflict = true; break;
    }
    if (conflict) break;
  }
  if (conflict) return false;

  std::unique_ptr<fixed_vertex_set> chosen;
  using K = fixed_vertex_set_kind;
  if (c1 && l1) {
    if (c2 || l2 || find_edge_between(c1->held_vertex(), l1->held_vertex(), ce_distance))
      return false;
    if (!finder->coordinates_line_equation_compatible(*c1, *l1, *this)) return false;
    chosen = finder->make_set(K::coordinate_line_equation, std::move(c1), std::move(l1), nullptr);
  } else {
    if (d) {
      if (c1 && c2) return false;
      if ((l1 && l1->held_vertex() == d->held_vertex()) ||
          (l2 && l2->held_vertex() == d->held_vertex()))
        return false;
    }
    if (c1 && c2) {
      if (!finder->two_coordinates_compatible(*c1, *c2, *this)) return false;
      chosen = finder->make_set(K::two_coordinates, std::move(c1), std::move(c2), nullptr);
    } else if (c1 && d) {
      chosen = finder->make_set(K::translation_rotation, std::move(c1), std::move(d), nullptr);
    } else if (c1) {
      chosen = finder->make_set(K::translation, std::move(c1), nullptr, nullptr);
    } else if (l1 && l2 && d) {
      chosen = finder->make_set(K::two_line_equations_rotation, std::move(l1), std::move(l2),
                                std::move(d));
    } else if (l1 && l2) {
      if (!finder->two_line_equations_compatible(*l1, *l2, *this)) return false;
      chosen = finder->make_set(K::two_line_equations, std::move(l1), std::move(l2), nullptr);
    } else if (l1 && d) {
      if (!finder->line_equation_direction_compatible(*l1, *d, *this)) return false;
      chosen = finder->make_set(K::line_equation_rotation, std::move(l1), std::move(d), nullptr);
    } else if (l1) {
      chosen = finder->make_set(K::line_equation, std::move(l1), nullptr, nullptr);
    } else if (d) {
      chosen = finder->make_set(K::rotation, std::move(d), nullptr, nullptr);
    }
  }
  if (!chosen) return false;
  holder_.set = std::move(chosen);
  return true;
}

bool constraint_engine::choose_fixed_vertex_set() {
  clear_holder();
  if (!find_fixed_vertex_set()) return false;
  holder_.set->apply();
  create_holder_objects();
  return true;
}

std::int32_t constraint_engine::count_fixing_relations() const {
  std::int32_t count = 0;
  objects_.for_each([&](gobject& o) {
    if (o.is_removed()) return;
    const std::int32_t k = o.kind();
    if ((k == gk_distance || k == gk_radius) && o.has_fixed_size()) ++count;
    if (k == gk_line_equation)
      if (const auto* e = dynamic_cast<const gline_equation*>(&o);
          e && e->has_constant_coefficients())
        ++count;
  });
  return count;
}

bool constraint_engine::is_fixed_by_set(const gobject* v) const {
  return holder_.set && holder_.set->holds(v);
}

// ---- Solving.

std::int32_t constraint_engine::solve_pass() {
  if (context_) context_->begin_solve();
  // A plan made here is run before anything moves: its steps' first prepare reads what their
  // constructors read.
  bool plan_new = false;
  bool plan_kept = true;
  if (dirty_) {
    const std::int32_t kept_before = kept_plan_count_;
    // Planning starts with the reset: holds go on points and expressions only, which the
    // reset keeps, so one reset after them leaves what a reset before them and another did.
    if (literal_planning_) {
      reset_plan(true);
      set_holds(hold_free_objects());
    } else {
      // The planning's own reset sets them in its walk.
      holds_due_ = hold_free_objects() ? 1 : 0;
    }
    plan_new = replan(false) == solved && !literal_planning_;
    plan_kept = kept_plan_count_ != kept_before;
    if (context_) context_->restart();
    dirty_ = false;
  }
  if (status_ != solved) return status_;
  if (!fixed_mode_ || !context_ || !holder_.set) {
    last_pass_by_numbers_ =
        (numbers_only_ || (defers_new_plans_exact_ && !plan_kept)) && plan_->numbers_alone();
    if (last_pass_by_numbers_) {
      plan_->prepare(plan_new);
      objects_.for_each([](gobject& o) { o.set_a(gobject::a_run_context_mark, false); });
      plan_->run_numbers();
      repair_after_run();
    } else {
      // A pass that keeps its plan names its symbols from the start, as a new plan's does.
      if (context_) context_->restart();
      run_constructions(true, plan_new);
    }
    return status_;
  }

  last_pass_by_numbers_ = false;
  symbolic_context& ctx = *context_;
  fixed_vertex_set& set = *holder_.set;
  set.bind_objects(holder_.objects);
  set.bind_context(ctx);
  set.prepare_symbolic(ctx);
  ctx.clear_alternative_flags();
  ctx.clear_pending();
  ctx.restart();
  begin_alternative();
  run_constructions(true);
  ctx.clear_further_flags();
  const bool fails = (!ctx.alternative_flag(0) && set.fails_first_check()) ||
                     (!ctx.alternative_flag(1) && set.fails_second_check()) ||
                     (ctx.alternative_flag(2) && !ctx.alternative_flag(3));
  if (!fails) {
    ctx.clear_alternative_flags();
    ctx.clear_pending();
    ctx.restart();
    ctx.clear_second_list();
    set.confirm_symbolic(ctx);
    set.bind_context(ctx);
    set.finish_symbolic(ctx);
    run_constructions(false);
    ctx.clear_further_flags();
    return status_;
  }

  status_ = failed;
  fixed_mode_ = 0;
  clear_holder_objects();
  swap_alternative();
  reset_plan(true);
  set_holds(hold_free_objects());
  undetermined_.for_each([](gobject& o) { o.set_a(gobject::a_planned, false); });
  return failed;
}

void constraint_engine::rerun_plan_whole() {
  // A replan that failed put back the plan it would have replaced: the last one that solved.
  if (!plan_) return;
  if (context_) {
    context_->begin_solve();
    context_->restart();
  }
  run_constructions(true);
}

void constraint_engine::run_constructions(bool numeric_start, bool plan_new) {
  plan_->prepare(plan_new);
  if (context_) {
    if (numeric_start) context_->prepare_values();
    context_->set_run_flag();
  }
  objects_.for_each([](gobject& o) { o.set_a(gobject::a_run_context_mark, false); });
  plan_->run();
  repair_after_run();
}

void constraint_engine::repair_after_run() {
  run_repair repair;
  objects_.for_each([&](gobject& o) {
    if (!o.is_removed() && o.is_known()) o.Accept(repair);
  });
}

void constraint_engine::begin_alternative() {
  note_structure_change();
  objects_.purge_removed(name_generator_);
  objects_.commit();
  alternative_phase_ = 1;
  transform_changed_ = false;
}

void constraint_engine::swap_alternative() {
  if (alternative_phase_ == 0) return;
  if (objects_.undo_changes()) {
    dirty_ = true;
    note_structure_change();
  }
  if (transform_changed_ && transform_handler_)
    transform_handler_->frame_changed(alternative_phase_ == 1 ? frame_.inverse() : frame_);
  alternative_phase_ = alternative_phase_ == 1 ? 2 : 1;
}

// ---- The frame.

gobject* constraint_engine::find_anchor(std::int32_t& positions, std::int32_t& metrics) const {
  frame_anchor_search search;
  for (gob_cursor walk = objects_.cursor(); gobject* o = gob_list::first_unlocked(walk);)
    o->Accept(search);
  positions = search.positions;
  metrics = search.metrics;
  return search.anchor;
}

void constraint_engine::adapt_frame(gobject* object, bool insertion) {
  const auto* frame = dynamic_cast<const frame_constraint*>(object);
  if (!frame || !object->is_edge() || (insertion && places_kept_)) return;
  switch (object->kind()) {
    case gk_distance:
    case gk_radius:
      if (!near_zero(frame->required_value()))
        rescale(frame->required_value(), frame->current_measure(), insertion);
      break;
    case gk_coordinates:
    case gk_line_equation:
    case gk_circle_equation:
      if (frame->has_constant_value())
        translate(frame->required_position(), frame->current_position(), insertion);
      break;
    default: break;
  }
}

bool constraint_engine::insertion_may_move_frame(const gobject* object) {
  if (!dynamic_cast<const frame_constraint*>(object) || !object->is_edge() || places_kept_)
    return false;
  std::int32_t positions = 0;
  std::int32_t metrics = 0;
  // The conditions adapt_frame's moves test, before those on the value. Only distances, radii
  // and circles are metrics, none of them counted as a position: one live metric settles it,
  // without the anchor search's casts.
  switch (object->kind()) {
    case gk_distance:
    case gk_radius:
      if (has_live_metric()) return false;
      find_anchor(positions, metrics);
      QUIRELLE_ASSERT(metrics == 0);
      return positions <= 1;
    case gk_coordinates:
    case gk_line_equation:
    case gk_circle_equation: find_anchor(positions, metrics); return positions == 0;
    default: return false;
  }
}

void constraint_engine::move_frame(const transform& t) {
  frame_ = t;
  objects_.apply_transform_all(t);
  if (transform_handler_) transform_handler_->frame_changed(t);
}

bool constraint_engine::has_live_metric() {
  // Departures first: only an object still held may be asked.
  const bool held = live_metric_ && objects_.departures() == live_metric_departures_;
  if (!held || live_metric_->is_removed() || !live_metric_->is_nonzero()) {
    live_metric_ = nullptr;
    for (gob_cursor walk = objects_.cursor(); gobject* o = gob_list::first_unlocked(walk);)
      if (o->is_nonzero()) {
        live_metric_ = o;
        live_metric_departures_ = objects_.departures();
        break;
      }
  }
#ifndef NDEBUG
  std::int32_t positions = 0;
  std::int32_t metrics = 0;
  find_anchor(positions, metrics);
  QUIRELLE_ASSERT((metrics != 0) == (live_metric_ != nullptr));
#endif
  return live_metric_ != nullptr;
}

void constraint_engine::rescale(ZQReal required, ZQReal current, bool insertion) {
  // A metric already there keeps the frame: no need to search for the anchor.
  if (insertion && has_live_metric()) return;
  std::int32_t positions = 0;
  std::int32_t metrics = 0;
  gobject* anchor = find_anchor(positions, metrics);
  if ((insertion ? metrics != 0 : metrics != 1) || positions > 1) return;
  if (near_zero(required) || near_zero(current)) return;
  transform_changed_ = true;
  const ZQReal k = ZQReal(std::fabs(required.value)) / current;
  if (std::fabs(k.value - 1) <= kFrameTolerance) return;
  move_frame(transform::scaling_about(k, anchor ? anchor->position() : s_point(0, 0)));
}

void constraint_engine::translate(const s_point& required, const s_point& current, bool insertion) {
  std::int32_t positions = 0;
  std::int32_t metrics = 0;
  find_anchor(positions, metrics);
  if (positions != (insertion ? 0 : 1)) return;
  const s_vector shift = required - current;
  if (shift.length().value <= kFrameTolerance) return;
  move_frame(transform::translation(shift));
  transform_changed_ = true;
}
