// The measures through the item writer and reader: complete results come back without a new
// evaluation, pending ones from the document's registry, and the readers' edge cases.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "document/edit/znFunctionRequest.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znAreaMeasure.h"
#include "document/items/znCircleRadiusMeasure.h"
#include "document/items/znCoordinateMeasure.h"
#include "document/items/znDirectionMeasure.h"
#include "document/items/znDistanceConstraint.h"
#include "document/items/znDistanceMeasure.h"
#include "document/items/znEquationMeasure.h"
#include "document/items/znFunctionEquationMeasure.h"
#include "document/items/znFunctionEquationMeasureAttachment.h"
#include "document/items/znPerimeterMeasure.h"
#include "document/items/znVectorCoefficientMeasure.h"
#include "document/tests/support/QuantityFigure.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "engine/parser/AlgebraParser.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "fileformat/znDocIO.h"
#include "geometry/symbolic/tests/support/ExactChecks.h"

namespace DXH_Measure_test {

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

class MeasureFile : public QuantityFigure {
 protected:
  SymScalar UserVariable(znDoc& in, const wchar_t* name, double value) {
    SymScalar v(std::wstring(name), ZQReal(value), true);
    in.engine->variables().variables().Add(v);
    return v;
  }
  static znValuePtr ValueOf(const SymScalar& s) { return MakeValueObject(SymExpression(s)); }
  // Handles queued events until the document's registry holds the serial's result.
  static znResult PumpUntilStored(znDoc& in, std::int32_t serial) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    znResult stored;
    while (std::chrono::steady_clock::now() < end) {
      TestView::Pump();
      stored = in.LookupResult(serial);
      if (stored.state == znResult::kComplete) break;
      wxMilliSleep(2);
    }
    return stored;
  }
  // The sector of the two lines whose real angle is the number, as an exact measure.
  std::shared_ptr<znAngleMeasure> AngleOf(const std::shared_ptr<znItem>& l0,
                                          const std::shared_ptr<znItem>& l1, double angle) {
    for (int i = 0; i < 4; ++i) {
      const tqAngleQuadrant quadrant((i & 1) != 0, (i & 2) != 0, false);
      const auto real = document.AddAngleMeasure(quadrant, l0, l1, 1, nullptr, nullptr, false);
      const SymExpression value = GetValueExpression(real->GetResult(0).GetValue(), 0);
      const double number = value.HoldsScalar() ? value.Object()->AsScalar().Value().value : -1;
      document.itemSet->Remove(real);
      if (std::fabs(number - angle) < 1e-9)
        return std::dynamic_pointer_cast<znAngleMeasure>(
            document.AddAngleMeasure(quadrant, l0, l1, 0, nullptr, nullptr, false));
    }
    return nullptr;
  }
};

