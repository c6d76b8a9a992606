// The symbolic twin of a central conic vertex through its foci and a point, or a parabola
// through its vertex and focus, with its conic face.
#pragma once

#include <memory>

#include "geometry/numeric/s_vector.h"
#include "geometry/solver/gcentral_conic.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/SymGTwin.h"

class SymFormula;

// Made from its points, it holds the conic of their exact points at once. Its conic part shares
// the one condition.
class SymGCentralConic : public SymGTwin<gcentral_conic>, public SymGBasicEllipse {
 public:
  // Foci f1, f2 and a point on the conic; an ellipse or a hyperbola.
  SymGCentralConic(SymFormula* formula, gobject* f1, gobject* f2, gobject* on, conic_type t);
  // The parabola with this vertex object and focus.
  SymGCentralConic(SymFormula* formula, gobject* vertex_object, gobject* focus);
  ~SymGCentralConic() override;

  // The numeric step's choice, with the exact step that derives this conic.
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;

  int CurveKind() const override { return kind(); }

  void apply_symbolic_transform(const SymTransform& t) override;
  // An image the figure already has is answered; else the numeric path with twins.
  gobject_ptr add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                    ZQObjectCreationHandler* handler) override;
  void take_value(const gobject& other) override;
  // A twin of the same class, formula and type through three other points.
  gobject_ptr make_twin(gobject* m1, gobject* m2, gobject* m3) const override;

  // The symbolic conic's cached values take the numeric conic's numbers, at its own scale.
  void RefreshFromNumeric();
  // The numeric defining points with variable at value; false when a coordinate is not finite.
  bool DefiningPointsAt(const SymScalar& variable, const ZQReal& value, s_point out[3]) const;

 private:
  // The exact conic of the members' exact points.
  SymEllipse ExactConic() const;
};
