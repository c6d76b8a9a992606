// The formula annotations through the item writer and reader: a figure of every kind made by the
// document's adds comes back with its formulas, and an element sees only its own formula.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "document/tests/support/QuantityFigure.h"
#include "document/znAngleAnnotation.h"
#include "document/znDistanceAnnotation.h"
#include "engine/layout/MUIObject.h"
#include "fileformat/tests/support/RoundTrip.h"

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

}  // namespace DXH_Annotation_test
