// The mechanics inputs and outputs, the envelope and the differential equation through the item
// writer and reader: a mechanism holding every kind round-trips, and the readers' edge cases
// and hostile elements build what they should and count what they drop.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "document/items/znAppliedForce.h"
#include "document/items/znAppliedTorque.h"
#include "document/items/znDifferentialEquation.h"
#include "document/items/znDisplayDefaults.h"
#include "document/items/znEnvelope.h"
#include "document/items/znMass.h"
#include "document/items/znMoment.h"
#include "document/items/znPinReactionMeasure.h"
#include "document/items/znReactionForceMeasure.h"
#include "document/items/znResultantAcceleration.h"
#include "document/items/znSpringDamperActuator.h"
#include "document/items/znVelocityAcceleration.h"
#include "document/items/znVelocityAccelerationMeasure.h"
#include "document/tests/support/QuantityFigure.h"
#include "document/znAngleMode.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/simplify/SymExpressionObject.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "geometry/mechanics/FrictionForce.h"
#include "geometry/mechanics/MechanicsModel.h"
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

// Seeded draws for the generated linkages: a scale of 0.1 to 100, an arm count, and each arm's
// pivot, length and direction drawn in that order.
struct LinkageDraw {
  std::mt19937 random;
  double scale;
  int arms;
  LinkageDraw(unsigned seed, int most_arms) : random(seed) {
    scale = std::pow(10.0, std::uniform_int_distribution<int>(-1, 2)(random));
    arms = std::uniform_int_distribution<int>(2, most_arms)(random);
  }
  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  }
  struct Arm {
    double x, y, length, angle;
  };
  Arm NextArm() {
    const double x = Uniform(-10, 10) * scale, y = Uniform(-10, 10) * scale;
    const double length = Uniform(0.5, 3) * scale, angle = Uniform(-3, 3);
    return {x, y, length, angle};
  }
};

// An arm's items: its pivot held where it stands, its free end, the segment, and the segment's
// direction constraint (the length is a distance constraint between the two points).
struct ArmItems {
  std::shared_ptr<znItem> pivot, end, segment, direction;
  bool Whole() const { return pivot && end && segment && direction; }
};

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
  // Adds an arm; a member left null tells which add failed.
  static ArmItems AddArm(znDoc& made, const LinkageDraw::Arm& a) {
    ArmItems arm;
    arm.pivot = made.AddPoint(s_point(a.x, a.y), 0, ZQReal(0));
    arm.end = made.AddPoint(
        s_point(a.x + a.length * std::cos(a.angle), a.y + a.length * std::sin(a.angle)), 0,
        ZQReal(0));
    if (!arm.pivot || !arm.end) return arm;
    arm.segment = made.AddLineSegment(arm.pivot, arm.end);
    if (!arm.segment || !made.AddCoordinateConstraint(arm.pivot, Pair(a.x, a.y)) ||
        !made.AddDistanceConstraint(arm.pivot, arm.end, Number(a.length)))
      return arm;
    arm.direction = made.AddDirectionConstraint(arm.segment, 1, Number(a.angle));
    return arm;
  }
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
// A whole file saved straight after its open is the same file: the real-mode outputs keep the
// values they read until the model computes them again.
TEST_F(MechanicsFile, AMechanismOfEveryKindRoundTrips) {
  Mechanism();
  ASSERT_NE(document.AddFrictionForce(slider, Number(0.375)), nullptr);
  const SymScalar law = Real(0.5) * document.GetMechanicsModel()->Parameters().speed;
  ASSERT_NE(document.AddFrictionForce(bob, MakeValueObject(SymExpression(law))), nullptr);
  Settle();
  ASSERT_TRUE(AllComplete());
  const std::wstring text = WriteItemsText(&document);
  for (const wchar_t* element :
       {L"<applied_force", L"<applied_torque", L"<mass", L"<moment", L"<spring_damper_actuator",
        L"<velocity_acceleration ", L"<pin_reaction_measure", L"<reaction_force_measure",
        L"<resultant_acceleration", L"<velocity_acceleration_measure", L"<envelope ",
        L"<envelope_item", L"<differential_equation"})
    EXPECT_NE(text.find(element), std::wstring::npos) << element;
  const std::wstring second = ExpectRoundTrip(document, 10);
  round_trip::ExpectFileFixedPoint(document);
  round_trip::Document back;
  EXPECT_TRUE(ReadText(back.document, second).empty());
  znDoc& in = back.document;
  EXPECT_EQ(ItemsOf<znSpringDamperActuatorLinear>(in).size(), 1u);
  EXPECT_EQ(ItemsOf<znSpringDamperActuatorRotational>(in).size(), 1u);
  EXPECT_EQ(ItemsOf<znMass>(in).size(), 2u);
  EXPECT_EQ(ItemsOf<znVelocityAcceleration>(in).size(), 2u);
  EXPECT_EQ(ItemsOf<znAppliedForce>(in).size(), 4u);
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

// Generated linkages: arms on held pivots, each with its length and direction, linear springs
// with dampers between their ends and rotational springs between them, at
// several scales. Saving what was opened is a fixed point after one round: each label a file
// places comes back as its own place although the read re-solves the figure after placing it.
TEST_F(MechanicsFile, GeneratedLinkagesOpenedAndSavedReachAFixedPointAfterOneRound) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    round_trip::Document figure;
    znDoc& made = figure.document;
    LinkageDraw draw(seed, 4);
    const auto uniform = [&](double low, double high) { return draw.Uniform(low, high); };
    const double scale = draw.scale;
    const int arms = draw.arms;
    std::vector<std::shared_ptr<znItem>> ends, segments;
    for (int i = 0; i < arms; ++i) {
      const ArmItems added = AddArm(made, draw.NextArm());
      ASSERT_TRUE(added.Whole());
      ends.push_back(added.end);
      segments.push_back(added.segment);
    }
    for (int i = 0; i + 1 < arms; ++i) {
      znSpringDamperActuatorParams spring;
      spring.SetSpring(Real(uniform(0.5, 2) * scale), Real(uniform(1, 5)), true);
      spring.SetDamper(Real(uniform(0.1, 1)), true);
      ASSERT_NE(made.AddSpringDamperActuator(ends[i], ends[i + 1], spring), nullptr);
      znSpringDamperActuatorParams torsion;
      torsion.SetSpring(Real(uniform(0.2, 1)), Real(uniform(1, 5)), true);
      ASSERT_NE(made.AddSpringDamperActuator(segments[i], segments[i + 1], torsion), nullptr);
    }
    { znDocResolveConstraints lock(&made); }
    round_trip::ExpectFileFixedPoint(made);
  }
}

