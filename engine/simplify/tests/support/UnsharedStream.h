// The object stream of a tree with its incidental sharing taken out, for tests that compare how
// two routes build one result.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/nodes/SymScalar.h"

namespace unshared_stream {

// The tree as the object stream stores it, rebuilt first with one node per number value, one
// per variable name and no other sharing (which nodes two results happen to share is no part of
// their form, but the stream records it), every cached value recomputed.
std::vector<std::uint8_t> StreamBytes(const SymScalar& tree);

}  // namespace unshared_stream
