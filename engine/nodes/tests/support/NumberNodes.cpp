// Builders, a shape printer and stream helpers for the tests of the number nodes.
#include "engine/nodes/tests/support/NumberNodes.h"

#include "engine/core/ZQBigInteger.h"
#include "engine/core/ZQBigRational.h"
#include "engine/core/ZQReadFile.h"
#include "engine/nodes/NaryRValue.h"
#include "engine/nodes/RVError.h"
#include "engine/nodes/RVIndeterminate.h"
#include "engine/nodes/RVInfiniteNumber.h"
#include "engine/nodes/RVInteger.h"
#include "engine/nodes/RVNumeric.h"
#include "engine/nodes/RVPi.h"
#include "engine/nodes/RVRational.h"
#include "engine/nodes/RVReal.h"

SymScalar IntNode(int value) {
  return SymScalar(new RVInteger(value));
}

SymScalar BigIntNode(const CEString& digits) {
  ZQBigInteger value;
  value.FromString(digits);
  return SymScalar(new RVInteger(value));
}

SymScalar RatNode(int numerator, int denominator) {
  return RVNumeric::FromBigRational(
      ZQBigRational(ZQBigInteger(numerator), ZQBigInteger(denominator)));
}

SymScalar RealNode(double value) {
  return SymScalar(new RVReal(ZQReal(value)));
}

SymScalar InfinityNode(int sign) {
  return SymScalar(new RVInfiniteNumber(sign));
}

SymScalar IndeterminateNode() {
  return SymScalar(new RVIndeterminate());
}

SymScalar PiNode() {
  return SymScalar(new RVPi());
}

SymScalar ErrorNode(std::int32_t code) {
  return SymScalar(new RVError(code));
}

CEString Shape(const SymScalar& expression) {
  const RValue* node = expression.Node();
  if (!node) return L"null";
  if (auto* integer = dynamic_cast<const RVInteger*>(node))
    return L"i" + integer->Value().ToString();
  if (auto* rational = dynamic_cast<const RVRational*>(node)) {
    return L"q" + rational->Value().Numerator().ToString() + L"/" +
           rational->Value().Denominator().ToString();
  }
  if (auto* real = dynamic_cast<const RVReal*>(node)) return L"r" + real->Value().ToString(15);
  if (dynamic_cast<const RVPi*>(node)) return L"pi";
  if (auto* infinity = dynamic_cast<const RVInfiniteNumber*>(node))
    return infinity->Sign() > 0 ? L"+inf" : L"-inf";
  if (dynamic_cast<const RVIndeterminate*>(node)) return L"indet";
  if (dynamic_cast<const RVError*>(node)) return L"error";
  if (node->TypeCode() == 17)
    return L"(" + Shape(node->Operand1()) + L"^" + Shape(node->Operand2()) + L")";
  if (auto* product = dynamic_cast<const NaryRValue*>(node); product && node->TypeCode() == 13) {
    CEString text = L"[";
    for (int k = 0; k < product->OperandCount(); ++k) {
      if (k) text += L"*";
      text += Shape(product->Operands().ItemAt(k));
    }
    return text + L"]";
  }
  return node->PrintLinear(15);
}

namespace {

SymScalar ReadStream(const std::vector<std::uint8_t>& bytes, bool* failed) {
  RValueFactory factory;
  ZQMemReadFile reader(bytes.data(), static_cast<std::int32_t>(bytes.size()), &factory);
  SymScalar result(nullptr);
  result.Read(reader);
  if (failed) *failed = reader.Failed();
  if (reader.Failed()) return SymScalar(nullptr);
  return result;
}

}  // namespace

std::vector<std::uint8_t> StreamPayload(const SymScalar& handle) {
  std::vector<std::uint8_t> bytes = WriteHandles({handle});
  if (bytes.size() < 8) return {};
  return std::vector<std::uint8_t>(bytes.begin() + 8, bytes.end());
}

SymScalar RoundTrip(const SymScalar& handle) {
  return ReadStream(WriteHandles({handle}), nullptr);
}

SymScalar ReadPayload(const std::vector<std::uint8_t>& payload, std::int32_t objects,
                      bool* failed) {
  std::vector<std::uint8_t> bytes;
  AppendInt(bytes, static_cast<std::int32_t>(payload.size()) + 8);
  AppendInt(bytes, objects + 1);
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  return ReadStream(bytes, failed);
}
