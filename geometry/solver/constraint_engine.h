// The constraint engine: object list, insertion and removal, trial state, planning and solving.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "geometry/numeric/transform.h"
#include "geometry/solver/ConstraintManagerList.h"
#include "geometry/solver/construction_list.h"
#include "geometry/solver/edge.h"
#include "geometry/solver/fixed_vertex_set.h"
#include "geometry/solver/gob_list.h"
#include "geometry/solver/plan_record.h"

class edge_replacer;
class read_places;
class NameGenerator;
class symbolic_context;
class transform_event_handler;
class ZQObjectCreationHandler;

// Planning peels the graph from the outside in: a vertex that its open constraints can place
// is given a step, which goes to the front of the plan, and is taken out of the remaining
// graph. When nothing can be taken the planner releases holds, asks its managers and rewrite
// rules, sets releasable constraints aside, and last fixes the rigid motion by a fixed-vertex
// set. A failed planning keeps the previous plan, so the figure keeps moving with it.
class constraint_engine {
 public:
  enum status_code : std::int32_t { solved = 0, failed = 1 };

  constraint_engine();
  constraint_engine(const constraint_engine&) = delete;
  constraint_engine& operator=(const constraint_engine&) = delete;
  virtual ~constraint_engine();

  // Rewrite rules: when one fired, the queue is seeded again and its front answered.
  virtual gobject* apply_rules();
  // True when apply_rules can fire only while some object is unplanned: a planning that has
  // planned everything then need not ask it, nor walk the list again to see that it is done.
  virtual bool rules_need_open_objects() const;

  // Insertion and lookup.
  edge* find_edge_between(const gobject* a, const gobject* b, std::int32_t ce) const;
  // An edge of the same class already joins the same ends.
  bool already_present(const gobject* object) const;
  bool can_add(const gobject* object) const;
  bool add_object(gobject* object, bool at_front = false);
  void insert_object(gobject* object, bool at_front = false);
  // Segments joined through congruences share a group number, dense from 1; 0 for the others.
  void number_congruence_groups();
  // While held, inserting congruences numbers nothing; the outermost release numbers once
  // when one went in. A caller adding many congruences in a row so walks the objects once.
  void hold_congruence_numbering(bool hold);
  // In the ends' lists and the object list; answers the object list's handle on old_edge.
  gobject_ptr replace_edge(edge* old_edge, edge* new_edge);
  // The images under the transform vertex of every flagged object.
  void make_images_of_flagged(gobject& transform_vertex, ZQObjectCreationHandler* handler);
  // The image a run of make_images_of_flagged has made of the object so far; null outside a
  // run or for none. An object two flagged objects share (a line and the envelope tracing it)
  // so gets one image, where images that no pair links could not be found again.
  gobject* image_made_in_run(const gobject& object) const;
  // The image of object under the transform vertex that the figure already has: the object
  // itself when it defines the transform, else the far end of its image pair; null for none.
  gobject* find_object_for_symbolic(gobject& transform_vertex, gobject& object) const;
  // That image, or a new one made, named, added at the front, linked when asked and told to
  // the handler.
  gobject_ptr object_for_symbolic(gobject& transform_vertex, gobject& object,
                                  ZQObjectCreationHandler* handler, bool link = true);
  // A new image that source's kind made: display state copied, added, tied to the source by an
  // image pair of link_weight unless it is negative, and told to the handler.
  void adopt_image(gobject& transform_vertex, gobject& source, const gobject_ptr& image,
                   std::int32_t link_weight, ZQObjectCreationHandler* handler);
  static constexpr std::int32_t kNoLink = -1;
  // Names a new image after its source, primed; an engine that keeps names primes it until the
  // name is free and registers it, so two images of one source never share a name.
  virtual void name_image(gobject& image, const gobject& source);
  // Ties object and its image to the transform vertex by a linked pair of image edges of the
  // given weight (0 for the members of a central conic), inserted at the front.
  void link_images(gobject* transform_vertex, gobject* object, gobject* image, std::int32_t weight);

