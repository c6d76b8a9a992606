// The planner's constraint managers: graph objects that may take over constraints of a vertex.
#pragma once

#include "geometry/solver/gob_list.h"

class constraint_engine;

// A manager accepts a vertex when it can make the vertex constructible; the planner then
// commits or cancels that offer.
class constraint_manager : public gobject {
 public:
  virtual bool offer(gobject& vertex) = 0;
  virtual void cancel_offer() = 0;
  virtual void commit_offer(constraint_engine& engine) = 0;
  virtual void reset_offers() = 0;
};

// Elements that are not managers are passed over.
class ConstraintManagerList : public gob_list {
 public:
  // Asks the managers in order and stops at the first that accepts.
  bool offer(gobject& vertex);
  void cancel_offer();
  void commit_offer(constraint_engine& engine);
  void reset_offers();
};
