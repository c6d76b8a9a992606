// Expression builders: the four operations, powers, roots, elementary functions, piecewise, pi.
#pragma once

#include <vector>

#include "engine/nodes/SymScalar.h"

// Each operation makes the node of its kind over copies of its operand handles and gives the
// new handle the value computed from the operands' cached values, so a fresh expression
// carries a correct value without a tree walk. Apart from a few shortcuts for a zero or one
// operand, and one level of flattening for sums and products, nothing is normalised here:
// callers that need a canonical form normalise the result.

// a + b: a zero gives b, b zero gives a (the very handle); otherwise a sum over a and b, with
// operands that are sums spliced in one level.
SymScalar operator+(const SymScalar& a, const SymScalar& b);
// a - b: a zero gives -b, b zero gives a; otherwise a two-term sum over a and -b.
SymScalar operator-(const SymScalar& a, const SymScalar& b);
// a * b: a zero operand gives the integer 0, a one operand gives the other; otherwise a
// product over a and b, with operands that are products spliced in one level.
SymScalar operator*(const SymScalar& a, const SymScalar& b);
// a / b: b one gives a; otherwise the two-factor product of a and b^(-1).
SymScalar operator/(const SymScalar& a, const SymScalar& b);
// -a: the node's own negation.
SymScalar operator-(const SymScalar& a);
// The chains 0 + t0 + t1 + ... and 1 * f0 * f1 * ... in one step, the same up to the order of
// the operands, which normalisation sorts: a chain copies its growing operand list at every
// link, quadratic in the operands.
SymScalar SumOf(const std::vector<SymScalar>& terms);
SymScalar ProductOf(const std::vector<SymScalar>& factors);
SymScalar& operator+=(SymScalar& a, const SymScalar& b);
SymScalar& operator-=(SymScalar& a, const SymScalar& b);
SymScalar& operator*=(SymScalar& a, const SymScalar& b);
// 1 / a.
SymScalar Reciprocal(const SymScalar& a);

// An exponent zero gives the integer 1 (for a zero base too), an exponent one the base.
SymScalar pow(const SymScalar& base, const SymScalar& exponent);
// The power with the exponent 1/2.
SymScalar sqrt(const SymScalar& x);

// The elementary functions: a node of the kind, valued by the extended-real function of the
// argument's value; no shortcut and no exact value is applied. With degrees set, the circular
// functions take their argument in degrees for the value, and the inverse ones give their angle
// in degrees.
SymScalar log(const SymScalar& x);
SymScalar exp(const SymScalar& x);
SymScalar sin(const SymScalar& x, bool degrees = false);
SymScalar cos(const SymScalar& x, bool degrees = false);
SymScalar tan(const SymScalar& x, bool degrees = false);
SymScalar sinh(const SymScalar& x);
SymScalar cosh(const SymScalar& x);
SymScalar tanh(const SymScalar& x);
SymScalar asin(const SymScalar& x, bool degrees = false);
SymScalar acos(const SymScalar& x, bool degrees = false);
SymScalar atan(const SymScalar& x, bool degrees = false);
SymScalar asinh(const SymScalar& x);
SymScalar acosh(const SymScalar& x);
SymScalar atanh(const SymScalar& x);
SymScalar abs(const SymScalar& x);
// -1 when the value is below 0, else 1 (also for 0 and an indeterminate value).
SymScalar signum(const SymScalar& x);
SymScalar floor(const SymScalar& x);
SymScalar ceil(const SymScalar& x);
// atan2(y, x), valued from the two operand nodes' freshly computed values.
SymScalar atan2(const SymScalar& y, const SymScalar& x, bool degrees = false);

// piecewise({thenValue , left op right}, {otherwiseValue , otherwise}) with the relation code
// 0 "<", 1 "<=", 2 ">=", 3 ">".
SymScalar Piecewise(const SymScalar& left, const SymScalar& right, const SymScalar& thenValue,
                    const SymScalar& otherwiseValue, int relation);
// A new pi node.
SymScalar Pi();
