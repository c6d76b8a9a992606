// The symbolic conics through two to five points.
#include "geometry/symbolic/SymConstructCentralConicSteps.h"

#include "geometry/solver/edge.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymFormula.h"
#include "geometry/symbolic/SymGBasicEllipse.h"
#include "geometry/symbolic/SymTwinValues.h"
#include "geometry/symbolic/SymVariableContext.h"

// Derive may read the centre or the whole conic from current(), so the numeric step must come
// first. Without a record or formulas only the numeric result remains.
template <class Numeric>
void SymConicThroughPointsStep<Numeric>::compute() {
  this->ComputeNumeric();
  SymGBasicEllipse* conic = SymGBasicEllipse::ForObject(this->target().Get());
  if (!conic || !this->formulas()) return;
  conic->SetEllipse(Derive());
}

template <class Numeric>
SymPoint SymConicThroughPointsStep<Numeric>::GivenPoint(std::size_t i) const {
  const gobject* on = this->relation(i).other_end(this->target().Get());
  QUIRELLE_ASSERT(on);
  return ExactPointOf(*on);
}

// With no context the centre enters as numeric constants.
template <class Numeric>
SymPoint SymConicThroughPointsStep<Numeric>::FreeCentre() const {
  const s_point c = this->current().p0;
  if (SymVariableContext* names = this->context()) return names->NewPointSymbols(c);
  return SymPoint(SymScalar(c.x), SymScalar(c.y));
}

// Five points leave nothing free, so the numeric conic is not consulted.
SymEllipse SymConstructCentralConicOncurve5::Derive() const {
  return formulas()->ConicThroughFivePoints(GivenPoint(0), GivenPoint(1), GivenPoint(2),
                                            GivenPoint(3), GivenPoint(4));
}

// Four points leave a one-parameter family; the numeric conic is passed along to settle which
// member is meant.
SymEllipse SymConstructCentralConicOncurve4::Derive() const {
  return formulas()->ConicThroughFourPoints(GivenPoint(0), GivenPoint(1), GivenPoint(2),
                                            GivenPoint(3), current());
}

// Once the centre is chosen, three coefficients remain and the three points fix them.
SymEllipse SymConstructCentralConicOncurve3::Derive() const {
  return formulas()->CentralConicThroughThreePoints(FreeCentre(), GivenPoint(0), GivenPoint(1),
                                                    GivenPoint(2));
}

// With the centre chosen, two points still leave one parameter, so the numeric conic is needed
// here too.
SymEllipse SymConstructCentralConicOncurve2::Derive() const {
  return formulas()->CentralConicThroughTwoPoints(FreeCentre(), GivenPoint(0), GivenPoint(1),
                                                  current());
}
