// The validators a renderer runs over a typed value, as data: which checks, in which order.
#include "render/renderers/znValidatorList.h"

#include "engine/nodes/SymScalar.h"
#include "engine/simplify/SymExpressionObject.h"
#include "render/renderers/ConstraintContentsValidator.h"
#include "render/validators/ExpressionValidators.h"
#include "render/validators/ValidatorManager.h"

namespace znValidatorList_cpp {

// One validator of each kind, alive for one run.
struct ValidatorSet {
  // Only the contents validator is given the document; the others are default constructed.
  explicit ValidatorSet(znDoc* document) : contents(document) {}

  // The pointer refers to a member of this set, so it must not be used after the set is gone.
  Validator* Get(znValidatorId id) {
    switch (id) {
      case znValidatorId::scalar: return &scalar;
      case znValidatorId::positive: return &positive;
      case znValidatorId::number: return &number;
      case znValidatorId::positiveScale: return &positiveScale;
      case znValidatorId::scale: return &scale;
      case znValidatorId::coordinate: return &coordinate;
      case znValidatorId::vector: return &vector;
      case znValidatorId::constraintContents: return &contents;
      case znValidatorId::notEquality: return &notEquality;
    }
    // Reached only by a value outside the enumeration; RunValidators skips the null.
    return nullptr;
  }

  IsScalarValidator scalar;
  IsPositiveValidator positive;
  IsANumberValidator number;
  PositiveScaleValidator positiveScale;
  ScaleValidator scale;
  IsCoordinateValidator coordinate;
  IsVectorValidator vector;
  ConstraintContentsValidator contents;
  IsNotEquality notEquality;
};

}  // namespace znValidatorList_cpp

int RunValidators(znValidatorList list, znDoc* document, const SymExpression& value, bool report) {
  // Declared before the manager, which is given pointers into it: locals are destroyed in reverse
  // order, so the validators outlive the manager.
  znValidatorList_cpp::ValidatorSet set(document);
  ValidatorManager manager(value);
  // Validators are added in the order of the list, so reordering a list changes which failure is
  // met first.
  for (const znValidatorId id : list)
    if (Validator* validator = set.Get(id)) manager.Add(validator);
  return manager.Validate(report);
}

int RunValidatorsOnComponents(znValidatorList list, znDoc* document, const SymExpression& value,
                              bool report) {
  const SymExpressionKind kind = value.Kind();
  if ((kind != SymExpressionKind::Vector && kind != SymExpressionKind::Point) || !value.Object())
    return 0;
  SymScalar x, y;
  // Here 0 means that nothing was checked, not that the value is good. A caller that needs a pair
  // must test for one beforehand, as znVectorCoefficientConstraintImage::ValidateEdit does.
  if (!value.Object()->Components(x, y)) return 0;
  const int first = RunValidators(list, document, SymExpression(x), report);
  // The y component is not run once x has failed, so a reporting call does not go on to a second
  // message, and x's answer is returned unchanged.
  return first != 0 ? first : RunValidators(list, document, SymExpression(y), report);
}
