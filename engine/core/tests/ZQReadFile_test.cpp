// Tests of the object-stream reader: round trips, shared objects and damaged streams.
#include "engine/core/ZQReadFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/StreamTestObjects.h"

namespace ZQReadFile_test {

namespace {

const double kInf = std::numeric_limits<double>::infinity();

class ZQReadFileTest : public ::testing::Test {
 protected:
  void SetUp() override { aliveBefore_ = TestStreamNode::alive; }
  // Every node read was taken by a handle and released with it.
  void TearDown() override { EXPECT_EQ(TestStreamNode::alive, aliveBefore_); }

  TestStreamFactory factory_;

 private:
  int aliveBefore_ = 0;
};

TEST_F(ZQReadFileTest, PrimitivesRoundTrip) {
  const std::int32_t ints[] = {0,
                               1,
                               -1,
                               0x12345678,
                               std::numeric_limits<std::int32_t>::max(),
                               std::numeric_limits<std::int32_t>::min()};
  const double doubles[] = {0.0, -0.0, 2.5, -1e-300, 5e-324, 1.7976931348623157e308, kInf, -kInf};
  const std::uint8_t bytes[] = {0, 1, 0x7F, 0x80, 0xFF};
  const std::wstring strings[] = {L"", L"x", L"Gr\u00FC\u00DFe \u03C0", L"\U0001F600\U00010000z",
                                  std::wstring(1500, L'q')};
  const Bytes stream = WriteTwoPass([&](ZQWriteFile& out) {
    for (auto v : ints) out.WriteInt(v);
    for (auto v : doubles) out.WriteDouble(v);
    out.WriteDouble(std::nan(""));
    for (auto v : bytes) out.WriteByte(v);
    for (const auto& v : strings) out.WriteString(v);
    out.WriteObject(nullptr);
  });
  ASSERT_FALSE(stream.empty());

  ZQMemReadFile in(stream.data(), static_cast<std::int32_t>(stream.size()), &factory_);
  for (auto v : ints) EXPECT_EQ(in.ReadInt(), v);
  for (auto v : doubles) {
    const double got = in.ReadDouble();
    EXPECT_EQ(got, v);
    EXPECT_EQ(std::signbit(got), std::signbit(v));
  }
  EXPECT_TRUE(std::isnan(in.ReadDouble()));
  for (auto v : bytes) EXPECT_EQ(in.ReadByte(), v);
  for (const auto& v : strings) EXPECT_EQ(in.ReadString(), v);
  EXPECT_EQ(in.ReadObject(), nullptr);
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(in.BytesLeft(), 0);
  EXPECT_EQ(in.BytesRead(), static_cast<std::int32_t>(stream.size()));
}

TEST_F(ZQReadFileTest, StringIsCutAtTheFirstNul) {
  const Bytes stream = WriteTwoPass([](ZQWriteFile& out) {
    out.WriteString(std::wstring(L"ab\0cd", 5));
    out.WriteInt(7);
  });
  ZQMemReadFile in(stream.data(), static_cast<std::int32_t>(stream.size()), &factory_);
  EXPECT_EQ(in.ReadString(), L"ab");
  EXPECT_EQ(in.ReadInt(), 7);  // the units after the NUL were still consumed
  EXPECT_FALSE(in.Failed());
}

TEST_F(ZQReadFileTest, NodeWithEveryPrimitiveRoundTrips) {
  RefCountPtr<TestStreamNode> node(new TestStreamNode);
  node->number = -42;
  node->real = 3.25;
  node->flag = 1;
  node->text = L"\u00E9t\u00E9 \U0001D400";
  const Bytes stream = WriteNodes({node.Get()});

  ZQMemReadFile in(stream.data(), static_cast<std::int32_t>(stream.size()), &factory_);
  EXPECT_EQ(in.TableSize(), 2);
  RefCountPtr<TestStreamNode> read(static_cast<TestStreamNode*>(in.ReadObject()));
  ASSERT_FALSE(in.Failed());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->ReferenceCount(), 1);
  EXPECT_EQ(read->number, -42);
  EXPECT_EQ(read->real, 3.25);
  EXPECT_EQ(read->flag, 1);
  EXPECT_EQ(read->text, node->text);
  EXPECT_TRUE(read->children.empty());
}

TEST_F(ZQReadFileTest, SharedObjectReferencedTwiceReadsAsOneObjectWithTwoHandles) {
  RefCountPtr<TestStreamNode> shared(new TestStreamNode);
  shared->number = 7;
  RefCountPtr<TestStreamNode> root(new TestStreamNode);
  root->children = {shared, shared};
  const Bytes stream = WriteNodes({root.Get()});

  ZQMemReadFile in(stream.data(), static_cast<std::int32_t>(stream.size()), &factory_);
  EXPECT_EQ(in.TableSize(), 3);
  RefCountPtr<TestStreamNode> read(static_cast<TestStreamNode*>(in.ReadObject()));
  ASSERT_FALSE(in.Failed());
  ASSERT_EQ(read->children.size(), 2u);
  EXPECT_EQ(read->children[0].Get(), read->children[1].Get());
  EXPECT_EQ(read->children[0]->ReferenceCount(), 2);
  EXPECT_EQ(read->children[0]->number, 7);
}

TEST_F(ZQReadFileTest, SharedObjectAcrossTopLevelReferences) {
  RefCountPtr<TestStreamNode> node(new TestStreamNode);
  const Bytes stream = WriteNodes({node.Get(), nullptr, node.Get()});
  ZQMemReadFile in(stream.data(), static_cast<std::int32_t>(stream.size()), &factory_);
  RefCountPtr<TestStreamNode> first(static_cast<TestStreamNode*>(in.ReadObject()));
  EXPECT_EQ(in.ReadObject(), nullptr);
  RefCountPtr<TestStreamNode> second(static_cast<TestStreamNode*>(in.ReadObject()));
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(first.Get(), second.Get());
  EXPECT_EQ(first->ReferenceCount(), 2);
}

TEST_F(ZQReadFileTest, BodyMayReferToItsOwnObject) {
  // Index 1, type code, fields, one child: index 1 again.
  Bytes payload;
  AppendInt(payload, 1);
  AppendInt(payload, TestStreamNode::kTypeCode);
  AppendInt(payload, 5);
  AppendDouble(payload, 0.0);
  payload.push_back(0);
  AppendInt(payload, 0);
  AppendInt(payload, 1);
  AppendInt(payload, 1);
  const Bytes stream = Stream(2, payload);
  ZQMemReadFile in(stream.data(), static_cast<std::int32_t>(stream.size()), &factory_);
  RefCountPtr<TestStreamNode> read(static_cast<TestStreamNode*>(in.ReadObject()));
  EXPECT_FALSE(in.Failed());
  ASSERT_EQ(read->children.size(), 1u);
  EXPECT_EQ(read->children[0].Get(), read.Get());
  read->children.clear();  // break the cycle so the node is released
}

TEST_F(ZQReadFileTest, BytesAfterTheTotalSizeAreIgnored) {
  Bytes stream = WriteTwoPass([](ZQWriteFile& out) { out.WriteInt(9); });
  stream.push_back(0xEE);
  ZQMemReadFile in(stream.data(), static_cast<std::int32_t>(stream.size()), &factory_);
  EXPECT_EQ(in.ReadInt(), 9);
  EXPECT_EQ(in.BytesLeft(), 0);
  EXPECT_EQ(in.ReadByte(), 0);
  EXPECT_EQ(in.Error(), ZQReadError::Truncated);
}

// A node's fields up to its child count, for hand-built streams.
Bytes NodeHead(std::int32_t index, std::int32_t children) {
  Bytes out;
  AppendInt(out, index);
  AppendInt(out, TestStreamNode::kTypeCode);
  AppendInt(out, 0);
  AppendDouble(out, 0.0);
  out.push_back(0);
  AppendInt(out, 0);
  AppendInt(out, children);
  return out;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Bytes IntBytes(std::int32_t v) {
  Bytes out;
  AppendInt(out, v);
  return out;
}

// Objects nested one inside the other, depth levels deep.
Bytes Chain(int depth) {
  Bytes payload;
  for (int i = 1; i <= depth; ++i) {
    const Bytes head = NodeHead(i, i < depth ? 1 : 0);
    payload.insert(payload.end(), head.begin(), head.end());
  }
  return Stream(depth + 1, payload);
}

struct DamagedCase {
  const char* name;
  Bytes stream;
  ZQReadError error;
};

// Each stream is read as one object after the header.
const DamagedCase kDamaged[] = {
    {"no bytes", {}, ZQReadError::Truncated},
    {"half a header", {0x08, 0, 0, 0}, ZQReadError::Truncated},
    {"total size below the header", StreamWithHeader(7, 1, {}), ZQReadError::BadHeader},
    {"negative total size", StreamWithHeader(-1, 1, {}), ZQReadError::BadHeader},
    {"total size beyond the bytes", StreamWithHeader(100, 2, IntBytes(0)), ZQReadError::Truncated},
    {"negative table size", Stream(-1, IntBytes(0)), ZQReadError::BadHeader},
    {"table larger than the stream can fill", Stream(0x7FFFFFFF, IntBytes(1)),
     ZQReadError::BadHeader},
    {"index equal to the table size", Stream(2, NodeHead(2, 0)), ZQReadError::BadReference},
    {"negative index", Stream(2, IntBytes(-1)), ZQReadError::BadReference},
    {"index with no table", Stream(0, IntBytes(1)), ZQReadError::BadReference},
    {"child index outside the table", Stream(2, Concat({NodeHead(1, 1), IntBytes(5)})),
     ZQReadError::BadReference},
    {"unknown type code", Stream(2, Concat({IntBytes(1), IntBytes(999)})),
     ZQReadError::UnknownTypeCode},
    {"type code cut off", Stream(2, IntBytes(1)), ZQReadError::Truncated},
    {"body cut off in the double",
     Stream(2, Concat({IntBytes(1), IntBytes(TestStreamNode::kTypeCode), IntBytes(0), {0, 0}})),
     ZQReadError::Truncated},
    {"string count beyond the bytes",
     Stream(2, Concat({IntBytes(1),
                       IntBytes(TestStreamNode::kTypeCode),
                       IntBytes(0),
                       Bytes(8, 0),
                       {0},
                       IntBytes(1000000),
                       {0x41, 0}})),
     ZQReadError::BadCount},
    {"negative string count",
     Stream(2, Concat({IntBytes(1),
                       IntBytes(TestStreamNode::kTypeCode),
                       IntBytes(0),
                       Bytes(8, 0),
                       {0},
                       IntBytes(-3)})),
     ZQReadError::BadCount},
    {"child count beyond the bytes", Stream(2, NodeHead(1, 0x40000000)), ZQReadError::BadCount},
    {"negative child count", Stream(2, NodeHead(1, -1)), ZQReadError::BadCount},
    {"child missing at the end", Stream(3, NodeHead(1, 1)), ZQReadError::BadCount},
    {"nesting deeper than the limit", Chain(ZQReadFile::kMaxObjectDepth + 1), ZQReadError::TooDeep},
};

TEST_F(ZQReadFileTest, DamagedStreamsFailClearly) {
  for (const auto& c : kDamaged) {
    ZQMemReadFile in(c.stream.data(), static_cast<std::int32_t>(c.stream.size()), &factory_);
    RefCountPtr<TestStreamNode> read(static_cast<TestStreamNode*>(in.ReadObject()));
    EXPECT_TRUE(in.Failed()) << c.name;
    EXPECT_EQ(in.Error(), c.error) << c.name;
    // Failed for good: further reads give zeros and nulls and read nothing.
    const std::int32_t readSoFar = in.BytesRead();
    EXPECT_EQ(in.ReadInt(), 0) << c.name;
    EXPECT_EQ(in.ReadDouble(), 0.0) << c.name;
    EXPECT_EQ(in.ReadString(), L"") << c.name;
    EXPECT_EQ(in.ReadObject(), nullptr) << c.name;
    EXPECT_EQ(in.BytesRead(), readSoFar) << c.name;
  }
}

TEST_F(ZQReadFileTest, NestingUpToTheLimitIsRead) {
  const Bytes stream = Chain(ZQReadFile::kMaxObjectDepth);
  ZQMemReadFile in(stream.data(), static_cast<std::int32_t>(stream.size()), &factory_);
  RefCountPtr<TestStreamNode> read(static_cast<TestStreamNode*>(in.ReadObject()));
  EXPECT_FALSE(in.Failed());
  int depth = 0;
  for (TestStreamNode* n = read.Get(); n; n = n->children.empty() ? nullptr : n->children[0].Get())
    ++depth;
  EXPECT_EQ(depth, ZQReadFile::kMaxObjectDepth);
}

TEST_F(ZQReadFileTest, ReaderWithoutFactoryOrKnownCodes) {
  const Bytes stream = Stream(2, NodeHead(1, 0));
  ZQMemReadFile noFactory(stream.data(), static_cast<std::int32_t>(stream.size()), nullptr);
  EXPECT_EQ(noFactory.ReadObject(), nullptr);
  EXPECT_EQ(noFactory.Error(), ZQReadError::NoFactory);

  ZQObjectFactory base;  // knows no codes
  ZQMemReadFile baseFactory(stream.data(), static_cast<std::int32_t>(stream.size()), &base);
  EXPECT_EQ(baseFactory.ReadObject(), nullptr);
  EXPECT_EQ(baseFactory.Error(), ZQReadError::UnknownTypeCode);
}

TEST_F(ZQReadFileTest, ReadCountBoundsByBytesLeft) {
  struct Case {
    std::int32_t count, minBytes;
    std::int32_t want;
    bool fails;
  };
  // Four bytes follow the count.
  const Case cases[] = {{0, 4, 0, false}, {1, 4, 1, false}, {2, 4, 0, true},
                        {4, 1, 4, false}, {4, 0, 4, false}, {5, 0, 0, true}};
  for (const auto& c : cases) {
    const Bytes stream = Stream(1, Concat({IntBytes(c.count), IntBytes(0)}));
    ZQMemReadFile in(stream.data(), static_cast<std::int32_t>(stream.size()), &factory_);
    EXPECT_EQ(in.ReadCount(c.minBytes), c.want) << c.count << " x " << c.minBytes;
    EXPECT_EQ(in.Failed(), c.fails) << c.count << " x " << c.minBytes;
  }
}

TEST_F(ZQReadFileTest, FirstErrorIsKept) {
  const Bytes stream = Stream(1, {});
  ZQMemReadFile in(stream.data(), static_cast<std::int32_t>(stream.size()), &factory_);
  in.ReadInt();
  in.Fail(ZQReadError::BadCount);
  EXPECT_EQ(in.Error(), ZQReadError::Truncated);
}

TEST_F(ZQReadFileTest, BaseReaderReadsNothing) {
  ZQReadFile in(&factory_);
  EXPECT_EQ(in.ReadInt(), 0);
  EXPECT_EQ(in.Error(), ZQReadError::Truncated);
}

}  // namespace

}  // namespace ZQReadFile_test
