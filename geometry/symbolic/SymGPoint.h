// The symbolic twin of a point vertex: a point with its exact position record.
#pragma once

#include <memory>

#include "geometry/solver/gpoint.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGTwin.h"

class SymFormula;

// The numeric point keeps where the solver put it; the record keeps the exact position, which
// the object's symbolic step writes again at every solve.
class SymGPoint : public SymGTwin<gpoint>, public SymGCirc {
 public:
  // Starts out with its numeric position as its exact one, until a symbolic step places it.
  explicit SymGPoint(const s_point& p);
  // At the numeric value of the exact position.
  SymGPoint(SymFormula* formula, const SymVector& position);
  ~SymGPoint() override;

  // The numeric step's choice, with the exact step that derives this object's parameters.
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;

  // The numeric point moves; the record's cached values follow unless their symbols are locked.
  void drag_to(const s_vector& offset) override;
  void apply_symbolic_transform(const SymTransform& t) override;
  // A null or plain other object copies only the numeric value.
  void take_value(const gobject& other) override;
  // Pinned: held in place and at constant coordinates; symbols make a point free to move.
  bool is_fixed() const override;
  gobject_ptr transformed_point(const transform& t) const override;
  gobject_ptr make_copy() const override;

  // The point itself, whatever t.
  SymPoint PointAtParameter(const SymScalar& t) const override;

  // The exact coordinates take the numeric position as their values.
  void RefreshSymbolic();
  // The numeric point with one variable set to number; false when a coordinate is not finite.
  bool ValueAt(const SymScalar& variable, const ZQReal& number, s_point& out) const;
};
