// Restores whose read and solve carve freed arena blocks again, against the road that never
// does: seeded figures undone and redone step by step write the same text and hold the same
// places bit for bit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "document/items/znPoint.h"
#include "engine/core/SmallBlockArena.h"
#include "engine/nodes/SumRValue.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "fileformat/znDocIOOptions.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"

namespace znDocRestoreBlockReuse_test {

std::wstring Bits(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", v);
  return std::wstring(text, text + std::strlen(text));
}

// The snapshot text and every engine point's place as bits.
std::wstring Record(StoredDocument& figure) {
  std::wstring out = figure.Text() + L"\nplaces";
  figure.document.GetEngine()->objects().for_each([&](gobject& o) {
    if (Is<gpoint>(o)) out += L" " + Bits(o.position().x.value) + L"," + Bits(o.position().y.value);
  });
  return out;
}

struct Points : znItemVisitor {
  void VisitItem(znItem& item, const znItemHandle& handle) override {
    if (dynamic_cast<znPoint*>(&item)) all.push_back(handle.lock());
  }
  std::vector<std::shared_ptr<znItem>> all;
};

// One seeded figure built, then undone to its start and redone to its end, every restore
// clearing and reading; the records after each step. The switches hold for the whole run.
std::vector<std::wstring> UndoneAndRedone(unsigned seed, bool reuses) {
  small_block_arena::SetReusesFreedBlocks(reuses);
  SumRValue::SetNegationTakesTerms(reuses);
  znDocIOOptions options = znDocIOOptions::Get();
  options.keepsFigureAside = false;
  const znDocIOOptionsScope road(options);
  std::vector<std::wstring> records;
  {
    StoredDocument figure;
    znDoc& d = figure.document;
    std::mt19937 random(seed);
    const auto uniform = [&](int from, int to) {
      return std::uniform_int_distribution<int>(from, to)(random);
    };
    const int edits = 10 + uniform(0, 8);
    for (int i = 0; i < edits; ++i) {
      Points points;
      d.Accept(points, 0);
      const int edit = uniform(0, 9);
      if (points.all.size() < 2 || edit < 4) {
        d.AddPoint(s_point(uniform(-400, 400) / 8.0, uniform(-400, 400) / 8.0), 0, ZQReal(0));
        continue;
      }
      const auto p = points.all[static_cast<std::size_t>(uniform(0, 999)) % points.all.size()];
      auto q = points.all[static_cast<std::size_t>(uniform(0, 999)) % points.all.size()];
      if (q == p) q = p == points.all.front() ? points.all.back() : points.all.front();
      if (edit < 7)
        d.AddLineSegment(p, q);
      else if (edit < 9)
        d.AddCircle(p, q);
      else
        d.AddVector(p, q);
    }
    records.push_back(Record(figure));
    while (figure.History().CanUndo()) {
      EXPECT_TRUE(figure.History().Undo());
      records.push_back(Record(figure));
    }
    while (figure.History().CanRedo()) {
      EXPECT_TRUE(figure.History().Redo());
      records.push_back(Record(figure));
    }
  }
  small_block_arena::SetReusesFreedBlocks(true);
  SumRValue::SetNegationTakesTerms(true);
  return records;
}

class RestoreBlockReuse : public ::testing::Test {
 protected:
  StorageScope storage_;
};

TEST_F(RestoreBlockReuse, UndosAndRedosWriteWhatThePlainRoadWritesBitForBit) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    const std::vector<std::wstring> reused = UndoneAndRedone(seed, true);
    const std::vector<std::wstring> plain = UndoneAndRedone(seed, false);
    ASSERT_EQ(reused.size(), plain.size()) << seed;
    ASSERT_GT(reused.size(), 10u) << seed;
    for (std::size_t k = 0; k < reused.size(); ++k)
      ASSERT_EQ(reused[k], plain[k]) << "seed " << seed << " record " << k;
    // Redone to the end, the figure is the one built.
    EXPECT_EQ(reused.back(), reused.front()) << seed;
  }
}

}  // namespace znDocRestoreBlockReuse_test
