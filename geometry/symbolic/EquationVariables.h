// Equations typed in X and Y read as lines, circles and conics: the two variables and the analyses.
#pragma once

#include "engine/nodes/SymScalar.h"

class EquationRealStandIns;
class SymCircle;
class SymEllipse;
class SymFormula;
class SymLine;

// The analyses never throw for a runaway expansion (they answer false); a cancellation still
// unwinds. A false answer leaves every output as it was. Real constants are read through
// stand-in variables (EquationRealStandIns), so that no term folds below the engine's zero.
class EquationVariables {
 public:
  // Fresh variables named "X" and "Y", both 0; conics made here are bound to the context.
  explicit EquationVariables(SymFormula* context);
  EquationVariables(const SymScalar& x, const SymScalar& y, SymFormula* context);

  // Left side minus right side for an equation node; anything else as it stands.
  static SymScalar ZeroForm(const SymScalar& e);

  // p = A X^2 + B X Y + C Y^2 + D X + E Y + F, with coefficients free of X and Y and a degree
  // in X of 1 or 2.
  bool ConicCoefficients(const SymScalar& p, SymScalar& a, SymScalar& c, SymScalar& b, SymScalar& d,
                         SymScalar& e, SymScalar& f) const;
  // p = a X + b Y + c with coefficients free of X and Y.
  bool LineCoefficients(const SymScalar& p, SymScalar& a, SymScalar& b, SymScalar& c) const;

  // X^2 + Y^2 + D X + E Y + F = 0 after division by the common leading coefficient.
  bool CircleFromEquation(const SymScalar& equation, SymCircle& circle) const;
  bool LineFromEquation(const SymScalar& equation, SymLine& line) const;
  // The conic of the symmetric form, with the XY, X and Y coefficients halved, owned by the
  // record's formulas.
  bool ConicFromEquation(const SymScalar& equation, SymEllipse& conic) const;

  SymScalar X;
  SymScalar Y;
  SymFormula* context;
  // Off: real constants enter the expansion as numbers, and a coefficient the engine's zero
  // rule folds away is lost (the plain path, for twin tests).
  bool standInReals = true;

 private:
  bool FreeOfXY(const SymScalar& coefficient) const;
  SymScalar Reading(const SymScalar& p, EquationRealStandIns& reals) const;
  // In the reading's terms: A, C, B, D, E, F of the conic reading; a, b, c of the line's.
  bool ConicParts(const SymScalar& p, SymScalar k[6]) const;
  bool LineParts(const SymScalar& p, SymScalar k[3]) const;
};
