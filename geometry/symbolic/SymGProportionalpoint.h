// The symbolic proportional point object: C = A + t·(B - A) for an exact ratio t that the
// user's variables may drive.
#pragma once

#include "engine/nodes/SymScalar.h"
#include "geometry/solver/gderived_relation.h"
#include "geometry/symbolic/QuantitativeBinding.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymGTwin.h"

class SymFormula;

class SymGProportionalpoint
    : public QuantitativeBinding<SymGTwin<gproportionalpoint>, SymGProportionalpoint>,
      public SymGeomObj,
      public QuantitativeSymEdge {
 public:
  SymGProportionalpoint(SymFormula* formula, gobject* first, gobject* second, gobject* point,
                        const SymScalar& ratio, const ZQReal& numeric);
  ~SymGProportionalpoint() override;

  // The ratio: the steps that place the points read it here.
  SymScalar Value() const override { return ratio_; }
  SymScalar& ValueRef() override { return ratio_; }
  void SetValue(const SymScalar& value) override { ratio_ = value; }
  void SetNumericValue(const ZQReal& x) override;
  ZQReal NumericValue() const override { return ratio; }
  bool IsBindable() const override { return is_known(); }
  void TakeExpressionValue() override { ratio = ratio_.Value(); }

  const SymScalar& Ratio() const { return ratio_; }
  // The parameter of the foot of C on the line AB: 0 at A, 1 at B; 0 when A and B coincide.
  ZQReal MeasuredValue() const;

 protected:
  std::unique_ptr<construction> make_step(int which) override;

 private:
  SymScalar ratio_;
};
