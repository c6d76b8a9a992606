// Calls by name inside content MathML: a built-in function's node or a user function's application.
#pragma once

#include "engine/core/CEString.h"
#include "engine/core/SymExpression.h"
#include "engine/core/SymScalar.h"

// The name applied to one argument: an elementary function of the linear syntax builds its node;
// a name of no built-in builds the application of a new generic function of that name with its
// default definition (not yet defined). The linear syntax's commands (expand, solve, diff and
// the rest) take more than one argument there and give an empty value here.
SymExpression CallContentFunction(const CEString& name, const SymScalar& argument);
