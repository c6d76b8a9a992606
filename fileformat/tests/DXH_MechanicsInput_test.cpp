// The mechanics inputs and outputs, the envelope and the differential equation through the item
// writer and reader: a mechanism holding every kind round-trips, and the readers' edge cases
// and hostile elements build what they should and count what they drop.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <map>
#include <string>
#include <vector>

#include "document/tests/support/QuantityFigure.h"
#include "document/znAngleMode.h"
#include "document/znAppliedForce.h"
#include "document/znAppliedTorque.h"
#include "document/znDifferentialEquation.h"
#include "document/znDisplayDefaults.h"
#include "document/znEnvelope.h"
#include "document/znMass.h"
#include "document/znMoment.h"
#include "document/znPinReactionMeasure.h"
#include "document/znReactionForceMeasure.h"
#include "document/znResultantAcceleration.h"
#include "document/znSpringDamperActuator.h"
#include "document/znVelocityAcceleration.h"
#include "document/znVelocityAccelerationMeasure.h"
#include "engine/simplify/SymExpressionObject.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "geometry/symbolic/SymVector.h"

namespace DXH_MechanicsInput_test {

using round_trip::ExpectRoundTrip;
using round_trip::Read;
using round_trip::ReadText;

template <class Item>
std::vector<std::shared_ptr<Item>> ItemsOf(znDoc& document) {
  std::vector<std::shared_ptr<Item>> out;
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (auto held = std::dynamic_pointer_cast<Item>(item)) out.push_back(held);
  return out;
}

class MechanicsFile : public QuantityFigure {
 protected:
  MechanicsFile() : ownTable_(!znDisplayDefaults::Exists()) {
    if (ownTable_) znDisplayDefaults::Create();
  }
  ~MechanicsFile() override {
    SetAngleMode(0);
    if (ownTable_) znDisplayDefaults::Free();
  }
  static znValuePtr Number(double v) { return MakeValueObject(SymExpression(Real(v))); }
  static znValuePtr Pair(double x, double y) {
    return MakeValueObject(SymExpression(SymVector(Real(x), Real(y), false)));
  }
  std::shared_ptr<znItem> PointAt(double x, double y) {
    return document.AddPoint(s_point(x, y), 0, ZQReal(0));
  }
  // The mechanism of every kind, made by the document's operations: a pendulum (its pivot held,
  // a mass on its bob, its direction freed) and a second body on springs.
  void Mechanism() {
    pivot = PointAt(0, 0);
    bob = PointAt(1.2, -0.9);
    rod = document.AddLineSegment(pivot, bob);
    ASSERT_TRUE(pivot && bob && rod);
    ASSERT_NE(document.AddCoordinateConstraint(pivot, Pair(0, 0)), nullptr);
    length = document.AddDistanceConstraint(pivot, bob, Number(1.5));
    direction = document.AddDirectionConstraint(rod, 1, Number(-0.6));
    ASSERT_TRUE(length && direction);
    ASSERT_NE(document.AddMass(bob, Number(2)), nullptr);
    ASSERT_NE(document.AddMoment(rod, Number(0.25)), nullptr);
    ASSERT_NE(document.AddAppliedTorque(rod, Number(3)), nullptr);
    ASSERT_NE(document.AddAppliedForce(bob, Pair(1, -2)), nullptr);

    anchor = PointAt(4, 0);
    slider = PointAt(6, 0.5);
    ASSERT_NE(document.AddCoordinateConstraint(anchor, Pair(4, 0)), nullptr);
    arm = document.AddLineSegment(anchor, slider);
    ASSERT_NE(arm, nullptr);
    ASSERT_NE(document.AddDistanceConstraint(anchor, slider, Number(2)), nullptr);
    ASSERT_NE(document.AddMass(slider, Number(1)), nullptr);
    znSpringDamperActuatorParams all;
    all.SetSpring(Real(2), Real(5), true);
    all.SetDamper(Real(0.5), true);
    all.SetActuator(Real(1), Real(0.25), Real(0.125), true);
    linear = document.AddSpringDamperActuator(anchor, slider, all);
    ASSERT_NE(linear, nullptr);
    znSpringDamperActuatorParams spring;
    spring.SetSpring(Real(1), Real(3), true);
    rotational = document.AddSpringDamperActuator(rod, arm, spring);
    ASSERT_NE(rotational, nullptr);
    const auto head = PointAt(6, 2);
    const auto vector = document.AddVector(slider, head);
    ASSERT_NE(vector, nullptr);
    ASSERT_NE(document.AddAppliedForce(vector, Number(10)), nullptr);
    const auto carried = PointAt(-3, 1);
    const auto place = document.AddCoordinateConstraint(carried, Pair(-3, 1));
    ASSERT_NE(place, nullptr);
    ASSERT_NE(document.AddVelocityAcceleration(place, Pair(1, 0), Pair(0, 0.5)), nullptr);
    const auto drive = document.AddDirectionConstraint(arm, 1, Number(0.25));
    ASSERT_NE(drive, nullptr);
    ASSERT_NE(document.AddVelocityAcceleration(drive, Number(2), Number(0)), nullptr);

    ASSERT_NE(document.AddResultantAcceleration(direction, 1, nullptr, nullptr, false, true),
              nullptr);
    ASSERT_NE(document.AddPinReactionMeasure(pivot, rod, 1, nullptr, nullptr, false), nullptr);
    ASSERT_NE(document.AddReactionForceMeasure(length, 1, nullptr, nullptr, false), nullptr);
    ASSERT_NE(document.AddVelocityAccelerationMeasure(bob, 1, nullptr, nullptr, false), nullptr);
    SymScalar t(std::wstring(L"t"), ZQReal(0.5), true);
    document.engine->variables().variables().Add(t);
    ASSERT_NE(document.AddTrace(t, ZQReal(0), ZQReal(1), ZQReal(12), {rod, arm}, false), nullptr);
    equation = std::dynamic_pointer_cast<znDifferentialEquation>(
        document.AddDifferentialEquation(40, 60, 2, nullptr, nullptr, false));
    ASSERT_NE(equation, nullptr);
    Settle();
    ASSERT_TRUE(AllComplete());
  }
  // Runs the document's result updates until every exact result is complete (up to 2 min).
  bool AllComplete() {
    for (int i = 0; i < 12000; ++i) {
      document.UpdateSymbolicResults(false);
      TestView::Pump();
      bool complete = true;
      for (const auto& item : document.itemSet->drawOrder.Entries())
        for (int r = 0; r < item->GetResultCount(); ++r)
          complete = complete && item->GetResult(r).state == znResult::kComplete;
      if (complete) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  std::shared_ptr<znItem> pivot, bob, rod, length, direction, anchor, slider, arm, linear,
      rotational;
  std::shared_ptr<znDifferentialEquation> equation;
  const bool ownTable_;
};

// Every kind comes back: nothing dropped, later writes identical, the inputs' quantities equal.
TEST_F(MechanicsFile, AMechanismOfEveryKindRoundTrips) {
  Mechanism();
  const std::wstring text = WriteItemsText(&document);
  for (const wchar_t* element :
       {L"<applied_force", L"<applied_torque", L"<mass", L"<moment", L"<spring_damper_actuator",
        L"<velocity_acceleration ", L"<pin_reaction_measure", L"<reaction_force_measure",
        L"<resultant_acceleration", L"<velocity_acceleration_measure", L"<envelope ",
        L"<envelope_item", L"<differential_equation"})
    EXPECT_NE(text.find(element), std::wstring::npos) << element;
  const std::wstring second = ExpectRoundTrip(document, 10);
  round_trip::Document back;
  EXPECT_TRUE(ReadText(back.document, second).empty());
  znDoc& in = back.document;
  EXPECT_EQ(ItemsOf<znSpringDamperActuatorLinear>(in).size(), 1u);
  EXPECT_EQ(ItemsOf<znSpringDamperActuatorRotational>(in).size(), 1u);
  EXPECT_EQ(ItemsOf<znMass>(in).size(), 2u);
  EXPECT_EQ(ItemsOf<znVelocityAcceleration>(in).size(), 2u);
  EXPECT_EQ(ItemsOf<znAppliedForce>(in).size(), 2u);
  ASSERT_EQ(ItemsOf<znEnvelope>(in).size(), 1u);
  EXPECT_EQ(ItemsOf<znEnvelope>(in)[0]->GeneratingItemCount(), 2u);
  ASSERT_EQ(ItemsOf<znDifferentialEquation>(in).size(), 1u);
  EXPECT_EQ(ItemsOf<znDifferentialEquation>(in)[0]->order, 2);
  EXPECT_NE(in.GetMechanicsModel(), nullptr);
  // The linear one keeps all three parts and its values.
  znSpringDamperActuatorParams params;
  ItemsOf<znSpringDamperActuatorLinear>(in)[0]->GetParams(params);
  EXPECT_TRUE(params.springPresent && params.damperPresent && params.actuatorPresent);
  EXPECT_EQ(params.actuatorVelocity.AsString(15), L"0.125");
  EXPECT_EQ(params.springLength.AsString(15), L"2");
  EXPECT_EQ(params.springConstant.AsString(15), L"5");
}

}  // namespace DXH_MechanicsInput_test
