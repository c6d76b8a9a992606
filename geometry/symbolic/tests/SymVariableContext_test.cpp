// Tests of the variable context's names: the nine sequences, held names, intermediate variables
// and the reset.
#include "geometry/symbolic/SymVariableContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/nodes/NameGenerator.h"
#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/nodes/ZQName.h"
#include "geometry/numeric/s_vector.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/solver/gcircle.h"
#include "geometry/solver/gcoordinates.h"
#include "geometry/solver/gcurve.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gmember_vertex.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/SymAnimation.h"
#include "geometry/symbolic/SymCoordinates.h"
#include "geometry/symbolic/SymDistance.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymTransform.h"
#include "geometry/symbolic/tests/support/ContextFigure.h"

namespace {

// These are the Greek letters theta, phi, psi and xi, written as escapes so that the source stays
// plain ASCII.
const CEString kTheta = L"\u03B8", kPhi = L"\u03C6", kPsi = L"\u03C8", kXi = L"\u03BE";

// Builds the printed form of a subscripted name, so Sub(L"u", 0) is u[0].
CEString Sub(const CEString& base, int subscript) {
  return base + L"[" + std::to_wstring(subscript) + L"]";
}

// The name of a free symbol, or of the variable an intermediate variable is written as.
CEString NameOf(const SymScalar& s) {
  // An intermediate variable is followed to the variable that names it, through one more call of
  // this function.
  if (const auto* v = dynamic_cast<const RVVariable*>(s.Node())) return v->Name().ToString();
  if (const auto* i = dynamic_cast<const RVIntermediateVariable*>(s.Node()))
    return NameOf(i->NameVariable());
  // A number or an unnamed expression gives the empty string, so comparing it with an expected
  // name fails without a crash.
  return L"";
}

// Having a name is not enough: the variable that names an intermediate one lacks the creation flag
// and is not free.
bool IsFree(const SymScalar& s) {
  const auto* v = dynamic_cast<const RVVariable*>(s.Node());
  return v && v->CreationFlag();
}

class ContextNames : public ::testing::Test {
 protected:
  figure_engine engine;
  // The context is built on the engine's symbol spaces, so the engine is declared first; it is
  // then constructed before the context and destroyed after it.
  SymVariableContext context{&engine.symbol_spaces()};
};

TEST_F(ContextNames, EachGeneratorRunsThroughItsPrefix) {
  struct Case {
    int generator;
    std::vector<CEString> names;
  };
  // Eight of the sequences number their names from 0. The parameter names differ: they run through
  // x and xi first and only then take subscripts, x[0] and x[1].
  const Case cases[] = {
      {SymVariableContext::kXNames, {Sub(L"u", 0), Sub(L"u", 1), Sub(L"u", 2)}},
      {SymVariableContext::kYNames, {Sub(L"v", 0), Sub(L"v", 1)}},
      {SymVariableContext::kAngleNames, {Sub(kTheta, 0), Sub(kTheta, 1)}},
      {SymVariableContext::kDistanceNames, {Sub(L"d", 0), Sub(L"d", 1)}},
      {SymVariableContext::kRadiusNames, {Sub(L"r", 0), Sub(L"r", 1)}},
      {SymVariableContext::kConstantNames, {Sub(L"c", 0), Sub(L"c", 1)}},
      {SymVariableContext::kIntermediateNames, {Sub(kPhi, 0), Sub(kPhi, 1)}},
      {SymVariableContext::kParameterNames, {L"x", kXi, Sub(L"x", 0), Sub(L"x", 1)}},
      {SymVariableContext::kAlgebraNames, {Sub(kPsi, 0), Sub(kPsi, 1)}},
  };
  // One context serves all the cases, so this also shows that drawing from one generator does not
  // advance another.
  for (const Case& c : cases) {
    NameGenerator* names = context.NameGenerator(c.generator);
    ASSERT_NE(names, nullptr) << c.generator;
    std::vector<CEString> issued;
    for (size_t i = 0; i < c.names.size(); ++i) issued.push_back(names->name().ToString());
    EXPECT_EQ(issued, c.names) << "generator " << c.generator;
  }
  // The nine generators are reached by index, and an index just outside them on either side gives
  // null.
  EXPECT_EQ(context.NameGenerator(9), nullptr);
  EXPECT_EQ(context.NameGenerator(-1), nullptr);
}

TEST_F(ContextNames, NewSymbolsTakeTheirGeneratorsNamesAndCarryTheirValues) {
  using Maker = SymScalar (SymVariableContext::*)(const ZQReal&);
  // A pointer to the member function lets one loop drive all six makers, with the first two names
  // each should draw.
  struct Case {
    Maker make;
    CEString first, second;
  };
  const Case cases[] = {
      {&SymVariableContext::NewSymbol, Sub(kPhi, 0), Sub(kPhi, 1)},
      {&SymVariableContext::NewParameterSymbol, L"x", kXi},
      {&SymVariableContext::NewDistanceSymbol, Sub(L"d", 0), Sub(L"d", 1)},
      {&SymVariableContext::NewRadiusSymbol, Sub(L"r", 0), Sub(L"r", 1)},
      {&SymVariableContext::NewAngleSymbol, Sub(kTheta, 0), Sub(kTheta, 1)},
      {&SymVariableContext::NewConstantSymbol, Sub(L"c", 0), Sub(L"c", 1)},
  };
  for (const Case& c : cases) {
    const SymScalar a = (context.*c.make)(ZQReal(2.5));
    const SymScalar b = (context.*c.make)(ZQReal(-1.0));
    EXPECT_EQ(NameOf(a), c.first);
    EXPECT_EQ(NameOf(b), c.second);
    EXPECT_TRUE(IsFree(a) && IsFree(b)) << c.first;
    EXPECT_DOUBLE_EQ(a.Value().value, 2.5);
    // The value is carried as given, so even a distance or radius symbol may start at -1.
    EXPECT_DOUBLE_EQ(b.Value().value, -1.0);
  }
  EXPECT_TRUE(context.Changed());
  // Only the angle maker adds to this list; the other ten symbols made above are not in it.
  EXPECT_EQ(context.AngleSymbols().Count(), 2);
}

// A point and a vector draw from the same two sequences, so the vector made second gets u[1] and
// v[1].
TEST_F(ContextNames, PointsAndVectorsPairTheirSubscripts) {
  const SymPoint p = context.NewPointSymbols(s_point(ZQReal(3.0), ZQReal(4.0)));
  const SymVector w = context.NewVectorSymbols(s_vector(ZQReal(-1.0), ZQReal(2.0)));
  EXPECT_EQ(NameOf(p.GetX()), Sub(L"u", 0));
  EXPECT_EQ(NameOf(p.GetY()), Sub(L"v", 0));
  EXPECT_EQ(NameOf(w.GetX()), Sub(L"u", 1));
  EXPECT_EQ(NameOf(w.GetY()), Sub(L"v", 1));
  EXPECT_DOUBLE_EQ(p.GetX().Value().value, 3.0);
  EXPECT_DOUBLE_EQ(w.GetY().Value().value, 2.0);
}

TEST_F(ContextNames, AHeldNameIsSkipped) {
  // The names are taken in the engine's own name set and not through the context, so the generator
  // has to consult that set when it draws.
  engine.symbol_names().take(ZQName(L"u", L"0"));
  engine.symbol_names().take(ZQName(kTheta, L"0"));
  const SymPoint p = context.NewPointSymbols(s_point(ZQReal(1.0), ZQReal(1.0)));
  EXPECT_EQ(NameOf(p.GetX()), Sub(L"u", 1));
  // Skipping is decided name by name: u[0] is held and v[0] is not, so the pair is u[1], v[0] and
  // its subscripts need not match.
  EXPECT_EQ(NameOf(p.GetY()), Sub(L"v", 0));
  EXPECT_EQ(NameOf(context.NewAngleSymbol(ZQReal(0.5))), Sub(kTheta, 1));
}

TEST_F(ContextNames, ResetStartsTheNamesAgainOnlyAfterAChange) {
  // Nothing made yet: the reset leaves the generators where they are.
  context.NameGenerator(SymVariableContext::kXNames)->name();
  context.Reset();
  // Drawing a name straight from a generator does not mark the context as changed, so the reset
  // did nothing and u[0] stays used up.
  EXPECT_EQ(context.NameGenerator(SymVariableContext::kXNames)->name().ToString(), Sub(L"u", 1));

  // Making symbols does mark the context as changed, so the next reset takes effect.
  context.NewPointSymbols(s_point(ZQReal(1.0), ZQReal(2.0)));
  context.NewAngleSymbol(ZQReal(1.0));
  // This uses up psi[0], which the check after the reset relies on.
  context.NameGenerator(SymVariableContext::kAlgebraNames)->name();
  context.Reset();
  EXPECT_FALSE(context.Changed());
  // The list of angle symbols is emptied together with the names.
  EXPECT_EQ(context.AngleSymbols().Count(), 0);
  const SymPoint p = context.NewPointSymbols(s_point(ZQReal(1.0), ZQReal(2.0)));
  EXPECT_EQ(NameOf(p.GetX()), Sub(L"u", 0));
  EXPECT_EQ(NameOf(p.GetY()), Sub(L"v", 0));
  // The algebra engine's names run on until they are restarted on their own.
  EXPECT_EQ(context.NameGenerator(SymVariableContext::kAlgebraNames)->name().ToString(),
            Sub(kPsi, 1));
  // The algebra names have a restart of their own, after which psi[0] is issued again.
  context.RestartAlgebraNames();
  EXPECT_EQ(context.NameGenerator(SymVariableContext::kAlgebraNames)->name().ToString(),
            Sub(kPsi, 0));
}

TEST_F(ContextNames, ANestedMechanicsModelKeepsTheNames) {
  context.NewDistanceSymbol(ZQReal(1.0));
  // While the depth is not zero, neither the reset nor the restart may return names to the start,
  // because the enclosing model still uses them.
  context.SetMechanicsDepth(1);
  context.Reset();
  context.RestartAlgebraNames();
  // The flag is still set, which shows that the reset left the context as it was.
  EXPECT_TRUE(context.Changed());
  // The first distance symbol took d[0], and with the names kept the next one is d[1].
  EXPECT_EQ(NameOf(context.NewDistanceSymbol(ZQReal(1.0))), Sub(L"d", 1));
  context.SetMechanicsDepth(0);
  // Back at depth zero the same call works again, and the sequence starts over at d[0].
  context.Reset();
  EXPECT_EQ(NameOf(context.NewDistanceSymbol(ZQReal(1.0))), Sub(L"d", 0));
}

TEST_F(ContextNames, OnlyTheNumbersZeroAndOneStayUnnamed) {
  const SymScalar s = context.NewSymbol(ZQReal(0.25));
  struct Case {
    SymScalar e;
    bool named;
    double value;
  };
  // The third case differs from 1 by 1e-10 and still counts as the number one. The last one is
  // 0.25 * 0.25 + 1 = 1.0625.
  const Case cases[] = {
      {SymScalar(0), false, 0.0},
      {SymScalar(1), false, 1.0},
      {SymScalar(ZQReal(1.0 + 1e-10)), false, 1.0},
      {SymScalar(2), true, 2.0},
      {s, true, 0.25},
      {s * s + SymScalar(1), true, 1.0625},
  };
  // The symbol s made above already took phi[0].
  int nextPhi = 1;
  for (const Case& c : cases) {
    const SymScalar r = context.IntroduceVariable(c.e, 0);
    // A zero or one comes back without an intermediate variable around it; anything else is
    // wrapped, even s, which is already a symbol.
    EXPECT_EQ(dynamic_cast<const RVIntermediateVariable*>(r.Node()) != nullptr, c.named)
        << c.e.AsString(6);
    EXPECT_NEAR(r.Value().value, c.value, 1e-9);
    if (c.named) {
      // The counter moves only for the named cases, so 2, s and s * s + 1 get phi[1], phi[2] and
      // phi[3], and the unnamed ones leave no gap.
      EXPECT_EQ(NameOf(r), Sub(kPhi, nextPhi++));
      // The name stands for a defined expression, so its variable must not pass for a free symbol.
      EXPECT_FALSE(IsFree(dynamic_cast<const RVIntermediateVariable*>(r.Node())->NameVariable()));
    }
  }
  // The siblings differ only in the names they draw.
  EXPECT_EQ(NameOf(context.IntroduceVariable2(s, 1)), Sub(L"d", 0));
  EXPECT_EQ(NameOf(context.IntroduceVariable3(s, 0)), Sub(kTheta, 0));
  EXPECT_EQ(NameOf(context.IntroduceVariable4(s, 0)), Sub(kPsi, 0));
  const SymScalar kept = context.IntroduceVariable2(s, 1);
  // The second argument given when the variable was introduced can be read back from it as its
  // marker.
  EXPECT_EQ(dynamic_cast<const RVIntermediateVariable*>(kept.Node())->Marker(), 1);
}

TEST_F(ContextNames, VectorVariablesDrawBothNamesAndLeaveACartesianVector) {
  SymVector unit(SymScalar(0), SymScalar(1), true);
  // Zero and one stay plain numbers, yet the call still uses up u[0] and v[0].
  context.IntroduceVectorVariables(unit, 0);
  EXPECT_TRUE(unit.GetX().IsZero());
  EXPECT_TRUE(unit.GetY().IsOne());
  const SymScalar s = context.NewSymbol(ZQReal(3.0));
  SymVector w(s, SymScalar(1), false);
  context.IntroduceVectorVariables(w, 0);
  // The subscript is 1 because of the first vector above, which drew names without keeping them.
  EXPECT_EQ(NameOf(w.GetX()), Sub(L"u", 1));
  // Each coordinate is judged by itself: the one stays a number while its partner is named.
  EXPECT_TRUE(w.GetY().IsOne());
  EXPECT_DOUBLE_EQ(w.GetX().Value().value, 3.0);
}

TEST_F(ContextNames, MatrixVariablesNameEveryCellButZeroAndOne) {
  const SymScalar a = context.NewSymbol(ZQReal(0.5));
  SymTransform t = SymTransform::Rotation(a);
  // The expected values are the rows (cos, -sin, 0) and (sin, cos, 0) at the angle 0.5, where
  // neither sine nor cosine is 0 or 1.
  const double want[2][3] = {{std::cos(0.5), -std::sin(0.5), 0.0},
                             {std::sin(0.5), std::cos(0.5), 0.0}};
  context.IntroduceMatrixVariables(t);
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 3; ++column) {
      const SymScalar cell = t.Element(row, column);
      EXPECT_NEAR(cell.Value().value, want[row][column], 1e-12);
      // The first two columns are named, and the zero translation column is left as numbers.
      EXPECT_EQ(dynamic_cast<const RVIntermediateVariable*>(cell.Node()) != nullptr, column < 2);
    }
  // The inverse turns the other way, so its upper right element is +sin(0.5) where the matrix has
  // -sin(0.5). Naming the cells must not upset it.
  EXPECT_NEAR(t.InverseElement(0, 1).Value().value, std::sin(0.5), 1e-12);
}

