// Nodes of the constraint graph: the graph object base with its flag words and constraint count.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "engine/core/CEString.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/core/RefCountObject.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/ZQName.h"
#include "geometry/numeric/s_circle.h"
#include "geometry/numeric/s_line.h"
#include "geometry/numeric/s_vector.h"

class constraint_engine;
class construction;
class edge;
class figure_engine;
class gbasic_geomobj;
class gob_list;
class gobject;
class gobjectVisitor;
class s_region;
class sorted_by_ce_type_gob_list;
class SymScalar;
class SymScalarFunctional;
class SymScalarList;
class SymTransform;
class transform;
class ZQObjectCreationHandler;

using gobject_ptr = RefCountPtr<gobject>;

// Membership of an object in its engine's lists (word B bits 0-2).
enum class membership_state : std::uint16_t { committed = 0, removed = 1, added = 2 };

// Every virtual operation has a harmless default, so that a kind replaces only what it means.
// The four flag words keep the planner's state on the objects themselves: planning is repeated
// after every change and must not build side tables.
class gobject : public RefCountObject {
 public:
  // Word A: planning state.
  enum : std::uint16_t {
    a_defined = 1u << 0,
    a_planned = 1u << 1,
    a_weight_mask = 0xFu << 2,
    a_queued = 1u << 8,
    a_removal_mark = 1u << 10,
    a_orphan_mark = 1u << 11,
    a_context_mark = 1u << 12,
    a_run_context_mark = 1u << 13,
    a_releasable = 1u << 14,
    a_released = 1u << 15,
  };
  // Word C: value state.
  enum : std::uint16_t {
    c_alternate_shape = 1u << 1,
    c_known = 1u << 2,
    c_notify = 1u << 3,
    c_display = 1u << 5,
    c_rigid = 1u << 6,
    c_flagged = 1u << 10,
    c_flag_derived = 1u << 11,
    c_display_field = 7u << 12,
    c_visible = 1u << 15,
  };
  // Word D: hold state.
  enum : std::uint16_t {
    d_fixed = 1u << 0,
    d_held = 1u << 1,
    d_holdable = 1u << 2,
    // Switched off by the conflict resolution until every object is activated again.
    d_inactive = 1u << 3,
  };

  gobject();
  gobject(const gobject&) = delete;
  gobject& operator=(const gobject&) = delete;

