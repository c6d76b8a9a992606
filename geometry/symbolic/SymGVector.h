// The symbolic twin of a vector vertex.
#pragma once

#include <memory>

#include "geometry/solver/gsegment.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGTwin.h"

class SymFormula;

// Unlike the segment, its record stays all 0 until the vector's symbolic step writes it.
class SymGVector : public SymGTwin<gvector>, public SymGBasicLine {
 public:
  SymGVector(SymFormula* formula, gobject* tail, gobject* head);
  ~SymGVector() override;

  // The numeric step's choice, with the exact step that derives this object's parameters.
  bool choose_construction(std::unique_ptr<construction>& step, bool create) override;

  void apply_symbolic_transform(const SymTransform& t) override;
  gobject_ptr add_transformed_image(constraint_engine& engine, gobject& transform_vertex,
                                    ZQObjectCreationHandler* handler) override;
  void take_value(const gobject& other) override;
  // The ends are held by symbolic incidences.
  void attach(constraint_engine& engine) override;
  gobject_ptr make_twin(gobject* first, gobject* second) const override;

  // The tail at 0, the head at 1.
  SymPoint PointAtParameter(const SymScalar& t) const override;
  // From the tail's exact point to the head's.
  SymVector SymbolicVector() const;
  bool ValueAt(const SymScalar& variable, const ZQReal& number, s_point ends[2]) const;
};
