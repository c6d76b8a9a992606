// Value objects.
#include "document/results/znValueObject.h"

#include <algorithm>

#include "document/results/SizeNumberFunctional.h"
#include "document/results/znRealEquation.h"
#include "engine/nodes/SymScalar.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionObject.h"

namespace {

// Values are made on evaluation threads and on the GUI thread.
std::atomic<std::int32_t> valueObjectNextSerial{0};

SymExpression ValueObjectFromBuffer(const RefCountPtr<ZQBufObject>& buffer) {
  SymExpression expression;
  if (buffer) expression.FromBuffer(*buffer);
  return expression;
}

RefCountPtr<ZQBufObject> ValueObjectToBuffer(const SymExpression& expression) {
  if (expression.IsEmpty()) return RefCountPtr<ZQBufObject>();
  return expression.ToBuffer();
}

// The other form: an angle scalar scaled and expanded, then the trigonometric functions moved
// between radian and degree arguments (component by component for vectors and points).
SymExpression ValueObjectConverted(const SymExpression& from, bool angle, bool toDegrees) {
  if (from.IsEmpty()) return SymExpression();
  SymExpression scaled = from;
  if (angle && from.HoldsScalar()) {
    SymScalar s = from.Object()->AsScalar();
    s = toDegrees ? RadiansToDegrees(s) : DegreesToRadians(s);
    scaled = SymExpression(s.Expand());
  }
  if (scaled.IsEmpty()) return scaled;
  return toDegrees ? scaled.Object()->RadianTrigsToDegreeTrigs()
                   : scaled.Object()->DegreeTrigsToRadianTrigs();
}

}  // namespace

znValueObserver::~znValueObserver() = default;

znValueObject::znValueObject(const SymExpression& radian, const SymExpression& degree)
    : radian_(radian), degree_(degree) {
  TakeSerialAndSize();
}

znValueObject::znValueObject(const znValueSnapshot& snapshot)
    : angle_(snapshot.angle != 0),
      radian_(ValueObjectFromBuffer(snapshot.radian)),
      degree_(ValueObjectFromBuffer(snapshot.degree)) {
  TakeSerialAndSize();
}

znValueObject::znValueObject(const SymExpression& expression, int slot, bool angle)
    : angle_(angle) {
  (slot == 1 ? degree_ : radian_) = expression;
  TakeSerialAndSize();
}

znValueObject::znValueObject(const CEString& text, bool angle, int slot) : angle_(angle) {
  AlgebraParser parser(1);
  SymExpression parsed = parser.Parse(text, true);
  if (parser.ErrorNumber() != 0 || parsed.IsEmpty()) return;
  // A typed equation holding a real keeps its terms as typed, however small.
  if (IsEquation(parsed)) {
    AlgebraParser typedParser(1);
    const SymExpression typed = typedParser.Parse(text, false);
    if (typedParser.ErrorNumber() == 0)
      if (SymExpression kept = KeptRealEquation(typed); !kept.IsEmpty()) parsed = std::move(kept);
  }
  (slot == 1 ? degree_ : radian_) = std::move(parsed);
  TakeSerialAndSize();
}

znValueObject& znValueObject::operator=(const znValueObject& other) {
  if (this == &other) return *this;
  angle_ = other.angle_;
  observers_ = other.observers_;
  radian_ = other.radian_;
  radianDerived_ = other.radianDerived_;
  degree_ = other.degree_;
  degreeDerived_ = other.degreeDerived_;
  serial_ = other.serial_;
  size_ = other.size_;
  return *this;
}

znValueObject::~znValueObject() {
  for (const auto& weak : observers_)
    if (const auto observer = weak.lock()) observer->OnValueDestroyed(serial_);
}

void znValueObject::TakeSerialAndSize() {
  serial_ = valueObjectNextSerial.fetch_add(1, std::memory_order_relaxed);
  const std::int32_t a = SizeOfExpression(radian_);
  const std::int32_t b = SizeOfExpression(degree_);
  size_ = a == 0 ? b : b == 0 ? a : std::min(a, b);
}

