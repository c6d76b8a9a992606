// Fuzz target: the object-stream reader on arbitrary bytes, then a write and re-read of what it
// made.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ZQObjectFactory.h"
#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQSequenceableObject.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/core/tests/support/StreamTestObjects.h"

namespace {

// Two kinds of different shape. Children are plain pointers: a damaged stream may make
// cycles, so the factory, not the objects, owns everything it made.
class FuzzLeaf : public ZQSequenceableObject {
 public:
  static constexpr std::int32_t kCode = 1;
  void Write(ZQWriteFile& out) const override {
    out.WriteInt(kCode);
    out.WriteDouble(real);
    out.WriteString(text);
  }
  void Read(ZQReadFile& in) override {
    real = in.ReadDouble();
    text = in.ReadString();
  }
  double real = 0.0;
  std::wstring text;
};

class FuzzNode : public ZQSequenceableObject {
 public:
  static constexpr std::int32_t kCode = 2;
  void Write(ZQWriteFile& out) const override {
    out.WriteInt(kCode);
    out.WriteInt(number);
    out.WriteByte(flag);
    out.WriteInt(static_cast<std::int32_t>(children.size()));
    for (const auto* child : children) out.WriteObject(child);
  }
  void Read(ZQReadFile& in) override {
    number = in.ReadInt();
    flag = in.ReadByte();
    const std::int32_t count = in.ReadCount(4);
    for (std::int32_t i = 0; i < count && !in.Failed(); ++i) children.push_back(in.ReadObject());
  }
  std::int32_t number = 0;
  std::uint8_t flag = 0;
  std::vector<const ZQSequenceableObject*> children;
};

class FuzzFactory : public ZQObjectFactory {
 public:
  ZQSequenceableObject* CreateByCode(std::int32_t code) override {
    std::unique_ptr<ZQSequenceableObject> made;
    if (code == FuzzLeaf::kCode)
      made = std::make_unique<FuzzLeaf>();
    else if (code == FuzzNode::kCode)
      made = std::make_unique<FuzzNode>();
    else
      return nullptr;
    objects.push_back(std::move(made));
    return objects.back().get();
  }
  std::vector<std::unique_ptr<ZQSequenceableObject>> objects;
};

struct ReadResult {
  bool ok = false;
  std::vector<const ZQSequenceableObject*> roots;
};

ReadResult ReadAll(const std::uint8_t* data, std::size_t size, FuzzFactory& factory) {
  ReadResult result;
  const auto n = static_cast<std::int32_t>(size > 0x7FFFFFFF ? 0x7FFFFFFF : size);
  ZQMemReadFile in(data, n, &factory);
  // Every object reference takes at least four bytes, so the loop ends.
  while (!in.Failed() && in.BytesLeft() > 0) result.roots.push_back(in.ReadObject());
  result.ok = !in.Failed();
  return result;
}

Bytes WriteAll(const ReadResult& read, FuzzFactory& factory) {
  return WriteTwoPass(
      [&](ZQWriteFile& out) {
        for (const auto* root : read.roots) out.WriteObject(root);
      },
      [&] {
        for (const auto& object : factory.objects) object->SetSequenceIndex(0);
      });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The reader must stay within exactly these bytes: give it a private copy of that size.
  std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[size ? size : 1]);
  if (size) std::memcpy(copy.get(), data, size);

  FuzzFactory first;
  const ReadResult read = ReadAll(copy.get(), size, first);
  if (!read.ok) return 0;

  // What was read writes out, reads back without complaint, and then writes out alike.
  const Bytes written = WriteAll(read, first);
  if (written.empty()) __builtin_trap();
  FuzzFactory second;
  const ReadResult reread = ReadAll(written.data(), written.size(), second);
  if (!reread.ok || reread.roots.size() != read.roots.size()) __builtin_trap();
  if (WriteAll(reread, second) != written) __builtin_trap();
  return 0;
}
