// A rewrite rule of the constraint graph: a small pattern around one key relation that, where
// it matches the figure, switches the key off and puts an equivalent relation in its place.
#pragma once

#include <cstdint>

#include "geometry/solver/constraint_engine.h"
#include "geometry/solver/edge.h"

// The pattern is a private engine of placeholder objects, never planned; matching binds its
// objects to the figure's through their match partners. A rewrite fires only when, with the key
// switched off, one of the key's ends can be placed from its other relations; every failed
// attempt leaves the figure as it was, partner links aside.
class edge_replacement_rule {
 public:
  edge_replacement_rule();
  edge_replacement_rule(const edge_replacement_rule&) = delete;
  edge_replacement_rule& operator=(const edge_replacement_rule&) = delete;

  // Virtual operations, in their fixed order.
  // Tries the rule at one relation of the figure engine; true when it fired.
  virtual bool match_at(constraint_engine& engine, edge& relation);
  virtual bool disable_key(constraint_engine& engine);
  virtual void restore_key(constraint_engine& engine);
  // Builds the replacement from the bound figure objects; false when it cannot.
  virtual bool make_replacement() = 0;
  // Adds the replacement at the front of the figure, temporary; false when there is none or the
  // engine refuses it.
  virtual bool apply(constraint_engine& engine);
  virtual bool after_disable(constraint_engine&) { return true; }
  // The acceptance test after a match: the apart test.
  virtual bool check();
  virtual ~edge_replacement_rule();

  constraint_engine& pattern() { return pattern_; }
  edge* key() const { return key_.Get(); }
  const gobject_ptr& replacement() const { return replacement_; }

 protected:
  // Adds a pattern object; answers it.
  template <class T>
  T* add(T* object) {
    gobject_ptr keep(object);
    pattern_.add_object(object);
    kept_.push_back(keep);
    return object;
  }
  void set_key(edge* key) { key_ = edge_ptr(key); }
  void set_replacement(const gobject_ptr& r) { replacement_ = r; }
  void set_apart(gobject* a, gobject* b) {
    apart_a_ = gobject_ptr(a);
    apart_b_ = gobject_ptr(b);
  }
  // The figure object bound to a pattern object, or null.
  static gobject* bound(const gobject* pattern_object) {
    return pattern_object ? pattern_object->match_partner() : nullptr;
  }
  // The figure relation bound to the key.
  edge* figure_key() const;

 private:
  bool try_binding(constraint_engine& engine, edge& relation, gobject* first, gobject* second);
  bool progress_test(constraint_engine& engine);
  // One end of the progress test; the byte remembers a cleared free flag.
  bool end_progresses(gobject* end, std::uint8_t& was_free);

  constraint_engine pattern_;
  std::vector<gobject_ptr> kept_;
  edge_ptr key_;
  gobject_ptr replacement_;
  gobject_ptr apart_a_;
  gobject_ptr apart_b_;
  // Figure objects whose free flag the progress test cleared.
  gobject* end_a_ = nullptr;
  gobject* end_b_ = nullptr;
  std::uint8_t end_a_was_free_ = 0;
  std::uint8_t end_b_was_free_ = 0;
};
