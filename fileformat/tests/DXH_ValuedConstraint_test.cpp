// The valued constraints through the item writer and reader: figures made by the document's adds
// come back as made, and the readers' edge cases and hostile inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

#include "document/items/znAngleConstraint.h"
#include "document/items/znCircle.h"
#include "document/items/znCoordinateConstraint.h"
#include "document/items/znDirectionConstraint.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znEquationConstraint.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/items/znPointProportional.h"
#include "document/tests/support/QuantityFigure.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "geometry/solver/gangle.h"
#include "geometry/solver/gobject_cast.h"

namespace DXH_ValuedConstraint_test {

using round_trip::ExpectRoundTrip;
using round_trip::ReadText;

znValuePtr Number(double v) {
  return MakeValueObject(SymExpression(SymScalar(ZQReal(v))));
}

// The items of the document of one class, in drawing order.
template <class Item>
std::vector<std::shared_ptr<Item>> ItemsOf(znDoc& document) {
  std::vector<std::shared_ptr<Item>> out;
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (auto held = std::dynamic_pointer_cast<Item>(item)) out.push_back(held);
  return out;
}

class ValuedConstraintFile : public QuantityFigure {};

TEST_F(ValuedConstraintFile, EveryValuedConstraintMadeByTheAddsComesBackAsMade) {
  const auto a = document.AddPoint(s_point(0, 0), 0, ZQReal(0));
  const auto b = document.AddPoint(s_point(4, 0.5), 0, ZQReal(0));
  const auto c = document.AddPoint(s_point(1, 3), 0, ZQReal(0));
  const auto e = document.AddPoint(s_point(-2, 5), 0, ZQReal(0));
  const auto f = document.AddPoint(s_point(6, 2), 0, ZQReal(0));
  ASSERT_TRUE(a && b && c && e && f);
  const auto ab = document.AddLineSegment(a, b), ac = document.AddLineSegment(a, c);
  const auto ef = document.AddLineSegment(e, f);
  const auto circle = document.AddCircle(e, f);
  ASSERT_TRUE(ab && ac && ef && circle);
  ASSERT_TRUE(document.AddDistanceConstraint(a, b, Number(4)));
  ASSERT_TRUE(document.AddCoordinateConstraint(
      a, MakeValueObject(SymExpression::MakeVector(SymExpression(SymScalar(ZQReal(0))),
                                                   SymExpression(SymScalar(ZQReal(0)))))));
  ASSERT_TRUE(document.AddCircleRadiusConstraint(circle, Number(3)));
  const auto slope = document.AddDirectionConstraint(ef, 0, Number(0.25));
  ASSERT_TRUE(slope);
  ASSERT_TRUE(document.AddDirectionConstraint(ac, 1, Number(1.2)));
  const auto angle = std::dynamic_pointer_cast<znAngleConstraint>(
      document.AddAngleConstraint(Number(1.2), ab, ac, tqAngleQuadrant(true, true, false)));
  ASSERT_TRUE(angle);
  angle->arcRadius = ZQReal(2.5);
  angle->arcRadiusSet = true;
  angle->displayProperties.SetTransparency(40);
  const auto tail = document.AddPoint(s_point(-3, -1), 0, ZQReal(0));
  const auto head = document.AddPoint(s_point(-1, 0), 0, ZQReal(0));
  const auto vector = document.AddVector(tail, head);
  ASSERT_TRUE(vector);
  ASSERT_TRUE(document.AddCoefficientConstraint(
      vector, MakeValueObject(SymExpression::MakeVector(SymExpression(SymScalar(ZQReal(2))),
                                                        SymExpression(SymScalar(ZQReal(1)))))));
  const auto from = document.AddPoint(s_point(5, -3), 0, ZQReal(0));
  const auto to = document.AddPoint(s_point(9, -2), 0, ZQReal(0));
  const auto along = document.AddPoint(s_point(6, -2.5), 0, ZQReal(0));
  const auto path = document.AddLineSegment(from, to);
  ASSERT_TRUE(path && along);
  ASSERT_TRUE(document.AddPointProportionality(path, along, Number(0.25)));
  const std::wstring text = ExpectRoundTrip(document, 10);
  for (const wchar_t* element :
       {L"<distance_constraint ", L"<coordinate_constraint ", L"<radius_constraint ",
        L"<direction_constraint ", L"<angle_constraint ", L"radius=\"2.5",
        L"direction_type=\"slope", L"direction_type=\"angle", L"counter_clockwise=\"",
        L"<vector_constraint ", L"<point_proportional_constraint "})
    EXPECT_NE(text.find(element), std::wstring::npos) << element;
}

// Reads the figure of two points, two lines through them and the element into a fresh
// document.
struct Figure {
  explicit Figure(const std::wstring& element) {
    dropped =
        ReadText(file.document,
                 L"<document><point id=\"1\" x=\"0\" y=\"0\"/><point id=\"2\" x=\"4\" y=\"1\"/>"
                 L"<point id=\"3\" x=\"1\" y=\"3\"/><line_segment id=\"4\" pt1=\"1\" pt2=\"2\"/>"
                 L"<line_segment id=\"5\" pt1=\"1\" pt2=\"3\"/>" +
                     element + L"</document>");
  }
  std::wstring Written() { return WriteItemsText(&file.document); }
  round_trip::Document file;
  std::map<std::wstring, int> dropped;
};

std::wstring Value(const wchar_t* name, const wchar_t* number) {
  return std::wstring(L"<symscalar name=\"") + name + L"\"><![CDATA[<math><cn type='real'>" +
         number + L"</cn></math>]]></symscalar>";
}

TEST_F(ValuedConstraintFile, AngleAttributesComeBackAndNothingPassesToTheNextElement) {
  Figure figure(
      L"<angle_constraint id=\"6\" quadrant=\"2\" reflex=\"0\" radius=\"1.5\">"
      L"<parent id=\"4\"/><parent id=\"5\"/>" +
      Value(L"value", L"1") +
      L"</angle_constraint><line_segment id=\"8\" pt1=\"2\" pt2=\"3\"/>"
      L"<angle_constraint id=\"7\" quadrant=\"1\" counter_clockwise=\"1\" add_pi=\"0\">"
      L"<parent id=\"4\"/><parent id=\"8\"/>" +
      Value(L"value", L"2") + L"</angle_constraint>");
  EXPECT_TRUE(figure.dropped.empty());
  const auto angles = ItemsOf<znAngleConstraint>(figure.file.document);
  ASSERT_EQ(angles.size(), 2u);
  const tqAngleQuadrant first = angles[0]->GetQuadrant();
  EXPECT_FALSE(first.firstSide);
  EXPECT_TRUE(first.secondSide);
  EXPECT_FALSE(first.swap);
  EXPECT_TRUE(angles[0]->arcRadiusSet);
  // The second had no radius: none is taken from the first.
  EXPECT_FALSE(angles[1]->arcRadiusSet);
  const gangle* relation = As<gangle>(angles[1]->GetGeometry().Get());
  ASSERT_NE(relation, nullptr);
  EXPECT_TRUE(relation->sense());
  EXPECT_FALSE(relation->half_turn());
  const std::wstring text = figure.Written();
  EXPECT_NE(text.find(L"radius=\"1.5"), std::wstring::npos);
  EXPECT_NE(text.find(L"quadrant=\"2\" reflex=\"0\""), std::wstring::npos);
  EXPECT_NE(text.find(L"counter_clockwise=\"1\" add_pi=\"0\""), std::wstring::npos);
  EXPECT_EQ(text.find(L"radius=", text.find(L"<angle_constraint", text.find(L"radius=") + 1)),
            std::wstring::npos);
}

// Whatever orientation flags the file gives, the arms stand in the sector the relation holds once
// read, as the mark's drawing would set them; flags as the add makes them keep the first order.
TEST_F(ValuedConstraintFile, AnAngleReadWithAnyOrientationFlagsHoldsItsArmsInItsSector) {
  for (const wchar_t* flags :
       {L"", L" counter_clockwise=\"0\" add_pi=\"0\"", L" counter_clockwise=\"1\" add_pi=\"0\"",
        L" counter_clockwise=\"0\" add_pi=\"1\"", L" counter_clockwise=\"1\" add_pi=\"1\""}) {
    Figure figure(std::wstring(L"<angle_constraint id=\"6\" quadrant=\"3\"") + flags +
                  L"><parent id=\"4\"/><parent id=\"5\"/>" + Value(L"value", L"1") +
                  L"</angle_constraint>");
    const auto angles = ItemsOf<znAngleConstraint>(figure.file.document);
    ASSERT_EQ(angles.size(), 1u);
    EXPECT_EQ(angles[0]->GetOrientation(), !angles[0]->IsOppositeSector())
        << std::string(flags, flags + std::wcslen(flags));
    if (std::wcslen(flags) == 0) {
      EXPECT_TRUE(angles[0]->GetOrientation());
    }
  }
}

TEST_F(ValuedConstraintFile, TwoDistanceConstraintsOnOneParentPairGiveOneItemWithBothIds) {
  Figure figure(L"<distance_constraint id=\"6\"><parent id=\"1\"/><parent id=\"2\"/>" +
                Value(L"value", L"3") +
                L"</distance_constraint>"
                L"<distance_constraint id=\"7\" x=\"9\" y=\"9\" attach_mode=\"constant_distance\">"
                L"<parent id=\"2\"/><parent id=\"1\"/>" +
                Value(L"value", L"3") + L"</distance_constraint>");
  EXPECT_TRUE(figure.dropped.empty());
  EXPECT_EQ(ItemsOf<znDistanceConstraint>(figure.file.document).size(), 1u);
}

TEST_F(ValuedConstraintFile, OlderAndOddFormsReadAsTheirRulesSay) {
  {
    Figure figure(L"<coordinate_constraint id=\"6\"><parent id=\"3\"/>" + Value(L"value_x", L"1") +
                  Value(L"value_y", L"2") + L"</coordinate_constraint>");
    const auto items = ItemsOf<znCoordinateConstraint>(figure.file.document);
    ASSERT_EQ(items.size(), 1u);
    SymScalar x, y;
    ASSERT_TRUE(GetValueExpression(items[0]->GetValueObject(), 0).Object()->Components(x, y));
    EXPECT_EQ(x.AsString(6), L"1");
    EXPECT_EQ(y.AsString(6), L"2");
  }
  {
    Figure figure(L"<coordinate_constraint id=\"6\"><parent id=\"3\"/>" + Value(L"value_x", L"1") +
                  L"</coordinate_constraint>");
    EXPECT_TRUE(ItemsOf<znCoordinateConstraint>(figure.file.document).empty());
    EXPECT_EQ(figure.dropped[L"coordinate_constraint"], 1);
  }
  for (const wchar_t* type : {L"", L" direction_type=\"Slope\"", L" direction_type=\"slope\""}) {
    Figure figure(std::wstring(L"<direction_constraint id=\"6\"") + type + L"><parent id=\"4\"/>" +
                  Value(L"value", L"0.5") + L"</direction_constraint>");
    const auto items = ItemsOf<znDirectionConstraint>(figure.file.document);
    ASSERT_EQ(items.size(), 1u) << type;
    EXPECT_EQ(items[0]->mode, std::wstring(type).find(L"\"slope") != std::wstring::npos
                                  ? znDirection::slope
                                  : znDirection::angle)
        << type;
  }
}

// Each hostile element builds nothing, is counted, and leaves its id naming nothing.
TEST_F(ValuedConstraintFile, UnusableElementsAreCountedAndBuildNothing) {
  const std::pair<const wchar_t*, std::wstring> cases[] = {
      {L"distance_constraint", L"<distance_constraint id=\"6\"><parent id=\"1\"/>" +
                                   Value(L"value", L"3") + L"</distance_constraint>"},
      {L"distance_constraint",
       L"<distance_constraint id=\"6\"><parent id=\"1\"/><parent id=\"2\"/>"
       L"</distance_constraint>"},
      {L"distance_constraint",
       L"<distance_constraint id=\"6\"><parent id=\"1\"/><parent "
       L"id=\"99\"/>" +
           Value(L"value", L"3") + L"</distance_constraint>"},
      {L"radius_constraint", L"<radius_constraint id=\"6\"><parent id=\"1\"/>" +
                                 Value(L"value", L"3") + L"</radius_constraint>"},
      {L"angle_constraint", L"<angle_constraint id=\"6\"><parent id=\"4\"/>" +
                                Value(L"value", L"1") + L"</angle_constraint>"},
      {L"vector_constraint", L"<vector_constraint id=\"6\"><parent id=\"4\"/>" +
                                 Value(L"value", L"1") + L"</vector_constraint>"},
      {L"point_proportional_constraint",
       L"<point_proportional_constraint id=\"6\" pt=\"3\" curve=\"99\"><parent id=\"3\"/>" +
           Value(L"value", L"0.5") + L"</point_proportional_constraint>"},
      {L"point_proportional_constraint",
       L"<point_proportional_constraint id=\"6\" pt=\"3\" curve=\"4\"><parent id=\"3\"/>"
       L"</point_proportional_constraint>"},
  };
  for (const auto& [element, text] : cases) {
    // A value collected for one element never reaches the next.
    Figure figure(L"<symscalar name=\"value\"><![CDATA[<math><cn>7</cn></math>]]></symscalar>" +
                  text + L"<line_segment id=\"8\" pt1=\"6\" pt2=\"2\"/>");
    EXPECT_EQ(figure.dropped[element], 1) << text;
    EXPECT_EQ(figure.dropped[L"line_segment"], 1) << text;
    EXPECT_EQ(figure.file.document.itemSet->Size(), 5u) << text;
  }
}

TEST_F(ValuedConstraintFile, APointProportionalTakesItsPointAndPathFromTheirAttributes) {
  Figure figure(L"<point_proportional_constraint id=\"6\" pt=\"3\" curve=\"4\"><parent id=\"1\"/>" +
                Value(L"value", L"0.5") + L"</point_proportional_constraint>");
  EXPECT_TRUE(figure.dropped.empty());
  znDoc& loaded = figure.file.document;
  const auto placed = ItemsOf<znPointProportional>(loaded);
  ASSERT_EQ(placed.size(), 1u);
  const auto points = ItemsOf<znPoint>(loaded);
  const auto segments = ItemsOf<znLineSegment>(loaded);
  ASSERT_EQ(points.size(), 3u);
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_TRUE(
      placed[0]->IsPlacing(points[2]->GetGeometry().Get(), segments[0]->GetGeometry().Get()));
  EXPECT_EQ(placed[0]->GetValueText(), "0.5");
}

znValuePtr TypedEquation(const wchar_t* text) {
  AlgebraParser parser(1);
  return MakeValueObject(parser.Parse(text, false));
}

// A line's and a circle's typed equations hold the figure, come back from the file and hold it
// again; each is one step.
TEST_F(ValuedConstraintFile, EquationConstraintsComeBackAndHoldTheirCurves) {
  StorageScope storage;
  StoredDocument stored;
  znDoc& d = stored.document;
  const auto a = d.AddPoint(s_point(0, 1), 0, ZQReal(0));
  const auto c = d.AddPoint(s_point(5, 5), 0, ZQReal(0));
  const auto e = d.AddPoint(s_point(7, 5), 0, ZQReal(0));
  const auto line = d.AddLineInfinite(s_line(ZQReal(-2.1), ZQReal(1), ZQReal(-0.8)), {});
  const auto circle = d.AddCircle(c, e);
  const auto segment = d.AddLineSegment(c, a);
  ASSERT_TRUE(line && circle && segment);
  wxCommandProcessor& history = stored.History();
  const std::size_t steps = history.GetCommands().GetCount();
  const auto onLine = d.AddEquationConstraint(line, 1, TypedEquation(L"y = 2*x + 1"));
  ASSERT_TRUE(std::dynamic_pointer_cast<znEquationConstraint>(onLine));
  EXPECT_EQ(history.GetCommands().GetCount(), steps + 1);
  EXPECT_NE(history.GetUndoMenuLabel().Find("Add Equation Constraint"), wxNOT_FOUND);
  // The same curve and form again gives the first item and no step.
  EXPECT_EQ(d.AddEquationConstraint(line, 1, TypedEquation(L"y = 3*x")), onLine);
  EXPECT_EQ(history.GetCommands().GetCount(), steps + 1);
  const auto onCircle = d.AddEquationConstraint(circle, 1, TypedEquation(L"(x-5)^2 + (y-5)^2 = 9"));
  ASSERT_TRUE(onCircle);
  // A parametric form, a value that is no equation of the kind, or a point add nothing.
  EXPECT_EQ(d.AddEquationConstraint(circle, 0, TypedEquation(L"x^2 + y^2 = 1")), nullptr);
  EXPECT_EQ(d.AddEquationConstraint(segment, 0, TypedEquation(L"y = x")), nullptr);
  EXPECT_EQ(d.AddEquationConstraint(segment, 1, TypedEquation(L"x^2 + y^2 = 1")), nullptr);
  EXPECT_EQ(d.AddEquationConstraint(a, 1, TypedEquation(L"y = x")), nullptr);
  const std::size_t made = history.GetCommands().GetCount();
  // The figure obeys: every point of the line on y = 2x + 1, the circle's radius 3.
  const auto onCurves = [](znDoc& in) {
    const auto lines = ItemsOf<znLineInfinite>(in);
    const auto circles = ItemsOf<znCircle>(in);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(circles.size(), 1u);
    const s_line l = lines[0]->GetLineGeometry();
    ASSERT_NE(l.normal.y.value, 0);
    EXPECT_NEAR(-l.normal.x.value / l.normal.y.value, 2, 1e-9);
    EXPECT_NEAR(-l.c.value / l.normal.y.value, 1, 1e-9);
    const s_point centre = circles[0]->GetCentre(), rim = circles[0]->GetRadiusPoint();
    EXPECT_NEAR(std::hypot(rim.x.value - centre.x.value, rim.y.value - centre.y.value), 3, 1e-9);
  };
  onCurves(d);

  const std::wstring text = ExpectRoundTrip(d, 10);
  EXPECT_NE(text.find(L"<equation_constraint "), std::wstring::npos);
  round_trip::Document read;
  EXPECT_TRUE(ReadText(read.document, text).empty());
  ASSERT_EQ(ItemsOf<znEquationConstraint>(read.document).size(), 2u);
  onCurves(read.document);

  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(ItemsOf<znEquationConstraint>(d).size(), 1u);
  ASSERT_TRUE(history.Redo());
  EXPECT_EQ(ItemsOf<znEquationConstraint>(d).size(), 2u);
  EXPECT_EQ(history.GetCommands().GetCount(), made);
  onCurves(d);

  // An older file keeps the equation as "value_x"; without any value nothing is built.
  round_trip::Document older;
  const auto dropped = ReadText(
      older.document,
      L"<document><point id=\"1\" x=\"0\" y=\"0\"/><point id=\"2\" x=\"1\" y=\"3\"/>"
      L"<line_infinite id=\"3\" pt1=\"1\" pt2=\"2\"/><equation_constraint id=\"4\" "
      L"type=\"1\"><parent id=\"3\"/><symscalar name=\"value_x\"><![CDATA[<math><apply>"
      L"<eq/><ci>y</ci><apply><times/><cn>3</cn><ci>x</ci></apply></apply></math>]]>"
      L"</symscalar></equation_constraint><line_infinite id=\"5\" a=\"1\" b=\"1\" c=\"0\"/>"
      L"<equation_constraint id=\"6\"><parent id=\"5\"/></equation_constraint></document>");
  EXPECT_EQ(dropped.at(L"equation_constraint"), 1);
  EXPECT_EQ(ItemsOf<znEquationConstraint>(older.document).size(), 1u);
}

// The general equation in fresh coefficient names starts at the curve's own coefficients: the
// line and the circle stay where they are, and the line's equation comes back from the file and
// holds it again.
TEST_F(ValuedConstraintFile, TemplateEquationsHoldTheCurvesWhereTheyAre) {
  StorageScope storage;
  StoredDocument stored;
  znDoc& d = stored.document;
  const auto a = d.AddPoint(s_point(0, 1), 0, ZQReal(0));
  const auto b = d.AddPoint(s_point(4, 2), 0, ZQReal(0));
  const auto c = d.AddPoint(s_point(5, 5), 0, ZQReal(0));
  const auto e = d.AddPoint(s_point(7, 5), 0, ZQReal(0));
  const auto segment = d.AddLineSegment(a, b);
  const auto circle = d.AddCircle(c, e);
  ASSERT_TRUE(segment && circle);
  EXPECT_EQ(d.GetEquationTemplate(0).Value().value, 0);
  for (int kind : {1, 2, 3}) EXPECT_FALSE(d.GetEquationTemplate(kind).IsZero()) << kind;
  const auto template_ = [&](const znItemHandle& curve) {
    return MakeValueObject(SymExpression(
        d.GetEquationTemplate(static_cast<int>(znItem::GetGeometryKind(curve)), curve)));
  };
  const auto segmentHeld = [](znDoc& in) {
    const auto lines = ItemsOf<znLineSegment>(in);
    ASSERT_EQ(lines.size(), 1u);
    s_point p, q;
    ASSERT_TRUE(lines[0]->GetFirstPoint(p) && lines[0]->GetSecondPoint(q));
    EXPECT_NEAR(p.x.value, 0, 1e-9);
    EXPECT_NEAR(p.y.value, 1, 1e-9);
    EXPECT_NEAR(q.x.value, 4, 1e-9);
    EXPECT_NEAR(q.y.value, 2, 1e-9);
  };
  ASSERT_TRUE(d.AddEquationConstraint(segment, 1, template_(segment)));
  EXPECT_FALSE(d.TakeConflictReport());
  segmentHeld(d);
  const std::wstring text = ExpectRoundTrip(d, 8);
  round_trip::Document read;
  EXPECT_TRUE(ReadText(read.document, text).empty());
  EXPECT_EQ(ItemsOf<znEquationConstraint>(read.document).size(), 1u);
  segmentHeld(read.document);

  ASSERT_TRUE(d.AddEquationConstraint(circle, 1, template_(circle)));
  EXPECT_FALSE(d.TakeConflictReport());
  s_vector centre, first, second;
  ASSERT_TRUE(circle->GetNumericCircle(centre, first, second));
  EXPECT_NEAR(centre.x.value, 5, 1e-9);
  EXPECT_NEAR(centre.y.value, 5, 1e-9);
  EXPECT_NEAR(std::hypot(first.x.value, first.y.value), 2, 1e-9);
}

}  // namespace DXH_ValuedConstraint_test
