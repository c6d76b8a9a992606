// Undo and redo that take back the figure a restore kept aside, against the plain road that
// clears and reads every restore: seeded edits with runs of undos and redos give the same texts,
// places, selection and draw order bit for bit, and so does the edit after them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/results/znBackgroundEvaluate.h"
#include "document/results/znValueObject.h"
#include "document/znDocFigureAside.h"
#include "document/znDocResolveConstraints.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "fileformat/znDocIOOptions.h"
#include "fileformat/znDocXmlCommand.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gobject_kind.h"

namespace znDocFigureAside_test {

// The options with figures kept aside or not, while the call runs.
template <class Call>
void OnRoad(bool aside, Call&& call) {
  znDocIOOptions options = znDocIOOptions::Get();
  options.keepsFigureAside = aside;
  const znDocIOOptionsScope road(options);
  call();
}

struct ItemCollector : znItemVisitor {
  void VisitItem(znItem& item, const znItemHandle& handle) override {
    items.push_back(handle.lock());
    if (dynamic_cast<znPoint*>(&item)) points.push_back(handle.lock());
  }
  std::vector<std::shared_ptr<znItem>> items;
  std::vector<std::shared_ptr<znItem>> points;
};

std::wstring Bits(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", v);
  return std::wstring(text, text + std::strlen(text));
}

// The text, every engine point's place as bits, and, by priority index, the selected items and
// the drawing order.
std::wstring Record(StoredDocument& figure) {
  znDoc& document = figure.document;
  std::wstring out = figure.Text() + L"\nplaces";
  document.GetEngine()->objects().for_each([&](gobject& o) {
    if (Is<gpoint>(o)) out += L" " + Bits(o.position().x.value) + L"," + Bits(o.position().y.value);
  });
  ItemCollector byPriority;
  document.Accept(byPriority, 0);
  ItemCollector byDrawing;
  document.Accept(byDrawing, 1);
  const auto index = [&](const std::shared_ptr<znItem>& item) {
    return std::find(byPriority.items.begin(), byPriority.items.end(), item) -
           byPriority.items.begin();
  };
  out += L"\nselected";
  for (const znItemHandle& handle : document.GetSelection())
    out += L" " + std::to_wstring(index(handle.lock()));
  out += L"\ndrawn";
  for (const auto& item : byDrawing.items) out += L" " + std::to_wstring(index(item));
  return out;
}

// One seeded run of edits, undo runs and redo runs on both roads in step.
class TwinRun {
 public:
  explicit TwinRun(unsigned seed) : random_(seed) {}

  // Empty when every record agreed; otherwise the step and what the two roads held.
  std::string Run(int steps) {
    for (int i = 0; i < steps; ++i) {
      const int kind = Uniform(0, 9);
      std::string what;
      if (kind <= 5 || !plain_.History().CanUndo()) {
        const int edit = Uniform(0, 99);
        const double x = Coordinate(), y = Coordinate();
        OnRoad(true, [&] { what = Edit(aside_.document, edit, x, y); });
        OnRoad(false, [&] { Edit(plain_.document, edit, x, y); });
      } else {
        const bool undo = kind <= 7 || !plain_.History().CanRedo();
        const int run = Uniform(1, 3);
        what = (undo ? "undo x" : "redo x") + std::to_string(run);
        for (int k = 0; k < run; ++k) {
          bool a = false, p = false;
          OnRoad(true, [&] { a = undo ? aside_.History().Undo() : aside_.History().Redo(); });
          OnRoad(false, [&] { p = undo ? plain_.History().Undo() : plain_.History().Redo(); });
          if (a != p) return "step " + std::to_string(i) + " (" + what + "): answers differ";
        }
      }
      log_ += what + "; ";
      const std::wstring a = Record(aside_), p = Record(plain_);
      if (a != p)
        return "step " + std::to_string(i) + " after " + log_ +
               "\naside: " + wxString(a).ToStdString() + "\nplain: " + wxString(p).ToStdString();
    }
    return {};
  }

 private:
  int Uniform(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }
  double Coordinate() { return std::uniform_real_distribution<double>(-60, 60)(random_); }

