// The representations of a symbolic vector: Cartesian, unit and polar.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/SymScalar.h"

class ZQReadFile;
class ZQWriteFile;

// A vector owns exactly one representation; two stored scalars whose meaning the kind gives
// (x and y for Cartesian and unit, length and angle in radians for polar). The stored scalars
// share their nodes with what they were built from, as handles do.
class SymBaseVector {
 public:
  // The representation kind, also the word that opens a vector's stream body.
  enum : std::int32_t { kCartesian = 0, kUnit = 1, kPolar = 2 };

  SymBaseVector() = default;
  SymBaseVector(const SymScalar& first, const SymScalar& second) : first_(first), second_(second) {}
  SymBaseVector(const SymBaseVector&) = default;
  SymBaseVector& operator=(const SymBaseVector&) = default;
  virtual ~SymBaseVector();

  // CopyTree of both stored scalars.
  void CopyTree();
  // The Cartesian components.
  virtual SymScalar X() const = 0;
  virtual SymScalar Y() const = 0;
  virtual std::unique_ptr<SymBaseVector> Clone() const = 0;
  // Copies the two stored scalars (not the components) and gives the kind, also through kind.
  std::int32_t GetStored(SymScalar out[2], std::int32_t* kind) const;
  virtual std::int32_t Kind() const = 0;
  // Each stored scalar replaced by the deep normalisation of its node.
  void NormalizeDeep();
  // Each stored scalar replaced by its substitution.
  void Substitute(const SymScalar& what, const SymScalar& with, bool flag);
  // The first, then the second stored scalar, as scalar bodies.
  void Read(ZQReadFile& in);
  void Write(ZQWriteFile& out) const;
  void ZeroIndexes() const;

 protected:
  SymScalar first_;
  SymScalar second_;
};

// Kind 0: the pair x, y; default (0, 0).
class SymCartesianVector : public SymBaseVector {
 public:
  SymCartesianVector() = default;
  SymCartesianVector(const SymScalar& x, const SymScalar& y) : SymBaseVector(x, y) {}

  SymScalar X() const override;
  SymScalar Y() const override;
  std::unique_ptr<SymBaseVector> Clone() const override;
  std::int32_t Kind() const override;
};

// Kind 1: a Cartesian pair of length 1 by construction (never tested).
class SymUnitVector : public SymCartesianVector {
 public:
  SymUnitVector() = default;
  SymUnitVector(const SymScalar& x, const SymScalar& y) : SymCartesianVector(x, y) {}

  std::unique_ptr<SymBaseVector> Clone() const override;
  std::int32_t Kind() const override;
};

// Kind 2: length and angle in radians; default length 0 and angle 0. Its components are
// length * cos(angle) and length * sin(angle), built in radian mode.
class SymPolarVector : public SymBaseVector {
 public:
  SymPolarVector() = default;
  SymPolarVector(const SymScalar& length, const SymScalar& angle) : SymBaseVector(length, angle) {}

  SymScalar X() const override;
  SymScalar Y() const override;
  std::unique_ptr<SymBaseVector> Clone() const override;
  std::int32_t Kind() const override;
};
