// Arcs through the item writer and reader: arcs made by the document's adds come back on their
// curves and ends, and an arc whose end is unknown gets a new end on its curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "document/edit/znFunctionRequest.h"
#include "document/items/znArc.h"
#include "document/items/znArcDistanceAnnotation.h"
#include "document/items/znArcDistanceMeasure.h"
#include "document/items/znConic.h"
#include "document/items/znCurveApproximation.h"
#include "document/items/znFunction.h"
#include "document/items/znLocus.h"
#include "document/tests/support/QuantityFigure.h"
#include "engine/nodes/SymGenericFunction.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/parser/AlgebraParser.h"
#include "engine/simplify/Graph.h"
#include "engine/simplify/SymExpressionObject.h"
#include "fileformat/tests/support/RoundTrip.h"

namespace DXH_Curve_test {

using round_trip::ExpectRoundTrip;
using round_trip::ReadText;

template <class Item>
std::vector<std::shared_ptr<Item>> ItemsOf(znDoc& document) {
  std::vector<std::shared_ptr<Item>> out;
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (auto held = std::dynamic_pointer_cast<Item>(item)) out.push_back(held);
  return out;
}

class CurveFile : public QuantityFigure {
 protected:
  std::shared_ptr<znItem> P(double x, double y) {
    return document.AddPoint(s_point(x, y), 0, ZQReal(0));
  }
};

TEST_F(CurveFile, ArcsOfACircleAndOfAConicComeBackOnTheirCurvesAndEnds) {
  const auto centre = P(0, 0), through = P(2, 0);
  const auto circle = document.AddCircle(centre, through);
  ASSERT_TRUE(circle);
  ASSERT_TRUE(document.AddArc(circle, 0, 0, P(0, 2), through));
  // The solve moves a conic's defining points by rounding at each read, so the conic's arc is
  // compared by its positions only.
  const std::wstring exact = ExpectRoundTrip(document, 10);
  EXPECT_NE(exact.find(L"<arc "), std::wstring::npos);
  const auto conic = document.AddEllipse(P(-1, 0), P(1, 0), P(0, 2));
  ASSERT_TRUE(conic);
  ASSERT_TRUE(document.AddArc(conic, ZQReal(0.3), ZQReal(1.2), nullptr, nullptr));
  const std::wstring text = WriteItemsText(&document);
  EXPECT_NE(text.find(L"<arc "), std::wstring::npos);
  round_trip::Document read;
  EXPECT_TRUE(ReadText(read.document, text).empty());
  const auto arcs = ItemsOf<znArc>(read.document);
  ASSERT_EQ(arcs.size(), 2u);
  const auto made = ItemsOf<znArc>(document);
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    ASSERT_TRUE(arcs[i]->GetCurve().lock());
    s_point a, b, c, d;
    ASSERT_TRUE(arcs[i]->GetStartPointPosition(a));
    ASSERT_TRUE(arcs[i]->GetEndPointPosition(b));
    ASSERT_TRUE(made[i]->GetStartPointPosition(c));
    ASSERT_TRUE(made[i]->GetEndPointPosition(d));
    EXPECT_NEAR(a.x.value, c.x.value, 1e-9);
    EXPECT_NEAR(a.y.value, c.y.value, 1e-9);
    EXPECT_NEAR(b.x.value, d.x.value, 1e-9);
    EXPECT_NEAR(b.y.value, d.y.value, 1e-9);
  }
}

