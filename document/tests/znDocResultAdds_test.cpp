// Adding a result evaluates the new result and what it feeds (an expression naming it, a result
// whose settings changed since it started), not every result again; seeded runs of adds, value
// changes, removals and settings changes give the same results and labels as the plain path.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/model/znItemPriorityMap.h"
#include "document/results/znBackgroundEvaluateCancel.h"
#include "document/tests/support/ResultAddFigure.h"
#include "engine/core/AlgebraCancel.h"
#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"

namespace {

class ResultAddsTest : public ::testing::Test {
 protected:
  ResultAddsTest() {
    AlgebraCancel::SetCanceller(RefCountPtr<AlgebraCancel>(new znBackgroundEvaluateCancel));
    RegisterSymbolicGeometryKinds();
  }
  ~ResultAddsTest() override { AlgebraCancel::ClearCanceller(); }
};

// The evaluations the step starts, once the figure has settled after it.
template <class Step>
std::int64_t Started(ResultAddFigure& figure, Step step) {
  const std::int64_t before = znBackgroundEvaluate::StartedCount();
  step();
  EXPECT_TRUE(figure.Settle());
  return znBackgroundEvaluate::StartedCount() - before;
}

std::wstring ValueText(const std::shared_ptr<znItem>& item) {
  auto* result = AsPtr<znItemSymbolicResult>(item.get());
  return result ? GetValueExpression(result->GetValue().GetValue(), 0).AsString(15) : L"";
}

TEST_F(ResultAddsTest, AnAddEvaluatesTheNewResultAndWhatItFeedsOnly) {
  ResultAddFigure figure(false);
  // Complete results of every family first: shapes, a radius, an angle and an expression that
  // names a result not made yet.
  for (int kind : {0, 1, 2, 4, 7}) ASSERT_NE(figure.AddMeasure(kind, L""), nullptr) << kind;
  const auto expression = figure.AddExpression(L"u+1");
  ASSERT_NE(expression, nullptr);
  ASSERT_TRUE(figure.Settle());
  const std::wstring unnamed = ValueText(expression);
  const auto area = figure.Results().front();

  struct Row {
    const char* what;
    int kind;
    const wchar_t* hint;
    bool approximateAreaFirst;
    std::int64_t started;
  };
  const Row rows[] = {
      {"a distance", 5, L"", false, 1},
      {"the circle's perimeter", 3, L"", false, 1},
      {"a point's coordinates", 8, L"", false, 1},
      {"the circle's equation", 9, L"", false, 1},
      {"the measure an expression names", 6, L"u", false, 2},
      {"beside a result whose approximation was switched on", 10, L"", true, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The switch itself evaluates nothing: the next add takes the area along.
    if (row.approximateAreaFirst) {
      EXPECT_EQ(Started(figure, [&] { EXPECT_TRUE(figure.SwitchApproximation(area)); }), 0);
    }
    std::shared_ptr<znItem> added;
    EXPECT_EQ(Started(figure, [&] { added = figure.AddMeasure(row.kind, row.hint); }), row.started);
    EXPECT_NE(added, nullptr);
  }
  // The expression took the measure's value once it was named.
  EXPECT_NE(ValueText(expression), unnamed);
  EXPECT_EQ(ValueText(expression).find(L'u'), std::wstring::npos) << ValueText(expression);
}

// One seeded run of edits on a figure: adds of measures (some named as the expressions name
// them), adds of expressions, value changes of the radius, removals of results and switches of
// a result's approximation.
struct Edit {
  int kind;
  int pick;
};
std::vector<Edit> EditsOf(std::uint32_t seed, int count) {
  std::vector<Edit> edits;
  std::uint32_t state = seed * 2654435761u + 1;
  const auto next = [&] {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>(state >> 8);
  };
  for (int i = 0; i < count; ++i) edits.push_back({next() % 10, next()});
  return edits;
}

void Apply(ResultAddFigure& figure, const Edit& edit) {
  static const wchar_t* const kHints[] = {L"", L"u", L"v", L""};
  static const wchar_t* const kFormulas[] = {L"u+1", L"2*v", L"u*v", L"v^2-a"};
  const auto results = figure.Results();
  // Six kinds in ten add a measure.
  switch (edit.kind) {
    case 4: figure.AddExpression(kFormulas[edit.pick % 4]); break;
    case 5: {
      const SymScalar values[] = {figure.r, SymScalar(2) * figure.r, figure.r + figure.a,
                                  SymScalar(ZQReal(2.5))};
      figure.SetRadius(values[edit.pick % 4]);
      break;
    }
    case 6:
      if (!results.empty()) figure.Remove(results[edit.pick % results.size()]);
      break;
    case 7:
      if (!results.empty()) figure.SwitchApproximation(results[edit.pick % results.size()]);
      break;
    default:
      figure.AddMeasure(edit.pick % ResultAddFigure::kMeasureKinds, kHints[(edit.pick / 16) % 4]);
      break;
  }
}

TEST_F(ResultAddsTest, SeededEditsGiveThePlainPathsResultsAndLabels) {
  constexpr int kEdits = 24;
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    ResultAddFigure shortcut(false), plain(true);
    std::int64_t shortcutStarts = 0, plainStarts = 0;
    const std::vector<Edit> edits = EditsOf(seed, kEdits);
    for (std::size_t i = 0; i < edits.size(); ++i) {
      SCOPED_TRACE(i);
      shortcutStarts += Started(shortcut, [&] { Apply(shortcut, edits[i]); });
      plainStarts += Started(plain, [&] { Apply(plain, edits[i]); });
      ASSERT_EQ(shortcut.Labels(), plain.Labels()) << "edit kind " << edits[i].kind;
    }
    EXPECT_LE(shortcutStarts, plainStarts);
  }
}

// The walks after a solve visiting only the result-bearing items start, update and label what
// the walks of every item do: seeded edits with drags and variable value changes between them,
// the same evaluations started, the same labels and the same items held on both roads.
TEST_F(ResultAddsTest, ResultWalksGiveTheWalksOfEveryItem) {
  constexpr int kEdits = 20;
  const auto edit = [](ResultAddFigure& figure, const Edit& step, bool alone) {
    znItemPriorityMap::walksResultsOnly = alone;
    if (step.kind == 8) {
      figure.document.SetItemsSelected({figure.rim}, true, true);
      const double dx = 0.125 * (step.pick % 5 - 2);
      figure.document.DragSelection(s_point(0, 0), s_point(dx, 0.25), s_point(0, 0), s_point(0, 0),
                                    0);
      figure.document.ClearSelection();
    } else if (step.kind == 9) {
      variable_array values;
      figure.document.GetVariableValues(values);
      for (std::int32_t i = 0; i < values.count(); ++i)
        if (values.name_at(i).ToString() == L"a") values.set_value(i, ZQReal(2 + step.pick % 4));
      figure.document.SetVariables(values);
    } else {
      Apply(figure, step);
    }
    znItemPriorityMap::walksResultsOnly = true;
  };
  for (std::uint32_t seed = 11; seed <= 16; ++seed) {
    SCOPED_TRACE(seed);
    ResultAddFigure alone(false), every(false);
    const std::vector<Edit> edits = EditsOf(seed, kEdits);
    for (std::size_t i = 0; i < edits.size(); ++i) {
      SCOPED_TRACE(i);
      const std::int64_t aloneStarts = Started(alone, [&] { edit(alone, edits[i], true); });
      const std::int64_t everyStarts = Started(every, [&] { edit(every, edits[i], false); });
      EXPECT_EQ(aloneStarts, everyStarts) << "edit kind " << edits[i].kind;
      ASSERT_EQ(alone.Labels(), every.Labels()) << "edit kind " << edits[i].kind;
      ASSERT_EQ(alone.document.itemSet->Size(), every.document.itemSet->Size());
      s_vector p(0, 0), q(0, 0);
      alone.rim->GetNumericPosition(p);
      every.rim->GetNumericPosition(q);
      ASSERT_EQ(p.x.value, q.x.value);
      ASSERT_EQ(p.y.value, q.y.value);
    }
  }
}

}  // namespace
