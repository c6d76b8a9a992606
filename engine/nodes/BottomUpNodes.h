// The inner nodes of a tree in an order where each comes after every inner node below it.
#pragma once

#include <vector>

#include "engine/nodes/SymScalar.h"

// Every node under root that has operands (intermediate variables' definitions entered), root
// last, each once and after all such nodes below it. The walk keeps its own stack, as a chain of
// definitions can be deeper than the thread's stack; walks that visit the nodes in this order
// with one pass stop at the nodes they met before, and so stay shallow.
std::vector<SymScalar> InnerNodesBottomUp(const SymScalar& root);