  // Removal. Both answer as the removal cascade does; remove_flagged answers whether any
  // object was flagged.
  std::int32_t remove_object(gobject* object);
  bool remove_flagged();
  void clear_engine();

  // Holds and the trial state.
  void set_holds(bool hold);
  void unhold_non_points();
  int move_to_end_and_hold(gobject* object);
  // As move_to_end_and_hold on each in turn, with the holds of other objects released once.
  void move_to_end_and_hold_all(const std::vector<gobject*>& moved);
  // Held last, the object's hold is the last the planner releases.
  void hold_at_end(gobject* object) {
    move_to_end_and_hold(object);
    dirty_ = true;
  }
  bool enter_trial();
  bool leave_trial();
  bool trial_open() const { return trial_open_ != 0; }

  // Planning and solving.
  void reset_plan(bool numeric);
  void reset_with_new_plan(bool numeric);
  std::int32_t plan(bool numeric, bool skip_verification);
  std::int32_t replan(bool skip_verification);
  // While on, a planning whose record shows it would make the plan it has, or the last trial's,
  // keeps that plan instead (plan_record). The literal planner never keeps one.
  void set_plan_keeping(bool on);
  bool plan_keeping() const { return plan_keeping_; }
  // How many plannings kept their plan so far.
  std::int32_t kept_plan_count() const { return kept_plan_count_; }
  // Changes whenever the list's membership or an object's edges change.
  std::uint64_t generation() const { return generation_; }
  // Plans afresh from an empty working queue; true when some live object is left undetermined.
  // The next solve plans again from there.
  bool check_plan();
  std::int32_t solve_pass();
  // plan_new: the plan is the one this pass's planning made a moment ago.
  void run_constructions(bool numeric_start, bool plan_new = false);
  // While set, a pass outside a fixed-vertex set whose steps all allow it places the figure by
  // numbers alone: the exact values stay those of the last full run.
  void set_numbers_only(bool on) { numbers_only_ = on; }
  // Set, a pass whose plan is new runs by numbers alone where it can and leaves the exact values
  // to a read; one that keeps its plan derives them, keeping most of what it derived before.
  void set_defers_new_plans_exact(bool on) { defers_new_plans_exact_ = on; }
  bool numbers_only() const { return numbers_only_; }
  // Whether the last pass that ran a plan placed the figure by numbers alone.
  bool last_pass_by_numbers() const { return last_pass_by_numbers_; }
  // The plan last run, run again whole as a pass that keeps its plan runs it, planning nothing
  // even when a change came in since; nothing without a plan that solved.
  void rerun_plan_whole();
  // Loose points on circles move onto them; segments whose ends run against their line swap them.
  void repair_after_run();
  bool is_fixed_by_set(const gobject* v) const;
  // The relations that fix the figure's size and place: distances and radii of a fixed size,
  // line equations with constant coefficients.
  std::int32_t count_fixing_relations() const;

  // Buffered values of a fixed-vertex alternative.
  void begin_alternative();
  void swap_alternative();

  // Keeps the frame when the first metric or position constraint arrives or changes.
  void adapt_frame(gobject* object, bool insertion);
  // A stored figure read back keeps the places it was stored with, met or not: its insertions
  // then move no frame.
  void keep_places_on_insertion(bool keep) { places_kept_ = keep; }
  // Every object inserted while set has its numbers taken there first, before anything moves
  // it; null for none.
  void take_places_on_insertion(read_places* places) { inserted_places_ = places; }
  // Whether inserting the object now may move the frame, which reads the object's value: an
  // insertion whose value waits for a later solve must take it first.
  bool insertion_may_move_frame(const gobject* object);

