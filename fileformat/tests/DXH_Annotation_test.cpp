// The annotations through the item writer and reader: a figure of every kind made by the
// document's adds comes back with its formulas and marks, and an element sees only its own
// formula and properties.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "document/items/znAngleAnnotation.h"
#include "document/items/znCongruenceAnnotation.h"
#include "document/items/znDistanceAnnotation.h"
#include "document/items/znLine.h"
#include "document/items/znParallelAnnotation.h"
#include "document/items/znPerpendicularAnnotation.h"
#include "document/items/znVectorCoefficientAnnotation.h"
#include "document/tests/support/QuantityFigure.h"
#include "engine/layout/MUIObject.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "fileformat/tests/support/StoredFigure.h"

namespace DXH_Annotation_test {

using round_trip::ExpectRoundTrip;
using round_trip::ReadText;

template <class Item>
std::vector<std::shared_ptr<Item>> ItemsOf(znDoc& document) {
  std::vector<std::shared_ptr<Item>> out;
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (auto held = std::dynamic_pointer_cast<Item>(item)) out.push_back(held);
  return out;
}

class AnnotationFile : public QuantityFigure {};

TEST_F(AnnotationFile, EveryFormulaAnnotationMadeByTheAddsComesBackWithItsFormula) {
  const auto a = document.AddPoint(s_point(0, 0), 0, ZQReal(0));
  const auto b = document.AddPoint(s_point(4, 0.5), 0, ZQReal(0));
  const auto c = document.AddPoint(s_point(1, 3), 0, ZQReal(0));
  const auto ab = document.AddLineSegment(a, b), ac = document.AddLineSegment(a, c);
  const auto circle = document.AddCircle(c, b);
  ASSERT_TRUE(a && b && c && ab && ac && circle);
  ASSERT_TRUE(document.AddDistanceAnnotation(a, b, MUIObjectPtr(CEString(L"x+1"))));
  ASSERT_TRUE(document.AddCircleRadiusAnnotation(circle, MUIObjectPtr(CEString(L"r"))));
  ASSERT_TRUE(document.AddCoordinateAnnotation(c, MUIObjectPtr(CEString(L"P"))));
  ASSERT_TRUE(document.AddDirectionAnnotation(ab, 0, MUIObjectPtr(CEString(L"m"))));
  ASSERT_TRUE(document.AddDirectionAnnotation(ac, 1, MUIObjectPtr(CEString(L"t"))));
  const auto angle = std::dynamic_pointer_cast<znAngleAnnotation>(document.AddAngleAnnotation(
      tqAngleQuadrant(true, false, true), ab, ac, MUIObjectPtr(CEString(L"α"))));
  ASSERT_TRUE(angle);
  angle->arcRadius = ZQReal(0.75);
  angle->arcRadiusSet = true;
  const std::wstring text = ExpectRoundTrip(document, 10);
  for (const wchar_t* part :
       {L"<distance_annotation ", L"<radius_annotation ", L"<coordinate_annotation ",
        L"<direction_annotation ", L"<angle_annotation ", L"quadrant=\"1\" reflex=\"1\"",
        L"radius=\"0.75", L"<annotation name=\"value\""})
    EXPECT_NE(text.find(part), std::wstring::npos) << part;
  round_trip::Document read;
  ReadText(read.document, text);
  const auto distances = ItemsOf<znDistanceAnnotation>(read.document);
  ASSERT_EQ(distances.size(), 1u);
  EXPECT_EQ(distances[0]->GetFormulaText(), L"x+1");
}

TEST_F(AnnotationFile, AnElementWithoutAFormulaDoesNotTakeTheOneBefore) {
  round_trip::Document read;
  const auto dropped = ReadText(
      read.document,
      L"<document><point id=\"1\" x=\"0\" y=\"0\"/><point id=\"2\" x=\"4\" y=\"1\"/>"
      L"<point id=\"3\" x=\"1\" y=\"3\"/>"
      L"<distance_annotation id=\"4\"><parent id=\"1\"/><parent id=\"2\"/><annotation "
      L"name=\"value\" angle_mode=\"0\"><![CDATA[<math>\n\t<mrow><mi>q</mi></mrow>\n</math>]]>"
      L"</annotation></distance_annotation>"
      L"<distance_annotation id=\"5\"><parent id=\"1\"/><parent id=\"3\"/>"
      L"</distance_annotation><distance_annotation id=\"6\"><parent id=\"2\"/>"
      L"</distance_annotation></document>");
  EXPECT_EQ(dropped.at(L"distance_annotation"), 1);
  const auto items = ItemsOf<znDistanceAnnotation>(read.document);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->GetFormulaText(), L"q");
  EXPECT_EQ(items[1]->GetFormulaText(), L"");
}

