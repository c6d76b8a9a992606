// Tests of the object-stream writer: exact byte layouts and the two-pass protocol.
#include "engine/core/ZQWriteFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/StreamTestObjects.h"

namespace {

// A stand-in for an expression node: head (type code, sign word) and a real body.
class RealLikeNode : public ZQSequenceableObject {
 public:
  explicit RealLikeNode(double v) : value(v) {}
  void Write(ZQWriteFile& out) const override {
    out.WriteInt(3);  // type code
    out.WriteInt(0);  // sign assumption
    out.WriteInt(0);  // kind: finite
    out.WriteDouble(value);
  }
  double value;
};

// The handle body: cached value kind and value, then the node reference.
void WriteScalarLike(ZQWriteFile& out, const RealLikeNode& node) {
  out.WriteInt(0);
  out.WriteDouble(node.value);
  out.WriteObject(&node);
}

TEST(ZQWriteFile, EmptyPayloadIsTheEightByteHeader) {
  EXPECT_EQ(WriteTwoPass([](ZQWriteFile&) {}), (Bytes{0x08, 0, 0, 0, 0x01, 0, 0, 0}));
}

TEST(ZQWriteFile, ScalarBlobOfTwoAndAHalf) {
  RealLikeNode node(2.5);
  const Bytes expected = {
      0x30, 0x00, 0x00, 0x00,                          // total size 48
      0x02, 0x00, 0x00, 0x00,                          // table size 2
      0x01, 0x00, 0x00, 0x00,                          // blob kind 1
      0x00, 0x00, 0x00, 0x00,                          // cached value kind
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x40,  // cached value 2.5
      0x01, 0x00, 0x00, 0x00,                          // new object, index 1
      0x03, 0x00, 0x00, 0x00,                          // type code 3
      0x00, 0x00, 0x00, 0x00,                          // sign word
      0x00, 0x00, 0x00, 0x00,                          // kind
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x40,  // value 2.5
  };
  const auto body = [&](ZQWriteFile& out) {
    out.WriteInt(1);
    WriteScalarLike(out, node);
  };
  const auto reset = [&] { node.SetSequenceIndex(0); };
  EXPECT_EQ(WriteTwoPass(body, reset), expected);

  // A second handle on the same node adds its cached value and the bare index only.
  Bytes shared = expected;
  shared[0] = 0x40;  // total size 64
  const Bytes tail = {
      0x00, 0x00, 0x00, 0x00,                          // cached value kind
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x40,  // cached value 2.5
      0x01, 0x00, 0x00, 0x00,                          // index 1 only
  };
  shared.insert(shared.end(), tail.begin(), tail.end());
  EXPECT_EQ(WriteTwoPass(
                [&](ZQWriteFile& out) {
                  body(out);
                  WriteScalarLike(out, node);
                },
                reset),
            shared);
}

struct PrimitiveCase {
  const char* name;
  std::function<void(ZQWriteFile&)> write;
  Bytes payload;
};

const PrimitiveCase kPrimitives[] = {
    {"int 0x12345678", [](ZQWriteFile& o) { o.WriteInt(0x12345678); }, {0x78, 0x56, 0x34, 0x12}},
    {"int -1", [](ZQWriteFile& o) { o.WriteInt(-1); }, {0xFF, 0xFF, 0xFF, 0xFF}},
    {"int min",
     [](ZQWriteFile& o) { o.WriteInt(std::numeric_limits<std::int32_t>::min()); },
     {0x00, 0x00, 0x00, 0x80}},
    {"double 1.0", [](ZQWriteFile& o) { o.WriteDouble(1.0); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
    {"double -2.0", [](ZQWriteFile& o) { o.WriteDouble(-2.0); }, {0, 0, 0, 0, 0, 0, 0x00, 0xC0}},
    {"double 0.1",
     [](ZQWriteFile& o) { o.WriteDouble(0.1); },
     {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F}},
    {"byte", [](ZQWriteFile& o) { o.WriteByte(0xA5); }, {0xA5}},
    {"empty string", [](ZQWriteFile& o) { o.WriteString(L""); }, {0, 0, 0, 0}},
    {"string A, e acute, grinning face",
     [](ZQWriteFile& o) { o.WriteString(L"A\u00E9\U0001F600"); },
     {0x04, 0, 0, 0, 0x41, 0x00, 0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE}},
    {"null object", [](ZQWriteFile& o) { o.WriteObject(nullptr); }, {0, 0, 0, 0}},
};

TEST(ZQWriteFile, PrimitiveLayouts) {
  for (const auto& c : kPrimitives) {
    EXPECT_EQ(WriteTwoPass(c.write), Stream(1, c.payload)) << c.name;
  }
}

TEST(ZQWriteFile, ObjectsAreNumberedDepthFirstAndSharedOnesWrittenOnce) {
  // root -> (a -> c, b -> c): c is reached twice.
  RefCountPtr<TestStreamNode> root(new TestStreamNode), a(new TestStreamNode),
      b(new TestStreamNode), c(new TestStreamNode);
  root->number = 10;
  a->number = 11;
  b->number = 12;
  c->number = 13;
  a->children.push_back(c);
  b->children.push_back(c);
  root->children = {a, b};

  auto head = [](Bytes& out, std::int32_t index, std::int32_t number, std::int32_t children) {
    AppendInt(out, index);
    AppendInt(out, TestStreamNode::kTypeCode);
    AppendInt(out, number);
    AppendDouble(out, 0.0);
    out.push_back(0);   // flag
    AppendInt(out, 0);  // empty text
    AppendInt(out, children);
  };
  Bytes payload;
  head(payload, 1, 10, 2);
  head(payload, 2, 11, 1);
  head(payload, 3, 13, 0);
  head(payload, 4, 12, 1);
  AppendInt(payload, 3);  // c again: index only
  AppendInt(payload, 1);  // the root a second time at top level
  EXPECT_EQ(WriteNodes({root.Get(), root.Get()}), Stream(5, payload));
}

TEST(ZQWriteFile, FreshWritersGiveIdenticalBytes) {
  RefCountPtr<TestStreamNode> node(new TestStreamNode);
  node->text = L"x";
  node->real = -0.0;
  node->children.push_back(RefCountPtr<TestStreamNode>(new TestStreamNode));
  const Bytes first = WriteNodes({node.Get()});
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(WriteNodes({node.Get()}), first);
}

TEST(ZQWriteFile, CountingPassStoresNothingAndSecondBeginWriteDoesNothing) {
  ZQMemWriteFile out;
  out.WriteInt(5);
  out.WriteDouble(1.0);
  EXPECT_EQ(out.CountedBytes(), 12);
  EXPECT_FALSE(out.IsWriting());
  EXPECT_FALSE(out.Buffer());  // nothing written yet
  out.BeginWrite();
  EXPECT_TRUE(out.IsWriting());
  out.WriteInt(5);
  out.BeginWrite();
  out.WriteDouble(1.0);
  const RefCountPtr<ZQBufObject> buffer = out.Buffer();
  ASSERT_TRUE(buffer);
  EXPECT_EQ(Bytes(buffer->Data(), buffer->Data() + buffer->Size()),
            Stream(1, {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
}

// A writing pass that does not repeat the counting pass must not pass the buffer's end nor
// hand out a buffer with bytes never written.
TEST(ZQWriteFile, MismatchedPassesFail) {
  struct Case {
    const char* name;
    int firstInts, secondInts;
  };
  const Case cases[] = {{"more bytes", 1, 2}, {"fewer bytes", 2, 1}};
  for (const auto& c : cases) {
    ZQMemWriteFile out;
    for (int i = 0; i < c.firstInts; ++i) out.WriteInt(i);
    out.BeginWrite();
    for (int i = 0; i < c.secondInts; ++i) out.WriteInt(i);
    EXPECT_FALSE(out.Buffer()) << c.name;
  }
}

TEST(ZQWriteFile, ForgottenIndexResetFails) {
  RefCountPtr<TestStreamNode> node(new TestStreamNode);
  // Reset before the counting pass only: the writing pass would meet index 1 as if written.
  ZQMemWriteFile out;
  node->ZeroIndexes();
  out.WriteObject(node.Get());
  out.BeginWrite();
  out.WriteObject(node.Get());
  EXPECT_TRUE(out.Failed());
  EXPECT_FALSE(out.Buffer());

  // No reset at all: indexes left from the stream above.
  ZQMemWriteFile again;
  again.WriteObject(node.Get());
  EXPECT_TRUE(again.Failed());
}

TEST(ZQWriteFile, StreamBeyondTheHeaderSizeFieldFails) {
  ZQMemWriteFile out;
  out.WriteInt(1);
  // Counting only: the bytes are not looked at.
  out.Write(nullptr, std::numeric_limits<std::int32_t>::max() - 8);
  EXPECT_TRUE(out.Failed());
  out.BeginWrite();
  EXPECT_FALSE(out.Buffer());
}

TEST(ZQBufObject, DetachGivesAPrivateCopy) {
  RefCountPtr<ZQBufObject> shared(new ZQBufObject(3));
  shared->Data()[0] = 1;
  shared->Data()[1] = 2;
  shared->Data()[2] = 3;
  RefCountPtr<ZQBufObject> mine(shared);
  ZQBufObject::Detach(mine);
  EXPECT_NE(mine.Get(), shared.Get());
  EXPECT_EQ(shared->ReferenceCount(), 1);
  ASSERT_EQ(mine->Size(), 3);
  mine->Data()[0] = 9;
  EXPECT_EQ(shared->Data()[0], 1);
  EXPECT_EQ(mine->Data()[2], 3);

  RefCountPtr<ZQBufObject> empty(new ZQBufObject(0));
  ZQBufObject* before = empty.Get();
  ZQBufObject::Detach(empty);  // no data: left as it is
  EXPECT_EQ(empty.Get(), before);
}

}  // namespace
