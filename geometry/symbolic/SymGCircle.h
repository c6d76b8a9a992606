// The symbolic twin of a circle vertex through a point about a centre, with its curve face.
#pragma once

#include <memory>

#include "geometry/solver/gcircle.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGCurve.h"
#include "geometry/symbolic/SymGTwin.h"

class SymFormula;

// Made from its centre and a point on it, it holds the circle of their exact points at once.
// Its two symbolic parts share the one condition.
class SymGCircle : public SymGTwin<gcircle>, public SymGCirc, public SymGCurve {
 public:
  SymGCircle(SymFormula* formula, gobject* centre_point, gobject* point_on);
  ~SymGCircle() override;

  // The numeric step's choice, with the exact step that derives this object's parameters.
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;
  // Its size is fixed and its exact radius holds no variable.
  bool has_fixed_size() const override;

  void apply_symbolic_transform(const SymTransform& t) override;
  // An image the figure already has is answered; else the numeric path with twins.
  gobject_ptr add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                    ZQObjectCreationHandler* handler) override;
  void take_value(const gobject& other) override;
  // The point on it is held by a symbolic incidence.
  void attach(constraint_engine& engine) override;
  gobject_ptr make_twin(gobject* centre_point, gobject* point_on) const override;

  // t is the angle from the positive x direction.
  SymPoint PointAtParameter(const SymScalar& t) const override;
  SymPoint PointAt(const SymScalar& t) const override { return PointAtParameter(t); }
  // Its normal runs from the centre to p.
  SymLine TangentAt(const SymPoint& p) const override;
  // In a new variable named "T".
  bool ParametricForm(SymScalar& x, SymScalar& y, bool symbolic) const override;
  // The left side of X·X + Y·Y + D·X + E·Y + F = 0 in new variables named "X" and "Y".
  bool ImplicitForm(SymScalar& e, bool symbolic) const override;

  // The direction angle of p seen from the centre.
  SymScalar ParameterOfPoint(const SymPoint& p) const;

 private:
  // The exact circle, or with symbolic false its numeric values as constants.
  SymCircle CircleFor(bool symbolic) const;
};
