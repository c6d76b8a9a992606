// How deep an XML text may nest, for the tree builder and the event parser alike.
#pragma once

#include <cstdint>

// Far beyond what the system's documents and MathML hold, and well inside what the recursive
// walks over the trees built from them allow.
inline constexpr std::int32_t kMaxXmlDepth = 1000;