  // Virtual operations, in their fixed order.
  ~gobject() override;
  virtual std::int32_t shape_kind() const { return kind(); }
  virtual std::int32_t kind() const { return 0; }
  virtual bool is_known() const { return has_c(c_known); }
  // 1: the hold may be released; -1: releasing it cannot help.
  virtual int hold_release_test() const { return constraint_count_ <= 4 ? 1 : -1; }
  virtual bool same_kind(const gobject& other) const { return other.kind() == kind(); }
  virtual void drag_to(const s_vector&) {}
  virtual bool is_insertable() const { return true; }
  virtual bool is_flagged() const { return has_c(c_flagged); }
  virtual std::int32_t ce_type() const { return 0; }
  virtual std::int32_t step_class() const { return ce_type(); }
  virtual bool is_quantitative() const { return false; }
  // Removal cascade (see gob_list): true when the call marked anything new.
  virtual bool propagate_removal() { return false; }
  virtual void propagate_flag_derived() {}
  virtual bool mark_parts_for_removal() { return false; }
  virtual void keep_ends() {}
  virtual void save_value() {}
  virtual void set_value(ZQReal) {}
  virtual int swap_value() { return 0; }
  virtual void detach() {}
  virtual void mark_dependent() {}
  virtual void keep_parts() {}
  virtual void member_query(gobject&) {}
  virtual int on_moved_last(constraint_engine&) { return 0; }
  virtual bool is_nonzero() const { return false; }
  // A distance or radius of a given nonzero size; a circle whose radius is given.
  virtual bool has_fixed_size() const { return false; }
  virtual bool is_satisfied(ZQReal) const { return true; }
  // The copy of this object made in target (once: later calls answer the same copy).
  virtual gobject* clone_into(gob_list&) { return nullptr; }
  virtual void attach(constraint_engine&) {}
  virtual void reattach() {}
  // Whether a step can place this vertex from its open edges; with create the step is handed
  // out and owned by the caller.
  virtual bool choose_construction(std::unique_ptr<construction>& step, bool create);
  virtual void edge_consumed(edge&, constraint_engine&, bool /*numeric*/) {}
  virtual bool is_linear() const { return false; }
  virtual bool is_mechanics() const { return false; }
  virtual bool is_sampled_curve() const { return false; }
  // Back to the state before planning: not planned, not queued, count recomputed.
  virtual void reset();
  virtual int after_reset(constraint_engine&, bool /*numeric*/) { return 0; }
  virtual ZQReal radius() const { return as_circle().radius; }
  virtual bool may_depend_on(const gobject&) const { return true; }
  virtual ZQReal value() const { return ZQReal(0); }
  virtual s_vector direction() const { return s_vector(1, 0); }
  virtual s_point position() const { return s_point(0, 0); }
  virtual s_line as_line() const { return s_line(); }
  virtual s_circle as_circle() const { return s_circle(); }
  // The object as one with a numeric value (point, line, circle, ...); null for any other.
  // Asked by as_geomobj, where a cast was a cost of every step run.
  virtual gbasic_geomobj* geometric() { return nullptr; }
  virtual const gbasic_geomobj* geometric() const { return nullptr; }
  virtual void apply_transform(const transform&) {}
  virtual void apply_symbolic_transform(const SymTransform&) {}
  virtual void apply_transform_checked(const transform& t) { apply_transform(t); }
  // The image of this object under the transform vertex, made, added to the engine and told to
  // the handler; none for kinds without one.
  virtual gobject_ptr add_transformed_image(constraint_engine&, gobject& /*transform_vertex*/,
                                            ZQObjectCreationHandler*) {
    return gobject_ptr();
  }
  virtual void transform_into(gobject& /*target*/, const transform&) {}
  virtual gobject_ptr new_image(const transform&) { return gobject_ptr(); }
  virtual bool copy_bounds(s_region&) const { return false; }
  // The argument is the caller's notification record; the engine never looks into it.
  virtual void notify_if_visible(void* argument);
  virtual bool crosses_region(const s_region&) const { return false; }
  virtual bool is_edge() const { return false; }
  virtual bool is_vertex() const { return false; }
  virtual void mark_parts_flag_derived() {}
  virtual void notify(void* /*argument*/, bool /*flag*/) {}
  virtual void notify_plain(void* argument) { notify(argument, false); }
  virtual void name_text(CEString& out) const;
  virtual void describe(CEString& out) const { out.clear(); }
  virtual bool same_value(const gobject&) const { return false; }
  virtual void take_value(const gobject&) {}
  virtual bool matches_class(const gobject& other) const {
    return other.ce_type() == ce_type() && !has_d(d_fixed);
  }
  virtual bool is_defined_by(const gobject&) const { return false; }
  virtual void forget_clone() { clone_ = nullptr; }
  virtual s_point point_at(ZQReal) const { return s_point(0, 0); }
  // The point of other on this object: from the parameter of an animation edge joining the
  // two (kept in the edge's number), else the nearest point to other's position.
  virtual s_point animated_point(const gobject& other, ZQReal& parameter) const;
  // flag: 2 when the answer is the object's own position.
  virtual s_point nearest_point(const s_point&, int& flag) const {
    flag = 2;
    return position();
  }
  virtual bool coincides_with(const gobject&) const { return false; }
  // Expressions that objects hold (a visibility condition, a relation's value), bound as
  // expression vertices of the variable engine: the symbolic layer fills these in.
  virtual void RegisterDefinitions(figure_engine&) {}
  virtual void BindExpression(figure_engine&) {}
  virtual void UpdateExpressionValue(figure_engine&) {}
  virtual void ResetBinding(figure_engine&) {}
  // Hands the bound vertex back to be solved again, after the others.
  virtual void RequeueBinding(figure_engine&) {}
  virtual void AnalyseSingleVariable(SymScalarList&) {}
  virtual bool HasBinding() const { return false; }
  virtual void VisitExpression(SymScalarFunctional&) {}
  virtual void TakeExpressionValue() {}
  virtual void SetCondition(const SymScalar&) {}
  virtual void ClearCondition() {}
  virtual bool IsVisible() const { return true; }
  virtual void Accept(gobjectVisitor& visitor);

  // Flag words.
  std::uint16_t word_a() const { return a_; }
  // Asks for the line of the flag words ahead of a walk that sets them.
  void prefetch_words() const { __builtin_prefetch(&a_); }
  std::uint16_t word_b() const { return b_; }
  std::uint16_t word_c() const { return c_; }
  std::uint16_t word_d() const { return d_; }
  bool has_a(std::uint16_t bits) const { return (a_ & bits) == bits; }
  bool has_c(std::uint16_t bits) const { return (c_ & bits) == bits; }
  bool has_d(std::uint16_t bits) const { return (d_ & bits) == bits; }
  void set_a(std::uint16_t bits, bool on) {
    // The weight changes only through set_degree_weight and set_words, which note it.
    QUIRELLE_ASSERT((bits & a_weight_mask) == 0);
    a_ = on ? (a_ | bits) : (a_ & ~bits);
  }
  void set_c(std::uint16_t bits, bool on) { c_ = on ? (c_ | bits) : (c_ & ~bits); }
  void set_d(std::uint16_t bits, bool on) { d_ = on ? (d_ | bits) : (d_ & ~bits); }
  void set_words(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d);
  // Marks this object for removal when one of the sources (null ones skipped) is marked and it
  // is not yet; whether it marked it.
  bool mark_removal_with(std::initializer_list<const gobject*> sources);

