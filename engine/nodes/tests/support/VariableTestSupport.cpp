// Test fixtures for the variable kinds.
#include "engine/nodes/tests/support/VariableTestSupport.h"

#include "engine/core/ZQReadFile.h"
#include "engine/core/ZQWriteFile.h"
#include "engine/nodes/NodePrinter.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarList.h"

namespace variable_test {

namespace {

constexpr std::int32_t kScalarBlobKind = 1;

}  // namespace

SymScalar UserVariable(const CEString& name, double value) {
  return SymScalar(new RVVariable(ZQName(name), ZQReal(value)));
}

SymScalar IntermediateOf(const CEString& name, const SymScalar& definition, std::int32_t marker) {
  SymScalar nameVariable = UserVariable(name, 0.0);
  return SymScalar(new RVIntermediateVariable(nameVariable, definition, marker));
}

CEString UnfoldedSum::PrintThrough(const NodePrinter& printer) const {
  if (!dynamic_cast<const LinearPrinter*>(&printer)) return RValue::PrintThrough(printer);
  return L"(" + std::to_wstring(a_) + L"+" + std::to_wstring(b_) + L")";
}

CountingNameGenerator::CountingNameGenerator(const CEString& name_prefix, bool install)
    : prefix(name_prefix) {
  if (install) NameGenerator::Install(this);
}

ZQName CountingNameGenerator::next_raw_name() {
  return ZQName(prefix + std::to_wstring(counter++));
}

CEString RecordingCodeGenerator::FunctionName(const UnaryRValue&) {
  return L"f";
}

CEString RecordingCodeGenerator::EqualsOperator() {
  return equals;
}

std::int32_t RecordingCodeGenerator::WriteVariableFunction(const CEString& name,
                                                           const SymScalar& definition,
                                                           const SymScalar& companion,
                                                           CodeIndent& writer) {
  writtenName = name;
  writtenDefinition = definition.Node();
  writtenCompanion = companion.Node();
  writtenLevel = writer.level;
  writer.text += L"written " + name;
  return 0;
}

std::vector<std::uint8_t> StreamBytes(const SymScalar& handle) {
  ZQMemWriteFile writer;
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) writer.BeginWrite();
    handle.ZeroIndexes();
    writer.WriteInt(kScalarBlobKind);
    handle.Write(writer);
  }
  RefCountPtr<ZQBufObject> buffer = writer.Buffer();
  if (writer.Failed() || !buffer) return {};
  const auto* data = static_cast<const std::uint8_t*>(buffer->Data());
  return std::vector<std::uint8_t>(data, data + buffer->Size());
}

bool ReadBack(const std::vector<std::uint8_t>& bytes, SymScalar& handle) {
  RValueFactory factory;
  ZQMemReadFile reader(bytes.data(), static_cast<std::int32_t>(bytes.size()), &factory);
  if (reader.ReadInt() != kScalarBlobKind) return false;
  SymScalar read(nullptr);
  read.Read(reader);
  if (reader.Failed() || !read.Node()) return false;
  handle = read;
  return true;
}

}  // namespace variable_test