// The algebra engine names the intermediate variables it makes by itself (here the derivative of
// a named one) from the psi sequence of the context whose engine solved last; a context that goes
// takes its sequence with it, and one that goes unpublished leaves the published one alone.
TEST(ContextPublication, EverySolvePublishesThePsiNamesUntilTheContextGoes) {
  // The square is given an intermediate variable first, because it is the derivative of such a
  // variable that makes the algebra engine name one by itself. The name it gave is returned.
  auto derivativeName = [](SymVariableContext& context) {
    const SymScalar u = context.NewSymbol(ZQReal(2));
    const SymScalar square = context.IntroduceVariable(u * u, 0);
    return NameOf(square.Node()->Derivative(u));
  };
  {
    figure_engine first;
    SymVariableContext& a = SymVariableContext::InstallOn(first);
    // The solve is what publishes the context's names; a sequence is installed from here on.
    first.solve_pass();
    EXPECT_EQ(NameGenerator::Installed(), a.NameGenerator(SymVariableContext::kAlgebraNames));
    EXPECT_EQ(derivativeName(a), Sub(kPsi, 0));
    // A second derivative goes on in the same sequence and does not reuse psi[0].
    EXPECT_EQ(derivativeName(a), Sub(kPsi, 1));
    {
      figure_engine second;
      SymVariableContext& b = SymVariableContext::InstallOn(second);
      second.solve_pass();
      EXPECT_EQ(NameGenerator::Installed(), b.NameGenerator(SymVariableContext::kAlgebraNames));
      // The second context has its own psi sequence, so its names start at 0 although the first
      // has already issued two.
      EXPECT_EQ(derivativeName(b), Sub(kPsi, 0));
      // Solving the first engine again takes the publication back while the second context still
      // exists, which sets up the check after the inner scope.
      first.solve_pass();
      EXPECT_EQ(NameGenerator::Installed(), a.NameGenerator(SymVariableContext::kAlgebraNames));
    }
    // The second context has been destroyed by now, and as it was not the published one, the first
    // must still be installed.
    EXPECT_EQ(NameGenerator::Installed(), a.NameGenerator(SymVariableContext::kAlgebraNames));
    // The first sequence goes on from psi[1]; the name drawn by the other context did not count in
    // it.
    EXPECT_EQ(derivativeName(a), Sub(kPsi, 2));
  }
  // The published context is gone too, and the pointer must be null, not left on a destroyed
  // generator.
  EXPECT_EQ(NameGenerator::Installed(), nullptr);
}

