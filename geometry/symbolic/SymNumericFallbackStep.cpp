// A numeric step made where the exact step of a pattern is not built yet, keeping the target's
// exact record in step with the figure.
#include "geometry/symbolic/SymNumericFallbackStep.h"

#include "geometry/solver/gellipse.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymEllipse.h"
#include "geometry/symbolic/SymGBasicEllipse.h"

namespace {

SymScalar StandInNumber(const ZQReal& v) {
  return SymScalar(v);
}

// The conic as the numeric step left it, in numbers: centre (a parabola's vertex), second point
// and size for the three canonical kinds, the six coefficients for the others.
SymEllipse StandInConic(SymFormula* owner, const s_ellipse& e) {
  const auto point = [](const s_point& p) {
    return SymPoint(StandInNumber(p.x), StandInNumber(p.y));
  };
  switch (e.type) {
    case conic_type::ellipse:
    case conic_type::hyperbola: {
      const ZQReal b = e.semi_axes().second;
      const ZQReal size = e.type == conic_type::hyperbola ? -(b * b) : b * b;
      return SymEllipse(owner, point(e.p0), point(e.p1), StandInNumber(size),
                        e.type == conic_type::hyperbola ? SymCanonicalConic::Hyperbola
                                                        : SymCanonicalConic::Ellipse);
    }
    case conic_type::parabola:
      return SymEllipse(owner, point(e.p0), point(e.p1), SymScalar(0), SymCanonicalConic::Parabola);
    default: {
      const SymEllipse::Numbers a = SymEllipse::NumericCoefficients(e);
      return SymEllipse(owner, StandInNumber(a[0]), StandInNumber(a[1]), StandInNumber(a[2]),
                        StandInNumber(a[3]), StandInNumber(a[4]), StandInNumber(a[5]));
    }
  }
}

}  // namespace

void TakeNumericValueAsExact(gobject& target) {
  if (SymGBasicEllipse* conic = SymGBasicEllipse::ForObject(&target)) {
    if (const auto* numeric = dynamic_cast<const gellipse*>(&target))
      conic->SetEllipse(StandInConic(conic->Formula(), numeric->ellipse));
    return;
  }
  SymBasicGeomObj* record = SymBasicGeomObj::ForObject(&target);
  if (!record) return;
  switch (record->ValueKind()) {
    case SymBasicGeomObj::kPoint: {
      const s_point p = target.position();
      record->SetPoint(SymPoint(SymScalar(p.x), SymScalar(p.y)));
      break;
    }
    case SymBasicGeomObj::kCircle: {
      const s_point c = target.position();
      record->SetCircle(SymCircle(SymScalar(c.x), SymScalar(c.y), SymScalar(target.radius())));
      break;
    }
    case SymBasicGeomObj::kLine: {
      const s_line l = target.as_line();
      record->SetLine(SymLine(SymScalar(l.normal.x), SymScalar(l.normal.y), SymScalar(l.c), false));
      break;
    }
    // A vector's record is written only by its own exact step.
    default: return;
  }
  record->MarkNumericStandIn();
}