  gob_list& objects() { return objects_; }
  const gob_list& objects() const { return objects_; }
  // The objects a fixed-vertex set left unplanned at its last choice.
  gob_list& undetermined() { return undetermined_; }
  construction_list* current_plan() const { return plan_.get(); }
  std::int32_t status() const { return status_; }
  bool is_dirty() const { return dirty_; }
  void set_dirty() { dirty_ = true; }
  bool fixed_mode() const { return fixed_mode_ != 0; }
  std::int32_t alternative_phase() const { return alternative_phase_; }
  const fixed_vertex_set* current_fixed_set() const { return holder_.set.get(); }
  const std::vector<gobject_ptr>& fixed_set_objects() const { return holder_.objects; }
  ConstraintManagerList& managers() { return managers_; }
  sorted_by_ce_type_gob_list& ready_queue() { return queue_; }

  bool hold_free_objects() const { return hold_free_objects_ != 0; }
  void set_hold_free_objects(bool hold) { hold_free_objects_ = hold ? 1 : 0; }
  symbolic_context* context() const { return context_; }
  void set_context(symbolic_context* context) { context_ = context; }
  NameGenerator* name_generator() const { return name_generator_; }
  void set_name_generator(NameGenerator* names) { name_generator_ = names; }
  void set_edge_replacer(std::unique_ptr<edge_replacer> replacer);
  void set_transform_event_handler(std::unique_ptr<transform_event_handler> handler);
  const transform& frame_transform() const { return frame_; }
  bool transform_changed() const { return transform_changed_; }

  // The planner as written: the held-start search rescans the object list from its head on
  // every call, a planning with everything planned still asks every route, and each reset
  // walks for temporaries and calls every object's after-reset hook. Kept to check the
  // cheaper bookkeeping against.
  void set_literal_planning(bool literal) { literal_planning_ = literal; }
  bool literal_planning() const { return literal_planning_; }
  // Whether an edge of the list may carry the released mark: only mark_released sets it, and
  // a reset of every object clears it. The literal planner answers true always.
  bool may_hold_released_edges() const { return released_possible_ || literal_planning_; }
  // Whether an object of the kind may be in the list: every object coming in marks its kind
  // (hashed, never cleared), so false means none is. The literal planner answers true always.
  bool may_list_kind(std::int32_t kind) const {
    return literal_planning_ || (listed_kinds_ & kind_bit(kind)) != 0;
  }
  // Marks an edge as freeing a vertex leaves it: released, to be registered by its step.
  void mark_released(gobject& e) {
    e.set_a(gobject::a_released, true);
    released_possible_ = true;
  }

  // Consumes an edge as planning a vertex does: the vertices' edge hooks call it for an edge
  // whose condition another consumed edge has already used.
  void consume_edge(edge& e, bool numeric) { mark(&e, numeric); }
  // Queues v when a step can place it now; constraint managers and rewrite rules call it.
  bool try_queue(gobject* v, bool skip_verification);
  // Tries every unplanned object; true when there was one.
  bool seed(bool skip_verification);

 protected:
  // The steps of the planning loop; the angle engine and the finders build on them.
  gobject* take_from_queue();
  // plan after the reset it starts with.
  std::int32_t plan_from_reset(bool numeric, bool skip_verification);
  void process(gobject* v, bool numeric);
  void mark(gobject* object, bool numeric);
  void edge_consumed_at(gobject* v, edge& e, bool numeric, bool requeue);
  gobject* find_held_start(bool skip_verification, bool tangency_only);
  gobject* try_unhold(gobject* v, bool skip_verification);
  bool try_managers(bool skip_verification);
  bool try_with_managers(gobject* v, bool skip_verification);
  bool find_free_vertex(bool skip_verification, bool any_freedom, bool tangency_only);
  bool try_free_vertex(gobject* v, bool skip_verification, bool any_freedom);
  bool can_free(gobject* v);
  bool choose_edges(gobject* v, gob_list& chosen);
  bool choose_subset(gobject* v, gob_list& edges, std::int32_t k, gob_list& chosen);
  bool find_fixed_vertex_set();
  // Some live object is not planned yet.
  bool any_open_object() const;
  bool choose_fixed_vertex_set();