class ContextRelations : public context_figure::ContextFigure {
 protected:
  // Adds the circle to the engine before returning it, so the figure and the test share one
  // object.
  gobject_ptr Circle(double x, double y, double r) {
    gobject_ptr c(new gbasic_circle(s_circle(s_point(x, y), r)));
    engine.add_object(c.Get());
    return c;
  }
};

TEST_F(ContextRelations, AStoredDistanceIsFoundFromEitherEnd) {
  const gobject_ptr a = Point(0, 0), b = Point(3, 4), c = Point(1, 1);
  const SymScalar d = context->NewDistanceSymbol(ZQReal(5));
  // The relation is stored from b to a and looked up from a to b.
  context->AddDistanceRelation(b.Get(), a.Get(), d);
  gobject* found = context->FindDistanceRelation(a.Get(), b.Get());
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->kind(), gk_distance);
  EXPECT_DOUBLE_EQ(SymEdge::ValueOfRelation(found).Value().value, 5);
  EXPECT_EQ(context->FindDistanceRelation(a.Get(), c.Get()), nullptr);
  // A distance between two points must not answer a question about their direction.
  EXPECT_EQ(context->FindDirectionRelation(a.Get(), b.Get()), nullptr) << "another match class";
}

// The stored relations looked up by kind and ends against a walk of the stored list, after every
// add of a seeded sequence: repeated pairs in either order, one-object relations, kinds that
// share ends, and the engine's own edges stored beside the context's.
TEST_F(ContextRelations, StoredRelationLookUpsAnswerAsAWalkOfTheList) {
  // This is the reference answer: the first relation in list order that has the kind and joins the
  // ends. The walk has no early exit, so the check on found keeps a later match from replacing the
  // first.
  const auto walk = [&](std::int32_t ce_type, const gobject* first, const gobject* second) {
    gobject* found = nullptr;
    context->Relations().for_each([&](gobject& o) {
      const auto* e = dynamic_cast<const edge*>(&o);
      if (!found && e && e->ce_type() == ce_type && e->joins(first, second)) found = &o;
    });
    return found;
  };
  std::vector<gobject_ptr> objects;
  for (int i = 0; i < 6; ++i) objects.push_back(Point(i, i % 3));
  objects.push_back(Circle(2, 2, 1));
  // Holds the edges made directly by the test, whose raw pointers are handed to the context, until
  // the end of all the seeds.
  std::vector<gobject_ptr> held;
  const std::int32_t kinds[] = {ce_distance, ce_direction_between_points, ce_angle, ce_coordinates};
  for (const unsigned seed : {1u, 2u, 3u}) {
    // Each seed starts from an empty list, so the lookup must also have forgotten what the
    // previous seed stored.
    context->ClearRelations();
    std::mt19937 random(seed);
    const auto pick = [&] { return objects[random() % objects.size()].Get(); };
    // The two picks are independent and may be the same object, so relations from an object to
    // itself occur too.
    for (int step = 0; step < 120; ++step) {
      gobject* a = pick();
      gobject* b = pick();
      switch (random() % 4) {
        case 0: context->AddDistanceRelation(a, b, SymScalar(ZQReal(step))); break;
        case 1: context->RecordKnownDirection(a, b, SymScalar(ZQReal(step))); break;
        // A coordinates relation has one object only, the case that the lookups with a null second
        // end are for.
        case 2:
          context->AddCoordinatesRelation(a, SymVector(SymScalar(step), SymScalar(1), false));
          break;
        default:
          // This gives a distance of the same kind as the first case does, so for a repeated pair
          // whichever of the two was stored earlier must be found.
          held.emplace_back(new SymDistance(a, b, SymScalar(ZQReal(step)), true));
          context->AddKnownRelation(held.back().Get());
      }
      // The comparison covers each kind with each ordered pair, so both orders of the ends are
      // asked after every step.
      for (const std::int32_t kind : kinds)
        for (const gobject_ptr& first : objects) {
          ASSERT_EQ(context->FindKnownRelation(kind, first.Get(), nullptr),
                    walk(kind, first.Get(), nullptr));
          for (const gobject_ptr& second : objects)
            ASSERT_EQ(context->FindKnownRelation(kind, first.Get(), second.Get()),
                      walk(kind, first.Get(), second.Get()))
                << "seed " << seed << ", step " << step;
        }
    }
    EXPECT_GT(context->Relations().count(), 64) << "past the debug build's own check";
  }
}

