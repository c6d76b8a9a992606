// The symbolic part of the figure's transformations: the exact map beside the numeric one.
#pragma once

#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymPoint.h"
#include "geometry/symbolic/SymTransform.h"

class SymFormula;

// The map is rebuilt from the exact defining data (vector, mirror, centre and angle or factor)
// whenever a step writes them; images of symbolic objects are mapped with it.
class SymGTransform : public SymGeomObj {
 public:
  // The map starts as the identity; the formula is the engine's (may be null), self the object.
  SymGTransform(SymFormula* formula, gobject* self) : SymGeomObj(self), formula_(formula) {}
  SymGTransform(const SymGTransform&) = delete;
  SymGTransform& operator=(const SymGTransform&) = delete;

  // Rebuilds the map from the defining data; the base has none.
  virtual void UpdateTransform() {}
  ~SymGTransform() override;
  virtual bool IsTranslation() const { return false; }
  virtual bool ScalesLengths() const { return false; }
  virtual bool ReversesOrientation() const { return false; }
  // A copy of the centre of a rotation or dilatation; the origin for the others. The stored
  // centre is never handed out.
  virtual SymPoint Centre() const { return SymPoint(SymScalar(0), SymScalar(0)); }

  const SymTransform& Transform() const { return transform_; }
  // A map the steps derived from the defining data, with its cells named.
  void AssignTransform(const SymTransform& t) { transform_ = t; }
  SymFormula* Formula() const { return formula_; }

 protected:
  void SetTransform(const SymTransform& t) { transform_ = t; }

 private:
  SymFormula* formula_;
  SymTransform transform_;
};