SymExpression znValueObject::GetExpression(int slot) {
  if (slot == 0) {
    if (radian_.IsEmpty() && !degree_.IsEmpty()) {
      radian_ = ValueObjectConverted(degree_, angle_, false);
      radianDerived_ = true;
    }
    return radian_;
  }
  if (slot == 1) {
    if (degree_.IsEmpty() && !radian_.IsEmpty()) {
      degree_ = ValueObjectConverted(radian_, angle_, true);
      degreeDerived_ = true;
    }
    return degree_;
  }
  return SymExpression();
}

void znValueObject::SetMode(bool angle) {
  if (angle == angle_) return;
  angle_ = angle;
  if (radianDerived_) {
    radian_.Clear();
    radianDerived_ = false;
  }
  if (degreeDerived_) {
    degree_.Clear();
    degreeDerived_ = false;
  }
}

void znValueObject::GetBoth(SymExpression& radian, SymExpression& degree) const {
  radian = radian_;
  degree = degree_;
}

void znValueObject::SetBoth(const SymExpression& radian, const SymExpression& degree) {
  radian_ = radian;
  degree_ = degree;
  radianDerived_ = degreeDerived_ = false;
}

void znValueObject::AddObserver(const std::weak_ptr<znValueObserver>& observer) {
  std::sort(observers_.begin(), observers_.end(),
            [](const auto& a, const auto& b) { return a.owner_before(b); });
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                  [](const auto& weak) { return weak.expired(); }),
                   observers_.end());
  if (!observer.expired()) observers_.push_back(observer);
}

znValueSnapshot znValueObject::Snapshot() const {
  znValueSnapshot snapshot;
  snapshot.angle = angle_ ? 1 : 0;
  snapshot.radian = ValueObjectToBuffer(radian_);
  snapshot.degree = ValueObjectToBuffer(degree_);
  return snapshot;
}

bool HasValue(const znValuePtr& value) {
  return value && value->HoldsExpression();
}

std::int32_t GetValueSerial(const znValuePtr& value) {
  return value ? value->Serial() : -1;
}

std::int32_t GetValueSize(const znValuePtr& value) {
  return value ? value->Size() : 0;
}

SymExpression GetValueExpression(const znValuePtr& value, int slot) {
  return value ? value->GetExpression(slot) : SymExpression();
}

void SetValueExpression(znValuePtr& value, const SymExpression& expression, int slot) {
  const bool angle = value && value->IsAngle();
  value = std::make_shared<znValueObject>(expression, slot, angle);
}

void SetValueExpression(znValuePtr& value, const SymScalar& expression) {
  SetValueExpression(value, SymExpression(expression), 0);
}

znValuePtr MakeValueObject(const SymExpression& expression, int slot) {
  return std::make_shared<znValueObject>(expression, slot, false);
}

void MakeValueObjectFromText(znValuePtr& value, const CEString& text, int slot) {
  const bool angle = value && value->IsAngle();
  value = std::make_shared<znValueObject>(text, angle, slot);
}

void SetValueMode(const znValuePtr& value, bool angle) {
  if (value) value->SetMode(angle);
}

void GetBothExpressions(const znValuePtr& value, SymExpression& radian, SymExpression& degree) {
  if (!value) {
    radian.Clear();
    degree.Clear();
    return;
  }
  value->GetBoth(radian, degree);
}

void SetBothExpressions(znValuePtr& value, const SymExpression& radian,
                        const SymExpression& degree) {
  if (value)
    value->SetBoth(radian, degree);
  else
    value = std::make_shared<znValueObject>(radian, degree);
}

void AddValueObserver(const znValuePtr& value, const std::weak_ptr<znValueObserver>& observer) {
  if (value) value->AddObserver(observer);
}
