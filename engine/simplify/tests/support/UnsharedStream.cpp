// The object stream of a tree rebuilt without incidental sharing.
#include "engine/simplify/tests/support/UnsharedStream.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/CEString.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/PowerRValue.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalarList.h"

namespace unshared_stream {

namespace {

SymScalar Unshared(const SymScalar& e, std::map<CEString, SymScalar>& numbers) {
  const RValue& node = *e.Node();
  if (node.IsNumber() || node.TypeCode() == CodeOf(NodeKind::Variable)) {
    const CEString key = e.AsString(15) + L"#" + std::to_wstring(node.TypeCode());
    auto [it, added] = numbers.emplace(key, e);
    return it->second;
  }
  const std::int32_t code = node.TypeCode();
  if (code == CodeOf(NodeKind::Sum) || code == CodeOf(NodeKind::Product)) {
    SymScalarList operands;
    SymScalarListIterator walk(static_cast<const NaryRValue&>(node).Operands());
    for (SymScalar* operand = walk.First(); operand; operand = walk.Next())
      operands.Append(Unshared(*operand, numbers));
    return static_cast<const NaryRValue&>(node).MakeSameKind(operands);
  }
  if (code == CodeOf(NodeKind::Power))
    return SymScalar(
        new PowerRValue(Unshared(node.Operand1(), numbers), Unshared(node.Operand2(), numbers)));
  return e;
}

}  // namespace

std::vector<std::uint8_t> StreamBytes(const SymScalar& tree) {
  std::map<CEString, SymScalar> numbers;
  SymScalar e = Unshared(tree, numbers);
  e.Reevaluate();
  ZQMemWriteFile writer;
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) writer.BeginWrite();
    e.ZeroIndexes();
    e.Write(writer);
  }
  const auto buffer = writer.Buffer();
  EXPECT_FALSE(writer.Failed());
  return std::vector<std::uint8_t>(buffer->Data(), buffer->Data() + buffer->Size());
}

}  // namespace unshared_stream