TEST_F(ContextRelations, TheEnginesOwnRelationComesFirst) {
  const gobject_ptr a = Point(0, 0), b = Point(3, 4);
  // The context's relation is stored first and the engine's added later, so the answer expected
  // below is due to its place in the engine and not to age.
  context->AddDistanceRelation(a.Get(), b.Get(), context->NewDistanceSymbol(ZQReal(5)));
  gobject_ptr given(new SymDistance(a.Get(), b.Get(), SymScalar(5), true));
  engine.add_object(given.Get());
  EXPECT_EQ(context->FindDistanceRelation(b.Get(), a.Get()), given.Get());
}

// Whatever the pair, the direction stored is the direction found: a circle and a line used to be
// stored as an angle and looked up as a direction between points.
TEST_F(ContextRelations, ADirectionIsFoundAsItWasStored) {
  const gobject_ptr p = Point(0, 0), q = Point(2, 0);
  const gobject_ptr circle = Circle(5, 5, 1);
  const gobject_ptr l1 = Line(s_line(0, 1, 0)), l2 = Line(s_line(1, 1, -1));
  struct Case {
    gobject* a;
    gobject* b;
    std::int32_t kind;
  };
  // Only the pair of two lines is stored as an angle. As soon as one end is a point or a circle,
  // the relation is a direction between points, in either order of the ends.
  const Case cases[] = {{p.Get(), q.Get(), gk_direction_between_points},
                        {p.Get(), circle.Get(), gk_direction_between_points},
                        {circle.Get(), l1.Get(), gk_direction_between_points},
                        {l1.Get(), p.Get(), gk_direction_between_points},
                        {l1.Get(), l2.Get(), gk_angle}};
  // Each case gets its own value (0.5, 0.75, 1 and so on), so finding another pair's relation
  // would show.
  double value = 0.5;
  for (const Case& c : cases) {
    context->RecordKnownDirection(c.a, c.b, context->NewSymbol(ZQReal(value)));
    gobject* found = context->FindDirectionRelation(c.a, c.b);
    ASSERT_NE(found, nullptr) << c.kind;
    EXPECT_EQ(found->kind(), c.kind);
    // Asking from the other end must give the same object, not just an equal one.
    EXPECT_EQ(found, context->FindDirectionRelation(c.b, c.a));
    EXPECT_NEAR(SymEdge::ValueOfRelation(found).Value().value, value, 1e-15);
    value += 0.25;
  }
}

