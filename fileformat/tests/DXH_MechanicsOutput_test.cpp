// The mechanics outputs and the differential equation through the item writer and reader: an
// opened mechanism shows its exact results without evaluating them again, a result pending when
// written comes from the document's registry, and unusable elements are counted.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "document/items/znDifferentialEquation.h"
#include "document/items/znDisplayDefaults.h"
#include "document/items/znPinReactionMeasure.h"
#include "document/items/znResultantAcceleration.h"
#include "document/items/znVelocityAccelerationMeasure.h"
#include "document/tests/support/QuantityFigure.h"
#include "document/znAngleMode.h"
#include "engine/simplify/SymExpressionObject.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "fileformat/znDocIO.h"
#include "geometry/symbolic/SymVector.h"

namespace DXH_MechanicsOutput_test {

using round_trip::Read;
using round_trip::ReadText;

template <class Item>
std::vector<std::shared_ptr<Item>> ItemsOf(znDoc& document) {
  std::vector<std::shared_ptr<Item>> out;
  for (const auto& item : document.itemSet->drawOrder.Entries())
    if (auto held = std::dynamic_pointer_cast<Item>(item)) out.push_back(held);
  return out;
}

// The value's numbers: its scalar or its two components, evaluated afresh.
std::vector<double> NumbersOf(const znResult& result) {
  const SymExpression e = GetValueExpression(result.GetValue(), 0);
  std::vector<SymScalar> parts;
  SymScalar x, y;
  if (e.HoldsScalar())
    parts.push_back(e.Object()->AsScalar());
  else if (!e.IsEmpty() && e.Object()->Components(x, y))
    parts = {x, y};
  std::vector<double> out;
  for (SymScalar& part : parts) {
    part.Reevaluate();
    out.push_back(part.Value().value);
  }
  return out;
}

class MechanicsResultsFile : public QuantityFigure {
 protected:
  MechanicsResultsFile() : ownTable_(!znDisplayDefaults::Exists()) {
    if (ownTable_) znDisplayDefaults::Create();
  }
  ~MechanicsResultsFile() override {
    SetAngleMode(0);
    if (ownTable_) znDisplayDefaults::Free();
  }
  static znValuePtr Number(double v) { return MakeValueObject(SymExpression(Real(v))); }
  static znValuePtr Pair(double x, double y) {
    return MakeValueObject(SymExpression(SymVector(Real(x), Real(y), false)));
  }
  // A pendulum: its pivot held, a mass on its bob, its direction freed.
  void Pendulum() {
    pivot = document.AddPoint(s_point(0, 0), 0, ZQReal(0));
    bob = document.AddPoint(s_point(1.2, -0.9), 0, ZQReal(0));
    rod = document.AddLineSegment(pivot, bob);
    ASSERT_TRUE(pivot && bob && rod);
    ASSERT_NE(document.AddCoordinateConstraint(pivot, Pair(0, 0)), nullptr);
    length = document.AddDistanceConstraint(pivot, bob, Number(1.5));
    direction = document.AddDirectionConstraint(rod, 1, Number(-0.6));
    ASSERT_TRUE(length && direction);
    ASSERT_NE(document.AddMass(bob, Number(2)), nullptr);
    ASSERT_NE(document.AddResultantAcceleration(direction, 0, nullptr, nullptr, false, true),
              nullptr);
    ASSERT_NE(document.AddPinReactionMeasure(pivot, rod, 0, nullptr, nullptr, false), nullptr);
    ASSERT_NE(document.AddVelocityAccelerationMeasure(bob, 0, nullptr, nullptr, false), nullptr);
    ASSERT_NE(document.AddDifferentialEquation(40, 60, 2, nullptr, nullptr, false), nullptr);
    Settle();
  }
  // Runs the document's result updates until every result is complete (up to 2 min).
  static bool AllComplete(znDoc& in) {
    for (int i = 0; i < 12000; ++i) {
      in.UpdateSymbolicResults(false);
      TestView::Pump();
      bool complete = true;
      for (const auto& item : in.itemSet->drawOrder.Entries())
        for (int r = 0; r < item->GetResultCount(); ++r)
          complete = complete && item->GetResult(r).state == znResult::kComplete;
      if (complete) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  // Every result of the document's items as text, in drawing order.
  static std::vector<std::wstring> ResultTexts(znDoc& in) {
    std::vector<std::wstring> out;
    for (const auto& item : in.itemSet->drawOrder.Entries())
      for (int r = 0; r < item->GetResultCount(); ++r) out.push_back(Text(item->GetResult(r)));
    return out;
  }

  std::shared_ptr<znItem> pivot, bob, rod, length, direction;
  const bool ownTable_;
};

// The opened mechanism shows every exact result at once: no evaluation starts on the way in nor
// at the first update, and the accelerations agree with those before the save.
TEST_F(MechanicsResultsFile, AnOpenedMechanismShowsItsResultsAndTakesPendingOnesFromItsRegistry) {
  Pendulum();
  ASSERT_TRUE(AllComplete(document));
  const std::vector<std::wstring> before = ResultTexts(document);
  std::vector<std::vector<double>> accelerations;
  for (const auto& item : ItemsOf<znResultantAcceleration>(document))
    accelerations.push_back(NumbersOf(item->GetValue()));
  // The complete exact results come back whole: the later writes are identical.
  round_trip::ExpectRoundTrip(document, 10);
  // Saved as a file and opened in a fresh document.
  const auto file = znDocIO::WriteText(document, znDocIO::kFileVariant, true);
  round_trip::Document opened;
  ASSERT_TRUE(znDocIO::LoadBytes(opened.document, file.data(), file.size()));
  EXPECT_EQ(znBackgroundEvaluate::GetRunningCount(), 0);
  for (const auto& item : opened.document.itemSet->drawOrder.Entries())
    for (int r = 0; r < item->GetResultCount(); ++r)
      EXPECT_EQ(item->GetResult(r).state, znResult::kComplete) << item->GetTypeName();
  opened.document.UpdateSymbolicResults(false);
  EXPECT_EQ(znBackgroundEvaluate::GetRunningCount(), 0);
  EXPECT_EQ(ResultTexts(opened.document), before);
  const auto back = ItemsOf<znResultantAcceleration>(opened.document);
  ASSERT_EQ(back.size(), accelerations.size());
  for (std::size_t i = 0; i < back.size(); ++i) {
    const std::vector<double> numbers = NumbersOf(back[i]->GetValue());
    ASSERT_EQ(numbers.size(), accelerations[i].size()) << i;
    ASSERT_FALSE(numbers.empty()) << i;
    for (std::size_t k = 0; k < numbers.size(); ++k)
      EXPECT_NEAR(numbers[k], accelerations[i][k], 1e-9 * std::max(1.0, std::fabs(numbers[k])));
  }
  EXPECT_EQ(ItemsOf<znDifferentialEquation>(opened.document).size(), 1u);
  EXPECT_EQ(ItemsOf<znPinReactionMeasure>(opened.document).size(), 1u);

  // A second result pending when written is taken from the document's registry under its id
  // (an undo step read into its own document); the first comes with the element. (One
  // mechanism for both: its exact results take long.)
  const auto measure = ItemsOf<znVelocityAccelerationMeasure>(document).at(0);
  const znResult second = measure->GetResult(1);
  std::wstring text = WriteItemsText(&document);
  const std::wstring complete = L"value1_is_valid=\"1\" value1_id=\"-1\"";
  const std::size_t valid = text.find(complete);
  ASSERT_NE(valid, std::wstring::npos);
  // As a snapshot taken while the acceleration was being simplified: no value child, its id.
  const std::wstring serial = std::to_wstring(second.serial);
  text.replace(valid, complete.size(), L"value1_is_valid=\"0\" value1_id=\"" + serial + L"\"");
  const std::size_t child = text.find(L"<symscalar name=\"value1\"");
  ASSERT_NE(child, std::wstring::npos);
  text.erase(child, text.find(L"</symscalar>", child) + 12 - child);
  // The registry stores a finished result when its event is handled.
  for (int i = 0; i < 12000 && document.LookupResult(second.serial).state != znResult::kComplete;
       ++i) {
    TestView::Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(document.LookupResult(second.serial).state, znResult::kComplete);

  document.itemSet->Remove(measure);
  EXPECT_TRUE(ReadText(document, text).empty());
  const auto measures = ItemsOf<znVelocityAccelerationMeasure>(document);
  ASSERT_EQ(measures.size(), 1u);
  EXPECT_EQ(measures[0]->GetResult(0).state, znResult::kComplete);
  EXPECT_EQ(measures[0]->GetResult(1).state, znResult::kComplete);
  EXPECT_EQ(Text(measures[0]->GetResult(1)), Text(second));
  EXPECT_FALSE(measures[0]->IsPending());

  // In a fresh document the second is missed and evaluated again.
  round_trip::Document fresh;
  EXPECT_TRUE(ReadText(fresh.document, text).empty());
  const auto reopened = ItemsOf<znVelocityAccelerationMeasure>(fresh.document);
  ASSERT_EQ(reopened.size(), 1u);
  EXPECT_NE(reopened[0]->GetResult(1).state, znResult::kComplete);
}

// Two points, a segment and its distance constraint, then the elements.
struct OutputFigure {
  explicit OutputFigure(const std::wstring& elements) {
    dropped =
        ReadText(file.document,
                 L"<document><point id=\"1\" x=\"0\" y=\"0\"/><point id=\"2\" x=\"4\" y=\"1\"/>"
                 L"<line_segment id=\"3\" pt1=\"1\" pt2=\"2\"/><distance_constraint id=\"4\">"
                 L"<parent id=\"1\"/><parent id=\"2\"/><symscalar name=\"value\"><![CDATA[<math>"
                 L"<cn type='real'>4</cn></math>]]></symscalar></distance_constraint>" +
                     elements + L"</document>");
    text = WriteItemsText(&file.document);
  }
  round_trip::Document file;
  std::map<std::wstring, int> dropped;
  std::wstring text;
};

TEST_F(MechanicsResultsFile, ResultantAccelerationVisibilityAndPhase) {
  for (const auto& [attribute, visible] : {std::pair<std::wstring, bool>{L"", true},
                                           {L" visibility=\"0\"", false},
                                           {L" visibility=\"x\"", true}}) {
    OutputFigure figure(L"<resultant_acceleration id=\"6\" type=\"1\"" + attribute +
                        L"><parent id=\"4\"/></resultant_acceleration>"
                        L"<pin_reaction_measure id=\"7\" type=\"0\"><parent id=\"1\"/>"
                        L"<parent id=\"3\"/></pin_reaction_measure>");
    EXPECT_TRUE(figure.dropped.empty()) << attribute;
    const auto items = ItemsOf<znResultantAcceleration>(figure.file.document);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->visible, visible) << attribute;
    const std::wstring written = visible ? L"visibility=\"1\"" : L"visibility=\"0\"";
    EXPECT_NE(figure.text.find(written), std::wstring::npos) << attribute;
    // Among the measurements, before the other outputs.
    EXPECT_LT(figure.text.find(L"<resultant_acceleration"),
              figure.text.find(L"<pin_reaction_measure"));
    EXPECT_LT(figure.text.find(L"*** measurements"), figure.text.find(L"<resultant_acceleration"));
  }
}

// The stored names of results come back whatever the adds named them first: a
// velocity-acceleration measure's first name may be the one its add gave its second.
TEST_F(MechanicsResultsFile, StoredResultNamesComeBackWhole) {
  OutputFigure figure(
      L"<velocity_acceleration_measure id=\"6\" type=\"1\" name0=\"z[1]\" name1=\"z[2]\">"
      L"<parent id=\"2\"/></velocity_acceleration_measure>"
      L"<pin_reaction_measure id=\"7\" type=\"1\" name=\"z[0]\"><parent id=\"1\"/>"
      L"<parent id=\"3\"/></pin_reaction_measure>");
  EXPECT_TRUE(figure.dropped.empty());
  for (const wchar_t* name : {L"name0=\"z[1]\"", L"name1=\"z[2]\"", L"name=\"z[0]\""})
    EXPECT_NE(figure.text.find(name), std::wstring::npos) << name << "\n" << figure.text;
}

// Wrong parent counts and unusable orders build nothing and are counted; a usable order builds.
TEST_F(MechanicsResultsFile, UnusableOutputsAreCounted) {
  const std::pair<const wchar_t*, std::wstring> cases[] = {
      {L"pin_reaction_measure",
       L"<pin_reaction_measure id=\"6\"><parent id=\"1\"/></pin_reaction_measure>"},
      {L"reaction_force_measure", L"<reaction_force_measure id=\"6\"></reaction_force_measure>"},
      {L"resultant_acceleration",
       L"<resultant_acceleration id=\"6\"><parent id=\"4\"/><parent id=\"1\"/>"
       L"</resultant_acceleration>"},
      {L"velocity_acceleration_measure",
       L"<velocity_acceleration_measure id=\"6\"></velocity_acceleration_measure>"},
      {L"differential_equation", L"<differential_equation id=\"6\"/>"},
      {L"differential_equation", L"<differential_equation id=\"6\" order=\"two\"/>"},
      {L"differential_equation", L"<differential_equation id=\"6\" order=\"0\"/>"},
      {L"differential_equation", L"<differential_equation id=\"6\" order=\"-3\"/>"},
      {L"differential_equation", L"<differential_equation id=\"6\" order=\"1.5\"/>"},
  };
  for (const auto& [element, text] : cases) {
    OutputFigure figure(text);
    EXPECT_EQ(figure.dropped[element], 1) << text;
    EXPECT_EQ(figure.file.document.itemSet->Size(), 4u) << text;
  }
  OutputFigure usable(L"<differential_equation id=\"6\" order=\"3\" x=\"nan\" y=\"7\"/>");
  EXPECT_TRUE(usable.dropped.empty());
  const auto equations = ItemsOf<znDifferentialEquation>(usable.file.document);
  ASSERT_EQ(equations.size(), 1u);
  EXPECT_EQ(equations[0]->order, 3);
  EXPECT_EQ(equations[0]->deviceX, 0);
  EXPECT_EQ(equations[0]->deviceY, 7);
}

}  // namespace DXH_MechanicsOutput_test
