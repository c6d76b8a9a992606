// Tests of the forces between two points: the spring-mass-damper on a line, exactly and on the
// numeric road, and the forces on the two ends.
#include "geometry/mechanics/TwoPointForce.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/mechanics/SpringDamperActuatorForceObject.h"
#include "geometry/mechanics/tests/support/ChainFigure.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace {

using chain_figure::ChainFigure;
using exact_checks::ValueWith;

// Mass m on P on the fixed x axis at the free distance L1 = s from O; the element from O to
// P; a flat plane. With the rate v from a motor on s: s'' = F(s, v) / m.
struct SpringMassDamper {
  SpringMassDamper(double s, double v, bool actuator) : f({{0.0, s, 1.0}}, true) {
    f.model().SetInclination(SymScalar(0));
    f.AddMasses();
    k = f.Variable(L"k", 4.0);
    length = f.Variable(L"L0", 1.5);
    c = f.Variable(L"c", 0.75);
    const SymScalar d(L"d", ZQReal(0.0), false), w(L"w", ZQReal(0.0), false);
    element = RefCountPtr<SpringDamperActuator>(new SpringDamperActuator(
        actuator ? RefCountPtr<Spring>() : RefCountPtr<Spring>(new Spring(length, k)),
        RefCountPtr<Damper>(new Damper(c)),
        actuator ? RefCountPtr<Actuator>(new Actuator(SymScalar(3) * d + SymScalar(2) * w, d, w))
                 : RefCountPtr<Actuator>()));
    force = gobject_ptr(new SpringDamperActuatorForceObject(f.origin, f.points[0], element));
    EXPECT_TRUE(f.model().AddForce(force));
    if (v != 0) {
      const gobject_ptr motor(
          new Motor(f.model(), f.distances[0], SymScalar(ZQReal(v)), SymScalar(0)));
      EXPECT_TRUE(f.model().AddObject(motor));
    }
    free = &f.FreeOn(f.distances[0]);
  }

  ChainFigure f;
  SymScalar k, length, c;
  RefCountPtr<SpringDamperActuator> element;
  gobject_ptr force;
  FreeConstraint* free = nullptr;
};

TEST(TwoPointForce, SpringMassDamperBothRoads) {
  for (bool actuator : {false, true}) {
    for (auto [s, v] : {std::pair(2.0, 0.0), std::pair(0.8, 1.3), std::pair(3.1, -0.6)}) {
      SpringMassDamper smd(s, v, actuator);
      const double m = 1.0, k = 4.0, length = 1.5, c = 0.75;
      const double law = actuator ? 3 * s + 2 * v - c * v : -k * (s - length) - c * v;
      MechanicsModel& model = smd.f.model();
      EXPECT_NEAR(model.NumericAcceleration(*smd.free).value, law / m, 1e-6 * (1 + std::fabs(law)))
          << actuator << " " << s << " " << v;
      SymScalar exact = model.SymbolicAcceleration(*smd.free);
      model.ForEachApplyConstraint(exact);
      // Anywhere else too: the exact result holds the symbols, not their numbers.
      for (auto [s2, k2, c2, m2] : {std::tuple(s, k, c, m), std::tuple(2.5, 1.0, 0.1, 3.0)}) {
        const double want =
            (actuator ? 3 * s2 + 2 * v - c2 * v : -k2 * (s2 - length) - c2 * v) / m2;
        const std::map<std::wstring, double> at = {
            {L"L1", s2}, {L"k", k2}, {L"c", c2}, {L"m1", m2}, {L"L0", length}};
        EXPECT_NEAR(ValueWith(exact, at), want, 1e-9 * (1 + std::fabs(want)))
            << exact.AsString(6).c_str();
      }
    }
  }
}