// The opened triangle shows its exact angle at once: no evaluation starts on the way in.
TEST_F(MeasureFile, ATriangleOpenedInAFreshDocumentShowsItsExactAngleAtOnce) {
  const auto A = document.AddPoint(s_point(0.7, 3.8), 1, ZQReal(0));
  const auto B = document.AddPoint(s_point(0, 0), 1, ZQReal(0));
  const auto C = document.AddPoint(s_point(6.2, 0.1), 1, ZQReal(0));
  const auto AB = document.AddLineSegment(A, B), AC = document.AddLineSegment(A, C);
  ASSERT_TRUE(A && B && C && AB && AC);
  const SymScalar a = UserVariable(document, L"a", 6), b = UserVariable(document, L"b", 5),
                  c = UserVariable(document, L"c", 4);
  ASSERT_NE(document.AddDistanceConstraint(B, C, ValueOf(a)), nullptr);
  ASSERT_NE(document.AddDistanceConstraint(A, C, ValueOf(b)), nullptr);
  ASSERT_NE(document.AddDistanceConstraint(A, B, ValueOf(c)), nullptr);
  const auto corner = AngleOf(AB, AC, std::acos((25.0 + 16.0 - 36.0) / 40.0));
  ASSERT_NE(corner, nullptr);
  const auto side = std::dynamic_pointer_cast<znDistanceMeasure>(
      document.AddDistanceMeasure(B, C, 0, nullptr, nullptr, false));
  ASSERT_NE(side, nullptr);
  ASSERT_EQ(Finished(*corner).state, znResult::kComplete);
  ASSERT_EQ(Finished(*side).state, znResult::kComplete);
  const std::string bytes = WriteItemsBytes(&document);

  round_trip::Document opened;
  UserVariable(opened.document, L"a", 6);
  UserVariable(opened.document, L"b", 5);
  UserVariable(opened.document, L"c", 4);
  EXPECT_TRUE(Read(opened.document, bytes).empty());
  const auto angles = ItemsOf<znAngleMeasure>(opened.document);
  const auto distances = ItemsOf<znDistanceMeasure>(opened.document);
  ASSERT_EQ(angles.size(), 1u);
  ASSERT_EQ(distances.size(), 1u);
  EXPECT_EQ(znBackgroundEvaluate::GetRunningCount(), 0);
  EXPECT_FALSE(angles[0]->generator.evaluator.IsRunning());
  EXPECT_FALSE(angles[0]->IsStale());
  opened.document.UpdateSymbolicResults(false);
  EXPECT_FALSE(angles[0]->generator.evaluator.IsRunning());
  const znResult shown = angles[0]->GetValue();
  ASSERT_EQ(shown.state, znResult::kComplete);
  const SymExpression exact = GetValueExpression(shown.GetValue(), 0);
  ASSERT_TRUE(exact.HoldsScalar());
  const SymScalar law = acos(((b * b + c * c) - a * a) / ((SymScalar(2) * b) * c));
  EXPECT_TRUE(exact_checks::SameExactly(exact.Object()->AsScalar(), law)) << exact.AsString(6);
  EXPECT_EQ(Text(distances[0]->GetValue()), L"a");
  EXPECT_EQ(angles[0]->GetNameString(), corner->GetNameString());

  // Saved as a file (the variables after the items) and opened in a fresh document.
  const auto file = znDocIO::WriteText(document, znDocIO::kFileVariant, true);
  round_trip::Document fromFile;
  ASSERT_TRUE(znDocIO::LoadBytes(fromFile.document, file.data(), file.size()));
  const auto fileAngles = ItemsOf<znAngleMeasure>(fromFile.document);
  ASSERT_EQ(fileAngles.size(), 1u);
  EXPECT_FALSE(fileAngles[0]->generator.evaluator.IsRunning());
  const SymExpression reopened = GetValueExpression(fileAngles[0]->GetValue().GetValue(), 0);
  ASSERT_TRUE(reopened.HoldsScalar());
  EXPECT_TRUE(exact_checks::SameExactly(reopened.Object()->AsScalar(), law))
      << reopened.AsString(6);
  EXPECT_EQ(ItemsOf<znDistanceConstraint>(fromFile.document).size(), 3u);
}

