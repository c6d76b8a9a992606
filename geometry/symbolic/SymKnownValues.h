// Known values between graph objects: distances and directions found among stored relations or
// computed from the objects' symbolic values, recorded ones, and angles from known sides and
// heights.
#pragma once

#include <memory>

#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"

class edge;
class gobject;
class SymPoint;
class SymVariableContext;

// The lookups ask the relations first, so a value the user or an earlier step named is reused.
// A lookup only reads: what a value newly named should leave for the next request is stored by
// a record call of its own (a distance between two objects already placed in this run, a
// direction between two points of known coordinates), so that each is named once. Objects are
// the graph objects whose symbolic records (SymBasicGeomObj) give their exact points, lines and
// circles.
class SymKnownValues {
 public:
  // The relations the context keeps: the engine's constraints and those the derivation stored.
  class Relations {
   public:
    virtual ~Relations();
    // A relation of the distance match class (distance, incidence, tangency) joining a and b.
    virtual edge* FindDistanceRelation(gobject* a, gobject* b) = 0;
    // A direction relation joining a and b, either way round.
    virtual edge* FindDirectionRelation(gobject* a, gobject* b) = 0;
    virtual void AddDistanceRelation(gobject* a, gobject* b, const SymScalar& value) = 0;
    virtual void AddDirectionRelation(gobject* a, gobject* b, const SymScalar& value) = 0;
    // The value turned by a half turn when the numeric direction angle points away from b.
    virtual void AddOrientedDirectionRelation(gobject* a, gobject* b, const SymScalar& value,
                                              const ZQReal& angle) = 0;
    virtual bool KnownCoordinates(gobject* p, SymPoint& out) = 0;
    // False only when no direction relation can join o to any object and o has no known
    // coordinates: the direction searches then pass o by. True unless the relations know.
    virtual bool MayKnowDirectionOf(gobject* o);
  };

  // Over the context's own relations.
  explicit SymKnownValues(SymVariableContext& context);
  SymKnownValues(SymVariableContext& context, Relations& relations);
  SymKnownValues(const SymKnownValues&) = delete;
  SymKnownValues& operator=(const SymKnownValues&) = delete;
  ~SymKnownValues();

  // The object a congruence copy stands for: a three-point congruence copies its apex, a
  // four-point one the point it was last placed at. Any other object stands for itself.
  static gobject* StandIn(gobject* o);

  // Whether two relation values simplify to the same expression (x - y to zero); a runaway
  // simplification counts as different.
  static bool SameValue(const SymScalar& x, const SymScalar& y);

  // The exact distance by the kinds of a and b: point-like, line-like or circle; 0 otherwise.
  SymScalar DistanceBetween(gobject* a, gobject* b) const;
  // A stored relation's value as a distance measured to centres; for a point or circle and a
  // line, signed by the side of the line a lies on.
  bool FindKnownDistance(gobject* a, gobject* b, SymScalar& out);
  // Between the points (or centres) of a and b: the known value (found set), else a newly named
  // one, which RecordPointPointDistance stores. A congruence copy stands for the object it
  // copies.
  SymScalar PointPointDistance(gobject* a, gobject* b, bool& found);
  // Stores d, the value PointPointDistance (a, b) named, between the points (for circles their
  // centres) when both were placed in this run.
  void RecordPointPointDistance(gobject* a, gobject* b, const SymScalar& d);
  // The signed distance of a point (or a circle's centre) from a line; a newly named value is
  // stored by RecordPointLineDistance. A copy in the line's place is never looked up: what is
  // known of it is known of the point it copies.
  SymScalar PointLineDistance(gobject* a, gobject* b, bool& found);
  void RecordPointLineDistance(gobject* a, gobject* b, const SymScalar& d);

  // A direction angle from a to b: stored, or from a chord or isosceles configuration of stored
  // directions around a or b.
  bool FindKnownValue(gobject* a, gobject* b, SymScalar& out);
  // The same, where a direction between two points of known coordinates also counts: it is
  // named and recorded (RecordCoordinateDirection) where the search first needs it.
  bool FindOrRecordKnownValue(gobject* a, gobject* b, SymScalar& out);
  // A stored direction relation between a and b, either way round.
  bool KnownDirectionBetween(gobject* a, gobject* b, SymScalar& out);
  // The direction from a to b when both are points of known coordinates, named and stored;
  // false, with nothing stored, otherwise.
  bool RecordCoordinateDirection(gobject* a, gobject* b, SymScalar& out);
  // v turned a quarter turn either way so that it points from a towards b in the figure.
  SymScalar PerpendicularDirection(gobject* a, gobject* b, const SymScalar& v) const;

  // Stores the known direction from a to b unless a direction relation joins them already.
  void RecordDirection(gobject* a, gobject* b);
  // The directions from a three-point congruence's apex to its two ends; other objects add
  // nothing.
  void RecordCongruenceDirections(gobject* congruence);
  // A tangency of the circle and the line, whose normal is polar: the normal's angle is the
  // direction from the circle's centre to the target (the point of contact).
  void RecordTangentNormalDirection(gobject* target, gobject* circle, gobject* line);

  // Names and stores the distance between a and b (for circles, between their centres) unless
  // one is known already, so that each distance is stored once.
  void RecordKnownDistance(gobject* a, gobject* b);
  // The distances from a three-point congruence's apex to its two ends; other objects add
  // nothing.
  void RecordCongruenceDistances(gobject* congruence);

  // The angle between two segments with a common end, from three known sides (law of
  // cosines) or from a known side and a known height; oriented by the numeric figure.
  bool AngleFromSides(gobject* first, gobject* second, SymScalar& out);
  bool AngleFromHeight(gobject* first, gobject* second, SymScalar& out);
  bool AngleFromHeightEither(gobject* first, gobject* second, SymScalar& out);

 private:
  // Whether the direction searches may name and record directions from known coordinates.
  enum class Coordinates { ignored, recorded };

  bool ConvertedDistance(gobject* a, gobject* b, SymScalar& out);
  bool FindValue(gobject* a, gobject* b, SymScalar& out, Coordinates use);
  bool DirectionBetween(gobject* a, gobject* b, SymScalar& out, Coordinates use);
  bool ChordDirection(gobject* a, gobject* b, SymScalar& out, Coordinates use);
  bool DirectionFrom(gobject* m, gobject* p, SymScalar& out, Coordinates use);
  bool DirectionAcrossCentre(gobject* m, gobject* a, gobject* b, SymScalar& out, Coordinates use);
  bool RadiusFromChord(gobject* centre, gobject* b, SymScalar& out, Coordinates use);

  SymVariableContext& context_;
  std::unique_ptr<Relations> own_;
  Relations& relations_;
};