 private:
  struct fixed_vertex_set_holder {
    std::unique_ptr<fixed_vertex_set> set;
    std::vector<gobject_ptr> objects;
  };

  // The held objects in list order, with the releases known to fail left out until something
  // next to them changes, so that a stuck planning does not rescan from the list's head.
  struct held_start_index {
    struct entry {
      gobject* object = nullptr;
      bool tangency = false;
      bool dropped = false;
      bool failed[2] = {false, false};
    };
    // Positions as bits: a planning fills the sets with every position and then takes them out
    // and puts them back one at a time, which an ordered tree paid for with a node each.
    struct position_set {
      std::vector<std::uint64_t> words;
      void reset(std::size_t count) { words.assign((count + 63) / 64, 0); }
      void insert(std::int32_t i) { words[static_cast<std::size_t>(i) >> 6] |= bit(i); }
      void erase(std::int32_t i) { words[static_cast<std::size_t>(i) >> 6] &= ~bit(i); }
      // The smallest member at or above i; -1 when there is none. A walk by it meets what was
      // put back above it on its way, as a walk of an ordered set does.
      std::int32_t next(std::int32_t i) const {
        std::size_t w = static_cast<std::size_t>(i) >> 6;
        if (w >= words.size()) return -1;
        std::uint64_t m = words[w] & (~std::uint64_t{0} << (i & 63));
        while (m == 0) {
          if (++w == words.size()) return -1;
          m = words[w];
        }
        return static_cast<std::int32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(m)));
      }
      static std::uint64_t bit(std::int32_t i) { return std::uint64_t{1} << (i & 63); }
    };
    std::vector<entry> entries;
    // Each entry's object and position, sorted, for the retries' lookups: rebuilt by every
    // planning into the capacity the last one left, where a hash map allocated per entry.
    std::vector<std::pair<const gobject*, std::int32_t>> position;
    // [skip verification][tangency points only]: positions still worth trying.
    position_set pending[2][2];
    std::int32_t failures = 0;
    std::int32_t list_count = -1;
    bool valid = false;
    // The held objects a planning's first seed met in its walk, in list order, with the list's
    // count then: what the first build would walk the list again to find, while fresh.
    std::vector<gobject*> seeded;
    std::int32_t seeded_count = -1;
    bool seeded_fresh = false;
    bool collecting = false;
  };

  // The sources and images of the run of make_images_of_flagged under way; null between runs.
  std::unordered_map<const gobject*, gobject_ptr>* run_images_ = nullptr;

  gobject* literal_held_start(bool skip_verification, bool tangency_only);
  gobject* indexed_held_start(bool skip_verification, bool tangency_only);
  void build_held_starts();
  void forget_held_starts() {
    held_.valid = false;
    held_.seeded_fresh = false;
  }
  // v's count or open edges changed: v and its neighbours may release now.
  void touch_held_starts(const gobject* v);
  void retry_held_start(const gobject* o);

  // The list's structure changed: no record describes it any more.
  void note_structure_change();
  // The plan whose record the planning just reset to would make again; null for none.
  construction_list* plan_to_keep(bool skip_verification);
  // Whether the record's prepares and verifications answer as they did; on true the words are
  // those the recorded planning left.
  bool replay(plan_record& record);
  static constexpr std::size_t kReplayAhead = 4;
  void restore_words(const std::vector<plan_record::object_words>& words);
  void capture_words(std::vector<plan_record::object_words>& out) const;
  // A step the planning prepared for a choice; the record owns it unless kept is set.
  void note_prepared(gobject* v, std::unique_ptr<construction>& step, bool skip_verification,
                     bool as_made, bool defined, bool passed, bool kept);
  // A planning now takes a route whose reads no record covers.
  void stop_recording() { recording_.reset(); }
  // Debug builds: a fresh planning now makes the kept plan and leaves the same words.
  bool fresh_plan_agrees(std::int8_t holds, bool skip_verification);

  // The set's objects leave the engine; the set stays.
  void clear_holder_objects();
  void clear_holder();
  void create_holder_objects();
  void remove_temporaries();
  void reset_objects(bool numeric);
  // With keep, a step that passes stays in chosen_ for the target's processing.
  bool choose_construction_checked(gobject* v, bool skip_verification, bool keep = false);
  // The planner's prepare of a step it just made; true when the step stayed as made.
  bool prepare_made(construction& step) const;
  gobject* find_anchor(std::int32_t& positions, std::int32_t& metrics) const;
  // Whether a live object fixes a size (a metric of find_anchor's count): the last one found is
  // asked first, while it is still held, so that a file's thousands of distances do not each
  // walk the figure to learn that the first is there.
  bool has_live_metric();
  void rescale(ZQReal required, ZQReal current, bool insertion);
  void translate(const s_point& required, const s_point& current, bool insertion);
  void move_frame(const transform& t);

  std::int32_t alternative_phase_ = 0;
  std::int32_t status_ = solved;
  bool dirty_ = false;
  gob_list objects_;
  gob_list undetermined_;
  gob_list trial_objects_;
  std::uint8_t trial_open_ = 0;
  sorted_by_ce_type_gob_list queue_;
  std::unique_ptr<construction_list> plan_;
  std::unique_ptr<construction_list> trial_plan_;
  std::int32_t trial_status_ = solved;
  std::uint8_t hold_free_objects_ = 1;
  ConstraintManagerList managers_;
  transform frame_;
  bool transform_changed_ = true;
  bool places_kept_ = false;
  read_places* inserted_places_ = nullptr;
  // Held by objects_ while its departures stay as they were then.
  const gobject* live_metric_ = nullptr;
  std::uint64_t live_metric_departures_ = 0;
  std::unique_ptr<transform_event_handler> transform_handler_;
  symbolic_context* context_ = nullptr;
  NameGenerator* name_generator_ = nullptr;
  std::unique_ptr<edge_replacer> replacer_;
  fixed_vertex_set_holder holder_;
  std::uint8_t fixed_mode_ = 0;
  held_start_index held_;
  // The step the last held start's check made, until its target is processed.
  struct chosen_step {
    std::unique_ptr<construction> step;
    gobject* target = nullptr;
  };
  chosen_step chosen_;
  bool literal_planning_ = false;
  // Holds the next reset sets on the way (solve_pass leaves them to it): -1 none, else 0 or 1.
  std::int8_t holds_due_ = -1;
  bool numbers_only_ = false;
  bool defers_new_plans_exact_ = false;
  bool last_pass_by_numbers_ = false;
  // Objects came in since temporaries were last removed.
  bool temporaries_possible_ = false;
  // An edge was marked released since every object was last reset.
  bool released_possible_ = false;
  static std::uint64_t kind_bit(std::int32_t kind) { return std::uint64_t{1} << (kind & 63); }
  // The kinds of the objects that ever came in, one bit each (see may_list_kind).
  std::uint64_t listed_kinds_ = 0;
  std::int32_t congruence_numbering_holds_ = 0;
  bool congruence_numbering_due_ = false;

  bool plan_keeping_ = false;
  std::int32_t kept_plan_count_ = 0;
  // Bumped by every change to the list's membership or to an object's edges.
  std::uint64_t generation_ = 0;
  // The record of the planning under way; null once it takes a route no record covers.
  std::unique_ptr<plan_record> recording_;
  // While set, the reset writes each object's words here.
  std::vector<plan_record::object_words>* capture_ = nullptr;
  std::vector<plan_record::object_words> reset_words_;
  // The plan of the last trial, with its record: the next trial's first planning may keep it.
  std::unique_ptr<construction_list> trial_kept_;
};
