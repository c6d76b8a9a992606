// Tests of the commands that open engines, make and select objects, tie them by relations,
// solve them and measure them exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/solver/gob_list.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "services/tests/support/CommandDocument.h"

namespace {

// The engine's live objects of one kind, optionally of one name.
int CountObjects(const SymFigureEngine& engine, std::int32_t kind, const wchar_t* name = nullptr) {
  int count = 0;
  // The visit also hands over objects marked removed, so they are filtered out here. With a null
  // name every live object of the kind counts.
  engine.objects().for_each([&](gobject& o) {
    if (!o.is_removed() && o.kind() == kind && (!name || o.name().ToString() == name)) ++count;
  });
  return count;
}

struct MeasuredLine {
  const wchar_t* document;
  // Everything the document writes to standard error, one newline-ended line for each Print, so an
  // unexpected extra message fails the case too.
  const char* lines;
};

// The expected numbers follow from the coordinates: legs 4 and 3 give the area 6, (2, -1) to (5,
// 3) gives the root of 9 + 16, which is 5, and legs 2 and 2 give the area 2. A segment has no area
// and measures 0. In the third case the same distance prints as the symbol r when taken as text
// and as its value 7 when taken as a double.
const MeasuredLine kMeasuredLines[] = {
    // The area of a selected triangle, also printed after its engine has gone.
    {LR"(<r><NewDocument>
        <Point name="P" x="0" y="0"/><Point name="Q" x="4" y="0"/><Point name="R" x="0" y="3"/>
        <SelectObject name="P"/><SelectObject name="Q"/><SelectObject name="R"/>
        <MakePolygonFromSelection dest="T"/><ResolveConstraints/>
        <MeasureArea obj="T" dest="area"/><Print format="%g" arg="area" type="double"/>
      </NewDocument><Print format="%g" arg="area" type="double"/></r>)",
     "6\n6\n"},
    // New points take integer coordinates: A is made at (2, -1).
    {LR"(<r><NewDocument>
        <Point name="A" x="2.7" y="-1.2"/><Point name="B" x="5" y="3"/><ResolveConstraints/>
        <MeasureDistance obj1="A" obj2="B" dest="d"/><Print format="%g" arg="d" type="double"/>
      </NewDocument></r>)",
     "5\n"},
    // A distance relation, solved, is what the exact distance then reads.
    {LR"(<r><NewDocument>
        <Point name="A" x="0" y="0"/><Point name="B" x="1" y="1"/>
        <SymScalar name="r" value="7"/><Distance obj1="A" obj2="B" value="r"/>
        <ResolveConstraints/><MeasureDistance obj1="A" obj2="B" dest="d"/>
        <Print format="%s" arg="d"/><Print format="%.3f" arg="d" type="double"/>
      </NewDocument></r>)",
     "r\n7.000\n"},
    // Segments between points measure their lengths, and polygons from selected sides.
    {LR"(<r><NewDocument>
        <Point name="A" x="0" y="0"/><Point name="B" x="2" y="0"/><Point name="C" x="2" y="2"/>
        <Segment name="a" point1="A" point2="B"/><Segment name="b" point1="B" point2="C"/>
        <Segment name="c" point1="C" point2="A"/>
        <SelectObject name="a"/><SelectObject name="b"/><SelectObject name="c"/>
        <MakePolygonFromSelection dest="T"/><ResolveConstraints/>
        <MeasureArea obj="T" dest="area"/><Print format="%g" arg="area" type="double"/>
        <MeasureArea obj="a" dest="none"/><Print format="%g" arg="none" type="double"/>
      </NewDocument></r>)",
     "2\n0\n"},
};

TEST(GeometryCommands, MeasurementsOfSolvedFiguresArePrinted) {
  for (const MeasuredLine& c : kMeasuredLines) {
    // A new interpreter for each case, so that no variable or object of one document can answer
    // for the next.
    CommandDocument run;
    ASSERT_TRUE(run.Run(c.document));
    EXPECT_EQ(run.printed, c.lines) << std::wstring(c.document);
    // The engine that NewDocument opened must be closed again when its element ends.
    EXPECT_EQ(run.parser.CurrentEngine(), nullptr);
  }
}

// The engine is opened by the test, so that what the commands made can be looked at.
struct OpenEngine : CommandDocument {
  // The base, and with it the parser, is built before the engine member, so PushEngine can be
  // called here. No NewDocument element closes this engine, so several Run calls build on the same
  // figure.
  OpenEngine() : engine(*parser.PushEngine()) {}
  SymFigureEngine& engine;
};

