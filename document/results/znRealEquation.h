// Which values keep the terms they were written with: equations holding a real constant.
#pragma once

#include "engine/simplify/SymExpression.h"

// The unnormalised equation itself when it holds a real and its written form reads back as
// itself; else empty. Normalising folds a real coefficient below the engine's zero for a real
// into 0, so such an equation read normalised would lose a term of its curve; one that a file
// would not give back as written keeps the normalised road.
SymExpression KeptRealEquation(const SymExpression& unnormalised);

// Whether the value is an equation at its root; normalising keeps an equation one, so only such a
// value is worth parsing again unnormalised.
bool IsEquation(const SymExpression& value);