// Generated arms with a bead each (a point on the arm, kept along it where it stands), masses,
// friction and freed directions, one of them driven: a motion measure probes the figure around
// its state, and a save after it writes what a save before it wrote.
TEST_F(MechanicsFile, AMotionMeasureBetweenTwoSavesChangesNoText) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    round_trip::Document figure;
    znDoc& made = figure.document;
    LinkageDraw draw(seed, 3);
    const auto uniform = [&](double low, double high) { return draw.Uniform(low, high); };
    const double scale = draw.scale;
    const int arms = draw.arms;
    std::shared_ptr<znItem> first;
    for (int i = 0; i < arms; ++i) {
      const LinkageDraw::Arm drawn = draw.NextArm();
      const double c = std::cos(drawn.angle), s = std::sin(drawn.angle);
      const double along = uniform(0.2, 0.8) * drawn.length;
      const ArmItems added = AddArm(made, drawn);
      ASSERT_TRUE(added.Whole());
      const auto armDirection = added.direction;
      const auto bead = made.AddPoint(
          s_point(drawn.x + along * c + 0.01 * scale * s, drawn.y + along * s - 0.01 * scale * c),
          0, ZQReal(0));
      ASSERT_NE(bead, nullptr);
      ASSERT_NE(made.AddIncidence(bead, added.segment), nullptr);
      ASSERT_NE(made.AddMass(bead, Number(uniform(0.5, 5))), nullptr);
      ASSERT_NE(made.AddFrictionForce(bead, Number(uniform(0.1, 1))), nullptr);
      ASSERT_NE(made.AddResultantAcceleration(armDirection, 1, nullptr, nullptr, false, true),
                nullptr);
      if (i == 0) {
        ASSERT_NE(made.AddVelocityAcceleration(armDirection, Number(uniform(0.5, 2)), Number(0)),
                  nullptr);
        first = bead;
      }
    }
    { znDocResolveConstraints lock(&made); }
    MechanicsModel& model = *made.GetMechanicsModel();
    model.SolveNumeric();
    const std::vector<std::uint8_t> before = znDocIO::WriteText(made, znDocIO::kFileVariant, true);
    ZQReal velocity, acceleration;
    ASSERT_TRUE(model.NumericQuantityMotion(
        [&] {
          s_vector at(0, 0);
          first->GetNumericPosition(at);
          return at.x;
        },
        velocity, acceleration));
    EXPECT_NE(velocity.value, 0.0);
    const std::vector<std::uint8_t> after = znDocIO::WriteText(made, znDocIO::kFileVariant, true);
    // The lines that differ, not the whole file, in a failure.
    const auto lines = [](const std::vector<std::uint8_t>& file) {
      std::vector<std::wstring> out;
      const std::wstring text = Utf16ToText(std::string(file.begin(), file.end()));
      for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(L'\n', at), text.size());
        out.push_back(text.substr(at, end - at));
        at = end + 1;
      }
      return out;
    };
    const std::vector<std::wstring> was = lines(before), now = lines(after);
    ASSERT_EQ(now.size(), was.size());
    for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i], was[i]);
  }
}