TEST_F(ContextRelations, AnOrientedDirectionTurnsByAHalfTurnWhenItPointsAway) {
  const gobject_ptr a = Point(0, 0), b = Point(-2, 0), c = Point(0, 3);
  struct Case {
    gobject* to;
    double angle, want;
  };
  // b lies to the left of a, so the angle 0 points away from it and becomes pi, while pi is kept
  // as it is. c lies above a, so 3 pi/2 points away and comes out as pi/2.
  const Case cases[] = {
      {b.Get(), 0.0, M_PI}, {b.Get(), M_PI, M_PI}, {c.Get(), 3 * M_PI / 2, M_PI / 2}};
  for (const Case& k : cases) {
    // The first two cases store a direction for the same pair, and the earlier relation would be
    // found again if it were kept.
    context->ClearRelations();
    context->RecordOrientedDirection(a.Get(), k.to, SymScalar(ZQReal(k.angle)), ZQReal(k.angle));
    EXPECT_NEAR(
        SymEdge::ValueOfRelation(context->FindDirectionRelation(a.Get(), k.to)).Value().value,
        k.want, 1e-15)
        << k.angle;
  }
}

TEST_F(ContextRelations, IntersectionsAreFoundAndFollowAReplacedEnd) {
  const gobject_ptr a = Line(s_line(1, 0, 0)), b = Line(s_line(0, 1, 0)), x = Point(0, 0);
  const gobject_ptr c = Line(s_line(1, 1, 0));
  context->AddIntersection(a.Get(), b.Get(), x.Get());
  EXPECT_EQ(context->FindIntersectionPoint(b.Get(), a.Get()), x.Get());
  // The point starts at (7, 7), which is not the answer, so a call that reported success without
  // writing would be noticed.
  SymPoint at(SymScalar(7), SymScalar(7));
  ASSERT_TRUE(context->IntersectionPointOf(a.Get(), b.Get(), at));
  EXPECT_DOUBLE_EQ(at.GetX().Value().value, 0);
  // The replacement changes an end of the stored relation: the pair a, b is lost and the pair c, b
  // leads to the same point x.
  context->ReplaceIntersectionPoint(a.Get(), c.Get());
  EXPECT_EQ(context->FindIntersectionPoint(a.Get(), b.Get()), nullptr);
  EXPECT_EQ(context->FindIntersectionPoint(c.Get(), b.Get()), x.Get());
  // c took the place of a, so the two do not form a pair with each other.
  EXPECT_FALSE(context->IntersectionPointOf(a.Get(), c.Get(), at));
}

