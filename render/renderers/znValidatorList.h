// The validators a renderer runs over a typed value, as data: which checks, in which order.
#pragma once

#include <span>

#include "engine/simplify/SymExpression.h"

class znDoc;

enum class znValidatorId {
  scalar,              // a scalar
  positive,            // not negative
  number,              // not infinite
  positiveScale,       // within [1e-6, 1e7]
  scale,               // 0 or a magnitude within [1e-6, 1e7]
  coordinate,          // a pair
  vector,              // a vector or a point
  constraintContents,  // names no measurement or expression of the document
  notEquality,         // no equation
};

using znValidatorList = std::span<const znValidatorId>;

// A length typed for a constraint: a positive finite scalar of a sensible size, or an
// expression of the user's variables, never an equation or a measurement's name.
inline constexpr znValidatorId kLengthValidators[] = {
    znValidatorId::scalar,        znValidatorId::positive,           znValidatorId::number,
    znValidatorId::positiveScale, znValidatorId::constraintContents, znValidatorId::notEquality,
};
// A rotation's angle or a dilation's factor: a finite scalar of any sign, or an expression of
// the user's variables, never an equation or a measurement's name.
inline constexpr znValidatorId kTransformValueValidators[] = {
    znValidatorId::scalar,
    znValidatorId::number,
    znValidatorId::constraintContents,
    znValidatorId::notEquality,
};

// The checks in order, stopping at the first failure: 0 when all pass; silently 1 at a failure;
// reporting, the answer to the failure's message (1 OK, 2 Cancel).
int RunValidators(znValidatorList list, znDoc* document, const SymExpression& value, bool report);
// A pair's x list, then (when it passed) its y list, each over its component; a value that is
// no pair gets 0.
int RunValidatorsOnComponents(znValidatorList list, znDoc* document, const SymExpression& value,
                              bool report);