TEST_F(MeasureFile, EveryMeasureKindWithCompleteResultsAndOnePendingComesBackAsMade) {
  const auto a = document.AddPoint(s_point(0, 0), 0, ZQReal(0));
  const auto b = document.AddPoint(s_point(4, 0.5), 0, ZQReal(0));
  const auto c = document.AddPoint(s_point(1, 3), 0, ZQReal(0));
  const auto ab = document.AddLineSegment(a, b), ac = document.AddLineSegment(a, c);
  const auto circle = document.AddCircle(c, b);
  ASSERT_TRUE(a && b && c && ab && ac && circle);
  std::vector<std::shared_ptr<znItem>> exact = {
      document.AddDistanceMeasure(a, c, 0, nullptr, nullptr, false),
      document.AddCircleRadiusMeasure(circle, 0, nullptr, nullptr, false),
      document.AddCoordinateMeasure(b, 0, nullptr, nullptr, false),
      document.AddDirectionMeasure(ab, 0, 0, nullptr, nullptr, false),
      document.AddDirectionMeasure(ac, 1, 0, nullptr, nullptr, false),
  };
  const auto angle = document.AddAngleMeasure(tqAngleQuadrant(true, false, true), ab, ac, 0,
                                              nullptr, nullptr, false);
  exact.push_back(angle);
  std::dynamic_pointer_cast<znAngleMeasure>(angle)->arcRadius = ZQReal(1.25);
  std::dynamic_pointer_cast<znAngleMeasure>(angle)->arcRadiusSet = true;
  ASSERT_TRUE(document.AddDistanceMeasure(a, b, 1, nullptr, nullptr, false));
  ASSERT_TRUE(document.AddCoordinateMeasure(c, 1, nullptr, nullptr, false));
  for (const auto& item : exact) {
    ASSERT_NE(item, nullptr);
    auto* result = dynamic_cast<znItemSymbolicResult*>(item.get());
    ASSERT_EQ(Finished(*result).state, znResult::kComplete) << item->GetTypeName();
  }
  for (const auto& item : exact)
    EXPECT_EQ(dynamic_cast<znItemSymbolicResult*>(item.get())->GetValue().state,
              znResult::kComplete)
        << item->GetTypeName();
  const std::wstring text = ExpectRoundTrip(document, 10);
  for (const wchar_t* part :
       {L"<distance_measure ", L"<radius_measure ", L"<coordinate_measure ", L"<direction_measure ",
        L"<angle_measure ", L"direction_type=\"slope", L"direction_type=\"angle", L"radius=\"1.25",
        L"value_is_valid=\"1\" value_id=\"-1\""})
    EXPECT_NE(text.find(part), std::wstring::npos) << part;
}

TEST_F(MeasureFile, APendingResultComesBackFromTheRegistryOnlyInItsOwnDocument) {
  const auto a = document.AddPoint(s_point(0, 0), 0, ZQReal(0));
  const auto b = document.AddPoint(s_point(3, 4), 0, ZQReal(0));
  const auto measure = std::dynamic_pointer_cast<znDistanceMeasure>(
      document.AddDistanceMeasure(a, b, 0, nullptr, nullptr, false));
  ASSERT_NE(measure, nullptr);
  const znResult pending = measure->generator.evaluator.GetCurrentResult();
  // The snapshot as it would be written while the evaluation runs.
  std::wstring text = WriteItemsText(&document);
  const std::size_t valid = text.find(L"value_is_valid=\"1\" value_id=\"-1\"");
  if (valid != std::wstring::npos)
    text.replace(valid, 32,
                 L"value_is_valid=\"0\" value_id=\"" + std::to_wstring(pending.serial) + L"\"");
  const std::size_t value = text.find(L"<symscalar");
  if (value != std::wstring::npos) text.erase(value, text.find(L"</symscalar>") + 12 - value);
  ASSERT_NE(text.find(L"value_is_valid=\"0\""), std::wstring::npos);
  const znResult stored = PumpUntilStored(document, pending.serial);
  ASSERT_EQ(stored.state, znResult::kComplete);

  // Read into its own document (an undo step) the value comes from the registry, as given:
  // no evaluation of its own (serial -1).
  document.itemSet->Remove(measure);
  EXPECT_TRUE(ReadText(document, text).empty());
  auto back = ItemsOf<znDistanceMeasure>(document);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0]->generator.evaluator.GetCurrentResult().serial, -1);
  EXPECT_EQ(back[0]->GetValue().state, znResult::kComplete);
  EXPECT_EQ(Text(back[0]->GetValue()), Text(stored));

  // In a fresh document, or once the registry is cleared, the measure evaluates afresh.
  round_trip::Document fresh;
  EXPECT_TRUE(ReadText(fresh.document, text).empty());
  document.itemSet->Remove(back[0]);
  document.resultRegistry->Clear();
  EXPECT_TRUE(ReadText(document, text).empty());
  for (znDoc* in : {&fresh.document, &document}) {
    back = ItemsOf<znDistanceMeasure>(*in);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NE(back[0]->generator.evaluator.GetCurrentResult().serial, -1);
  }
}