TEST_F(CurveFile, AnArcWithAnUnknownEndGetsANewEndAtTheCurvesStart) {
  const std::wstring text =
      L"<document><point name=\"A\" id=\"1\" x=\"0\" y=\"0\"/>"
      L"<point name=\"B\" id=\"2\" x=\"3\" y=\"0\"/>"
      L"<point name=\"C\" id=\"3\" x=\"0\" y=\"3\"/>"
      L"<circle id=\"4\" center=\"1\" radius=\"2\"/>"
      L"<arc id=\"5\" curve=\"4\" pt1=\"99\" pt2=\"3\"/>"
      L"<arc id=\"6\" curve=\"98\" pt1=\"2\" pt2=\"3\"/></document>";
  round_trip::Document read;
  const auto dropped = ReadText(read.document, text);
  const auto arcs = ItemsOf<znArc>(read.document);
  ASSERT_EQ(arcs.size(), 1u);
  s_point start;
  ASSERT_TRUE(arcs[0]->GetStartPointPosition(start));
  // The circle's point at parameter 0: (3, 0).
  EXPECT_NEAR(start.x.value, 3, 1e-9);
  EXPECT_NEAR(start.y.value, 0, 1e-9);
  // The arc on an unknown curve is dropped and counted.
  ASSERT_EQ(dropped.count(L"arc"), 1u);
  EXPECT_EQ(dropped.at(L"arc"), 1);
}

SymScalar Var(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

SymScalar Parsed(const wchar_t* text) {
  AlgebraParser parser(1);
  return parser.Parse(text, false).Object()->AsScalar();
}

std::shared_ptr<znItem> Function(znDoc& document, int form, const wchar_t* first,
                                 const wchar_t* second, double start, double end) {
  znFunctionRequest request;
  request.form = form;
  request.variable = Var(form == 0 ? L"X" : L"T", 0);
  request.first = Parsed(first);
  request.second = second ? Parsed(second) : request.variable;
  request.start = ZQReal(start);
  request.end = ZQReal(end);
  return document.AddFunction(request);
}

TEST_F(CurveFile, FunctionsOfEachFormComeBackWithTheirFormulasAndDomains) {
  ASSERT_TRUE(Function(document, 0, L"X^2-1", nullptr, 0, 0));
  ASSERT_TRUE(Function(document, 0, L"sin(X)", nullptr, -1, 2));
  ASSERT_TRUE(Function(document, 1, L"1+cos(T)", nullptr, 0, 6));
  ASSERT_TRUE(Function(document, 2, L"cos(T)", L"2*sin(T)", 0, 3));
  const std::wstring text = ExpectRoundTrip(document, 10);
  round_trip::Document read;
  EXPECT_TRUE(ReadText(read.document, text).empty());
  const auto made = ItemsOf<znFunction>(document), back = ItemsOf<znFunction>(read.document);
  ASSERT_EQ(back.size(), made.size());
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(back[i]->GetFunctionKind(), made[i]->GetFunctionKind()) << i;
    EXPECT_EQ(back[i]->domainMinimum.value, made[i]->domainMinimum.value) << i;
    EXPECT_EQ(back[i]->domainMaximum.value, made[i]->domainMaximum.value) << i;
    // The same curve: the same points at a few parameters inside the domains.
    const std::unique_ptr<Graph> a = made[i]->MakeGraph(), b = back[i]->MakeGraph();
    for (double t : {0.25, 0.5, 1.5})
      if (made[i]->HasDomain()) {
        EXPECT_NEAR(a->X(ZQReal(t)).value, b->X(ZQReal(t)).value, 1e-9) << i;
        EXPECT_NEAR(a->Y(ZQReal(t)).value, b->Y(ZQReal(t)).value, 1e-9) << i;
      }
  }
  // The polar graph is kept as t, r(t), t.
  EXPECT_NE(text.find(L"type=\"1\""), std::wstring::npos);
}

TEST_F(CurveFile, AFunctionWhoseTypeIsNotANumberIsCartesian) {
  round_trip::Document read;
  ReadText(read.document,
           L"<document><function id=\"1\" type=\"polar\"><symscalar name=\"t\">"
           L"<![CDATA[<math><ci>X</ci></math>]]></symscalar></function></document>");
  const auto back = ItemsOf<znFunction>(read.document);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0]->GetFunctionKind(), znFunction::kCartesian);
}

