// The angle facts of two points on one object: on a circle, on a line, on a regular polygon.
#pragma once

class angle_constraint_engine;
class gobject;

// Called for each unordered pair of points joined to the owner by relations of one kind.
class IncidenceBasedConstraintCreator {
 public:
  virtual ~IncidenceBasedConstraintCreator() = default;
  virtual void create(angle_constraint_engine& engine, gobject& owner, gobject* p, gobject* q) = 0;
};

// Two points on a circle and its centre make an isosceles triangle.
class CircleIncidenceConstraintCreator : public IncidenceBasedConstraintCreator {
 public:
  void create(angle_constraint_engine& engine, gobject& owner, gobject* p, gobject* q) override;
};

// The segment between two points on a line runs across the line's normal.
class LineIncidenceConstraintCreator : public IncidenceBasedConstraintCreator {
 public:
  void create(angle_constraint_engine& engine, gobject& owner, gobject* p, gobject* q) override;
};

// Two vertices of a regular polygon and its centre make an isosceles triangle.
class NgonIncidenceConstraintCreator : public IncidenceBasedConstraintCreator {
 public:
  void create(angle_constraint_engine& engine, gobject& owner, gobject* p, gobject* q) override;
};