  bool is_defined() const { return has_a(a_defined); }
  bool is_planned() const { return has_a(a_planned); }
  bool is_queued() const { return has_a(a_queued); }
  bool is_held() const { return has_d(d_held); }
  bool has_fixed_bit() const { return has_d(d_fixed); }
  bool is_inactive() const { return has_d(d_inactive); }
  std::int32_t degree_weight() const { return (a_ & a_weight_mask) >> 2; }
  void set_degree_weight(std::int32_t weight);

  membership_state state() const { return static_cast<membership_state>(b_ & 7u); }
  void set_state(membership_state s);
  bool is_removed() const { return state() == membership_state::removed; }
  // Rises each time any object's state is set to removed: a holder of objects that drops the
  // removed ones need not look while it stays the same.
  static std::uint64_t removals();
  // Neither removed nor planned.
  bool is_open() const { return !is_removed() && !is_planned(); }

  // Constraint units still bearing on the object.
  std::int32_t constraint_count() const { return constraint_count_; }
  void adjust_constraint_count(std::int32_t delta) { constraint_count_ += delta; }
  // Weights of the incident edges that are not removed, plus 2 when fixed or held. The edges'
  // part is kept from the last recount while no edge weight, edge removal or incident-edge list
  // changed anywhere since (see edge_units_changed); every reset asks it, and the walk over the
  // edges was the reset's main cost.
  void recount();
  // The next recount walks the edges again.
  void forget_edge_units() { units_stamp_ = 0; }
  // Some edge's weight or removal, or some incident-edge list, changed: every kept part is stale.
  static void edge_units_changed();
  // The object went into an incident-edge list (gob_list tells).
  void note_in_edge_list() { in_edge_list_ = 1; }

  // Display state of a replacement object: word C bits 5, 12-14 and 15.
  void copy_flags(const gobject& other);
  // Words C and D beside a saved value.
  void save_flags();
  void swap_saved();

  const ZQName& name() const { return name_; }
  void set_name(const ZQName& name) { name_ = name; }
  gobject* clone() const { return clone_; }
  void set_clone(gobject* clone) { clone_ = clone; }
  std::int32_t tag() const { return tag_; }
  void set_tag(std::int32_t tag) { tag_ = tag; }
  gobject* match_partner() const { return partner_; }
  void set_match_partner(gobject* partner) { partner_ = partner; }
  bool is_temporary() const { return temporary_ != 0; }
  void set_temporary(bool on) { temporary_ = on ? 1 : 0; }

  // The incident-edge list, null until the first edge is added; sorted by ce_type.
  sorted_by_ce_type_gob_list* incident_edges() const { return edges_.get(); }
  void add_edge(edge& e);
  void remove_edge(edge& e);
  // Whether an edge of the kind may be in the incident-edge list: a kind never listed here
  // answers false, so a search for it need not walk the list (a clash of kinds only walks).
  bool may_list_edge_kind(std::int32_t kind) const { return (edge_kinds_ >> (kind & 31)) & 1u; }
  // Every way into the incident-edge list tells the kind here; the bits are never cleared.
  void note_listed_edge_kind(std::int32_t kind) { edge_kinds_ |= std::uint32_t{1} << (kind & 31); }

 private:
  // The list is defined above the object (gob_list.h), and so is its deleter.
  struct edge_list_deleter {
    void operator()(sorted_by_ce_type_gob_list* list) const;
  };
  static std::uint64_t edge_units_now();
  // Before words a and b replace this object's: a listed edge whose weight or removal changes
  // stales every kept part.
  void note_units(std::uint16_t a, std::uint16_t b);

  std::int32_t constraint_count_ = 0;
  std::uint32_t edge_kinds_ = 0;
  // The incident edges' part of the count, and the change stamp it was walked at (0: never).
  std::int32_t edge_units_ = 0;
  std::uint64_t units_stamp_ = 0;
  std::unique_ptr<sorted_by_ce_type_gob_list, edge_list_deleter> edges_;
  std::uint16_t a_;
  std::uint16_t b_;
  std::uint16_t c_;
  std::uint16_t d_ = 0;
  std::uint16_t saved_c_ = 0;
  std::uint16_t saved_d_ = 0;
  ZQName name_;
  gobject* clone_ = nullptr;
  std::int32_t tag_ = -1;
  gobject* partner_ = nullptr;
  std::uint8_t temporary_ = 0;
  // Set once the object went into an incident-edge list: only then do its weight and removal
  // count at its ends. The symbolic layer makes and drops relations by the dozen every pass.
  std::uint8_t in_edge_list_ = 0;
};
