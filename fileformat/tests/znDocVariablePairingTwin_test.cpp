// Two documents with undo histories given the same seeded edits, undos and redos, one
// refreshing its variable records through the last walk's pairing and one finding each record
// by name: the records, the modified flag and the written steps stay equal bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/items/znDistanceConstraint.h"
#include "document/items/znPoint.h"
#include "document/znDocResolveConstraints.h"
#include "fileformat/tests/support/NamedDistance.h"
#include "fileformat/tests/support/StoredFigure.h"

namespace znDocVariablePairingTwin_test {

// One document and the items the edits pick from.
struct Side {
  explicit Side(bool pairs) { figure.document.variables.set_keeps_pairing(pairs); }
  StoredDocument figure;
  std::vector<std::shared_ptr<znItem>> points;
  std::vector<std::shared_ptr<znItem>> distances;
};

const wchar_t* const kNames[] = {L"a", L"b", L"x[1]", L"len"};

std::uint64_t Bits(const ZQReal& r) {
  return std::bit_cast<std::uint64_t>(r.value);
}

// Whether the document still holds the item's object.
bool Held(const znDoc& document, const std::shared_ptr<znItem>& item) {
  return item && !document.FindItem(item->GetGeometry().Get(), false).expired();
}

void Edit(Side& side, std::uint32_t what, std::uint32_t r1, std::uint32_t r2, double number) {
  znDoc& document = side.figure.document;
  wxCommandProcessor& history = side.figure.History();
  // An undo takes its step's items out of the figure.
  std::erase_if(side.points, [&](const auto& item) { return !Held(document, item); });
  std::erase_if(side.distances, [&](const auto& item) { return !Held(document, item); });
  switch (side.points.size() < 2 ? 0 : what % 10) {
    case 0:
    case 8: {  // a point, as a click adds one
      side.points.push_back(
          document.AddPoint(s_point(number, static_cast<double>(r1 % 5)), 0, ZQReal(0)));
      break;
    }
    case 1:
    case 9: {  // a distance holding a named variable, fresh or shared
      if (auto constraint = AddNamedDistance(document, side.points, r1, r2, kNames[r2 % 4], number))
        side.distances.push_back(constraint);
      break;
    }
    case 2: {  // a distance's value, a stored step: a number or another variable
      if (side.distances.empty()) break;
      const auto& distance = side.distances[r1 % side.distances.size()];
      const SymExpression value =
          r2 % 2 ? SymExpression(SymScalar(ZQReal(1 + number)))
                 : SymExpression(SymScalar(std::wstring(kNames[r2 % 4]), ZQReal(1 + number), true));
      document.SetDistanceConstraintValue(distance, value, false);
      break;
    }
    case 3: {  // a point dragged, a stored step
      const auto& point = side.points[r1 % side.points.size()];
      document.SetItemsSelected({point}, true, true);
      document.DragSelection(s_point(0, 0), s_point(number, 0.25), s_point(0, 0), s_point(0, 0), 0);
      document.ClearSelection();
      break;
    }
    case 4:  // the last step undone: the figure and its records replaced by the step before
      if (history.CanUndo()) history.Undo();
      break;
    case 5:
      if (history.CanRedo()) history.Redo();
      break;
    case 6: {  // a distance removed, a stored step: its variable leaves when no other holds it
      if (side.distances.empty()) break;
      document.SetItemsSelected({side.distances[r1 % side.distances.size()]}, true, true);
      document.RemoveSelectedItems();
      break;
    }
    default: {  // a value given through the variables, as the panel gives one
      variable_array values;
      document.GetVariableValues(values);
      if (values.count() == 0) break;
      const std::int32_t i = static_cast<std::int32_t>(r1 % values.count());
      values.set_value(i, ZQReal(0.5 + number));
      values.set_flag(i, r2 % 3 == 0 ? 1 : 0);
      document.SetVariables(values);
      break;
    }
  }
}

void ExpectSameRecords(znDoc& paired, znDoc& named) {
  const auto& a = paired.variables.records;
  const auto& b = named.variables.records;
  ASSERT_EQ(a.size(), b.size());
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
    SCOPED_TRACE(wxString(i->first).ToStdString());
    ASSERT_EQ(i->first, j->first);
    EXPECT_EQ(Bits(i->second.value.Value()), Bits(j->second.value.Value()));
    EXPECT_EQ(i->second.locked, j->second.locked);
    EXPECT_EQ(i->second.stale, j->second.stale);
    EXPECT_EQ(Bits(i->second.minimum), Bits(j->second.minimum));
    EXPECT_EQ(Bits(i->second.maximum), Bits(j->second.maximum));
  }
  EXPECT_EQ(paired.IsModified(), named.IsModified());
}

TEST(DocVariablePairingTwin, ThePairedRefreshLeavesTheRecordsAndStepsTheNamedOneLeaves) {
  StorageScope storage;
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    Side paired(true), named(false);
    std::mt19937 random(seed);
    int reshaped = 0;
    for (int step = 0; step < 60; ++step) {
      SCOPED_TRACE(step);
      const std::uint32_t what = random(), r1 = random(), r2 = random();
      const double number = static_cast<double>(random() % 1000) / 250.0;
      const std::size_t before = paired.figure.document.variables.Size();
      Edit(paired, what, r1, r2, number);
      Edit(named, what, r1, r2, number);
      ExpectSameRecords(paired.figure.document, named.figure.document);
      if (paired.figure.document.variables.Size() != before) ++reshaped;
      ASSERT_EQ(paired.figure.Text(), named.figure.Text());
    }
    // Both roads were taken: refreshes over an unchanged figure, and records coming and going.
    EXPECT_GT(paired.figure.document.variables.paired_refreshes(), 10);
    EXPECT_EQ(named.figure.document.variables.paired_refreshes(), 0);
    EXPECT_GT(reshaped, 3);
  }
}

}  // namespace znDocVariablePairingTwin_test
