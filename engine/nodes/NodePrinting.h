// The spellings that the printers of every node kind share: enclosing parentheses and content
// MathML.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/CEString.h"
#include "engine/core/ZQReal.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/nodes/SymScalar.h"

class UnaryRValue;

// "(" + text + ")". Each kind encloses exactly what its own rule says, whatever its operands
// are; an operand that needs enclosing brings its own parentheses. Precedence never decides.
CEString Parenthesize(const CEString& text);

// The elementary function written through the functions that every target has, for the
// targets that lack it: sinh, cosh and tanh through exp; arcsine and arccosine through the arc
// tangent; the inverse hyperbolic functions through log. Built afresh and normalised around the
// operand (NormalizedAround); for any other kind, a node of the kind over the same operand.
SymScalar ExplicitFormOf(const UnaryRValue& node);

// The formula built over the operands, deep-normalised with each compound operand standing in
// as a variable of its own, which is then replaced by the operand as it is. Printing uses it:
// normalising the operands themselves would carry out what they request (an expansion, a
// derivative) and could run for minutes; a pending request prints as the request.
SymScalar NormalizedAround(const std::vector<SymScalar>& operands,
                           const std::function<SymScalar(const std::vector<SymScalar>&)>& formula);

// Content MathML of an application: "<apply>" + "<" + name + "/>" + the operands' MathML in
// order + "</apply>"; the name is the kind's MathML name.
CEString ContentMathMLApply(const CEString& mathMLName, const CEString& operands);

// Content MathML of a number: "<cn type = '" + type + "'>" + content + "</cn>", with the types
// "integer", "rational" (numerator "<sep/>" denominator), "real" and "constant".
CEString ContentMathMLNumber(const CEString& type, const CEString& content);

// Content MathML of a variable: "<ci", then, when the options ask for values, the attribute
// variable-value holding the value with 15 digits in double quotes; then the name's MathML and
// "</ci>".
CEString ContentMathMLVariable(const CEString& nameMathML, const ZQReal& value,
                               const MathMLContentOptions& options);
