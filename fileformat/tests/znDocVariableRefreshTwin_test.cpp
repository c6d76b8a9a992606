// Two documents given the same seeded edits, one refreshing its variable records straight from
// the engine's vertices and one through the copied snapshot: the records and the saved files
// stay equal bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/items/znDistanceConstraint.h"
#include "document/items/znPoint.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "fileformat/tests/support/NamedDistance.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "fileformat/znDocIO.h"

namespace znDocVariableRefreshTwin_test {

SymScalar Real(double v) {
  return SymScalar(ZQReal(v));
}

// One document and the items the edits pick from.
struct Side {
  explicit Side(bool walks) { figure.document.variables.set_walks_engine(walks); }
  round_trip::Document figure;
  std::vector<std::shared_ptr<znItem>> points;
  std::vector<std::shared_ptr<znItem>> distances;
};

// Names shared between relations, a subscripted one among them, so that one name may stand
// for several engine variables at once.
const wchar_t* const kNames[] = {L"a", L"b", L"c", L"x[1]", L"x[2]", L"len"};

void Edit(Side& side, std::uint32_t what, std::uint32_t r1, std::uint32_t r2, double number) {
  znDoc& document = side.figure.document;
  SymFigureEngine& engine = *document.engine;
  const bool locked = r2 % 3 == 0;
  switch (side.points.size() < 2 ? 0 : what % 7) {
    case 0: {  // a point
      auto point = std::make_shared<znPoint>(engine.add_point_xy(Real(number), Real(r1 % 5), true));
      document.AddItem(point);
      side.points.push_back(point);
      break;
    }
    case 1:
    case 2: {  // a distance holding a named variable, fresh or of a name already in use
      if (auto constraint = AddNamedDistance(document, side.points, r1, r2, kNames[r2 % 6], number))
        side.distances.push_back(constraint);
      break;
    }
    case 3: {  // values and locks given through the document
      variable_array values;
      document.GetVariableValues(values);
      if (values.count() == 0) break;
      const std::int32_t i = static_cast<std::int32_t>(r1 % values.count());
      values.set_value(i, ZQReal(0.5 + number));
      values.set_flag(i, locked ? 1 : 0);
      document.SetVariables(values);
      break;
    }
    case 4: {  // a distance's value: a number, or another variable (the old one is renamed)
      if (side.distances.empty()) break;
      const auto& distance = side.distances[r1 % side.distances.size()];
      const SymExpression value =
          locked ? SymExpression(Real(1 + number))
                 : SymExpression(SymScalar(std::wstring(kNames[r2 % 6]), ZQReal(1 + number), true));
      document.SetDistanceConstraintValue(distance, value, false);
      break;
    }
    case 5: {  // a distance removed: its variable leaves the records when no other holds it
      if (side.distances.empty()) break;
      const std::size_t i = r1 % side.distances.size();
      document.SetItemsSelected({side.distances[i]}, true, true);
      document.RemoveSelectedItems();
      side.distances.erase(side.distances.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
    default: {  // a point dragged
      document.SetItemsSelected({side.points[r1 % side.points.size()]}, true, true);
      document.DragSelection(s_point(0, 0), s_point(number, 0.25), s_point(0, 0), s_point(0, 0), 0);
      document.ClearSelection();
      break;
    }
  }
}

std::uint64_t Bits(const ZQReal& r) {
  return std::bit_cast<std::uint64_t>(r.value);
}

void ExpectSameRecords(znDoc& walked, znDoc& copied) {
  const auto& a = walked.variables.records;
  const auto& b = copied.variables.records;
  ASSERT_EQ(a.size(), b.size());
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
    SCOPED_TRACE(wxString(i->first).ToStdString());
    ASSERT_EQ(i->first, j->first);
    const znVariable& x = i->second;
    const znVariable& y = j->second;
    EXPECT_EQ(x.GetNameString(), y.GetNameString());
    EXPECT_EQ(Bits(x.value.Value()), Bits(y.value.Value()));
    EXPECT_EQ(x.locked, y.locked);
    EXPECT_EQ(x.stale, y.stale);
    EXPECT_EQ(Bits(x.minimum), Bits(y.minimum));
    EXPECT_EQ(Bits(x.maximum), Bits(y.maximum));
    EXPECT_EQ(x.animationMode, y.animationMode);
    EXPECT_EQ(x.animationDuration, y.animationDuration);
  }
  EXPECT_EQ(walked.IsModified(), copied.IsModified());
}

TEST(DocVariableRefreshTwin, TheDirectWalkLeavesTheRecordsAndTheFilesTheSnapshotRoadLeaves) {
  for (std::uint32_t seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    Side walked(true), copied(false);
    std::mt19937 random(seed);
    std::size_t withRecords = 0;
    for (int step = 0; step < 40; ++step) {
      SCOPED_TRACE(step);
      const std::uint32_t what = random(), r1 = random(), r2 = random();
      const double number = static_cast<double>(random() % 1000) / 250.0;
      Edit(walked, what, r1, r2, number);
      Edit(copied, what, r1, r2, number);
      ExpectSameRecords(walked.figure.document, copied.figure.document);
      if (walked.figure.document.variables.Size() > 1) ++withRecords;
      ASSERT_EQ(znDocIO::WriteText(walked.figure.document, znDocIO::kFileVariant, false),
                znDocIO::WriteText(copied.figure.document, znDocIO::kFileVariant, false));
    }
    // The edits reached figures with several records, not only empty ones.
    EXPECT_GT(withRecords, 5u);
  }
}

}  // namespace znDocVariableRefreshTwin_test