TEST_F(CurveFile, AFunctionThroughAUserFunctionNamesItAndComesBackTheSame) {
  const SymScalar x = Var(L"X", 0);
  const SymFunction g(new SymGenericFunction(
      ZQName(std::wstring(L"g")), SymFunction(new SymFunctionBody(x * x + Real(1), x)), true));
  znFunctionRequest request;
  request.variable = x;
  request.first = g->Apply(x);
  request.second = x;
  ASSERT_TRUE(document.AddFunction(request));
  const std::wstring text = ExpectRoundTrip(document, 10);
  EXPECT_NE(text.find(L"<function_generic Name=\"g\" part=\"EQY\""), std::wstring::npos);
  round_trip::Document read;
  EXPECT_TRUE(ReadText(read.document, text).empty());
  const auto back = ItemsOf<znFunction>(read.document);
  ASSERT_EQ(back.size(), 1u);
  // The component comes back as the application of g; its definition is the document's.
  SymScalar y;
  back[0]->GetSecondComponent(y);
  EXPECT_NE(SymExpression(y).AsString(15).find(L"g("), std::wstring::npos)
      << SymExpression(y).AsString(15);
  // Through whole files too: the function the engine shaped is not written as a user function,
  // which the next open would read back differently.
  round_trip::ExpectFileRoundTrip(read.document);
}

// A parametric graph x = T, y = T, with a generic part inside it.
std::wstring GenericGraph(const std::wstring& name, const std::wstring& inside) {
  auto value = [](const wchar_t* valueName, const wchar_t* body) {
    return std::wstring(L"<symscalar name=\"") + valueName + L"\"><![CDATA[<math>" + body +
           L"</math>]]></symscalar>";
  };
  return L"<document><function id=\"1\" type=\"2\"><function_generic Name=\"" + name +
         L"\" part=\"EQX\">" + inside + value(L"x0", L"<ci>T</ci>") + L"</function_generic>" +
         value(L"t", L"<ci>T</ci>") + value(L"y", L"<ci>T</ci>") + value(L"x", L"<ci>T</ci>") +
         value(L"start", L"<cn>0</cn>") + value(L"end", L"<cn>3</cn>") + L"</function></document>";
}

TEST_F(CurveFile, AGenericPartReplacesItsComponentOnlyWithItsBody) {
  const std::wstring body =
      L"<symscalar name=\"EQX\"><![CDATA[<math><apply><times/><cn>3</cn><ci>X</ci></apply>"
      L"</math>]]></symscalar>";
  struct Case {
    std::wstring name, inside;
    double x;
    int dropped;
  };
  for (const Case& c : {Case{L"h", body, 6, 0}, Case{L"h", L"", 2, 0}, Case{L"h[1]", body, 6, 0},
                        Case{L"1+h", body, 2, 1}}) {
    round_trip::Document read;
    const auto dropped = ReadText(read.document, GenericGraph(c.name, c.inside));
    EXPECT_EQ(dropped.count(L"function_generic") ? dropped.at(L"function_generic") : 0, c.dropped)
        << c.name;
    const auto back = ItemsOf<znFunction>(read.document);
    ASSERT_EQ(back.size(), 1u) << c.name;
    const std::unique_ptr<Graph> graph = back[0]->MakeGraph();
    EXPECT_NEAR(graph->X(ZQReal(2)).value, c.x, 1e-9) << c.name << c.inside;
    EXPECT_NEAR(graph->Y(ZQReal(2)).value, 2, 1e-9) << c.name;
  }
}

TEST_F(CurveFile, LociOfAPointAndBothBranchesOfACircleComeBack) {
  const SymScalar s = Var(L"s", 0.5);
  const auto traced = P(0.5, 0.25);
  Engine().add_coordinate(traced->GetGeometry().Get(), s, s * s);
  ASSERT_TRUE(document.AddLocus(traced, s, ZQReal(-1), ZQReal(2), false));
  const auto centre = P(0, 0), through = P(1, 0);
  Engine().add_coordinate(centre->GetGeometry().Get(), s, Real(0));
  Engine().add_coordinate(through->GetGeometry().Get(), s + Real(1), Real(0));
  const auto circle = document.AddCircle(centre, through);
  ASSERT_TRUE(circle);
  ASSERT_TRUE(document.AddLocus(circle, s, ZQReal(-2), ZQReal(2), false));
  const std::wstring text = WriteItemsText(&document);
  EXPECT_NE(text.find(L"circle_envelope_position=\"negative\""), std::wstring::npos);
  round_trip::Document read;
  EXPECT_TRUE(ReadText(read.document, text).empty());
  const auto back = ItemsOf<znLocus>(read.document);
  ASSERT_EQ(back.size(), 3u);
  std::vector<int> kinds;
  for (const auto& locus : back) kinds.push_back(locus->locusKind);
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds, (std::vector<int>{-1, 0, 1}));
  // A locus without its variable is not built and is counted.
  round_trip::Document bad;
  const auto dropped = ReadText(bad.document,
                                L"<document><point id=\"1\" x=\"0\" y=\"0\"/>"
                                L"<locus id=\"2\" object=\"1\"/></document>");
  EXPECT_EQ(dropped.count(L"locus"), 1u);
}