// One coordinate: the determinant D is the mass matrix's one cell, -m; the generalized force
// is the element's law at the placeholder.
TEST(TwoPointForce, TheDeterminantIsMinusTheMass) {
  SpringMassDamper smd(2.0, 0.0, false);
  MechanicsModel& model = smd.f.model();
  SymScalarList coordinates;
  smd.free->InstallPlaceholders(model, 0, coordinates);
  model.SolvePass(true);
  model.RefreshSymbolicGeometry();
  const SymScalar q = coordinates.ItemAt(0);
  EXPECT_TRUE(exact_checks::SameExactly(model.MassCoefficient(q, q), -smd.f.masses[0]))
      << model.MassCoefficient(q, q).AsString(6).c_str();
  smd.free->RestoreRelation(model);
  model.SolvePass(true);
}

// The equations: N1'(T) = N2(T), N2'(T) = s'' in N1(T) and N2(T); N1(0) = s0, N2(0) = 0. The
// placeholder is gone, and the state functions hold the state's numbers.
TEST(TwoPointForce, TheEquationsAreInTheStateFunctions) {
  SpringMassDamper smd(2.0, 0.0, false);
  MechanicsModel& model = smd.f.model();
  const SymScalar list = model.ODEList();
  const std::wstring text = list.AsString(6).c_str();
  const std::wstring q = smd.free->CoordinateNameX().ToString().c_str();
  const std::wstring v = smd.free->VelocityNameX().ToString().c_str();
  EXPECT_EQ(text.find(L"{" + q + L"'(T)=" + v + L"(T)," + v + L"'(T)="), 0u) << text;
  EXPECT_NE(text.find(q + L"(0)=L1," + v + L"(0)=0}"), std::wstring::npos) << text;
  const std::set<std::wstring> names = exact_checks::SymbolNames(list);
  for (const std::wstring& name : names) EXPECT_EQ(name.find(L"____DUMMY"), std::wstring::npos);
  EXPECT_TRUE(names.count(L"k") && names.count(L"c") && names.count(L"L0")) << text;
  SymScalar a = model.SymbolicAcceleration(*smd.free);
  EXPECT_NEAR(ValueWith(a, {}), (-4.0 * (2.0 - 1.5)) / 1.0, 1e-9);
}

// Opposite forces of one length along the separation; none on a point of the link itself.
TEST(TwoPointForce, TheEndsFeelOppositeForces) {
  SpringMassDamper smd(2.5, 0.0, false);
  auto& element = static_cast<TwoPointForce&>(*smd.force);
  MechanicsParameters& parameters = smd.f.model().Parameters();
  smd.f.model().NumericAcceleration(*smd.free);
  element.RefreshNumericGeometry();
  s_vector a, b, untouched(ZQReal(7.0), ZQReal(7.0));
  ASSERT_TRUE(element.NumericForceOn(parameters, smd.f.origin.Get(), nullptr, a));
  ASSERT_TRUE(element.NumericForceOn(parameters, smd.f.points[0].Get(), nullptr, b));
  // Stretched by 1: the spring pulls with 4.
  EXPECT_NEAR(a.x.value, 4.0, 1e-9);
  EXPECT_NEAR(b.x.value, -4.0, 1e-9);
  EXPECT_NEAR(a.y.value + b.y.value, 0.0, 1e-12);
  EXPECT_FALSE(
      element.NumericForceOn(parameters, smd.f.points[0].Get(), smd.f.lines[0].Get(), untouched));
  EXPECT_FALSE(element.NumericForceOn(parameters, smd.f.lines[0].Get(), nullptr, untouched));
  EXPECT_EQ(untouched.x.value, 7.0);
  SymVector exact(SymScalar(0), SymScalar(0), false);
  element.RefreshSymbolicGeometry(smd.f.engine);
  ASSERT_TRUE(element.SymbolicForceOn(parameters, smd.f.points[0].Get(), nullptr, exact));
  SymScalar x = exact.GetX();
  x.Reevaluate();
  EXPECT_NEAR(x.Value().value, -4.0, 1e-9);
}

// Removing either point removes the element.
TEST(TwoPointForce, RemovingAnEndRemovesTheElement) {
  SpringMassDamper smd(2.5, 0.0, false);
  const std::int32_t before = smd.f.model().Forces().count();
  smd.f.model().RemoveDependentsOf(smd.f.origin.Get(), nullptr);
  EXPECT_EQ(smd.f.model().Forces().count(), before - 1);
}

}  // namespace
