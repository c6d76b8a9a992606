// Counted stream objects, their factory and a two-pass writing driver for the object-stream tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/RefCountObject.h"
#include "engine/core/ZQObjectFactory.h"
#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQSequenceableObject.h"
#include "engine/core/ZQWriteFile.h"

class SymScalar;

// A stream object with one field of every primitive and a list of shared children.
// Body: int32 type code, int32 number, float64 real, byte flag, string text, int32 child
// count, then the children as object references.
class TestStreamNode : public RefCountObject, public ZQSequenceableObject {
 public:
  static constexpr std::int32_t kTypeCode = 102;

  TestStreamNode();
  ~TestStreamNode() override;

  void Write(ZQWriteFile& out) const override;
  void Read(ZQReadFile& in) override;

  // Sets the sequence index of this node and every node below it to 0.
  void ZeroIndexes() const;

  std::int32_t number = 0;
  double real = 0.0;
  std::uint8_t flag = 0;
  std::wstring text;
  std::vector<RefCountPtr<TestStreamNode>> children;

  // Nodes alive now, to check that every node read is released.
  static int alive;
};

class TestStreamFactory : public ZQObjectFactory {
 public:
  ZQSequenceableObject* CreateByCode(std::int32_t code) override;
};

using Bytes = std::vector<std::uint8_t>;

// Runs body as the counting pass and again as the writing pass, with reset before each, and
// returns the stream; empty when the writer failed.
Bytes WriteTwoPass(
    const std::function<void(ZQWriteFile&)>& body, const std::function<void()>& reset = [] {});

// Writes the given nodes one after the other, each reset before each pass.
Bytes WriteNodes(const std::vector<const TestStreamNode*>& nodes);

// Writes the expression handles one after the other, their trees reset before each pass.
Bytes WriteHandles(const std::vector<SymScalar>& handles);

// Helpers for building stream bytes by hand.
void AppendInt(Bytes& bytes, std::int32_t value);
void AppendDouble(Bytes& bytes, double value);
// int32 count, then the UTF-16 units of the text (characters of the Basic Multilingual Plane).
void AppendText(Bytes& bytes, const std::wstring& text);
// The body of a handle on a small non-negative integer node seen for the first time: the cached
// value, the new index, the head (code 1, sign word 0) and the big-integer body (flags, one limb).
void AppendIntegerHandle(Bytes& bytes, int value, std::int32_t index);
// A whole stream: the header with the given total and table size, then the payload.
Bytes StreamWithHeader(std::int32_t total, std::int32_t tableSize, const Bytes& payload);
// A stream whose header is right for the payload and the table size.
Bytes Stream(std::int32_t tableSize, const Bytes& payload);