// Friction forces are written as a scalar law at a point and come back as friction with their
// laws, a constant one and one in the speed symbol.
TEST_F(MechanicsFile, FrictionForcesComeBackWithTheirLaws) {
  const auto p = PointAt(1, 2);
  ASSERT_NE(document.AddFrictionForce(p, Number(0.375)), nullptr);
  const SymScalar law = Real(0.5) * document.GetMechanicsModel()->Parameters().speed;
  ASSERT_NE(document.AddFrictionForce(p, MakeValueObject(SymExpression(law))), nullptr);
  Settle();
  // The law's speed symbol is one of the figure's variables from the add on, as it is once the
  // file is opened again: saving what was opened writes the variables the first save wrote.
  const auto variablesOf = [](znDoc& d) {
    std::vector<std::wstring> names;
    for (const auto& [name, record] : d.variables.records) names.push_back(name);
    return names;
  };
  {
    round_trip::Document opened;
    const std::vector<std::uint8_t> file =
        znDocIO::WriteText(document, znDocIO::kFileVariant, true);
    ASSERT_TRUE(znDocIO::LoadBytes(opened.document, file.data(), file.size(), nullptr));
    EXPECT_EQ(variablesOf(opened.document), variablesOf(document));
  }
  const std::wstring second = ExpectRoundTrip(document, 10);
  round_trip::Document back;
  EXPECT_TRUE(ReadText(back.document, second).empty());
  znDoc& in = back.document;
  const auto forces = ItemsOf<znAppliedForce>(in);
  EXPECT_EQ(forces.size(), 2u);
  std::vector<double> magnitudes;
  for (const auto& force : forces) {
    if (!force->AsFrictionForce()) continue;
    // At the velocity (3, 4): the constant law gives 0.375, the law 0.5 u gives 2.5.
    const s_vector f =
        force->AsFrictionForce()->NumericForceFromVector(s_vector(ZQReal(3.0), ZQReal(4.0)));
    magnitudes.push_back(std::hypot(f.x.value, f.y.value));
    EXPECT_LT(f.x.value, 0.0);
  }
  ASSERT_EQ(magnitudes.size(), 2u);
  std::sort(magnitudes.begin(), magnitudes.end());
  EXPECT_NEAR(magnitudes[0], 0.375, 1e-12);
  EXPECT_NEAR(magnitudes[1], 2.5, 1e-12);
}

// A value child of a real number or of a pair.
std::wstring Value(const wchar_t* name, const std::wstring& math) {
  return L"<symscalar name=\"" + std::wstring(name) + L"\"><![CDATA[<math>" + math +
         L"</math>]]></symscalar>";
}
std::wstring Cn(double v) {
  return L"<cn type='real'>" + std::to_wstring(v) + L"</cn>";
}
std::wstring Vec(double x, double y) {
  return L"<vector>" + Cn(x) + Cn(y) + L"</vector>";
}

// Three points, two segments from the first and a vector between the other two, then the
// elements.
struct InputFigure {
  explicit InputFigure(const std::wstring& elements) {
    dropped = ReadText(
        file.document,
        L"<document><point id=\"1\" x=\"0\" y=\"0\"/><point id=\"2\" x=\"4\" y=\"1\"/>"
        L"<point id=\"3\" x=\"1\" y=\"3\"/><line_segment id=\"4\" pt1=\"1\" pt2=\"2\"/>"
        L"<line_segment id=\"5\" pt1=\"1\" pt2=\"3\"/><vector id=\"6\" pt1=\"2\" pt2=\"3\"/>" +
            elements + L"</document>");
    text = WriteItemsText(&file.document);
  }
  // The written element that starts with the tag, through its end tag (or its own end).
  std::wstring Element(const std::wstring& tag, std::size_t from = 0) const {
    const std::size_t start = text.find(L"<" + tag + L" ", from);
    if (start == std::wstring::npos) return std::wstring();
    const std::size_t close = text.find(L"</" + tag + L">", start);
    const std::size_t own = text.find(L"/>", start);
    const std::size_t end = close == std::wstring::npos ? own : close;
    return text.substr(start, end - start);
  }
  round_trip::Document file;
  std::map<std::wstring, int> dropped;
  std::wstring text;
};

