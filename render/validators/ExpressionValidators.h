// The validators that judge a typed value by its kind and its number alone.
#pragma once

#include <cstdint>

#include "render/validators/Validator.h"

// A constant scalar's magnitude is 0 or within [1e-6, 1e7]; other values pass.
class ScaleValidator : public Validator {
 public:
  bool Test(const SymExpression& value) override;
  wxString GetMessage() const override;

 protected:
  bool tooSmall_ = false;
  // The value is no real number (the square root of a negative number).
  bool notReal_ = false;
};

// A constant scalar lies within [1e-6, 1e7]: zero and negative values fail.
class PositiveScaleValidator : public ScaleValidator {
 public:
  bool Test(const SymExpression& value) override;
  wxString GetMessage() const override;
};

// A scalar is not negative; zero passes.
class IsPositiveValidator : public Validator {
 public:
  bool Test(const SymExpression& value) override;
  wxString GetMessage() const override;
};

// A scalar that is a bare variable, or an integer within [minimum, maximum].
class IsPositiveIntegerValidator : public Validator {
 public:
  IsPositiveIntegerValidator(std::int32_t minimum, std::int32_t maximum)
      : minimum_(minimum), maximum_(maximum) {}
  bool Test(const SymExpression& value) override;
  wxString GetMessage() const override;

 private:
  std::int32_t minimum_;
  std::int32_t maximum_;
};

// A constant scalar is not infinite.
class IsANumberValidator : public Validator {
 public:
  bool Test(const SymExpression& value) override;
  wxString GetMessage() const override;
};

// A vector or a point.
class IsVectorValidator : public Validator {
 public:
  bool Test(const SymExpression& value) override;
  wxString GetMessage() const override;
};

class IsCoordinateValidator : public IsVectorValidator {
 public:
  wxString GetMessage() const override;
};

class IsScalarValidator : public Validator {
 public:
  bool Test(const SymExpression& value) override;
  wxString GetMessage() const override;
};

// A scalar is not an equation.
class IsNotEquality : public Validator {
 public:
  bool Test(const SymExpression& value) override;
  wxString GetMessage() const override;
};