// Among many relations, with two intersections of one pair: the first stored is found, as a scan
// of the stored relations finds it; a replaced end follows; a cleared context finds none.
TEST_F(ContextRelations, TheIntersectionFoundIsTheFirstStoredForThePair) {
  std::vector<gobject_ptr> lines;
  for (int i = 0; i < 5; ++i) lines.push_back(Line(s_line(1, 0.5 * i, -i)));
  const gobject_ptr x = Point(0, 0), y = Point(1, 1), z = Point(2, 2), c = Line(s_line(1, 1, 0));
  // The reference answer again comes from the stored list: the first intersection that has a third
  // member for the two lines given.
  auto scan = [&](const gobject* a, const gobject* b) -> gobject* {
    gobject* found = nullptr;
    context->Relations().for_each([&](gobject& o) {
      if (const auto* i = dynamic_cast<const gintersection*>(&o); i && !found)
        found = i->third_member(a, b);
    });
    return found;
  };
  // Compares all ordered pairs of the five lines and c, a line paired with itself included, so
  // pairs without an intersection are checked as well.
  auto expect_as_scanned = [&](const char* where) {
    std::vector<gobject*> ends;
    for (const gobject_ptr& l : lines) ends.push_back(l.Get());
    ends.push_back(c.Get());
    for (gobject* a : ends)
      for (gobject* b : ends) EXPECT_EQ(context->FindIntersectionPoint(a, b), scan(a, b)) << where;
  };
  // The second round stores the same relations again after the clearing, so anything left over
  // from the first would disturb it.
  for (int round = 0; round < 2; ++round) {
    context->AddDistanceRelation(x.Get(), y.Get(), SymScalar(1));
    context->AddIntersection(lines[0].Get(), lines[1].Get(), x.Get());
    context->RecordKnownDirection(lines[2].Get(), lines[3].Get(), SymScalar(ZQReal(0.5)));
    context->AddIntersection(lines[2].Get(), lines[1].Get(), y.Get());
    context->AddIntersection(lines[1].Get(), lines[0].Get(), z.Get());
    context->AddIntersection(lines[3].Get(), lines[4].Get(), z.Get());
    EXPECT_EQ(context->FindIntersectionPoint(lines[1].Get(), lines[0].Get()), x.Get());
    EXPECT_EQ(context->FindIntersectionPoint(lines[1].Get(), lines[2].Get()), y.Get());
    expect_as_scanned("stored");
    context->ReplaceIntersectionPoint(lines[1].Get(), c.Get());
    EXPECT_EQ(context->FindIntersectionPoint(c.Get(), lines[0].Get()), x.Get());
    EXPECT_EQ(context->FindIntersectionPoint(lines[1].Get(), lines[0].Get()), nullptr);
    expect_as_scanned("replaced");
    context->ClearRelations();
    EXPECT_EQ(context->FindIntersectionPoint(c.Get(), lines[0].Get()), nullptr);
    // This pair was not touched by the replacement, so the clearing alone removes it.
    EXPECT_EQ(context->FindIntersectionPoint(lines[3].Get(), lines[4].Get()), nullptr);
    expect_as_scanned("cleared");
  }
}

