// The symbolic twin of an infinite line vertex.
#pragma once

#include <memory>

#include "geometry/solver/gline.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGTwin.h"

class SymFormula;

class SymGLine : public SymGTwin<gline>, public SymGBasicLine {
 public:
  // On the numeric value of the exact line.
  SymGLine(SymFormula* formula, const SymLine& line);
  ~SymGLine() override;

  // The numeric step's choice, with the exact step that derives this object's parameters.
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;

  void apply_symbolic_transform(const SymTransform& t) override;
  // An image the figure already has is answered; else a new twin tied to this line by image
  // edges.
  gobject_ptr add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                    ZQObjectCreationHandler* handler) override;
  void take_value(const gobject& other) override;
  gobject_ptr make_line_copy() const override;

  // The exact line's own parametrisation.
  SymPoint PointAtParameter(const SymScalar& t) const override;

  // The numeric line is set; the record's cached values follow unless their symbols are locked.
  void SetNumericLine(const s_line& l);
  // The numeric line with one variable set to number; false when a coefficient is not finite.
  bool ValueAt(const SymScalar& variable, const ZQReal& number, s_line& out) const;
};
