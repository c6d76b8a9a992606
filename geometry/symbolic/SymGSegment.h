// The symbolic twin of a segment vertex, with the operations it shares with the vector twin.
#pragma once

#include <memory>

#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGTwin.h"

class SymFormula;

// Made from two point vertices, it holds the line through their exact points at once.
class SymGSegment : public SymGTwin<gsegment>, public SymGBasicLine {
 public:
  SymGSegment(SymFormula* formula, gobject* first, gobject* second);
  ~SymGSegment() override;

  // The numeric step's choice, with the exact step that derives this object's parameters.
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;

  void apply_symbolic_transform(const SymTransform& t) override;
  // An image the figure already has is answered; else the twin between the ends' images.
  gobject_ptr add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                    ZQObjectCreationHandler* handler) override;
  void take_value(const gobject& other) override;
  // The ends are held by symbolic incidences.
  void attach(constraint_engine& engine) override;
  gobject_ptr make_twin(gobject* first, gobject* second) const override;

  // The first end at 0, the second at 1.
  SymPoint PointAtParameter(const SymScalar& t) const override;
  // From the first end's exact point to the second's.
  SymVector SymbolicVector() const;
  // The numeric ends with one variable set to number; false when a coordinate is not finite.
  bool ValueAt(const SymScalar& variable, const ZQReal& number, s_point ends[2]) const;

  // The same for any two-end object, the vector twin's too.
  static SymPoint PointBetweenEnds(const gsegment& s, const SymScalar& t);
  static SymVector VectorBetweenEnds(const gsegment& s);
  // Both ends' symbolic incidences, kept in the two-end object and inserted.
  static void AttachEnds(gsegment& s, constraint_engine& engine);
  static bool EndsAt(const gsegment& s, const SymScalar& variable, const ZQReal& value,
                     s_point ends[2]);
  // The existing image, else the numeric path with twins.
  static gobject_ptr ImageOfTwoEndObject(gsegment& s, constraint_engine& engine,
                                         gobject& transform_vertex,
                                         ZQObjectCreationHandler* handler);
};
