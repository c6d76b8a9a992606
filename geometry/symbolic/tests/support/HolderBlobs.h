// Test support for holders of vectors and points: blob bytes by hand and the registered kinds.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/SymExpression.h"

namespace holder_blobs {

using Bytes = std::vector<std::uint8_t>;

void AppendInt(Bytes& bytes, std::int32_t value);
void AppendDouble(Bytes& bytes, double value);
// The body of a handle on a new node of a small non-negative integer: cached value, the new
// index, the head (code 1, sign word 0), then the big-integer body (flags, one limb).
void AppendIntegerHandle(Bytes& bytes, int value, std::int32_t index);
// A whole blob: total size and table size, then the payload.
Bytes Blob(std::int32_t tableSize, const Bytes& payload);

Bytes BytesOf(const SymExpression& holder);
SymExpressionReadStatus ReadBlob(const Bytes& bytes, SymExpression& holder);

// Registers the vector and point makers for each test.
class RegisteredKinds : public ::testing::Test {
 protected:
  void SetUp() override;
};

}  // namespace holder_blobs
