// The representations of a symbolic vector.
#include "geometry/symbolic/SymBaseVector.h"

#include "engine/core/SymExpressionObject.h"
#include "engine/core/SymScalarArithmetic.h"
#include "engine/core/ZQReadFile.h"
#include "engine/nodes/RValue.h"

SymBaseVector::~SymBaseVector() = default;

void SymBaseVector::CopyTree() {
  first_.CopyTree();
  second_.CopyTree();
}

std::int32_t SymBaseVector::GetStored(SymScalar out[2], std::int32_t* kind) const {
  out[0] = first_;
  out[1] = second_;
  const std::int32_t code = Kind();
  if (kind) *kind = code;
  return code;
}

void SymBaseVector::NormalizeDeep() {
  first_ = first_.Node()->NormalizeDeep();
  second_ = second_.Node()->NormalizeDeep();
}

void SymBaseVector::Substitute(const SymScalar& what, const SymScalar& with, bool flag) {
  SymScalar first, second;
  first_.Substitute(first, what, with, flag);
  second_.Substitute(second, what, with, flag);
  first_ = first;
  second_ = second;
}

void SymBaseVector::Read(ZQReadFile& in) {
  first_.Read(in);
  if (in.Failed()) return;
  second_.Read(in);
}

void SymBaseVector::Write(ZQWriteFile& out) const {
  SymExpressionObject::WriteScalar(out, first_);
  SymExpressionObject::WriteScalar(out, second_);
}

void SymBaseVector::ZeroIndexes() const {
  first_.ZeroIndexes();
  second_.ZeroIndexes();
}

SymScalar SymCartesianVector::X() const {
  return first_;
}

SymScalar SymCartesianVector::Y() const {
  return second_;
}

std::unique_ptr<SymBaseVector> SymCartesianVector::Clone() const {
  return std::make_unique<SymCartesianVector>(*this);
}

std::int32_t SymCartesianVector::Kind() const {
  return kCartesian;
}

std::unique_ptr<SymBaseVector> SymUnitVector::Clone() const {
  return std::make_unique<SymUnitVector>(*this);
}

std::int32_t SymUnitVector::Kind() const {
  return kUnit;
}

SymScalar SymPolarVector::X() const {
  return first_ * cos(second_);
}

SymScalar SymPolarVector::Y() const {
  return first_ * sin(second_);
}

std::unique_ptr<SymBaseVector> SymPolarVector::Clone() const {
  return std::make_unique<SymPolarVector>(*this);
}

std::int32_t SymPolarVector::Kind() const {
  return kPolar;
}