  // One edit chosen by the number among those the figure's items allow.
  std::string Edit(znDoc& d, int edit, double x, double y) {
    ItemCollector all;
    d.Accept(all, 0);
    const auto& points = all.points;
    if (points.size() < 2 || edit < 25) {
      d.AddPoint(s_point(x, y), 0, ZQReal(0));
      return "point";
    }
    const auto p = points[static_cast<std::size_t>(edit) % points.size()];
    auto q = points[static_cast<std::size_t>(edit / 7) % points.size()];
    if (q == p) q = p == points.front() ? points.back() : points.front();
    const auto any = all.items[static_cast<std::size_t>(edit * 13) % all.items.size()];
    switch (edit % 10) {
      case 0: d.AddLineSegment(p, q); return "segment";
      case 1: d.AddCircle(p, q); return "circle";
      case 2: d.AddVector(p, q); return "vector";
      case 3: d.SetItemHidden(any, true); return "hide";
      case 4: d.TogglePinned(p); return "pin";
      case 5:
        d.SetItemsSelected({p}, true, true);
        d.DragSelection(s_point(0, 0), s_point(x / 20, y / 20), s_point(0, 0), s_point(0, 0), 0);
        return "drag";
      case 6: d.SetItemsSelected({any}, true, true); return "select";
      case 7: d.ShowHiddenItems(); return "show";
      case 8: {
        // A length named by a variable of its own: the document's variable records change.
        const SymScalar length(L"k" + std::to_wstring(edit), ZQReal(1 + std::abs(x) / 10), true);
        d.GetEngine()->variables().variables().Add(length);
        d.AddDistanceConstraint(p, q, MakeValueObject(SymExpression(length)));
        return "distance";
      }
      default:
        d.SetItemsSelected({any}, true, true);
        d.RemoveSelectedItems();
        return "remove";
    }
  }

