// The steps this thread has lately seen blow an input up and give it back as it was.
#pragma once

#include <cstdint>

#include "engine/nodes/SymScalar.h"

// A step that multiplies a power of a sum out ((x+y+z+1)^41: thirteen thousand terms) only to
// keep its input, as smaller, does so again at every pass and in every step of one kind: each
// kind of step remembers here the few small inputs it last refused so, node for node with their
// values, and the engine's switches as they stood. The same step on the same input under the
// same switches refuses again, so the memory changes no result.
namespace refused_steps {

// Whether the step of this kind refused this input before.
bool Refused(std::uint32_t step, const SymScalar& input);
// Remembers the refusal of a small input whose result, or a form the step measured on the way,
// grew past the bound (a runaway expansion counts as the largest).
void Remember(std::uint32_t step, const SymScalar& input, std::int32_t inputMeasure,
              std::int32_t resultMeasure);

// Off, nothing is remembered or recalled and every step runs: the switch of the tests that
// compare the two.
void SetRemembering(bool enabled);
// Drops what this thread remembers: a test that counts the work of one evaluation starts so.
void Forget();

}  // namespace refused_steps