// Reads two points and two lines through them with the element into a fresh document.
struct Figure {
  explicit Figure(const std::wstring& element) {
    dropped =
        ReadText(file.document,
                 L"<document><point id=\"1\" x=\"0\" y=\"0\"/><point id=\"2\" x=\"4\" y=\"1\"/>"
                 L"<point id=\"3\" x=\"1\" y=\"3\"/><line_segment id=\"4\" pt1=\"1\" pt2=\"2\"/>"
                 L"<line_segment id=\"5\" pt1=\"1\" pt2=\"3\"/>" +
                     element + L"</document>");
  }
  round_trip::Document file;
  std::map<std::wstring, int> dropped;
};

TEST_F(MeasureFile, AngleMeasureFlagsAndSidesComeBackAndNoRadiusIsInherited) {
  Figure figure(
      L"<angle_measure id=\"6\" quadrant=\"3\" reflex=\"1\" radius=\"2\" "
      L"line0_side=\"negative\" line1_side=\"invalid\" type=\"1\" value_is_valid=\"1\">"
      L"<parent id=\"4\"/><parent id=\"5\"/><symscalar name=\"value\"><![CDATA[<math><cn "
      L"type='real'>1</cn></math>]]></symscalar></angle_measure><line_segment id=\"7\" pt1=\"2\" "
      L"pt2=\"3\"/>"
      L"<angle_measure id=\"8\" quadrant=\"0\" type=\"1\"><parent id=\"4\"/><parent id=\"7\"/>"
      L"</angle_measure>");
  EXPECT_TRUE(figure.dropped.empty());
  const auto angles = ItemsOf<znAngleMeasure>(figure.file.document);
  ASSERT_EQ(angles.size(), 2u);
  const tqAngleQuadrant q = angles[0]->GetQuadrant();
  EXPECT_TRUE(q.firstSide && q.secondSide && q.swap);
  EXPECT_EQ(angles[0]->sideSign0, -1);
  EXPECT_EQ(angles[0]->sideSign1, 0);
  EXPECT_TRUE(angles[0]->arcRadiusSet);
  EXPECT_FALSE(angles[1]->arcRadiusSet);
  const std::wstring text = WriteItemsText(&figure.file.document);
  EXPECT_NE(text.find(L"radius=\"2.0"), std::wstring::npos);
  EXPECT_NE(text.find(L"quadrant=\"3\" reflex=\"1\" line0_side=\"negative\" "
                      L"line1_side=\"invalid\""),
            std::wstring::npos);
  EXPECT_EQ(text.find(L"radius=", text.find(L"radius=") + 1), std::wstring::npos);
}

TEST_F(MeasureFile, UnusableMeasuresAreCountedAndBuildNothing) {
  const std::pair<const wchar_t*, std::wstring> cases[] = {
      {L"distance_measure", L"<distance_measure id=\"6\"><parent id=\"1\"/></distance_measure>"},
      {L"distance_measure",
       L"<distance_measure id=\"6\"><parent id=\"1\"/><parent id=\"77\"/></distance_measure>"},
      {L"angle_measure", L"<angle_measure id=\"6\"><parent id=\"4\"/></angle_measure>"},
      {L"radius_measure", L"<radius_measure id=\"6\"><parent id=\"4\"/></radius_measure>"},
      {L"direction_measure", L"<direction_measure id=\"6\"><parent id=\"1\"/></direction_measure>"},
  };
  for (const auto& [element, text] : cases) {
    Figure figure(text + L"<line_segment id=\"8\" pt1=\"6\" pt2=\"2\"/>");
    EXPECT_EQ(figure.dropped[element], 1) << text;
    EXPECT_EQ(figure.dropped[L"line_segment"], 1) << text;
    EXPECT_EQ(figure.file.document.itemSet->Size(), 5u) << text;
  }
}

