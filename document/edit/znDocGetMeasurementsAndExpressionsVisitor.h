// Collects the named results of a figure's measurements and expressions into two maps, filtered
// by mode: all, vector or scalar results, each as shown or as numbers, or the complete ones.
#pragma once

#include "document/items/znItemVisitor.h"
#include "document/model/znOutputMap.h"

class znEditOutputContext;

// The result kinds as data: X(visit, map, vector). A kind whose results are collected plugs in
// with its one row (the mechanics kinds' rows are here before their classes: their visits reach
// the item through its handle).
#define QUIRELLE_OUTPUT_VISITS(X)               \
  X(AngleMeasure, measurements, false)          \
  X(ArcDistanceMeasure, measurements, false)    \
  X(AreaMeasure, measurements, false)           \
  X(CircleRadiusMeasure, measurements, false)   \
  X(CoordinateMeasure, measurements, true)      \
  X(DirectionMeasure, measurements, false)      \
  X(DistanceMeasure, measurements, false)       \
  X(Expression, expressions, false)             \
  X(EquationMeasure, measurements, true)        \
  X(PerimeterMeasure, measurements, false)      \
  X(PinReactionMeasure, measurements, true)     \
  X(ReactionForceMeasure, measurements, false)  \
  X(ResultantAcceleration, measurements, false) \
  X(VectorCoefficientMeasure, measurements, true)

class znDocGetMeasurementsAndExpressionsVisitor : public znItemVisitor {
 public:
  // 0 all, 1 all as numbers, 2 vector, 3 vector as numbers, 4 scalar, 5 scalar as numbers,
  // 6 complete results; any other mode collects nothing. With compute now, each result is
  // computed afresh through the document's engine.
  znDocGetMeasurementsAndExpressionsVisitor(znOutputMap* measurements, znOutputMap* expressions,
                                            int mode, bool computeNow,
                                            znEditOutputContext* document)
      : measurements_(measurements),
        expressions_(expressions),
        mode_(mode),
        computeNow_(computeNow),
        document_(document) {}
  virtual ~znDocGetMeasurementsAndExpressionsVisitor() = default;

#define QUIRELLE_OUTPUT_VISIT_DECLARATION(visit, map, vector) \
  void Visit##visit(zn##visit& item, const znItemHandle& self) override;
  QUIRELLE_OUTPUT_VISITS(QUIRELLE_OUTPUT_VISIT_DECLARATION)
#undef QUIRELLE_OUTPUT_VISIT_DECLARATION
  // Its two results, each under its own name, only when both have one.
  void VisitVelocityAccelerationMeasure(znVelocityAccelerationMeasure& item,
                                        const znItemHandle& self) override;
  // Collects nothing.
  void VisitDifferentialEquation(znDifferentialEquation&, const znItemHandle&) override {}

  // Told of every result stored, with its item and name.
  virtual void OnResultStored(znItem&, const wxString&) {}

 private:
  void Take(const znItemHandle& self, znOutputMap* map, bool vector);
  bool Admits(const znResult& result, bool vector) const;
  bool RealMode() const {
    return mode_ == 1 || mode_ == 3 || mode_ == 5;
  }

  znOutputMap* measurements_;
  znOutputMap* expressions_;
  int mode_;
  bool computeNow_;
  znEditOutputContext* document_;
};
