// Counted stream objects, their factory and a two-pass writing driver for the object-stream tests.
#include "engine/core/tests/support/StreamTestObjects.h"

#include <bit>

int TestStreamNode::alive = 0;

TestStreamNode::TestStreamNode() {
  ++alive;
}

TestStreamNode::~TestStreamNode() {
  --alive;
}

void TestStreamNode::Write(ZQWriteFile& out) const {
  out.WriteInt(kTypeCode);
  out.WriteInt(number);
  out.WriteDouble(real);
  out.WriteByte(flag);
  out.WriteString(text);
  out.WriteInt(static_cast<std::int32_t>(children.size()));
  for (const auto& child : children) out.WriteObject(child.Get());
}

void TestStreamNode::Read(ZQReadFile& in) {
  number = in.ReadInt();
  real = in.ReadDouble();
  flag = in.ReadByte();
  text = in.ReadString();
  const std::int32_t count = in.ReadCount(4);
  for (std::int32_t i = 0; i < count && !in.Failed(); ++i) {
    // Only one kind exists, so every object this factory makes is a node.
    auto* child = static_cast<TestStreamNode*>(in.ReadObject());
    children.emplace_back(child);
  }
}

void TestStreamNode::ZeroIndexes() const {
  SetSequenceIndex(0);
  for (const auto& child : children)
    if (child) child->ZeroIndexes();
}

ZQSequenceableObject* TestStreamFactory::CreateByCode(std::int32_t code) {
  return code == TestStreamNode::kTypeCode ? new TestStreamNode : nullptr;
}

Bytes WriteTwoPass(const std::function<void(ZQWriteFile&)>& body,
                   const std::function<void()>& reset) {
  ZQMemWriteFile out;
  reset();
  body(out);
  out.BeginWrite();
  reset();
  body(out);
  const RefCountPtr<ZQBufObject> buffer = out.Buffer();
  if (!buffer) return {};
  return Bytes(buffer->Data(), buffer->Data() + buffer->Size());
}

Bytes WriteNodes(const std::vector<const TestStreamNode*>& nodes) {
  return WriteTwoPass(
      [&](ZQWriteFile& out) {
        for (const auto* node : nodes) out.WriteObject(node);
      },
      [&] {
        for (const auto* node : nodes)
          if (node) node->ZeroIndexes();
      });
}

void AppendInt(Bytes& bytes, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8)
    bytes.push_back(static_cast<std::uint8_t>(v >> shift));
}

void AppendDouble(Bytes& bytes, double value) {
  const auto v = std::bit_cast<std::uint64_t>(value);
  for (int shift = 0; shift < 64; shift += 8)
    bytes.push_back(static_cast<std::uint8_t>(v >> shift));
}

void AppendText(Bytes& bytes, const std::wstring& text) {
  AppendInt(bytes, static_cast<std::int32_t>(text.size()));
  for (wchar_t unit : text) {
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((unit >> 8) & 0xFF));
  }
}

void AppendIntegerHandle(Bytes& bytes, int value, std::int32_t index) {
  AppendInt(bytes, 0);
  AppendDouble(bytes, value);
  AppendInt(bytes, index);
  AppendInt(bytes, 1);
  AppendInt(bytes, 0);
  bytes.push_back(0x00);  // flags: positive, ordinary
  AppendInt(bytes, 1);    // one limb
  bytes.push_back(static_cast<std::uint8_t>(value));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

Bytes StreamWithHeader(std::int32_t total, std::int32_t tableSize, const Bytes& payload) {
  Bytes bytes;
  AppendInt(bytes, total);
  AppendInt(bytes, tableSize);
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  return bytes;
}

Bytes Stream(std::int32_t tableSize, const Bytes& payload) {
  return StreamWithHeader(static_cast<std::int32_t>(payload.size()) + 8, tableSize, payload);
}