// The shapes' and vectors' measures, exact and real: complete results are written with the
// element and read back as written.
TEST_F(MeasureFile, AreaPerimeterAndCoefficientMeasuresRoundTrip) {
  const auto centre = document.AddPoint(s_point(0, 0), 0, ZQReal(0));
  const auto rim = document.AddPoint(s_point(1.5, 0), 0, ZQReal(0));
  const auto hub = document.AddPoint(s_point(5, 1), 0, ZQReal(0));
  const auto corner = document.AddPoint(s_point(7, 1), 0, ZQReal(0));
  const auto tip = document.AddPoint(s_point(2, 4), 0, ZQReal(0));
  ASSERT_TRUE(centre && rim && hub && corner && tip);
  const auto circle = document.AddCircle(centre, rim);
  const auto hexagon = document.AddNGon(hub, corner, SymScalar(6));
  const auto triangle =
      document.LoadPolygon({centre->GetGeometry(), hub->GetGeometry(), tip->GetGeometry()}, {});
  const auto arrow = document.AddVector(centre, tip), realArrow = document.AddVector(hub, tip);
  ASSERT_TRUE(circle && hexagon && triangle && arrow && realArrow);
  const std::vector<std::shared_ptr<znItem>> exact = {
      document.AddAreaMeasure(circle, 0),
      document.AddPerimeterMeasure(circle, 0),
      document.AddAreaMeasure(hexagon, 0),
      document.AddPerimeterMeasure(hexagon, 0),
      document.AddAreaMeasure(triangle, 0),
      document.AddCoefficientMeasure(arrow, 0, nullptr, nullptr, false),
  };
  ASSERT_NE(document.AddPerimeterMeasure(triangle, 1), nullptr);
  ASSERT_NE(document.AddCoefficientMeasure(realArrow, 1, nullptr, nullptr, false), nullptr);
  for (const auto& item : exact) {
    ASSERT_NE(item, nullptr);
    auto* result = dynamic_cast<znItemSymbolicResult*>(item.get());
    ASSERT_EQ(Finished(*result).state, znResult::kComplete) << item->GetTypeName();
  }
  const std::wstring text = ExpectRoundTrip(document, 10);
  for (const wchar_t* part : {L"<area_measure ", L"<perimeter_measure ", L"<vector_measure "})
    EXPECT_NE(text.find(part), std::wstring::npos) << part;
  // The real coefficient measure carries no result.
  int realVectors = 0;
  for (std::size_t at = text.find(L"<vector_measure "); at != std::wstring::npos;
       at = text.find(L"<vector_measure ", at + 1)) {
    const std::wstring head = text.substr(at, text.find(L'>', at) - at);
    if (head.find(L"type=\"1\"") == std::wstring::npos) continue;
    ++realVectors;
    EXPECT_EQ(head.find(L"value_is_valid"), std::wstring::npos) << head;
  }
  EXPECT_EQ(realVectors, 1);
}

