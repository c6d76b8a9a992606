// The rewrite-rule engine of a figure's graph; the symbolic layer provides the working kind.
#pragma once

#include "geometry/solver/edge_replacer.h"

class SymbolicEdgeReplacer : public edge_replacer {};