TEST_F(AnnotationFile, TheMarksAndTheCoefficientAnnotationComeBackOnTheirItems) {
  const auto a = document.AddPoint(s_point(0, 0), 0, ZQReal(0));
  const auto b = document.AddPoint(s_point(4, 0.5), 0, ZQReal(0));
  const auto c = document.AddPoint(s_point(1, 3), 0, ZQReal(0));
  const auto ab = document.AddLineSegment(a, b), ac = document.AddLineSegment(a, c);
  const auto bc = document.AddLineSegment(b, c), arrow = document.AddVector(c, b);
  ASSERT_TRUE(ab && ac && bc && arrow);
  const auto right = document.AddPerpendicularAnnotation(ab, ac);
  const auto tics = document.AddCongruenceAnnotation(bc);
  const auto chevrons = document.AddParallelAnnotation(ac);
  const auto parts = document.AddCoefficientAnnotation(arrow, MUIObjectPtr(CEString(L"(u,v)")));
  ASSERT_TRUE(std::dynamic_pointer_cast<znPerpendicularAnnotation>(right));
  ASSERT_TRUE(std::dynamic_pointer_cast<znCongruenceAnnotation>(tics));
  ASSERT_TRUE(std::dynamic_pointer_cast<znParallelAnnotation>(chevrons));
  ASSERT_TRUE(std::dynamic_pointer_cast<znVectorCoefficientAnnotation>(parts));
  tics->displayProperties.SetTicCount(3);
  const std::wstring text = ExpectRoundTrip(document, 10);
  for (const wchar_t* part : {L"<perpendicular_annotation ", L"<congruence_annotation ",
                              L"<parallel_annotation ", L"<vector_annotation "})
    EXPECT_NE(text.find(part), std::wstring::npos) << part;
  round_trip::Document read;
  EXPECT_TRUE(ReadText(read.document, text).empty());
  const auto marks = ItemsOf<znCongruenceAnnotation>(read.document);
  const auto lines = ItemsOf<znParallelAnnotation>(read.document);
  const auto squares = ItemsOf<znPerpendicularAnnotation>(read.document);
  const auto vectors = ItemsOf<znVectorCoefficientAnnotation>(read.document);
  ASSERT_EQ(marks.size(), 1u);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(squares.size(), 1u);
  ASSERT_EQ(vectors.size(), 1u);
  EXPECT_EQ(marks[0]->displayProperties.GetTicCount(25), 3);
  EXPECT_EQ(vectors[0]->GetFormulaText(), L"(u,v)");
  // Each mark is on the segment it marked: the same first and second points.
  const auto ends = [](const std::shared_ptr<znItem>& item) {
    s_point p, q;
    const auto* line = dynamic_cast<const znLine*>(item.get());
    if (!line || !line->GetFirstPoint(p) || !line->GetSecondPoint(q)) return std::vector<double>();
    return std::vector<double>{p.x.value, p.y.value, q.x.value, q.y.value};
  };
  EXPECT_EQ(ends(marks[0]->GetItem().lock()), ends(bc));
  EXPECT_EQ(ends(lines[0]->GetItem().lock()), ends(ac));
  EXPECT_NE(squares[0]->GetLine1().lock(), nullptr);
  EXPECT_NE(squares[0]->GetLine2().lock(), nullptr);
}