TEST_F(MechanicsFile, SpringDamperActuatorPartsComeBackOnlyWhole) {
  using w = std::wstring;
  // Spring alone: only its place and its two values are written again.
  {
    InputFigure figure(
        L"<spring_damper_actuator id=\"9\" spring_x=\"2\" spring_y=\"1\">"
        L"<parent id=\"1\"/><parent id=\"2\"/>" +
        Value(L"spring_constant", Cn(5)) + Value(L"spring_length", Cn(2)) +
        L"</spring_damper_actuator>");
    EXPECT_TRUE(figure.dropped.empty());
    const w element = figure.Element(L"spring_damper_actuator");
    ASSERT_FALSE(element.empty());
    EXPECT_NE(element.find(L"spring_x="), w::npos);
    EXPECT_NE(element.find(L"spring_y="), w::npos);
    for (const wchar_t* absent : {L"actuator_x", L"damper_x", L"actuator_force",
                                  L"damper_coefficient", L"actuator_velocity"})
      EXPECT_EQ(element.find(absent), w::npos) << absent;
    EXPECT_NE(element.find(L"\"spring_constant\""), w::npos);
    EXPECT_NE(element.find(L"\"spring_length\""), w::npos);
    EXPECT_EQ(ItemsOf<znSpringDamperActuatorLinear>(figure.file.document).size(), 1u);
  }
  // An actuator without its velocity, and a damper whose value is a pair, stay absent.
  {
    InputFigure figure(L"<spring_damper_actuator id=\"9\"><parent id=\"1\"/><parent id=\"2\"/>" +
                       Value(L"actuator_force", Cn(1)) + Value(L"actuator_distance", Cn(2)) +
                       Value(L"damper_coefficient", Vec(1, 2)) + Value(L"spring_constant", Cn(5)) +
                       Value(L"spring_length", Cn(2)) + L"</spring_damper_actuator>");
    EXPECT_TRUE(figure.dropped.empty());
    const auto items = ItemsOf<znSpringDamperActuator>(figure.file.document);
    ASSERT_EQ(items.size(), 1u);
    znSpringDamperActuatorParams params;
    items[0]->GetParams(params);
    EXPECT_FALSE(params.actuatorPresent);
    EXPECT_FALSE(params.damperPresent);
    EXPECT_TRUE(params.springPresent);
  }
  // Between points a linear one, between lines a rotational one, under one element name; the
  // one after them names the second as its parent and finds it.
  {
    const w values = Value(L"spring_constant", Cn(5)) + Value(L"spring_length", Cn(2));
    InputFigure figure(
        L"<spring_damper_actuator id=\"9\"><parent id=\"1\"/><parent id=\"2\"/>" + values +
        L"</spring_damper_actuator><spring_damper_actuator id=\"10\"><parent id=\"4\"/>"
        L"<parent id=\"5\"/>" +
        values + L"</spring_damper_actuator>");
    EXPECT_TRUE(figure.dropped.empty());
    EXPECT_EQ(ItemsOf<znSpringDamperActuatorLinear>(figure.file.document).size(), 1u);
    EXPECT_EQ(ItemsOf<znSpringDamperActuatorRotational>(figure.file.document).size(), 1u);
    const std::size_t first = figure.text.find(L"<spring_damper_actuator ");
    ASSERT_NE(first, w::npos);
    EXPECT_NE(figure.text.find(L"<spring_damper_actuator ", first + 1), w::npos);
  }
}