TEST_F(CurveFile, OpenAndClosedCurveApproximationsComeBackOnTheirPoints) {
  const auto centre = P(0, 0), through = P(1, 0);
  const auto circle = document.AddCircle(centre, through);
  ASSERT_TRUE(circle);
  ASSERT_TRUE(
      document.AddCurveApproximation(circle, ZQReal(0), ZQReal(2), SymScalar(5), nullptr, nullptr));
  ASSERT_TRUE(document.AddCurveApproximation(circle, 0, 0, SymScalar(4), through, through));
  const std::wstring text = ExpectRoundTrip(document, 10);
  // The open one: control points 0 to 4 and its end, six items.
  EXPECT_NE(text.find(L"max_vertex=\"4\""), std::wstring::npos);
  round_trip::Document read;
  EXPECT_TRUE(ReadText(read.document, text).empty());
  const auto back = ItemsOf<znCurveApproximation>(read.document);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_FALSE(back[0]->IsClosed());
  EXPECT_TRUE(back[1]->IsClosed());
  EXPECT_EQ(back[0]->pointMembers.size(), 6u);
  EXPECT_EQ(back[1]->pointMembers.size(), 4u);
}

TEST_F(CurveFile, ACurveApproximationClaimingMoreThanItListsIsDropped) {
  const std::wstring head =
      L"<document><point id=\"1\" x=\"0\" y=\"0\"/><point id=\"2\" x=\"1\" y=\"0\"/>"
      L"<point id=\"3\" x=\"0\" y=\"1\"/><circle id=\"4\" center=\"1\" radius=\"2\"/>";
  const std::wstring items =
      L"<symscalar name=\"n\"><![CDATA[<math><cn>2</cn></math>]]></symscalar>"
      L"<curve_approximation_item id=\"2\" type=\"point\"/>"
      L"<curve_approximation_item id=\"3\" type=\"point\"/>";
  for (const wchar_t* claim :
       {L"max_vertex=\"2147483647\" max_index=\"2147483647\"", L"max_vertex=\"-5\" max_index=\"0\"",
        L"max_vertex=\"3\" max_index=\"3\""}) {
    round_trip::Document read;
    const auto dropped =
        ReadText(read.document, head + L"<curve_approximation id=\"5\" curve=\"4\" closed=\"0\" " +
                                    claim + L">" + items + L"</curve_approximation></document>");
    EXPECT_EQ(dropped.count(L"curve_approximation"), 1u) << claim;
    EXPECT_TRUE(ItemsOf<znCurveApproximation>(read.document).empty()) << claim;
  }
}

