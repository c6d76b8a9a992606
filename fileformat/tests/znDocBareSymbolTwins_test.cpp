// A free point's new symbols kept unsimplified against the plain road that simplifies them:
// seeded figures built, opened and restored through undo and redo give the same texts, exact
// records, stored symbols and numbers bit for bit.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "document/items/znPoint.h"
#include "fileformat/tests/support/RoundTrip.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"
#include "geometry/symbolic/QuantitativeSymEdge.h"
#include "geometry/symbolic/StoreAddedVariablesNotifier.h"
#include "geometry/symbolic/SymBasicGeomObj.h"
#include "geometry/symbolic/SymFigureEngine.h"
#include "geometry/symbolic/SymVariableContext.h"

namespace znDocBareSymbolTwins_test {

struct PointCollector : znItemVisitor {
  void VisitItem(znItem& item, const znItemHandle& handle) override {
    if (dynamic_cast<znPoint*>(&item)) points.push_back(handle.lock());
  }
  std::vector<std::shared_ptr<znItem>> points;
};

std::wstring Bits(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", v);
  return std::wstring(text, text + std::char_traits<char>::length(text));
}

// Every engine point's exact coordinates and numeric place, every stored symbol's relation
// value, and the document's text.
std::wstring Record(znDoc& document, const std::wstring& text) {
  std::wstring out = text + L"\n";
  figure_engine* engine = document.GetEngine();
  engine->objects().for_each([&](gobject& o) {
    if (!Is<gpoint>(o)) return;
    SymBasicGeomObj* part = SymBasicGeomObj::ForObject(&o);
    if (!part) return;
    const SymPoint exact = part->SymbolicPoint();
    out += exact.GetX().Node()->PrintLinear(15) + L", " + exact.GetY().Node()->PrintLinear(15) +
           L" at " + Bits(o.position().x.value) + L" " + Bits(o.position().y.value) + L"\n";
  });
  if (auto* symbolic = dynamic_cast<SymFigureEngine*>(engine))
    for (const auto& stored : symbolic->Context().Notifier().StoredItems()) {
      out += std::to_wstring(stored.kind) + L": ";
      if (auto* relation = dynamic_cast<SymEdge*>(stored.relation.Get()))
        out += relation->Value().Node()->PrintLinear(15) + L" " +
               Bits(relation->Value().Value().value);
      out += L"\n";
    }
  return out;
}

// The records of one seeded figure on one road: built, opened from its text, and after an
// added point is undone and redone.
std::vector<std::wstring> Records(unsigned seed, bool simplifiesBare) {
  const bool before = StoreAddedVariablesNotifier::SimplifiesBareSymbols();
  StoreAddedVariablesNotifier::SetSimplifiesBareSymbols(simplifiesBare);
  std::vector<std::wstring> records;
  {
    std::mt19937 random(seed);
    auto coordinate = [&] { return std::uniform_real_distribution<double>(-50, 50)(random); };
    StoredDocument figure;
    znDoc& d = figure.document;
    const int count = 8 + static_cast<int>(seed % 5);
    for (int i = 0; i < count; ++i) {
      PointCollector all;
      d.Accept(all, false);
      const int kind = std::uniform_int_distribution<int>(0, 5)(random);
      if (all.points.size() < 2 || kind <= 1) {
        d.AddPoint(s_point(coordinate(), coordinate()), 0, ZQReal(0));
        continue;
      }
      auto pick = [&] {
        return all
            .points[std::uniform_int_distribution<std::size_t>(0, all.points.size() - 1)(random)];
      };
      const auto p = pick();
      auto q = pick();
      if (q == p) q = p == all.points.front() ? all.points.back() : all.points.front();
      if (kind == 2)
        d.AddLineSegment(p, q);
      else if (kind == 3)
        d.AddCircle(p, q);
      else
        d.AddVector(p, q);
    }
    const std::wstring text = figure.Text();
    records.push_back(Record(d, text));
    round_trip::Document opened;
    round_trip::ReadText(opened.document, text);
    records.push_back(Record(opened.document, text));
    d.AddPoint(s_point(coordinate(), coordinate()), 0, ZQReal(0));
    EXPECT_TRUE(figure.History().Undo());
    records.push_back(Record(d, figure.Text()));
    EXPECT_TRUE(figure.History().Redo());
    records.push_back(Record(d, figure.Text()));
  }
  StoreAddedVariablesNotifier::SetSimplifiesBareSymbols(before);
  return records;
}

class BareSymbolTwinsTest : public ::testing::Test {
 protected:
  StorageScope storage_;
};

TEST_F(BareSymbolTwinsTest, FiguresBuiltOpenedAndRestoredMatchThePlainRoad) {
  const char* stages[] = {"built", "opened", "undone", "redone"};
  for (unsigned seed = 1; seed <= 6; ++seed) {
    const std::vector<std::wstring> plain = Records(seed, true);
    const std::vector<std::wstring> kept = Records(seed, false);
    ASSERT_EQ(plain.size(), kept.size());
    // The records reach the stored symbols: every figure has a second free point.
    EXPECT_NE(plain[0].find(L"\n" + std::to_wstring(gk_distance) + L": "), std::wstring::npos);
    for (std::size_t k = 0; k < plain.size(); ++k)
      EXPECT_EQ(plain[k], kept[k]) << "seed " << seed << ", " << stages[k];
  }
}

}  // namespace znDocBareSymbolTwins_test
