// Typed text turned into expressions: any scalar, a number, a single variable, and vectors
// joined from and split into their two coordinates. A text that does not parse, or parses to
// another form, answers false and leaves the output as it was.
#pragma once

#include <wx/string.h>

#include "engine/core/ZQReal.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymExpression.h"

// The parser's flag: whether calls of unknown names apply user functions.
bool ParseExpressionText(const wxString& text, SymScalar& out, int parserFlag);
bool ParseNumberText(const wxString& text, ZQReal& out);
bool ParseVariableText(const wxString& text, SymScalar& out);
// The vector (x, y) when both hold scalars; empty otherwise.
SymExpression MakeVectorExpression(const SymExpression& x, const SymExpression& y);
// A vector's or a point's two coordinates.
bool SplitVectorExpression(const SymExpression& expression, SymScalar& x, SymScalar& y);