TEST_F(CurveFile, AnArcDistanceMeasureAndAnnotationComeBackOnTheirArc) {
  const auto centre = P(0, 0), through = P(2, 0);
  const auto circle = document.AddCircle(centre, through);
  ASSERT_TRUE(circle);
  const auto arc = document.AddArc(circle, 0, 0, P(0, 2), through);
  ASSERT_TRUE(arc);
  const auto other = document.AddArc(circle, 0, 0, through, P(-2, 0));
  ASSERT_TRUE(other);
  ASSERT_TRUE(document.AddArcDistanceMeasure(arc, 1, nullptr, nullptr, false));
  ASSERT_TRUE(document.AddArcDistanceAnnotation(other, MUIObjectPtr(CEString(L"s"))));
  const std::wstring text = ExpectRoundTrip(document, 10);
  EXPECT_NE(text.find(L"<arc_distance_measure "), std::wstring::npos);
  EXPECT_NE(text.find(L"<arc_distance_annotation "), std::wstring::npos);
  round_trip::Document read;
  EXPECT_TRUE(ReadText(read.document, text).empty());
  const auto measures = ItemsOf<znArcDistanceMeasure>(read.document);
  const auto annotations = ItemsOf<znArcDistanceAnnotation>(read.document);
  ASSERT_EQ(measures.size(), 1u);
  ASSERT_EQ(annotations.size(), 1u);
  EXPECT_TRUE(measures[0]->arc.lock());
  EXPECT_TRUE(annotations[0]->arc.lock());
  EXPECT_NE(measures[0]->arc.lock(), annotations[0]->arc.lock());
}

// A locus's images under each kind of transform are loci: written, read and written again they
// give the same text, and each read curve is the written one.
TEST_F(CurveFile, ATransformedLocusComesBackTheSameTextAndCurve) {
  const SymScalar s = UserVariable(L"s", 0.5);
  const auto traced = P(0.5, 0.25);
  // A constraint of the figure, so the file holds what moves the point; the square is given as
  // the power the text reads back.
  ASSERT_TRUE(document.AddCoordinateConstraint(
      traced, MakeValueObject(SymExpression(SymVector(s, pow(s, SymScalar(2)), false)))));
  const auto locus = document.AddLocus(traced, s, ZQReal(-1), ZQReal(2), false);
  ASSERT_TRUE(locus);
  const auto centre = P(3, 1), tail = P(0, -2), head = P(1, 2);
  const auto arrow = document.AddVector(tail, head);
  const auto mirror = document.AddLineSegment(P(-2, 4), P(4, 5));
  ASSERT_TRUE(arrow && mirror);
  // Each transform step answers its transform; the image joins it.
  ASSERT_TRUE(document.AddRotation({locus}, centre, Number(0.7)));
  ASSERT_TRUE(document.AddDilation({locus}, centre, Number(-1.5)));
  ASSERT_TRUE(document.AddTranslation({locus}, arrow));
  // The mirror takes the traced point too: its pair is then explicit, told like any other.
  ASSERT_TRUE(document.AddReflection({locus, traced}, mirror));
  const auto made = ItemsOf<znLocus>(document);
  ASSERT_EQ(made.size(), 5u);
  const std::wstring second = ExpectRoundTrip(document, 10);
  round_trip::Document read;
  EXPECT_TRUE(ReadText(read.document, second).empty());
  EXPECT_EQ(WriteItemsText(&read.document), second);
  const auto back = ItemsOf<znLocus>(read.document);
  ASSERT_EQ(back.size(), made.size());
  for (std::size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE("locus " + std::to_string(i));
    ASSERT_TRUE(made[i]->parametricValid && back[i]->parametricValid);
    const std::unique_ptr<Graph> written = made[i]->MakeGraph(), again = back[i]->MakeGraph();
    ASSERT_TRUE(written && again);
    EXPECT_EQ(back[i]->domainMinimum.value, -1);
    EXPECT_EQ(back[i]->domainMaximum.value, 2);
    for (double t : {-1.0, -0.25, 0.5, 1.75}) {
      EXPECT_NEAR(again->X(ZQReal(t)).value, written->X(ZQReal(t)).value, 1e-9) << t;
      EXPECT_NEAR(again->Y(ZQReal(t)).value, written->Y(ZQReal(t)).value, 1e-9) << t;
    }
  }
  // The images are no copies of the source.
  const std::unique_ptr<Graph> source = back[0]->MakeGraph();
  for (std::size_t i = 1; i < back.size(); ++i) {
    const std::unique_ptr<Graph> image = back[i]->MakeGraph();
    EXPECT_GT(std::hypot((image->X(ZQReal(0.5)) - source->X(ZQReal(0.5))).value,
                         (image->Y(ZQReal(0.5)) - source->Y(ZQReal(0.5))).value),
              1e-3)
        << i;
  }
}