// A group that holds the item already marks it, and a mark element takes only the properties
// that follow it.
TEST_F(AnnotationFile, MarksReuseTheirGroupsAndTakeOnlyTheirOwnProperties) {
  const auto a = document.AddPoint(s_point(0, 0), 0, ZQReal(0));
  const auto b = document.AddPoint(s_point(4, 0), 0, ZQReal(0));
  const auto c = document.AddPoint(s_point(0, 3), 0, ZQReal(0));
  const auto d = document.AddPoint(s_point(4, 3), 0, ZQReal(0));
  const auto ab = document.AddLineSegment(a, b), cd = document.AddLineSegment(c, d);
  const auto congruent = document.AddCongruenceConstraint(ab, cd, true);
  const auto parallel = document.AddParallelConstraint(ab, cd, true);
  ASSERT_TRUE(congruent && parallel);
  EXPECT_EQ(document.AddCongruenceAnnotation(cd), congruent);
  EXPECT_EQ(document.AddParallelAnnotation(ab), parallel);
  // Two lines and a point are no single segment or line.
  EXPECT_EQ(document.AddCongruenceAnnotation(a), nullptr);
  EXPECT_EQ(document.AddParallelAnnotation(a), nullptr);

  round_trip::Document read;
  const auto dropped =
      ReadText(read.document,
               L"<document><point id=\"1\" x=\"0\" y=\"0\"/><point id=\"2\" x=\"4\" y=\"0\"/>"
               L"<point id=\"3\" x=\"0\" y=\"3\"/><line_segment id=\"4\" pt1=\"1\" pt2=\"2\"/>"
               L"<line_segment id=\"5\" pt1=\"1\" pt2=\"3\"/><line_segment id=\"6\" pt1=\"2\" "
               L"pt2=\"3\"/><perpendicular_annotation id=\"7\" draw_index=\"9\" line1=\"4\" "
               L"line2=\"5\"><line_properties width=\"5\"/></perpendicular_annotation>"
               L"<congruence_annotation id=\"8\" draw_index=\"2\" parent=\"6\" index=\"0\"/>"
               L"<parallel_annotation id=\"9\" parent=\"77\"/></document>");
  EXPECT_EQ(dropped.at(L"parallel_annotation"), 1);
  const auto squares = ItemsOf<znPerpendicularAnnotation>(read.document);
  const auto marks = ItemsOf<znCongruenceAnnotation>(read.document);
  ASSERT_EQ(squares.size(), 1u);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(squares[0]->displayProperties.GetLineWidth(25), 5);
  EXPECT_NE(marks[0]->displayProperties.GetLineWidth(25), 5);
  EXPECT_TRUE(ItemsOf<znParallelAnnotation>(read.document).empty());
}

TEST_F(AnnotationFile, EachMarkAndCoefficientAnnotationIsOneStepThatUndoesAndRedoes) {
  StorageScope storage;
  struct Lines {
    std::shared_ptr<znItem> ab, ac, arrow;
  };
  const struct {
    const char* step;
    std::function<std::shared_ptr<znItem>(znDoc&, const Lines&)> add;
  } cases[] = {
      {"Add Perpendicular Annotation",
       [](znDoc& d, const Lines& l) { return d.AddPerpendicularAnnotation(l.ab, l.ac); }},
      {"Add Congruence Annotation",
       [](znDoc& d, const Lines& l) { return d.AddCongruenceAnnotation(l.ab); }},
      {"Add Parallel Annotation",
       [](znDoc& d, const Lines& l) { return d.AddParallelAnnotation(l.ac); }},
      {"Add Coefficient Annotation",
       [](znDoc& d, const Lines& l) {
         return d.AddCoefficientAnnotation(l.arrow, MUIObjectPtr(CEString(L"w")));
       }},
  };
  for (const auto& add : cases) {
    SCOPED_TRACE(add.step);
    StoredDocument stored;
    znDoc& d = stored.document;
    const auto a = d.AddPoint(s_point(0, 0), 0, ZQReal(0));
    const auto b = d.AddPoint(s_point(2, 0), 0, ZQReal(0));
    const auto c = d.AddPoint(s_point(1, 3), 0, ZQReal(0));
    const Lines lines{d.AddLineSegment(a, b), d.AddLineSegment(a, c), d.AddVector(b, c)};
    ASSERT_TRUE(lines.ab && lines.ac && lines.arrow);
    wxCommandProcessor& history = stored.History();
    const std::size_t steps = history.GetCommands().GetCount(), items = stored.Items();
    const std::wstring before = stored.Text();
    const auto item = add.add(d, lines);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(history.GetCommands().GetCount(), steps + 1);
    EXPECT_NE(history.GetUndoMenuLabel().Find(add.step), wxNOT_FOUND);
    EXPECT_EQ(add.add(d, lines), item);
    EXPECT_EQ(history.GetCommands().GetCount(), steps + 1);
    const std::wstring after = stored.Text();
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(stored.Items(), items);
    std::string why;
    EXPECT_TRUE(SameFigureText(stored.Text(), before, 1e-9, &why)) << why;
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(stored.Items(), items + 1);
    EXPECT_TRUE(SameFigureText(stored.Text(), after, 1e-9, &why)) << why;
  }
}

}  // namespace DXH_Annotation_test
