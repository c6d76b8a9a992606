// Runs an ordered chain of validators over one typed value and stops at the first failure.
#include "render/validators/ValidatorManager.h"

#include "engine/core/QuirelleAssert.h"

int ValidatorManager::Validate(bool report) {
  for (Validator* validator : validators_) {
    QUIRELLE_ASSERT(validator != nullptr);
    if (report) {
      if (const int answer = validator->Check(value_)) return answer;
    } else if (!validator->Test(value_)) {
      return 1;
    }
  }
  return 0;
}