TEST_F(ContextRelations, OnlyValuedRelationsHaveAValue) {
  const gobject_ptr a = Point(0, 0), b = Point(1, 0);
  context->AddIntersection(a.Get(), b.Get(), a.Get());
  // An intersection relation carries no value, so the answer is zero, and a null relation gives
  // the same. A caller cannot tell this from a stored value of zero.
  EXPECT_TRUE(SymEdge::ValueOfRelation(context->Relations().front()).IsZero());
  EXPECT_TRUE(SymEdge::ValueOfRelation(nullptr).IsZero());
}

TEST_F(ContextRelations, TheRelationsGoWithAResetAndTheKnownListGrowsWithoutSearch) {
  const gobject_ptr a = Point(0, 0), b = Point(1, 0);
  gobject_ptr r(new SymDistance(a.Get(), b.Get(), SymScalar(1), true));
  context->AddKnownRelation(r.Get());
  // The same relation is added twice and counted twice: adding does not look for duplicates.
  context->AddKnownRelation(r.Get());
  EXPECT_EQ(context->Relations().count(), 2);
  EXPECT_TRUE(context->Changed());
  context->Reset();
  // The reset empties the list, while the relation itself is still held by the test.
  EXPECT_EQ(context->Relations().count(), 0);
  EXPECT_EQ(context->FindDistanceRelation(a.Get(), b.Get()), nullptr);
}

// The first free point keeps its new coordinates as a relation; naming the point for a later
// step reuses them, while a point without any gets intermediate variables u, v standing for its
// exact position.
TEST_F(ContextRelations, StoredCoordinatesAreFoundAndReusedNotRenamed) {
  const gobject_ptr p = Point(3, 4), q = Point(6, 8);
  context->AssignFreePoint(p);
  context->AssignFreePoint(q);
  const SymPoint placed = Exact(p);
  // The stored relation is asserted before its kind is read, since the lookup gives null for a
  // point without one.
  gobject* stored = context->FindCoordinatesRelation(p.Get());
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->kind(), gk_coordinates);
  EXPECT_EQ(context->FindCoordinatesRelation(q.Get()), nullptr) << "q is placed from p";
  SymPoint known;
  ASSERT_TRUE(context->FindKnownCoordinates(p.Get(), known));
  // The nodes are compared and not the values, so these must be the very symbols the point was
  // placed with.
  EXPECT_EQ(known.GetX().Node(), placed.GetX().Node());
  EXPECT_EQ(known.GetY().Node(), placed.GetY().Node());
  EXPECT_FALSE(context->FindKnownCoordinates(q.Get(), known));

  // p already has stored coordinates, so naming it must leave the same nodes in place.
  context->NamePointCoordinates(p.Get());
  EXPECT_EQ(Exact(p).GetX().Node(), placed.GetX().Node());
  EXPECT_EQ(Exact(p).GetY().Node(), placed.GetY().Node());
  context->NamePointCoordinates(q.Get());
  const SymPoint named = Exact(q);
  EXPECT_TRUE(dynamic_cast<const RVIntermediateVariable*>(named.GetX().Node()));
  // p took u[0] and v[0] when it was placed, so q's names are the next pair.
  EXPECT_EQ(NameOf(named.GetX()), Sub(L"u", 1));
  EXPECT_EQ(NameOf(named.GetY()), Sub(L"v", 1));
  // Naming replaces the expression by a variable that stands for it, and the value of q stays at
  // (6, 8).
  EXPECT_NEAR(named.GetX().Value().value, 6, 1e-12);
  EXPECT_NEAR(named.GetY().Value().value, 8, 1e-12);
  // Naming p drew nothing, so the sequences went on from q's names.
  EXPECT_EQ(NameOf(context->NewPointSymbols(s_point(0, 0)).GetX()), Sub(L"u", 2));

  context->Reset();
  EXPECT_FALSE(context->FindKnownCoordinates(p.Get(), known));
}

// The engine's own exact coordinates come before the stored ones; a numeric coordinates relation
// is found but has no exact vector to give.
TEST_F(ContextRelations, KnownCoordinatesComeFromAnExactRelation) {
  const gobject_ptr p = Point(1, 2), q = Point(5, 6);
  const SymScalar a = context->NewSymbol(ZQReal(1));
  // These coordinates are stored before the engine gets its own relation for p, so the order of
  // adding does not favour the engine's.
  context->AddCoordinatesRelation(p.Get(), context->NewVectorSymbols(s_vector(1, 2)));
  gobject_ptr given(new SymCoordinates(p.Get(), SymVector(a, SymScalar(2), false)));
  engine.add_object(given.Get());
  gobject_ptr numeric(new gcoordinates(q.Get(), s_vector(5, 6)));
  engine.add_object(numeric.Get());

  SymPoint known;
  ASSERT_TRUE(context->FindKnownCoordinates(p.Get(), known));
  // Both relations give p the x value 1, so only the node tells that the answer came from the
  // engine's.
  EXPECT_EQ(known.GetX().Node(), a.Node());
  EXPECT_DOUBLE_EQ(known.GetY().Value().value, 2);
  // A lookup of the relation finds the numeric one too; only the request for exact coordinates
  // turns it down.
  EXPECT_EQ(context->FindCoordinatesRelation(q.Get()), numeric.Get());
  // The method reports failure here, so known must not be read as q's coordinates.
  EXPECT_FALSE(context->FindKnownCoordinates(q.Get(), known));
  // Without known coordinates q is named.
  context->NamePointCoordinates(q.Get());
  EXPECT_TRUE(dynamic_cast<const RVIntermediateVariable*>(Exact(q).GetX().Node()));
}

