// Fuzz target: texts of the linear syntax parsed and put through the five passes of the
// background simplification, full and partial, then printed.
#include <cstddef>
#include <cstdint>

#include "engine/core/AlgebraException.h"
#include "engine/core/CEString.h"
#include "engine/core/SimplifyOptions.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpression.h"

namespace {

// What a result field can hold: short texts, so that the passes rather than the parser take the
// time. Bytes are Latin-1 code points.
constexpr std::size_t kMaxText = 256;

void RunPasses(SymExpression value, SimplifyOptions options) {
  for (std::int32_t pass = 0; pass <= 4; ++pass) {
    options.pass = pass;
    value = value.FullSubstituteAndSimplify(options);
    // Every pass hands back a value: the background evaluation shows it next.
    if (value.IsEmpty()) __builtin_trap();
  }
  try {
    (void)value.AsString(15);
  } catch (const AlgebraException&) {
    // A held value without a spelling in the linear syntax is refused, not a fault.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxText) return 0;
  const CEString text(data, data + size);
  AlgebraParser parser(1);
  const SymExpression value = parser.Parse(text, true);
  if (parser.ErrorNumber() != 0) return 0;
  SimplifyOptions full;
  full.full = 1;
  full.assumptions = static_cast<std::uint8_t>(size % 2);
  RunPasses(value, full);
  SimplifyOptions partial;
  partial.sizeLimit = 8;
  partial.productLimit = 64;
  RunPasses(value, partial);
  return 0;
}
