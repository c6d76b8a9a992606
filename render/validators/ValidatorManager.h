// Runs an ordered chain of validators over one typed value and stops at the first failure.
#pragma once

#include <vector>

#include "engine/simplify/SymExpression.h"
#include "render/validators/Validator.h"

class ValidatorManager {
 public:
  explicit ValidatorManager(const SymExpression& value) : value_(value) {}
  virtual ~ValidatorManager() = default;

  // Not owned: the caller keeps it alive while the manager runs.
  virtual void Add(Validator* validator) { validators_.push_back(validator); }
  // 0 when every validator passes. Silently (report false) 1 at the first failure; reporting,
  // the first failure's answer: 1 for OK, 2 for Cancel. Validators after a failure are not run.
  virtual int Validate(bool report);

 private:
  SymExpression value_;
  std::vector<Validator*> validators_;
};