TEST_F(ContextRelations, APointOnACurveTakesAKnownParameterOrANewSymbolAtItsNearestPoint) {
  // x^2/4 + y^2 = 1.
  gobject_ptr curve(new gellipse(
      s_ellipse(ZQReal(0.25), ZQReal(0), ZQReal(1), ZQReal(0), ZQReal(0), ZQReal(-1))));
  engine.add_object(curve.Get());
  // The point lies on the ellipse: 2/4 + 1/2 = 1.
  const gobject_ptr p = Point(std::sqrt(2.0), std::sqrt(0.5));
  const SymScalar t = context->ParameterOfPointOnCurve(p.Get(), curve.Get());
  // With no known parameter the symbol comes from the phi sequence, not from the parameter names
  // that begin with x.
  EXPECT_EQ(NameOf(t), Sub(kPhi, 0));
  EXPECT_TRUE(IsFree(t));
  // The numeric parameter is the curve's own for the point's position.
  EXPECT_DOUBLE_EQ(t.Value().value,
                   static_cast<gcurve&>(*curve).nearest_parameter(p->position()).value);

  SymScalar known;
  // Drawing the symbol above did not record it as the point's parameter, so the lookup still
  // fails.
  EXPECT_FALSE(context->CurveParameterOfPoint(p.Get(), curve.Get(), known));
  const SymScalar s = context->NewParameterSymbol(ZQReal(0.3));
  // This relation ties the point's place on the curve to s, and from now on the parameter is
  // known.
  gobject_ptr driven(new SymAnimation(p.Get(), curve.Get(), s));
  engine.add_object(driven.Get());
  ASSERT_TRUE(context->CurveParameterOfPoint(p.Get(), curve.Get(), known));
  EXPECT_EQ(NameOf(known), CEString(L"x"));
  // The same call that drew a new symbol before now returns the known parameter.
  EXPECT_EQ(NameOf(context->ParameterOfPointOnCurve(p.Get(), curve.Get())), CEString(L"x"));
}

}  // namespace

namespace {

// The relation found between two objects is the first of its class joining them in the
// engine's list, as a walk over the whole figure finds it, whichever end is asked first.
TEST(ContextEngineRelations, TheRelationFoundIsTheFirstInTheEnginesList) {
  SymFigureEngine engine;
  // The seed is fixed, so the figure is the same in every run.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> place(-5, 5);
  std::vector<gobject_ptr> points;
  for (int i = 0; i < 12; ++i)
    points.push_back(engine.add_point_xy(SymScalar(ZQReal(place(random))),
                                         SymScalar(ZQReal(place(random))), false));
  std::uniform_int_distribution<int> pick(0, 11);
  // Thirty picks among twelve points may repeat a pair, in either order, which is when being first
  // in the list matters.
  for (int k = 0; k < 30; ++k) {
    gobject* a = points[static_cast<std::size_t>(pick(random))].Get();
    gobject* b = points[static_cast<std::size_t>(pick(random))].Get();
    // A point is not joined to itself, so fewer than thirty additions may be made.
    if (a == b) continue;
    if (k % 3 == 0)
      engine.add_segment(a, b, false);
    else
      engine.add_distance(a, b, SymScalar(ZQReal(1 + k)));
  }
  for (gobject_ptr& p : points) {
    for (gobject_ptr& q : points) {
      gobject* walked = nullptr;
      engine.objects().for_each([&](gobject& o) {
        // The cast is unchecked, so it is made only once the object has said that it is an edge.
        const auto* e = o.is_edge() ? static_cast<const edge*>(&o) : nullptr;
        // Removed objects are passed over even though the walk still visits them, so they must not
        // be the answer either.
        if (!walked && e && !o.is_removed() && e->ce_type() == ce_distance &&
            e->joins(p.Get(), q.Get()))
          walked = &o;
      });
      // The loops cover both orders of each pair, and the answer has to be the same edge for both.
      gobject* found = engine.Context().FindDistanceRelation(p.Get(), q.Get());
      if (walked) {
        EXPECT_EQ(found, walked);
      }
      if (!walked) {
        // With no relation in the engine's list the lookup may still return one kept elsewhere,
        // such as the context's own. What it may not return is an edge of the engine that the walk
        // did not accept.
        EXPECT_TRUE(!found || !engine.objects().contains(found));
      }
    }
  }
}

}  // namespace