// The first command makes A at whole coordinates and the second, finding the name taken, moves it
// to x = 1.5.
TEST(GeometryCommands, PointMovesAnExistingPointToItsExactPosition) {
  OpenEngine run;
  ASSERT_TRUE(
      run.Run(LR"(<r><Point name="A" x="1.5" y="2"/><Point name="A" x="1.5" y="2"/>
      <Point name="B" x="1" y="x"/><Point name="" x="1" y="1"/><Point name="C" x="1e3"/></r>)"));
  // Only A is left: B has a y that is no number, the next point has an empty name, and C has no y.
  // The parse still succeeds, because a refused command is not a parse error.
  EXPECT_EQ(CountObjects(run.engine, gk_point), 1);
  gobject* a = run.parser.FindObjectOfKind(L"A", gk_point);
  ASSERT_NE(a, nullptr);
  // Compared without a tolerance, since 1.5 has an exact binary form.
  EXPECT_EQ(a->position().x.value, 1.5);
  EXPECT_EQ(a->position().y.value, 2);
}

// Names are looked up by kind here: the point s does not stop a segment from being called s, and u
// can start at the point s although a segment s exists as well.
TEST(GeometryCommands, SegmentNeedsTwoPointsAndAFreeSegmentName) {
  OpenEngine run;
  ASSERT_TRUE(
      run.Run(LR"(<r><Point name="A" x="0" y="0"/><Point name="B" x="3" y="0"/>
      <Point name="C" x="0" y="3"/><Point name="s" x="5" y="5"/>
      <Segment name="s" point1="A" point2="B"/><Segment name="s" point1="B" point2="C"/>
      <Segment name="t" point1="A" point2="nothing"/><Segment name="u" point1="s" point2="C"/>
      <Segment name="" point1="A" point2="C"/><Segment name="v" point1="A" point2="u"/></r>)"));
  // The two are s and u. The second s finds its name taken, t has an end that does not exist, one
  // segment has an empty name, and v ends at u, which is a segment and not a point.
  EXPECT_EQ(CountObjects(run.engine, gk_segment), 2);
  EXPECT_EQ(CountObjects(run.engine, gk_segment, L"s"), 1);
  EXPECT_EQ(CountObjects(run.engine, gk_segment, L"u"), 1);
  // The first s joins A and B: its length is 3.
  ASSERT_TRUE(
      run.Run(LR"(<r><MeasureDistance obj1="A" obj2="B" dest="ab"/>
      <ResolveConstraints/><Print format="%g" arg="ab" type="double"/></r>)"));
  // Run replaces printed each time, so this is the second document's output alone.
  EXPECT_EQ(run.printed, "3\n");
}

// The selection lives in flags on the objects and lasts from one Run to the next, which is what
// lets the second document complete it.
TEST(GeometryCommands, SelectionMarksObjectsAndMakesNamedPolygons) {
  OpenEngine run;
  ASSERT_TRUE(
      run.Run(LR"(<r><Point name="A" x="0" y="0"/><Point name="B" x="3" y="0"/>
      <SelectObject name="A"/><SelectObject name="B"/><SelectObject name="nothing"/>
      <MakePolygonFromSelection dest="two"/></r>)"));
  // The unknown name selected after A and B, and the polygon refused for want of a third point,
  // leave both flags set.
  EXPECT_TRUE(run.parser.FindObject(L"A")->is_flagged());
  EXPECT_TRUE(run.parser.FindObject(L"B")->is_flagged());
  // Two points make no polygon.
  EXPECT_EQ(CountObjects(run.engine, gk_curvilinear_polygon), 0);
  // C is the third selected point. The command with an empty dest makes nothing and leaves the
  // selection usable, so the next one can still make T from it.
  ASSERT_TRUE(
      run.Run(LR"(<r><Point name="C" x="0" y="3"/><SelectObject name="C"/>
      <MakePolygonFromSelection dest=""/><MakePolygonFromSelection dest="T"/></r>)"));
  EXPECT_EQ(CountObjects(run.engine, gk_curvilinear_polygon), 1);
  EXPECT_EQ(CountObjects(run.engine, gk_curvilinear_polygon, L"T"), 1);
}

struct RelationCase {
  const wchar_t* command;
  // The kind whose count must grow by one. A perpendicular is stored as an angle, so two of the
  // commands share gk_angle.
  std::int32_t kind;
};

// Each relation command on the segments a = AB and b = AC and the points, once with
// operands that resolve and once with one that does not.
const RelationCase kRelations[] = {
    {LR"(<Distance obj1="A" obj2="B" value="4"/>)", gk_distance},
    {LR"(<Angle obj1="a" obj2="b" value="1"/>)", gk_angle},
    {LR"(<PerpendicularConstraint obj1="a" obj2="b"/>)", gk_angle},
    {LR"(<Congruence obj1="a" obj2="b"/>)", gk_congruence3},
    {LR"(<Incidence obj1="D" obj2="a"/>)", gk_incidence},
};

TEST(GeometryCommands, RelationCommandsAddTheirRelation) {
  const wchar_t* const figure =
      LR"(<Point name="A" x="0" y="0"/><Point name="B" x="3" y="0"/>
      <Point name="C" x="0" y="2"/><Point name="D" x="1" y="1"/>
      <Segment name="a" point1="A" point2="B"/><Segment name="b" point1="A" point2="C"/>)";
  for (const RelationCase& c : kRelations) {
    // A fresh figure for each relation, so that the counts cannot mix.
    OpenEngine run;
    ASSERT_TRUE(run.Run(L"<r>" + std::wstring(figure) + L"</r>"));
    // Segments come with the incidences of their ends.
    const int before = CountObjects(run.engine, c.kind);
    std::wstring unresolved = c.command;
    // The six characters of obj2=" are skipped and the one after them replaced, so obj2="B"
    // becomes obj2="Z", a name the figure lacks. This needs every command in the table to have an
    // obj2 with a one-letter name.
    unresolved.replace(unresolved.find(L"obj2=\"") + 6, 1, L"Z");
    ASSERT_TRUE(run.Run(L"<r>" + unresolved + L"</r>"));
    // The document parsed, yet no relation was added, so the count is the only sign of the
    // refusal.
    EXPECT_EQ(CountObjects(run.engine, c.kind), before) << unresolved;
    // The intact command runs on the same engine, which shows that the refused one did not spoil
    // it.
    ASSERT_TRUE(run.Run(L"<r>" + std::wstring(c.command) + L"</r>"));
    EXPECT_EQ(CountObjects(run.engine, c.kind), before + 1) << std::wstring(c.command);
  }
}

TEST(GeometryCommands, ResolveConstraintsSolvesTheRelations) {
  OpenEngine run;
  ASSERT_TRUE(
      run.Run(LR"(<r><Point name="A" x="0" y="0"/><Point name="B" x="3" y="0"/>
      <Point name="C" x="0" y="2"/><Segment name="a" point1="A" point2="B"/>
      <Segment name="b" point1="A" point2="C"/><Distance obj1="A" obj2="B" value="x"/>
      <Distance obj1="A" obj2="B" value="6"/><PerpendicularConstraint obj1="a" obj2="b"/>
      <Distance obj1="A" obj2="C" value="6"/><ResolveConstraints/></r>)"));
  // Three distances were asked for, but the one whose value is the undefined x is not added.
  EXPECT_EQ(CountObjects(run.engine, gk_distance), 2);
  const s_point a = run.parser.FindObject(L"A")->position();
  const s_point b = run.parser.FindObject(L"B")->position();
  const s_point c = run.parser.FindObject(L"C")->position();
  // A and B start 3 apart and A and C 2 apart, so the solver has to move points to reach 6.
  // Lengths are checked rather than coordinates, because the relations do not fix where the figure
  // lies.
  EXPECT_NEAR(std::hypot(b.x.value - a.x.value, b.y.value - a.y.value), 6, 1e-9);
  EXPECT_NEAR(std::hypot(c.x.value - a.x.value, c.y.value - a.y.value), 6, 1e-9);
  // The dot product of AB and AC, zero for a right angle. With both lengths 6 it is 36 times the
  // cosine, so the tolerance holds the cosine to about 3e-11.
  EXPECT_NEAR((b.x.value - a.x.value) * (c.x.value - a.x.value) +
                  (b.y.value - a.y.value) * (c.y.value - a.y.value),
              0, 1e-9);
}

// Relations of an object with itself, measures of kinds without one, points far out, and
// commands after the engine has gone.
TEST(GeometryCommands, DegenerateOperandsEndWithoutHarm) {
  CommandDocument run;
  ASSERT_TRUE(
      run.Run(LR"(<r><NewDocument><Point name="A" x="0" y="0"/>
      <Distance obj1="A" obj2="A" value="3"/><Incidence obj1="A" obj2="A"/>
      <Congruence obj1="A" obj2="A"/><Angle obj1="A" obj2="A" value="2"/>
      <PerpendicularConstraint obj1="A" obj2="A"/><ResolveConstraints/><ResolveConstraints/>
      <MeasureDistance obj1="A" obj2="A" dest="zero"/><MeasureArea obj="A" dest="none"/>
      <Point name="B" x="1e300" y="-1e300"/><ResolveConstraints/>
      <MeasureDistance obj1="A" obj2="B" dest="far"/><Print format="%.6g" arg="far" type="double"/>
      </NewDocument><ResolveConstraints/><SelectObject name="A"/><Point name="A" x="1" y="1"/>
      <MeasureArea obj="A" dest="after"/><MakePolygonFromSelection dest="T"/></r>)"));
  // The root of 2 times 1e300. Squaring the coordinates directly would give 1e600, beyond the
  // range of a double, so the distance must be formed without that overflow.
  EXPECT_EQ(run.printed, "1.41421e+300\n");
  // A point is at distance 0 from itself, even after a relation asked for 3.
  EXPECT_EQ(run.Value(L"zero"), L"0");
  EXPECT_EQ(run.Value(L"none"), L"0");
  // Without an engine the measure stores nothing, not even 0, whereas the area of a point in an
  // open engine is stored as 0.
  EXPECT_EQ(run.Value(L"after"), L"unset");
  EXPECT_EQ(run.parser.CurrentEngine(), nullptr);
}

}  // namespace