// On a figure given by symbols the exact results come back in the fresh document that opens it,
// as they were, without an evaluation.
TEST_F(MeasureFile, ShapeAndCoefficientResultsComeBackWithoutAnEvaluation) {
  const SymScalar r = UserVariable(document, L"r", 1.5), s = UserVariable(document, L"s", 2);
  const auto centre = document.AddPoint(s_point(0, 0), 0, ZQReal(0));
  const auto rim = document.AddPoint(s_point(1.5, 0), 0, ZQReal(0));
  const auto hub = document.AddPoint(s_point(5, 1), 0, ZQReal(0));
  const auto corner = document.AddPoint(s_point(7, 1), 0, ZQReal(0));
  ASSERT_TRUE(centre && rim && hub && corner);
  ASSERT_NE(document.AddDistanceConstraint(centre, rim, ValueOf(r)), nullptr);
  ASSERT_NE(document.AddDistanceConstraint(hub, corner, ValueOf(s)), nullptr);
  const auto circle = document.AddCircle(centre, rim);
  const auto hexagon = document.AddNGon(hub, corner, SymScalar(6));
  const auto arrow = document.AddVector(centre, hub);
  ASSERT_TRUE(circle && hexagon && arrow);
  const std::vector<std::shared_ptr<znItem>> exact = {
      document.AddAreaMeasure(circle, 0),
      document.AddPerimeterMeasure(hexagon, 0),
      document.AddCoefficientMeasure(arrow, 0, nullptr, nullptr, false),
  };
  std::vector<std::wstring> made;
  for (const auto& item : exact) {
    ASSERT_NE(item, nullptr);
    auto* result = dynamic_cast<znItemSymbolicResult*>(item.get());
    ASSERT_EQ(Finished(*result).state, znResult::kComplete) << item->GetTypeName();
    made.push_back(Text(result->GetValue()));
  }
  const auto file = znDocIO::WriteText(document, znDocIO::kFileVariant, true);
  round_trip::Document opened;
  ASSERT_TRUE(znDocIO::LoadBytes(opened.document, file.data(), file.size()));
  std::vector<znItemSymbolicResult*> back;
  for (const auto& item : opened.document.itemSet->drawOrder.Entries())
    if (auto* result = dynamic_cast<znItemSymbolicResult*>(item.get())) back.push_back(result);
  ASSERT_EQ(back.size(), made.size());
  EXPECT_EQ(znBackgroundEvaluate::GetRunningCount(), 0);
  for (std::size_t i = 0; i < back.size(); ++i) {
    EXPECT_FALSE(back[i]->generator.evaluator.IsRunning()) << i;
    EXPECT_EQ(back[i]->GetValue().state, znResult::kComplete) << i;
    EXPECT_EQ(Text(back[i]->GetValue()), made[i]) << i;
  }
  // pi r^2 and 6 s, by simplification.
  const auto exactOf = [&](std::size_t i) {
    return GetValueExpression(back[i]->GetValue().GetValue(), 0).Object()->AsScalar();
  };
  EXPECT_TRUE(exact_checks::SameExactly(exactOf(0), Pi() * r * r)) << made[0];
  EXPECT_TRUE(exact_checks::SameExactly(exactOf(1), SymScalar(6) * s)) << made[1];
}

// Each add is one step named for its shape; undo takes it away and redo brings it back with its
// result, read from the step without a new evaluation.
TEST_F(MeasureFile, ShapeAndCoefficientMeasureAddsAreOneStepEach) {
  StorageScope storage;
  struct Shapes {
    std::shared_ptr<znItem> circle, hexagon, arrow;
  };
  const struct {
    const char* step;
    std::function<std::shared_ptr<znItem>(znDoc&, const Shapes&)> add;
  } cases[] = {
      {"Add Circle Area Measure",
       [](znDoc& d, const Shapes& s) { return d.AddAreaMeasure(s.circle, 0); }},
      {"Add Ngon Area Measure",
       [](znDoc& d, const Shapes& s) { return d.AddAreaMeasure(s.hexagon, 1); }},
      {"Add Circle Perimeter Measure",
       [](znDoc& d, const Shapes& s) { return d.AddPerimeterMeasure(s.circle, 1); }},
      {"Add Ngon Perimeter Measure",
       [](znDoc& d, const Shapes& s) { return d.AddPerimeterMeasure(s.hexagon, 0); }},
      {"Add Coefficient Measure",
       [](znDoc& d, const Shapes& s) {
         return d.AddCoefficientMeasure(s.arrow, 0, nullptr, nullptr, false);
       }},
  };
  for (const auto& add : cases) {
    SCOPED_TRACE(add.step);
    StoredDocument stored;
    znDoc& d = stored.document;
    const auto a = d.AddPoint(s_point(0, 0), 0, ZQReal(0));
    const auto b = d.AddPoint(s_point(2, 0), 0, ZQReal(0));
    const auto c = d.AddPoint(s_point(1, 3), 0, ZQReal(0));
    const Shapes shapes{d.AddCircle(a, b), d.AddNGon(c, b, SymScalar(6)), d.AddVector(a, c)};
    ASSERT_TRUE(shapes.circle && shapes.hexagon && shapes.arrow);
    wxCommandProcessor& history = stored.History();
    const std::size_t steps = history.GetCommands().GetCount(), items = stored.Items();
    const auto item = add.add(d, shapes);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(history.GetCommands().GetCount(), steps + 1);
    EXPECT_NE(history.GetUndoMenuLabel().Find(add.step), wxNOT_FOUND);
    auto* result = dynamic_cast<znItemSymbolicResult*>(item.get());
    // The step holds an exact result pending; the registry has it once the evaluation's end
    // has been handled, which may come after the evaluator reports it complete.
    const znResult pending = result->generator.evaluator.GetCurrentResult();
    if (item->GetResultMode() == 0) {
      ASSERT_EQ(PumpUntilStored(d, pending.serial).state, znResult::kComplete);
    }
    ASSERT_EQ(result->GetValue().state, znResult::kComplete);
    const std::wstring value = Text(result->GetValue());
    // The same request again gives the same measure and no step.
    EXPECT_EQ(add.add(d, shapes), item);
    EXPECT_EQ(history.GetCommands().GetCount(), steps + 1);
    const std::wstring after = stored.Text();
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(stored.Items(), items);
    ASSERT_TRUE(history.Redo());
    ASSERT_EQ(stored.Items(), items + 1);
    std::string why;
    EXPECT_TRUE(SameFigureText(stored.Text(), after, 1e-9, &why)) << why;
    znItemSymbolicResult* back = nullptr;
    for (const auto& entry : d.itemSet->drawOrder.Entries())
      if (entry->GetTypeName() == item->GetTypeName())
        back = dynamic_cast<znItemSymbolicResult*>(entry.get());
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->generator.evaluator.IsRunning());
    EXPECT_EQ(back->GetValue().state, znResult::kComplete);
    EXPECT_EQ(Text(back->GetValue()), value);
  }
}