// A line's envelope and its images: each image traces the image of the line, whose end points
// the file ties to the source's by pairs it lists without the explicit flag. Written, read and
// written again they give the same text, and each read curve is the written one; the mirror,
// which takes the line as well, makes one image of it.
TEST_F(CurveFile, ATransformedEnvelopeComesBackTheSameTextAndCurve) {
  const SymScalar s = UserVariable(L"s", 0.5);
  // The segment from (s, 0) to (0, 1 - s): its envelope is the arc of the parabola
  // sqrt(x) + sqrt(y) = 1.
  const auto foot = P(0.5, 0), top = P(0, 0.5);
  ASSERT_TRUE(document.AddCoordinateConstraint(foot, ParsedValue(L"(s, 0)")));
  ASSERT_TRUE(document.AddCoordinateConstraint(top, ParsedValue(L"(0, 1 - s)")));
  const auto line = document.AddLineSegment(foot, top);
  ASSERT_TRUE(line);
  const auto envelope = document.AddLocus(line, s, ZQReal(0.1), ZQReal(0.9), false);
  ASSERT_TRUE(envelope);
  const auto centre = P(3, 1), tail = P(0, -2), head = P(1, 2);
  const auto arrow = document.AddVector(tail, head);
  const auto mirror = document.AddLineSegment(P(-2, 4), P(4, 5));
  ASSERT_TRUE(arrow && mirror);
  ASSERT_TRUE(document.AddRotation({envelope}, centre, Number(0.7)));
  ASSERT_TRUE(document.AddDilation({envelope}, centre, Number(-1.5)));
  ASSERT_TRUE(document.AddTranslation({envelope}, arrow));
  // The mirror takes the traced line too: its image is then a line of the figure.
  ASSERT_TRUE(document.AddReflection({envelope, line}, mirror));
  const auto made = ItemsOf<znLocus>(document);
  ASSERT_EQ(made.size(), 5u);
  const std::wstring second = ExpectRoundTrip(document, 10);
  round_trip::Document read;
  EXPECT_TRUE(ReadText(read.document, second).empty());
  EXPECT_EQ(WriteItemsText(&read.document), second);
  const auto back = ItemsOf<znLocus>(read.document);
  ASSERT_EQ(back.size(), made.size());
  for (std::size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE("envelope " + std::to_string(i));
    ASSERT_TRUE(made[i]->parametricValid && back[i]->parametricValid);
    const std::unique_ptr<Graph> written = made[i]->MakeGraph(), again = back[i]->MakeGraph();
    ASSERT_TRUE(written && again);
    EXPECT_NEAR(back[i]->domainMinimum.value, 0.1, 1e-15);
    EXPECT_NEAR(back[i]->domainMaximum.value, 0.9, 1e-15);
    for (double t : {0.1, 0.3, 0.5, 0.85}) {
      EXPECT_NEAR(again->X(ZQReal(t)).value, written->X(ZQReal(t)).value, 1e-9) << t;
      EXPECT_NEAR(again->Y(ZQReal(t)).value, written->Y(ZQReal(t)).value, 1e-9) << t;
    }
  }
  // The source touches its line where the parabola does, (s^2, (1 - s)^2); the images lie
  // elsewhere.
  const std::unique_ptr<Graph> source = back[0]->MakeGraph();
  EXPECT_NEAR(source->X(ZQReal(0.3)).value, 0.09, 1e-9);
  EXPECT_NEAR(source->Y(ZQReal(0.3)).value, 0.49, 1e-9);
  for (std::size_t i = 1; i < back.size(); ++i) {
    const std::unique_ptr<Graph> image = back[i]->MakeGraph();
    EXPECT_GT(std::hypot((image->X(ZQReal(0.5)) - source->X(ZQReal(0.5))).value,
                         (image->Y(ZQReal(0.5)) - source->Y(ZQReal(0.5))).value),
              1e-3)
        << i;
  }
}

}  // namespace DXH_Curve_test
