// One symbolic value in its radian and degree forms, shared by pointer, with the functions that
// treat a null pointer as no value.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "document/results/znValueSnapshot.h"
#include "engine/core/CEString.h"
#include "engine/simplify/SymExpression.h"

class SymScalar;

// Told when a value goes, with its serial.
class znValueObserver {
 public:
  virtual ~znValueObserver();
  virtual void OnValueDestroyed(std::int32_t serial) = 0;
};

// Slot 0 holds the radian form, slot 1 the degree form; a missing form is computed from the
// other on first demand and marked derived. Not thread-safe: one thread uses an instance at a
// time, and values cross threads only as snapshots.
class znValueObject {
 public:
  znValueObject(const SymExpression& radian, const SymExpression& degree);
  explicit znValueObject(const znValueSnapshot& snapshot);
  znValueObject(const SymExpression& expression, int slot, bool angle);
  // A text that does not parse gives a value holding nothing, with serial -1 and size 0.
  znValueObject(const CEString& text, bool angle, int slot);
  znValueObject(const znValueObject&) = delete;
  znValueObject& operator=(const znValueObject& other);
  virtual ~znValueObject();

  // A copy of the slot's form (0 or 1), computed from the other first when missing; empty for
  // any other slot.
  SymExpression GetExpression(int slot);
  // A changed flag drops both derived forms.
  void SetMode(bool angle);
  bool IsAngle() const { return angle_; }
  // Both forms as they are, without computing.
  void GetBoth(SymExpression& radian, SymExpression& degree) const;
  // The same forms read in place.
  const SymExpression& RadianForm() const { return radian_; }
  const SymExpression& DegreeForm() const { return degree_; }
  void SetBoth(const SymExpression& radian, const SymExpression& degree);
  // Each form held, changed in place: serial, size and derived marks stay.
  template <class Change>
  void ChangeForms(Change&& change) {
    if (!radian_.IsEmpty()) change(radian_);
    if (!degree_.IsEmpty()) change(degree_);
  }
  bool HoldsExpression() const { return !radian_.IsEmpty() || !degree_.IsEmpty(); }
  void AddObserver(const std::weak_ptr<znValueObserver>& observer);
  // Both forms serialised as they are.
  znValueSnapshot Snapshot() const;
  std::int32_t Serial() const { return serial_; }
  std::int32_t Size() const { return size_; }

 private:
  void TakeSerialAndSize();

  bool angle_ = false;
  std::vector<std::weak_ptr<znValueObserver>> observers_;
  SymExpression radian_;
  bool radianDerived_ = false;
  SymExpression degree_;
  bool degreeDerived_ = false;
  std::int32_t serial_ = -1;
  std::int32_t size_ = 0;
};

using znValuePtr = std::shared_ptr<znValueObject>;

bool HasValue(const znValuePtr& value);
std::int32_t GetValueSerial(const znValuePtr& value);
std::int32_t GetValueSize(const znValuePtr& value);
SymExpression GetValueExpression(const znValuePtr& value, int slot = 0);
// Replaces the pointer by a new value holding the expression in the slot, with the angle flag
// of the value it replaces.
void SetValueExpression(znValuePtr& value, const SymExpression& expression, int slot = 0);
void SetValueExpression(znValuePtr& value, const SymScalar& expression);
znValuePtr MakeValueObject(const SymExpression& expression, int slot = 0);
// Keeps the angle flag of the value it replaces.
void MakeValueObjectFromText(znValuePtr& value, const CEString& text, int slot = 0);
void SetValueMode(const znValuePtr& value, bool angle);
void GetBothExpressions(const znValuePtr& value, SymExpression& radian, SymExpression& degree);
// In place (serial and size kept), or a new value for a null pointer.
void SetBothExpressions(znValuePtr& value, const SymExpression& radian,
                        const SymExpression& degree);
void AddValueObserver(const znValuePtr& value, const std::weak_ptr<znValueObserver>& observer);