// A force along a vector is a magnitude, at a point a vector; a form that does not suit the
// parent, a missing value or a second parent build nothing, are counted, and a later element
// naming the dropped id gets an empty parent.
TEST_F(MechanicsFile, QuantitiesMustSuitTheirParents) {
  {
    InputFigure figure(L"<applied_force id=\"9\"><parent id=\"6\"/>" + Value(L"value", Cn(10)) +
                       L"</applied_force><applied_force id=\"10\"><parent id=\"3\"/>" +
                       Value(L"value", Vec(1, -2)) + L"</applied_force>");
    EXPECT_TRUE(figure.dropped.empty());
    const std::wstring along = figure.Element(L"applied_force");
    const std::wstring at = figure.Element(L"applied_force", figure.text.find(along) + 1);
    EXPECT_EQ(along.find(L"<vector>"), std::wstring::npos) << along;
    EXPECT_NE(along.find(L"<cn"), std::wstring::npos) << along;
    EXPECT_NE(at.find(L"<vector>"), std::wstring::npos) << at;
  }
  // A scalar at a point is the form a friction force is written in: it reads as friction.
  {
    InputFigure figure(L"<applied_force id=\"9\"><parent id=\"3\"/>" + Value(L"value", Cn(2)) +
                       L"</applied_force>");
    EXPECT_TRUE(figure.dropped.empty());
    const auto forces = ItemsOf<znAppliedForce>(figure.file.document);
    ASSERT_EQ(forces.size(), 1u);
    EXPECT_NE(forces[0]->AsFrictionForce(), nullptr);
    EXPECT_EQ(forces[0]->GetValueText(), "2");
  }
  const std::pair<const wchar_t*, std::wstring> cases[] = {
      {L"applied_force", L"<applied_force id=\"9\"><parent id=\"3\"/></applied_force>"},
      {L"applied_force", L"<applied_force id=\"9\"><parent id=\"4\"/>" + Value(L"value", Cn(2)) +
                             L"</applied_force>"},
      {L"applied_torque", L"<applied_torque id=\"9\"><parent id=\"4\"/></applied_torque>"},
      {L"mass", L"<mass id=\"9\"><parent id=\"3\"/></mass>"},
      {L"mass", L"<mass id=\"9\"><parent id=\"3\"/>" + Value(L"value", Vec(1, 2)) + L"</mass>"},
      {L"mass", L"<mass id=\"9\"><parent id=\"3\"/><parent id=\"2\"/>" + Value(L"value", Cn(1)) +
                    L"</mass>"},
      {L"moment",
       L"<moment id=\"9\"><parent id=\"4\"/>" + Value(L"value", Vec(1, 2)) + L"</moment>"},
      {L"velocity_acceleration",
       L"<velocity_acceleration id=\"9\"><parent id=\"4\"/></velocity_acceleration>"},
      {L"spring_damper_actuator",
       L"<spring_damper_actuator id=\"9\"><parent id=\"1\"/>" + Value(L"spring_constant", Cn(1)) +
           Value(L"spring_length", Cn(1)) + L"</spring_damper_actuator>"},
  };
  for (const auto& [element, text] : cases) {
    InputFigure figure(text + L"<line_segment id=\"12\" pt1=\"9\" pt2=\"2\"/>");
    EXPECT_EQ(figure.dropped[element], 1) << text;
    EXPECT_EQ(figure.dropped[L"line_segment"], 1) << text;
    EXPECT_EQ(figure.file.document.itemSet->Size(), 6u) << text;
  }
}

// The index an element gives is the one its id is bound with; a torque without x keeps the
// place its add gave it.
TEST_F(MechanicsFile, ATorqueBindsItsIdWithItsIndex) {
  for (const auto& [attributes, index] :
       {std::pair<std::wstring, int>{L" index=\"7\"", 7}, {L"", -1}}) {
    round_trip::Document file;
    znDocXmlParser reader(&file.document, znDocXmlParser::kLoad);
    const std::string bytes = TextToUtf16(
        L"<document><point id=\"1\" x=\"0\" y=\"0\"/><point id=\"2\" x=\"4\" y=\"1\"/>"
        L"<line_segment id=\"4\" pt1=\"1\" pt2=\"2\"/><applied_torque id=\"9\"" +
        attributes + L"><parent id=\"4\"/>" + Value(L"value", Cn(3)) +
        L"</applied_torque></document>");
    ASSERT_TRUE(reader.ReadBuffer(bytes.data(), bytes.size()));
    const auto torques = ItemsOf<znAppliedTorque>(file.document);
    ASSERT_EQ(torques.size(), 1u);
    int bound = -2;
    for (const auto& [item, engineIndex] : reader.EngineIndexes())
      if (item == torques[0]) bound = engineIndex;
    EXPECT_EQ(bound == -2 ? -1 : bound, index) << attributes;
  }
}

}  // namespace DXH_MechanicsInput_test