// The equations of a segment, a circle and a function graph, exact and real, in both forms:
// complete results and the function label's place come back; each add is one step.
TEST_F(MeasureFile, EquationMeasuresComeBackWithTheirResultsAndPlaces) {
  StorageScope storage;
  StoredDocument stored;
  znDoc& d = stored.document;
  const auto a = d.AddPoint(s_point(0, 0), 0, ZQReal(0));
  const auto b = d.AddPoint(s_point(4, 1), 0, ZQReal(0));
  const auto c = d.AddPoint(s_point(1, 3), 0, ZQReal(0));
  const auto ab = d.AddLineSegment(a, b), circle = d.AddCircle(c, b);
  znFunctionRequest request;
  request.variable = SymScalar(std::wstring(L"X"), ZQReal(0), false);
  AlgebraParser parser(1);
  request.first = parser.Parse(L"X^2/4", false).Object()->AsScalar();
  request.second = request.variable;
  const auto graph = d.AddFunction(request);
  ASSERT_TRUE(ab && circle && graph);
  wxCommandProcessor& history = stored.History();
  const std::size_t steps = history.GetCommands().GetCount();
  const std::vector<std::shared_ptr<znItem>> exact = {
      d.AddEquationMeasure(ab, 1, 0, nullptr, nullptr, 1, false),
      d.AddEquationMeasure(circle, 0, 0, nullptr, nullptr, 1, false),
      d.AddEquationMeasure(circle, 1, 0, nullptr, nullptr, 1, false),
      d.AddEquationMeasure(graph, 1, 0, nullptr, nullptr, 1, false),
  };
  ASSERT_NE(d.AddEquationMeasure(ab, 0, 1, nullptr, nullptr, 1, false), nullptr);
  EXPECT_EQ(history.GetCommands().GetCount(), steps + 5);
  EXPECT_NE(history.GetUndoMenuLabel().Find("Add Equation Measure"), wxNOT_FOUND);
  // The same curve and form again: the first measure and no step; a point has no equation.
  EXPECT_EQ(d.AddEquationMeasure(circle, 0, 1, nullptr, nullptr, 1, false), exact[1]);
  EXPECT_EQ(d.AddEquationMeasure(a, 1, 0, nullptr, nullptr, 1, false), nullptr);
  EXPECT_EQ(history.GetCommands().GetCount(), steps + 5);
  const auto function = std::dynamic_pointer_cast<znFunctionEquationMeasure>(exact[3]);
  ASSERT_NE(function, nullptr);
  auto hang =
      std::dynamic_pointer_cast<znFunctionEquationMeasureAttachment>(function->GetAttachment());
  ASSERT_NE(hang, nullptr);
  hang->SetParameter(ZQReal(1.5));
  hang->offset = s_vector(0.25, -0.5);
  std::vector<std::wstring> made;
  for (const auto& item : exact) {
    ASSERT_NE(item, nullptr);
    auto* result = dynamic_cast<znItemSymbolicResult*>(item.get());
    ASSERT_EQ(Finished(*result).state, znResult::kComplete) << item->GetTypeName();
    made.push_back(Text(result->GetValue()));
  }

  const std::wstring text = ExpectRoundTrip(d, 10);
  for (const wchar_t* part :
       {L"<equation_measure ", L"T=\"1.5", L"x_offset=\"0.25", L"y_offset=\"-0.5", L"part=\"1\""})
    EXPECT_NE(text.find(part), std::wstring::npos) << part;
  round_trip::Document read;
  EXPECT_TRUE(ReadText(read.document, text).empty());
  const auto back = ItemsOf<znEquationMeasure>(read.document);
  ASSERT_EQ(back.size(), 5u);
  EXPECT_EQ(znBackgroundEvaluate::GetRunningCount(), 0);
  std::vector<std::wstring> shown;
  for (const auto& measure : back)
    if (measure->resultType == 0) {
      EXPECT_FALSE(measure->generator.evaluator.IsRunning());
      shown.push_back(Text(measure->GetValue()));
    }
  EXPECT_EQ(shown, made);
  const auto functions = ItemsOf<znFunctionEquationMeasure>(read.document);
  ASSERT_EQ(functions.size(), 1u);
  hang =
      std::dynamic_pointer_cast<znFunctionEquationMeasureAttachment>(functions[0]->GetAttachment());
  ASSERT_NE(hang, nullptr);
  EXPECT_EQ(hang->parameter.value, 1.5);
  EXPECT_EQ(hang->offset.x.value, 0.25);
  EXPECT_EQ(hang->offset.y.value, -0.5);

  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(ItemsOf<znEquationMeasure>(d).size(), 4u);
  ASSERT_TRUE(history.Redo());
  EXPECT_EQ(ItemsOf<znEquationMeasure>(d).size(), 5u);
}

