// Test fixtures for the variable kinds: handles, a counting name generator, a recording generator.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/CEString.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/NameGenerator.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/RValueFactory.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/ZQName.h"

namespace variable_test {

// A handle on a new RVVariable of the name (parsed as ZQName parses text) and value.
SymScalar UserVariable(const CEString& name, double value = 0.0);
// A handle on a new RVIntermediateVariable whose name variable is a new variable of the name.
SymScalar IntermediateOf(const CEString& name, const SymScalar& definition,
                         std::int32_t marker = 0);

// A two-integer sum that folds into one integer only when deep-normalised, for the kinds that
// normalise what they are given (sums of this stage keep their terms).
class UnfoldedSum : public RValue {
 public:
  UnfoldedSum(int a, int b) : a_(a), b_(b) {}
  std::int32_t TypeCode() const override { return 12; }
  ZQReal ComputeValue() const override { return ZQReal(a_ + b_); }
  // "(" a "+" b ")" in the linear syntax.
  CEString PrintThrough(const NodePrinter& printer) const override;
  SymScalar NormalizeDeep() const override { return SymScalar(a_ + b_); }

 private:
  int a_, b_;
};

// Names prefix0, prefix1, ... in order; installs itself for its lifetime when asked to.
class CountingNameGenerator : public NameGenerator {
 public:
  explicit CountingNameGenerator(const CEString& prefix, bool install = true);
  ZQName next_raw_name() override;
  void reset() override { counter = 0; }

  CEString prefix;
  int counter = 0;
};

// Spells like the C family; records what the intermediate-variable writer is handed.
class RecordingCodeGenerator : public CodeGenerator {
 public:
  CEString FunctionName(const UnaryRValue& node) override;
  CEString EqualsOperator() override;
  void WriteIntermediateDefinition(const RVIntermediateVariable&, CodeIndent&) override {}
  std::int32_t WriteVariableFunction(const CEString& name, const SymScalar& definition,
                                     const SymScalar& companion, CodeIndent& writer) override;

  CEString equals = L"=";
  CEString writtenName;
  mutable const RValue* writtenDefinition = nullptr;
  mutable const RValue* writtenCompanion = nullptr;
  std::int32_t writtenLevel = -1;
};

// The object stream of the handle, as SymScalar::DeepCopy writes it: the scalar blob kind, then
// the handle's body.
std::vector<std::uint8_t> StreamBytes(const SymScalar& handle);
// Reads a handle back from such a stream with the factory; false when the stream is damaged.
bool ReadBack(const std::vector<std::uint8_t>& bytes, SymScalar& handle);

// Little-endian pieces of expected streams.

}  // namespace variable_test
