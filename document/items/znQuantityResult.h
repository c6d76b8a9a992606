// The results of the quantity measures in their two modes, shared by every family.
#pragma once

#include "document/items/znItemSymbolicResult.h"
#include "document/results/znResult.h"
#include "engine/simplify/SymExpression.h"

class SymFigureEngine;

// Mode 1 (real): a complete result of the numeric value, with the generator's name and
// settings. Mode 0 (exact): the generator's result, whatever state it has reached. The latest
// value is marked as an angle when asked.
znResult QuantityMeasureValue(znItemSymbolicResult& measure, int mode, const SymExpression& numeric,
                              bool angle);
// A new value object of an exact value; null when the engine gave none.
znValuePtr QuantityExactValue(const SymExpression& value, bool angle);
// The symbolic facade behind the engine pointer; null for any other engine.
SymFigureEngine* QuantityFacade(figure_engine* engine);
// The settings copied out, the too-big flag refreshed in exact mode only.
bool QuantityResultSettings(znItemSymbolicResult& measure, int mode, znResultSettings& settings);
