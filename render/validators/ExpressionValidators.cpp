// The validators that judge a typed value by its kind and its number alone.
#include "render/validators/ExpressionValidators.h"

#include <wx/intl.h>

#include <cmath>
#include <optional>

#include "engine/nodes/NodeKind.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymExpressionObject.h"

namespace ExpressionValidators_cpp {

// Both bounds are inclusive and apply to both scale validators, in their tests and in the numbers
// their messages print.
constexpr double kSmallest = 1e-6;
constexpr double kLargest = 1e7;

// The scalar of a value that holds one with a node; none for anything else.
std::optional<SymScalar> ScalarOf(const SymExpression& value) {
  // The checks run in this order so that AsScalar is called only on an object that exists. Callers
  // may use Node() on the result without a null check of their own.
  if (!value.HoldsScalar() || !value.Object()) return std::nullopt;
  SymScalar scalar = value.Object()->AsScalar();
  if (!scalar.Node()) return std::nullopt;
  return scalar;
}

// The numeric value of a constant scalar; none when the value is no constant scalar.
std::optional<ZQReal> ConstantValue(const SymExpression& value) {
  // None means there is no number to judge, as for 2*x or a vector, and the scale validators let
  // such a value pass. An infinite or indeterminate constant does come back, so each caller has to
  // test for it.
  const std::optional<SymScalar> scalar = ScalarOf(value);
  if (!scalar || !scalar->Node()->IsConstantExpression()) return std::nullopt;
  return scalar->Node()->ComputeValue();
}

}  // namespace ExpressionValidators_cpp

// Checks in a fixed order: no constant passes, a value that is not finite fails, zero passes, then
// the magnitude is held against the lower and the upper bound. The two flags record why it failed,
// for GetMessage.
bool ScaleValidator::Test(const SymExpression& value) {
  using namespace ExpressionValidators_cpp;
  // Cleared before the first return, or a later failure would still give the message of an earlier
  // small value.
  tooSmall_ = false;
  const std::optional<ZQReal> v = ConstantValue(value);
  notReal_ = v && (v->IsIndeterminate() || std::isnan(v->value));
  if (!v) return Store(true);
  // An infinite or indeterminate value is out of range rather than let through.
  if (!v->IsFinite() || std::isnan(v->value)) return Store(false);
  // The sign is dropped, so -0.0000005 has the magnitude 5e-7, lies under 1e-6 and counts as too
  // small.
  const double magnitude = std::fabs(v->value);
  // Zero has to pass here, since the next check would reject it as too small.
  if (magnitude == 0) return Store(true);
  if (magnitude < kSmallest) {
    tooSmall_ = true;
    return Store(false);
  }
  // 2*10^7 fails here with both flags false, which leads GetMessage to the range text.
  return Store(magnitude <= kLargest);
}

// The reason that the value is not real comes first, then too small; every other failure, an
// infinite value that is not indeterminate among them, gets the range.
wxString ScaleValidator::GetMessage() const {
  using namespace ExpressionValidators_cpp;
  if (notReal_) return wxGetTranslation("Input must be a real number.");
  if (tooSmall_)
    return FormatNumbers(wxGetTranslation("Input must be greater than %f or less than -%f"),
                         {kSmallest, kSmallest});
  return FormatNumbers(wxGetTranslation("Input must be between -%.1e and %.1e."),
                       {kLargest, kLargest});
}

// Works like the base's test but on the signed value: -1 fails although its magnitude is in range,
// and zero has no exception. A small value needs no flag here because one message covers both
// bounds.
bool PositiveScaleValidator::Test(const SymExpression& value) {
  using namespace ExpressionValidators_cpp;
  tooSmall_ = false;
  const std::optional<ZQReal> v = ConstantValue(value);
  notReal_ = v && (v->IsIndeterminate() || std::isnan(v->value));
  if (!v) return Store(true);
  if (!v->IsFinite() || std::isnan(v->value)) return Store(false);
  return Store(v->value >= kSmallest && v->value <= 10000000);
}

wxString PositiveScaleValidator::GetMessage() const {
  using namespace ExpressionValidators_cpp;
  if (notReal_) return wxGetTranslation("Input must be a real number.");
  return FormatNumbers(wxGetTranslation("Input must be between %f and %.1e."),
                       {kSmallest, kLargest});
}

bool IsPositiveValidator::Test(const SymExpression& value) {
  const std::optional<SymScalar> scalar = ExpressionValidators_cpp::ScalarOf(value);
  // Anything without a scalar node passes, so a vector is let through; -2 fails.
  return Store(!scalar || !scalar->Node()->IsNegative());
}

wxString IsPositiveValidator::GetMessage() const {
  return wxGetTranslation("Input must be a positive value.");
}

bool IsPositiveIntegerValidator::Test(const SymExpression& value) {
  const std::optional<SymScalar> scalar = ExpressionValidators_cpp::ScalarOf(value);
  // Unlike the other checks built on ScalarOf, this one fails a value that has no scalar.
  if (!scalar) return Store(false);
  const RValue* node = scalar->Node();
  // Only the top node counts: n passes whatever the range is, while n+1 is neither a variable nor
  // an integer node and fails below.
  if (node->TypeCode() == CodeOf(NodeKind::Variable)) return Store(true);
  if (node->TypeCode() != CodeOf(NodeKind::Integer)) return Store(false);
  const ZQReal v = node->ComputeValue();
  return Store(v.IsFinite() && v.value >= minimum_ && v.value <= maximum_);
}

wxString IsPositiveIntegerValidator::GetMessage() const {
  return FormatNumbers(wxGetTranslation("Input must be an integer value in the range %d to %d"),
                       {static_cast<double>(minimum_), static_cast<double>(maximum_)});
}

bool IsANumberValidator::Test(const SymExpression& value) {
  const std::optional<SymScalar> scalar = ExpressionValidators_cpp::ScalarOf(value);
  // Infinity is asked about only for a constant expression; a value with a variable in it, such as
  // y, passes before that.
  return Store(!scalar || !scalar->Node()->IsConstantExpression() || !scalar->Node()->IsInfinite());
}

wxString IsANumberValidator::GetMessage() const {
  return wxGetTranslation("Input must be a valid number.");
}

bool IsVectorValidator::Test(const SymExpression& value) {
  // A point is accepted too. IsCoordinateValidator inherits this test and changes only the
  // message.
  return Store(value.Kind() == SymExpressionKind::Vector ||
               value.Kind() == SymExpressionKind::Point);
}

wxString IsVectorValidator::GetMessage() const {
  return wxGetTranslation("Input must be a vector.");
}

wxString IsCoordinateValidator::GetMessage() const {
  return wxGetTranslation("Input must be a coordinate pair.");
}

bool IsScalarValidator::Test(const SymExpression& value) {
  // Goes by the kind alone and, unlike ScalarOf, asks for no node.
  return Store(value.Kind() == SymExpressionKind::Scalar);
}

wxString IsScalarValidator::GetMessage() const {
  return wxGetTranslation("Input must be a scalar.");
}

bool IsNotEquality::Test(const SymExpression& value) {
  const std::optional<SymScalar> scalar = ExpressionValidators_cpp::ScalarOf(value);
  // Looks at the top node only: x=2 fails and x+2 passes.
  return Store(!scalar || scalar->Node()->TypeCode() != CodeOf(NodeKind::Equal));
}

wxString IsNotEquality::GetMessage() const {
  return wxGetTranslation("Input cannot be an equation.");
}
