// The symbolic record of a basic graph object: four exact parameters from which its point, line,
// circle or direction is rebuilt, with the variants of points and circles, of lines and of
// congruence objects.
#pragma once

#include <cstdint>

#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/SymScalar.h"
#include "geometry/solver/geometry_value.h"
#include "geometry/symbolic/ControlledVisibilityVertex.h"
#include "geometry/symbolic/SymCircle.h"
#include "geometry/symbolic/SymKeptName.h"
#include "geometry/symbolic/SymLine.h"
#include "geometry/symbolic/SymLineParts.h"
#include "geometry/symbolic/SymPoint.h"
#include "geometry/symbolic/SymVector.h"

class gobject;
class SymTransform;

// Base of the symbolic mixins. The owner carries the mixin, so it is held without a count. The
// visibility part is a virtual base: an object with several mixins has one condition.
class SymGeomObj : public virtual ControlledVisibilityVertex {
 public:
  explicit SymGeomObj(gobject* owner) : owner_(owner) {}
  SymGeomObj(const SymGeomObj& other) : ControlledVisibilityVertex(), owner_(other.owner_) {}
  SymGeomObj& operator=(const SymGeomObj&) { return *this; }
  ~SymGeomObj() override;

  gobject* Owner() const { return owner_; }

 private:
  gobject* owner_;
};

class SymBasicGeomObj : public SymGeomObj {
 public:
  // The kinds of the stored values, those of the numeric values.
  enum : std::uint32_t {
    kNone = geometry_value::none,
    kCircle = geometry_value::circle,
    kPoint = geometry_value::point,
    kLine = geometry_value::line,
    kVector = geometry_value::vector,
  };
  // The size modes of a circle's third parameter; any other mode reads as a radius.
  enum : std::int32_t { kSizeRadius = 1, kSizeArea = 2, kSizeCircumference = 3 };

  explicit SymBasicGeomObj(gobject* owner) : SymGeomObj(owner) {}
  // The visibility part is never copied: a standalone copy gets a fresh one.
  SymBasicGeomObj(const SymBasicGeomObj& other);
  // Value kind, mode and parameters; owner and visibility stay.
  SymBasicGeomObj& operator=(const SymBasicGeomObj& other);
  ~SymBasicGeomObj() override;

  // The record of an object that carries one; null for every other object.
  static SymBasicGeomObj* ForObject(gobject* object);

  // Mode 1 a unit vector, mode 2 polar (length, angle), any other mode Cartesian.
  virtual SymVector SymbolicDirection() const;
  // The default is the point (t, 0); each twin gives its own.
  virtual SymPoint PointAtParameter(const SymScalar& t) const;

  SymPoint SymbolicPoint() const;
  SymLine SymbolicLine() const;
  SymCircle SymbolicCircle() const;
  SymScalar SymbolicRadius() const;
  SymScalar SymbolicArea() const;
  SymScalar SymbolicCircumference() const;

  void SetPoint(const SymVector& p);
  void SetLine(const SymLine& l);
  void SetCircle(const SymCircle& c);
  void SetVector(const SymVector& v);
  // The Cartesian components into the first two parameters; kind and mode stay.
  void SetDirection(const SymVector& v);
  void SetSize(const SymScalar& value, std::int32_t sizeMode);

  void ApplyTransform(const SymTransform& t);
  // Index -1 stores the reversed line of the image whatever the value kind.
  void StoreTransformedInto(SymBasicGeomObj& target, const SymTransform& t, bool useInverse,
                            int index) const;

  std::uint32_t ValueKind() const { return valueKind_; }
  std::int32_t Mode() const { return mode_; }
  const SymScalar& Parameter(int i) const {
    QUIRELLE_ASSERT(i >= 0 && i < 4);
    QUIRELLE_ASSERT(!exactPending_);
    return parameters_[i];
  }
  // Set while the engine that holds the object left its exact values pending (debug builds
  // mark it): a read then is a reader that did not ask the engine for them first.
  void MarkExactPending(bool pending) { exactPending_ = pending; }
  bool ExactPending() const { return exactPending_; }
  // Whether the value is the numbers a numeric step standing in for an exact one wrote: they are
  // where the figure is drawn, not relative to the frame the exact steps place it in. Any full
  // exact write clears it.
  bool HoldsNumericStandIn() const { return numericStandIn_; }
  void MarkNumericStandIn() { numericStandIn_ = true; }
  // The fourth parameter is written only by the point-on-curve step.
  void SetFourthParameter(const SymScalar& s) { parameters_[3] = s; }
  // Whether the engine's edges at this object hold a direction or an angle, as found at the
  // stamp (SymVariableContext::IncidenceStamp); false when none was found at it. Never copied.
  bool KeptDirectionEdges(std::uint64_t stamp, bool& edges) const {
    if (stamp == 0 || stamp != directionStamp_) return false;
    edges = directionEdges_;
    return true;
  }
  void KeepDirectionEdges(std::uint64_t stamp, bool edges) {
    directionStamp_ = stamp;
    directionEdges_ = edges;
  }
  // The parts of the line through two points last derived for this object; never copied.
  SymLineParts& LineParts() { return lineParts_; }
  // Where that line's named offset drew its name; never copied.
  SymKeptName& LineOffsetName() { return offsetName_; }

 protected:
  std::uint32_t valueKind_ = 0;
  SymScalar parameters_[4];
  std::int32_t mode_ = 0;
  bool numericStandIn_ = false;
  bool exactPending_ = false;
  bool directionEdges_ = false;
  std::uint64_t directionStamp_ = 0;
  SymLineParts lineParts_;
  SymKeptName offsetName_;
};

// Points and circles; the owner's constructor stores the first value.
class SymGCirc : public SymBasicGeomObj {
 public:
  explicit SymGCirc(gobject* owner) : SymBasicGeomObj(owner) {}
  // The point and circle twins map their values their own way and end here.
  virtual void Transform(const SymTransform& t) { ApplyTransform(t); }
};

// Lines, segments and vectors.
class SymGBasicLine : public SymBasicGeomObj {
 public:
  explicit SymGBasicLine(gobject* owner) : SymBasicGeomObj(owner) { valueKind_ = kLine; }
};

class SymGCongruence : public SymBasicGeomObj {
 public:
  explicit SymGCongruence(gobject* owner) : SymBasicGeomObj(owner) {}
};
