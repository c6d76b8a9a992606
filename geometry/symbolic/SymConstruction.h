// The part every symbolic construction step shares: its formula library, registration of the
// relations it makes known, relation distances and the symbolically determined bit.
#pragma once

#include "engine/nodes/SymScalar.h"
#include "geometry/solver/gobject.h"

class edge;
class s_point;
class SymFormula;
class SymVariableContext;
class SymVector;

// A symbolic step derives from its numeric step first and from this mixin second; the numeric
// step places the target, the symbolic step then derives its exact value from the exact values
// of the objects and relations the numeric step read.
class SymConstruction {
 public:
  // The library is the engine's, not owned; it may be null only in steps that never compute.
  explicit SymConstruction(SymFormula* formulas) : formulas_(formulas) {}
  SymConstruction(const SymConstruction&) = delete;
  SymConstruction& operator=(const SymConstruction&) = delete;
  virtual ~SymConstruction();

  SymFormula* formulas() const { return formulas_; }
  SymVariableContext* context() const;

  // After a compute: every plan-used relation of the target whose other end is symbolically
  // determined (or that has no other end) becomes a known relation of the context, once: a
  // relation already in the context's list is not added again on a later run.
  virtual void RegisterKnownRelations(gobject_ptr target);

  // The signed distance between the centre (or line) of the target and the other end's that the
  // relation prescribes on the branch; 0 for pairs and kinds no step places by distance.
  static SymScalar RelationDistance(const edge& relation, int branch);
  // Between the centres of two points or circles.
  static SymScalar CentreDistance(const edge& relation, const gobject& a, const gobject& b,
                                  int branch);
  // The signed offset of the centre of p from the line l.
  static SymScalar CentreLineDistance(const edge& relation, const gobject& p, int branch);

  // The exact direction a direction relation gives its line: the polar unit vector at its
  // angle, or (1, slope) in slope form, turned round when the relation is reversed.
  static SymVector DirectionOfRelation(const edge& direction);
  // False for a slope whose number is not finite (a vertical direction): (1, slope) then names
  // no direction, and the step resets rather than store a line of infinite coefficients.
  static bool HasExactDirection(const edge& direction);
  // 0 for an object without an exact record, and for a point.
  static SymScalar RadiusOf(const gobject& object);

  // Condition offsets of the circle steps: a relation between the target circle (centre C,
  // radius r) and a known object K reduces to an offset e and the numeric step's radius
  // coefficient b. For a circular K the centres lie |e + b·r| apart; for a line-like K the
  // signed distance of C from the line is -side·(b·r + e).
  static SymScalar ConditionOffset(const edge& relation, const gobject& target,
                                   const gobject& known, int side);
  static SymScalar CircleConditionOffset(const edge& relation, const gobject& known, int side);
  static SymScalar LineConditionOffset(const edge& relation);
  // Whether the relation is measured from the circumference of the circle k: k is a circle and
  // the relation is not an incidence of k with a circle, a line, a segment or a vector.
  static bool MeasuresFromCircumference(const edge& relation, const gobject& k);
  // A known point lies on the target circle.
  static bool IsPointIncidence(const edge& relation, const gobject& target);

  // The exact value of a radius relation; a numeric one gives its number.
  static SymScalar ExactRadius(const edge* radius);
  // The cached value is a finite number.
  static bool HasFiniteValue(const SymScalar& e);
  // Moves the numeric target onto its exact value unless it already agrees, relative to the
  // size of its coordinates; a point that is not finite leaves it where it is.
  static void FollowExactPoint(gobject& target, const s_point& p);

  // Bit 13 of word A: the target's exact record holds values derived in this run.
  static bool IsDetermined(const gobject* object);
  static void MarkDetermined(gobject& object);
  static void ClearDetermined(gobject& object);

 private:
  SymFormula* formulas_;
};
