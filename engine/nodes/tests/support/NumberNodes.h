// Builders, a shape printer and stream helpers for the tests of the number nodes.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/CEString.h"
#include "engine/nodes/SymScalar.h"
// AppendInt and AppendDouble build the expected payloads.
#include "engine/core/tests/support/StreamTestObjects.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/RValueFactory.h"

// A generator that spells every function "f" and keeps the base generator's digits word.
class DigitsGenerator : public CodeGenerator {
 public:
  CEString FunctionName(const UnaryRValue&) override { return L"f"; }
  void WriteIntermediateDefinition(const RVIntermediateVariable&, CodeIndent&) override {}
};

// An exact power of two numbers and the Shape of its result.
struct PowerCase {
  SymScalar base, exponent;
  const wchar_t* shape;
  // The real value of the result; NaN where it has none or the case does not say.
  double value = std::numeric_limits<double>::quiet_NaN();
};

SymScalar IntNode(int value);
// From decimal digits, for values beyond an int.
SymScalar BigIntNode(const CEString& digits);
// Normalised, and an integer when the denominator comes out 1.
SymScalar RatNode(int numerator, int denominator);
SymScalar RealNode(double value);
SymScalar InfinityNode(int sign);
SymScalar IndeterminateNode();
SymScalar PiNode();
SymScalar ErrorNode(std::int32_t code);

// The kind and value of an expression in a form that tells the number kinds apart: "i8",
// "q-3/4", "r0.5", "pi", "+inf", "-inf", "indet", "error", a power as "(base^exponent)" and a
// product as "[f1*f2*...]"; any other node as its linear text.
CEString Shape(const SymScalar& expression);

// The stream bytes of a two-pass write of the handle, without the 8-byte header.
std::vector<std::uint8_t> StreamPayload(const SymScalar& handle);
// The handle written and read back through the engine's factory; a null node when the read
// failed.
SymScalar RoundTrip(const SymScalar& handle);
// The read of a stream made of the header and the payload.
SymScalar ReadPayload(const std::vector<std::uint8_t>& payload, std::int32_t objects,
                      bool* failed = nullptr);