  std::mt19937 random_;
  StoredDocument aside_;
  StoredDocument plain_;
  std::string log_;
};

class FigureAside : public ::testing::Test {
 protected:
  StorageScope storage_;
};

TEST_F(FigureAside, EditsUndosAndRedosMatchThePlainRoadBitForBit) {
  for (unsigned seed = 1; seed <= 10; ++seed) {
    const int steps = 24 + static_cast<int>(seed * 5 % 17);
    const std::string failure = TwinRun(seed).Run(steps);
    EXPECT_TRUE(failure.empty()) << "seed " << seed << ": " << failure;
  }
}

// The undo and the redo after it take figures back rather than read them: the engine is the one
// the figure had.
TEST_F(FigureAside, AnUndoThenARedoBringsBackTheFigureItself) {
  StoredDocument figure;
  znDoc& d = figure.document;
  d.AddPoint(s_point(1, 2), 0, ZQReal(0));
  d.AddPoint(s_point(4, 6), 0, ZQReal(0));
  const figure_engine* added = d.engine.get();
  const std::wstring after = figure.Text();
  ASSERT_TRUE(figure.History().Undo());
  const figure_engine* undone = d.engine.get();
  EXPECT_NE(undone, added);
  ASSERT_TRUE(figure.History().Redo());
  EXPECT_EQ(d.engine.get(), added);
  EXPECT_EQ(figure.Text(), after);
  ASSERT_TRUE(figure.History().Undo());
  EXPECT_EQ(d.engine.get(), undone);
  // Emptying the history lets the kept figure go.
  d.ClearUndoHistory();
  EXPECT_TRUE(d.figureAside == nullptr || d.figureAside->Empty());
}

// A text that cannot be read after the figure went aside: that figure comes back, itself, and
// the document is what the plain road's re-read gives.
TEST_F(FigureAside, AReadThatFailsBringsBackTheFigureKept) {
  std::wstring texts[2];
  for (const bool aside : {true, false}) {
    OnRoad(aside, [&] {
      StoredDocument figure;
      znDoc& d = figure.document;
      d.AddPoint(s_point(1, 2), 0, ZQReal(0));
      d.AddPoint(s_point(-3, 5), 0, ZQReal(0));
      const figure_engine* engine = d.engine.get();
      const std::wstring before = figure.Text();
      znDocXmlCommand unreadable(&d, true, "Bad");
      const std::string text = "<\0z\0n\0";
      std::memcpy(unreadable.AllocateRaw(text.size()), text.data(), text.size());
      EXPECT_FALSE(unreadable.Restore());
      EXPECT_EQ(figure.Text(), before);
      EXPECT_EQ(figure.Items(), 2u);
      if (aside) {
        EXPECT_EQ(d.engine.get(), engine);
      }
      texts[aside ? 0 : 1] = Record(figure);
    });
  }
  EXPECT_EQ(texts[0], texts[1]);
}

// A figure set aside while its result is still being evaluated: the result reaches only its own
// item, and the figure taken back shows it as the plain road's figure does once settled.
TEST_F(FigureAside, AResultFinishingWhileItsFigureIsAsideIsHarmless) {
  std::wstring undone[2], redone[2];
  for (const bool aside : {true, false}) {
    OnRoad(aside, [&] {
      StoredDocument figure;
      znDoc& d = figure.document;
      const auto a = d.AddPoint(s_point(0, 0), 0, ZQReal(0));
      const auto b = d.AddPoint(s_point(3, 4), 0, ZQReal(0));
      const auto c = d.AddPoint(s_point(-2, 7), 0, ZQReal(0));
      d.AddLineSegment(a, b);
      d.AddCircle(c, b);
      figure.SettleResults();
      ASSERT_TRUE(d.AddDistanceMeasure(a, c, 0, nullptr, nullptr, false));
      // Undone at once: the measure's figure goes aside with its evaluation running or done.
      ASSERT_TRUE(figure.History().Undo());
      figure.SettleResults();
      undone[aside ? 0 : 1] = WithoutPendingResultIds(figure.Text());
      ASSERT_TRUE(figure.History().Redo());
      figure.SettleResults();
      redone[aside ? 0 : 1] = WithoutPendingResultIds(figure.Text());
    });
  }
  EXPECT_EQ(undone[0], undone[1]);
  EXPECT_EQ(redone[0], redone[1]);
  EXPECT_NE(redone[0].find(L"distance"), std::wstring::npos);
}

// An evaluation that ended before its figure went aside, its event not yet handled, is joined
// when the figure comes back: the event was handled by the figure then in place.
TEST_F(FigureAside, AnEvaluationEndedWhileAsideIsJoinedWhenItsFigureComesBack) {
  OnRoad(true, [&] {
    StoredDocument figure;
    znDoc& d = figure.document;
    const auto a = d.AddPoint(s_point(0, 0), 0, ZQReal(0));
    const auto c = d.AddPoint(s_point(-2, 7), 0, ZQReal(0));
    figure.SettleResults();
    ASSERT_TRUE(d.AddDistanceMeasure(a, c, 0, nullptr, nullptr, false));
    struct Results : znItemVisitor {
      void VisitItem(znItem& item, const znItemHandle&) override {
        if (auto* result = dynamic_cast<znItemSymbolicResult*>(&item))
          evaluators.push_back(&result->generator.evaluator);
      }
      std::vector<znBackgroundEvaluate*> evaluators;
    } results;
    d.Accept(results, false);
    ASSERT_EQ(results.evaluators.size(), 1u);
    znBackgroundEvaluate& evaluator = *results.evaluators.front();
    ASSERT_TRUE(evaluator.IsRunning());
    // Its own published state says when it ended (the running count misses one still queued);
    // nothing is pumped, so its event stays queued.
    const auto ended = [&] { return evaluator.GetCurrentResult().state == znResult::kComplete; };
    for (int i = 0; i < 12000 && !ended(); ++i) wxMilliSleep(5);
    ASSERT_TRUE(ended());
    // A step written now holds the ended result, so the figure undone from it is taken back by
    // the redo whichever way the measure's own step was written.
    d.AddPoint(s_point(5, 1), 0, ZQReal(0));
    const figure_engine* engine = d.engine.get();
    ASSERT_TRUE(figure.History().Undo());
    for (int i = 0; i < 20; ++i) TestView::Pump();
    ASSERT_TRUE(figure.History().Redo());
    ASSERT_EQ(d.engine.get(), engine);
    // Nothing pumped after the redo: no other event may have joined it.
    EXPECT_FALSE(evaluator.IsRunning());
  });
}

// A figure built straight through the engine need not write back, once read, the text it was
// stored as. The figure read from that text stands for it while it writes as after the read,
// and no longer once it writes otherwise.
TEST_F(FigureAside, AFigureReadStandsForItsTextOnlyWhileItWritesAsAfterTheRead) {
  std::wstring texts[2][3];
  for (const bool aside : {true, false}) {
    OnRoad(aside, [&] {
      StoredDocument figure;
      znDoc& d = figure.document;
      gobject_ptr previous;
      for (int i = 0; i < 6; ++i) {
        const gobject_ptr point = d.engine->add_point_xy(SymScalar(ZQReal(0.5 * i)),
                                                         SymScalar(ZQReal((i % 3) * 0.25)), false);
        d.AddItem(std::make_shared<znPoint>(point));
        if (previous)
          d.AddItem(std::make_shared<znLineSegment>(
              d.engine->add_segment(previous.Get(), point.Get(), false)));
        previous = point;
      }
      { znDocResolveConstraints lock(&d); }
      d.AddPoint(s_point(-5, -5), 0, ZQReal(0));
      wxCommandProcessor& history = figure.History();
      ASSERT_TRUE(history.Undo());
      // The figure read, known by one of its items (an address could be reused).
      const auto firstPoint = [&] {
        ItemCollector all;
        d.Accept(all, 0);
        return all.points.front();
      };
      const std::weak_ptr<znItem> read = firstPoint();
      texts[aside ? 0 : 1][0] = Record(figure);
      ASSERT_TRUE(history.Redo());
      ASSERT_TRUE(history.Undo());
      if (aside) {
        EXPECT_EQ(firstPoint(), read.lock());
      }
      texts[aside ? 0 : 1][1] = Record(figure);
      // A change that stores no step: the figure no longer writes as its read did.
      firstPoint()->GetDisplayProperties()->SetPermanent(true);
      ASSERT_TRUE(history.Redo());
      ASSERT_TRUE(history.Undo());
      EXPECT_TRUE(read.expired());
      texts[aside ? 0 : 1][2] = Record(figure);
    });
  }
  for (int k = 0; k < 3; ++k) EXPECT_EQ(texts[0][k], texts[1][k]) << "stage " << k;
}

// A step stored with a header and a footer, undone: the step before held none, which its text
// says by writing no element, so the undo takes them away; the redo brings them back.
TEST_F(FigureAside, AnUndoGivesBackThePageTextsOfTheStepBefore) {
  for (const bool aside : {true, false}) {
    OnRoad(aside, [&] {
      StoredDocument figure;
      znDoc& d = figure.document;
      d.AddPoint(s_point(1, 2), 0, ZQReal(0));
      d.headerText = "Top";
      d.footerText = "Foot";
      d.AddPoint(s_point(4, 6), 0, ZQReal(0));
      for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(figure.History().Undo());
        EXPECT_EQ(d.headerText, "") << "aside " << aside << ", round " << round;
        EXPECT_EQ(d.footerText, "") << "aside " << aside << ", round " << round;
        ASSERT_TRUE(figure.History().Redo());
        EXPECT_EQ(d.headerText, "Top") << "aside " << aside << ", round " << round;
        EXPECT_EQ(d.footerText, "Foot") << "aside " << aside << ", round " << round;
      }
    });
  }
}

// A kept figure that changed while it was aside (a result ended in it) no longer stands for
// its text: the redo reads the step, as the plain road does.
TEST_F(FigureAside, AFigureChangedWhileAsideIsReadAgain) {
  StoredDocument figure;
  znDoc& d = figure.document;
  d.AddPoint(s_point(1, 2), 0, ZQReal(0));
  const auto point = d.AddPoint(s_point(4, 6), 0, ZQReal(0));
  const std::wstring after = figure.Text();
  ASSERT_TRUE(figure.History().Undo());
  point->GetDisplayProperties()->SetPermanent(true);
  ASSERT_TRUE(figure.History().Redo());
  // Known by its item, which this test holds (a new engine may take a freed one's address).
  ItemCollector all;
  d.Accept(all, 0);
  EXPECT_EQ(std::find(all.items.begin(), all.items.end(), point), all.items.end())
      << "read, not taken back";
  EXPECT_EQ(figure.Text(), after);
}

}  // namespace znDocFigureAside_test
