// Tests of degree and radian forms through the object stream: the value's bytes, the deep copy
// and the detached copy a background pass works on each give back the form, its flags, its value
// and its text.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/nodes/DegreeTrigsToRadianTrigsFunctional.h"
#include "engine/nodes/RValue.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/SymScalarFunctional.h"
#include "engine/nodes/UnaryRValue.h"
#include "engine/nodes/tests/support/KindTestSupport.h"
#include "engine/simplify/DetachedExpression.h"
#include "engine/simplify/SymExpression.h"
#include "engine/simplify/SymExpressionObject.h"

namespace {

// Every node's type code and degree flag, operands first.
class ModeList : public RecurseFirstSymScalarFunctional {
 public:
  void Apply(SymScalar& handle) override {
    const RValue& node = *handle.Node();
    modes.push_back(node.TypeCode() * 2 + (IsDegreeMode(node) ? 1 : 0));
  }
  std::vector<int> modes;
};

std::vector<int> Modes(const SymScalar& e) {
  ModeList list;
  SymScalar walked = e;
  list.Visit(walked);
  return list.modes;
}

struct Form {
  const char* name;
  std::function<SymScalar(const SymScalar&)> make;
};

// The program's degree form of a radian angle and of a radian quantity over angles.
SymScalar DegreeAngle(const SymScalar& radians) {
  return RadianTrigsToDegreeTrigs(RadiansToDegrees(radians).Expand());
}

const Form kForms[] = {
    {"sin", [](const SymScalar& t) { return sin(t); }},
    {"sin degrees", [](const SymScalar& t) { return sin(t, true); }},
    // Once read back, this printed sin(pi*t*pi^-1*180*180^-1): the node went over as the radian
    // node of an unnormalised argument.
    {"degree form of sin", [](const SymScalar& t) { return RadianTrigsToDegreeTrigs(sin(t)); }},
    {"degree form of cos and tan",
     [](const SymScalar& t) {
       return RadianTrigsToDegreeTrigs(cos(SymScalar(2) * t + SymScalar(1)) * tan(t));
     }},
    {"cos and tan degrees",
     [](const SymScalar& t) { return cos(t * SymScalar(30), true) + tan(t, true); }},
    {"asin", [](const SymScalar& t) { return asin(t); }},
    {"asin degrees", [](const SymScalar& t) { return asin(t, true); }},
    {"acos and atan degrees",
     [](const SymScalar& t) { return acos(t / SymScalar(2), true) - atan(t, true); }},
    {"atan2 degrees", [](const SymScalar& t) { return atan2(t, t + SymScalar(1), true); }},
    {"degree form of acos", [](const SymScalar& t) { return DegreeAngle(acos(t)); }},
    {"degree form of atan2 and asin",
     [](const SymScalar& t) {
       return DegreeAngle(atan2(t, SymScalar(1) - t) + asin(t) / SymScalar(3));
     }},
    {"sine of a degree arc sine",
     [](const SymScalar& t) { return sin(asin(t, true) + SymScalar(10), true) * atan(t); }},
};

struct Copy {
  const char* name;
  std::function<std::optional<SymScalar>(const SymScalar&)> make;
};

const Copy kCopies[] = {
    {"value bytes",
     [](const SymScalar& e) -> std::optional<SymScalar> {
       SymExpression back;
       const auto bytes = SymExpression(e).ToBuffer();
       if (!bytes || back.FromBuffer(*bytes) != SymExpressionReadStatus::Ok || !back.HoldsScalar())
         return std::nullopt;
       return back.Object()->AsScalar();
     }},
    {"deep copy",
     [](const SymScalar& e) -> std::optional<SymScalar> {
       SymScalar copy = e;
       if (!copy.DeepCopy()) return std::nullopt;
       return copy;
     }},
    {"detached copy",
     [](const SymScalar& e) -> std::optional<SymScalar> {
       std::optional<DetachedExpression> copy = DetachedExpression::Detach(e);
       if (!copy) return std::nullopt;
       return std::move(*copy).ReleaseScalar();
     }},
};

double ValueAt(const SymScalar& e, const SymScalar& t, double at) {
  return e.Node()->Evaluate(t, ZQReal(at)).value;
}

TEST(DegreeFormStream, EveryCopyGivesBackTheFormItsFlagsValueAndText) {
  const SymScalar t(std::wstring(L"t"), ZQReal(0.3), false);
  for (const Form& form : kForms) {
    const SymScalar original = form.make(t);
    for (const Copy& copy : kCopies) {
      SCOPED_TRACE(testing::Message() << form.name << " through the " << copy.name);
      const std::optional<SymScalar> back = copy.make(original);
      ASSERT_TRUE(back && back->Node());
      EXPECT_EQ(Modes(*back), Modes(original));
      EXPECT_EQ(back->AsString(15), original.AsString(15));
      for (double at : {-0.6, 0.2, 0.45, 0.8})
        EXPECT_NEAR(ValueAt(*back, t, at), ValueAt(original, t, at), 1e-12) << at;
    }
  }
}

}  // namespace