// An older file kept a parametric equation's two coordinates apart, named by the first.
TEST_F(MeasureFile, AnOlderTwoPartEquationMeasureReadsAsOneValue) {
  round_trip::Document file;
  const auto dropped =
      ReadText(file.document,
               L"<document><point id=\"1\" x=\"0\" y=\"0\"/><point id=\"2\" x=\"3\" y=\"0\"/>"
               L"<circle id=\"3\" center=\"1\" radius=\"2\"/><equation_measure id=\"4\" name=\"\" "
               L"name_x=\"q\" name_y=\"w\" type=\"0\" part=\"0\" value_x_is_valid=\"1\" "
               L"value_y_is_valid=\"1\"><parent id=\"3\"/><symscalar name=\"value_x\"><![CDATA["
               L"<math><cn>1</cn></math>]]></symscalar><symscalar name=\"value_y\"><![CDATA[<math>"
               L"<cn>2</cn></math>]]></symscalar></equation_measure></document>");
  EXPECT_TRUE(dropped.empty());
  const auto measures = ItemsOf<znEquationMeasure>(file.document);
  ASSERT_EQ(measures.size(), 1u);
  EXPECT_EQ(measures[0]->GetNameString(), L"q");
  EXPECT_EQ(measures[0]->form, 0);
  EXPECT_EQ(Text(measures[0]->GetValue()), L"(1,2)");
}

}  // namespace DXH_Measure_test
