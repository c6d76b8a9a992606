// Undo and redo over generated sequences of every add of the document, with hides, shows, pins
// and removals between them: each add that changed the figure is one step, undoing every step
// gives back each earlier text in turn and redoing every step each later one. A failure names
// its seed and the shortest prefix of its sequence that fails.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znArc.h"
#include "document/items/znCircle.h"
#include "document/items/znLine.h"
#include "document/items/znPoint.h"
#include "document/results/znValueObject.h"
#include "engine/layout/MUIObject.h"
#include "engine/simplify/SymExpressionScalar.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "geometry/symbolic/SymVector.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"

namespace znDocUndoEveryAdd_test {

using Items = std::vector<std::shared_ptr<znItem>>;

// The figure's items by the kinds the adds take, in the order the figure made them.
struct Kinds : znItemVisitor {
  void VisitItem(znItem& item, const znItemHandle& handle) override {
    const auto held = handle.lock();
    all.push_back(held);
    if (dynamic_cast<znPoint*>(&item)) points.push_back(held);
    if (dynamic_cast<znLine*>(&item) && !dynamic_cast<znLineAxis*>(&item)) lines.push_back(held);
    if (dynamic_cast<znLineSegment*>(&item)) segments.push_back(held);
    if (dynamic_cast<znVector*>(&item)) vectors.push_back(held);
    if (dynamic_cast<znCircle*>(&item)) circles.push_back(held);
    if (dynamic_cast<znArc*>(&item)) arcs.push_back(held);
  }
  Items all, points, lines, segments, vectors, circles, arcs;
};

class EveryAddSequence {
 public:
  // Each text compared with its twin number by number within the tolerance.
  explicit EveryAddSequence(unsigned seed, double tolerance = kTolerance)
      : tolerance_(tolerance), seed_(seed), random_(seed) {}

  // Runs `count` commands, then undoes and redoes them all; empty when every text came back.
  // One seed gives one sequence, so a walk judges the loose and the exact comparison at once and
  // the other test of the same sequence reads the verdict it left.
  std::string Run(int count) {
    if (tolerance_ != kTolerance && tolerance_ != 0) return Walk(count, {tolerance_})[0];
    static std::map<std::pair<unsigned, int>, std::vector<std::string>> verdicts;
    auto found = verdicts.find({seed_, count});
    if (found == verdicts.end())
      found = verdicts.emplace(std::make_pair(seed_, count), Walk(count, {kTolerance, 0})).first;
    return found->second[tolerance_ == 0 ? 1 : 0];
  }

 private:
  // The verdict of each tolerance, as a run with that tolerance alone gives it: a comparison
  // stops judging at its first failure, and the walk goes on while any still judges.
  std::vector<std::string> Walk(int count, const std::vector<double>& tolerances) {
    StoredDocument figure;
    std::vector<std::wstring> texts{Text(figure)};
    std::ostringstream log;
    for (int i = 0; i < count; ++i) {
      const std::size_t before = figure.History().GetCommands().GetCount();
      log << Command(figure.document) << "; ";
      figure.view.ReleaseConflict();
      // A command that changed nothing stores no step, and then there is no text to keep.
      if (figure.History().GetCommands().GetCount() != before) texts.push_back(Text(figure));
    }
    std::vector<std::string> verdicts(tolerances.size());
    if (figure.History().GetCommands().GetCount() != texts.size() && texts.size() > 1) {
      const std::string steps =
          "steps " + std::to_string(figure.History().GetCommands().GetCount()) + " for " +
          std::to_string(texts.size()) + " texts after " + log.str();
      for (std::string& verdict : verdicts) verdict = steps;
      return verdicts;
    }
    std::size_t judging = tolerances.size();
    // Judges the text against its twin with every tolerance still judging; false once none is.
    const auto judge = [&](const std::wstring& text, const std::wstring& twin,
                           const std::string& where) {
      for (std::size_t t = 0; t < tolerances.size(); ++t) {
        std::string why;
        if (!verdicts[t].empty() || SameFigureText(text, twin, tolerances[t], &why)) continue;
        verdicts[t] = where + ": " + why + "\nafter " + log.str();
        --judging;
      }
      return judging > 0;
    };
    // Every comparison still judging ends with the same refusal.
    const auto refused = [&](const std::string& why) {
      for (std::string& verdict : verdicts)
        if (verdict.empty()) verdict = why;
      return verdicts;
    };
    for (std::size_t k = texts.size() - 1; k-- > 0;) {
      if (!figure.History().Undo()) return refused("undo to " + std::to_string(k) + " refused");
      if (!judge(Text(figure), texts[k], "undo to text " + std::to_string(k))) return verdicts;
    }
    for (std::size_t k = 1; k < texts.size(); ++k) {
      if (!figure.History().Redo()) return refused("redo to " + std::to_string(k) + " refused");
      if (!judge(Text(figure), texts[k], "redo to text " + std::to_string(k))) return verdicts;
    }
    return verdicts;
  }

  static constexpr double kTolerance = 1e-12 * 100;

  static std::wstring Text(StoredDocument& figure) {
    return WithoutPendingResultIds(figure.Text());
  }
  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  double Coordinate() { return Int(-400, 400) / 8.0; }
  std::shared_ptr<znItem> Pick(const Items& items) {
    return items[static_cast<std::size_t>(Int(0, static_cast<int>(items.size()) - 1))];
  }
  // Two different items of the list.
  std::pair<std::shared_ptr<znItem>, std::shared_ptr<znItem>> Two(const Items& items) {
    const int first = Int(0, static_cast<int>(items.size()) - 1);
    const int second =
        (first + Int(1, static_cast<int>(items.size()) - 1)) % static_cast<int>(items.size());
    return {items[static_cast<std::size_t>(first)], items[static_cast<std::size_t>(second)]};
  }
  static znValuePtr Number(double v) {
    return MakeValueObject(SymExpression(SymScalar(ZQReal(v))));
  }
  static znValuePtr Pair(double x, double y) {
    return MakeValueObject(
        SymExpression(SymVector(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false)));
  }
  // Each draw in its own statement: the order of a call's arguments is the compiler's choice, and
  // one seed must give one sequence in every build.
  tqAngleQuadrant Quadrant() {
    const bool first = Int(0, 1) == 1;
    const bool second = Int(0, 1) == 1;
    return tqAngleQuadrant(first, second, false);
  }
  s_point Place() {
    const double x = Coordinate();
    return s_point(x, Coordinate());
  }
  znValuePtr PlaceValue() {
    const double x = Coordinate();
    return Pair(x, Coordinate());
  }

  // One command, chosen among those the figure's items allow; its name. The measures are real
  // ones, whose values come without a background evaluation.
  std::string Command(znDoc& d) {
    Kinds k;
    d.Accept(k, false);
    if (k.points.size() < 3 || Int(0, 9) == 0) {
      d.AddPoint(Place(), 0, ZQReal(0));
      return "point";
    }
    const MUIObjectPtr none;
    struct Row {
      const char* name;
      const Items* needs;
      std::size_t count;
      std::function<void()> run;
    };
    const auto pair = Two(k.points);
    const std::shared_ptr<znItem> p = pair.first, q = pair.second;
    const auto r = Pick(k.points);
    const std::shared_ptr<znItem> line = k.lines.empty() ? nullptr : Pick(k.lines);
    const auto lines = k.lines.size() < 2 ? std::make_pair(line, line) : Two(k.lines);
    const std::shared_ptr<znItem> segment = k.segments.empty() ? nullptr : Pick(k.segments);
    const std::shared_ptr<znItem> vector = k.vectors.empty() ? nullptr : Pick(k.vectors);
    const std::shared_ptr<znItem> circle = k.circles.empty() ? nullptr : Pick(k.circles);
    const std::shared_ptr<znItem> arc = k.arcs.empty() ? nullptr : Pick(k.arcs);
    const auto segments =
        k.segments.size() < 2 ? std::make_pair(segment, segment) : Two(k.segments);
    const double value = Int(1, 40) / 4.0;
    const Row rows[] = {
        {"segment", &k.points, 2, [&] { d.AddLineSegment(p, q); }},
        {"vector", &k.points, 2, [&] { d.AddVector(p, q); }},
        {"circle", &k.points, 2, [&] { d.AddCircle(p, q); }},
        {"ellipse", &k.points, 3, [&] { d.AddEllipse(p, q, r); }},
        {"hyperbola", &k.points, 3, [&] { d.AddHyperbola(p, q, r); }},
        {"parabola", &k.points, 2, [&] { d.AddParabola(p, q); }},
        {"line", &k.points, 0,
         [&] {
           const int slope = Int(-3, 3);
           d.AddLineInfinite(s_line(ZQReal(1), ZQReal(slope), ZQReal(Coordinate())), {});
         }},
        {"arc", &k.circles, 1,
         [&] { d.AddArc(circle, ZQReal(0), ZQReal(value / 4), nullptr, nullptr); }},
        {"n-gon", &k.points, 2, [&] { d.AddNGon(p, q, SymScalar(ZQReal(Int(3, 7)))); }},
        {"distance constraint", &k.points, 2,
         [&] { d.AddDistanceConstraint(p, q, Number(value)); }},
        {"coordinate constraint", &k.points, 1,
         [&] { d.AddCoordinateConstraint(r, PlaceValue()); }},
        {"radius constraint", &k.circles, 1,
         [&] { d.AddCircleRadiusConstraint(circle, Number(value)); }},
        {"slope constraint", &k.lines, 1,
         [&] { d.AddDirectionConstraint(line, 0, Number(value / 8)); }},
        {"direction constraint", &k.lines, 1,
         [&] { d.AddDirectionConstraint(line, 1, Number(value / 8)); }},
        {"angle constraint", &k.lines, 2,
         [&] { d.AddAngleConstraint(Number(value / 16), lines.first, lines.second, Quadrant()); }},
        {"angle bisector", &k.lines, 2,
         [&] { d.AddAngleBisector(lines.first, lines.second, Quadrant()); }},
        {"incidence", &k.lines, 1, [&] { d.AddIncidence(r, line); }},
        {"incidence on a circle", &k.circles, 1, [&] { d.AddIncidence(r, circle); }},
        {"perpendicular constraint", &k.lines, 2,
         [&] { d.AddPerpendicularConstraint(lines.first, lines.second); }},
        {"perpendicular annotation", &k.lines, 2,
         [&] { d.AddPerpendicularAnnotation(lines.first, lines.second); }},
        {"midpoint constraint", &k.points, 3, [&] { d.AddMidpointConstraint(p, q, r); }},
        {"perpendicular bisector constraint", &k.lines, 1,
         [&] { d.AddPerpendicularBisectorConstraint(p, q, line); }},
        {"tangency", &k.circles, 1,
         [&] {
           if (line) d.AddTangency(circle, line, {});
         }},
        {"coefficient constraint", &k.vectors, 1,
         [&] { d.AddCoefficientConstraint(vector, Pair(value / 4, 1)); }},
        {"point proportionality", &k.segments, 1,
         [&] { d.AddPointProportionality(segment, r, Number(value / 10)); }},
        {"congruence constraint", &k.segments, 2,
         [&] { d.AddCongruenceConstraint(segments.first, segments.second, true); }},
        {"parallel constraint", &k.lines, 2,
         [&] { d.AddParallelConstraint(lines.first, lines.second, true); }},
        {"distance measure", &k.points, 2,
         [&] { d.AddDistanceMeasure(p, q, 1, nullptr, nullptr, false); }},
        {"coordinate measure", &k.points, 1,
         [&] { d.AddCoordinateMeasure(r, 1, nullptr, nullptr, false); }},
        {"radius measure", &k.circles, 1,
         [&] { d.AddCircleRadiusMeasure(circle, 1, nullptr, nullptr, false); }},
        {"slope measure", &k.lines, 1,
         [&] { d.AddDirectionMeasure(line, 0, 1, nullptr, nullptr, false); }},
        {"angle measure", &k.lines, 2,
         [&] {
           d.AddAngleMeasure(Quadrant(), lines.first, lines.second, 1, nullptr, nullptr, false);
         }},
        {"arc distance measure", &k.arcs, 1,
         [&] { d.AddArcDistanceMeasure(arc, 1, nullptr, nullptr, false); }},
        {"coefficient measure", &k.vectors, 1,
         [&] { d.AddCoefficientMeasure(vector, 1, nullptr, nullptr, false); }},
        {"area measure", &k.circles, 1,
         [&] { d.AddAreaMeasure(circle, 1, nullptr, nullptr, false); }},
        {"perimeter measure", &k.circles, 1,
         [&] { d.AddPerimeterMeasure(circle, 1, nullptr, nullptr, false); }},
        {"distance annotation", &k.points, 2, [&] { d.AddDistanceAnnotation(p, q, none); }},
        {"radius annotation", &k.circles, 1, [&] { d.AddCircleRadiusAnnotation(circle, none); }},
        {"coordinate annotation", &k.points, 1, [&] { d.AddCoordinateAnnotation(r, none); }},
        {"direction annotation", &k.lines, 1,
         [&] { d.AddDirectionAnnotation(line, Int(0, 1), none); }},
        {"angle annotation", &k.lines, 2,
         [&] { d.AddAngleAnnotation(Quadrant(), lines.first, lines.second, none); }},
        {"angle congruence annotation", &k.lines, 2,
         [&] { d.AddAngleCongruenceAnnotation(Quadrant(), lines.first, lines.second, none); }},
        {"arc distance annotation", &k.arcs, 1, [&] { d.AddArcDistanceAnnotation(arc, none); }},
        {"coefficient annotation", &k.vectors, 1,
         [&] { d.AddCoefficientAnnotation(vector, none); }},
        {"congruence annotation", &k.segments, 1, [&] { d.AddCongruenceAnnotation(segment); }},
        {"parallel annotation", &k.lines, 1, [&] { d.AddParallelAnnotation(line); }},
        {"hide", &k.all, 1, [&] { d.SetItemHidden(Pick(k.all), true); }},
        {"show", &k.all, 0, [&] { d.ShowHiddenItems(); }},
        {"pin", &k.points, 1, [&] { d.TogglePinned(r); }},
        {"remove", &k.all, 1,
         [&] {
           d.SetItemsSelected({Pick(k.all)}, true, true);
           d.RemoveSelectedItems();
         }},
    };
    std::vector<const Row*> allowed;
    for (const Row& row : rows)
      if (row.needs->size() >= row.count) allowed.push_back(&row);
    const Row& chosen =
        *allowed[static_cast<std::size_t>(Int(0, static_cast<int>(allowed.size()) - 1))];
    chosen.run();
    return chosen.name;
  }

  double tolerance_;
  unsigned seed_;
  std::mt19937 random_;
};

class UndoEveryAddTest : public ::testing::Test {
 protected:
  // Point and vector values cross the snapshots' text as the program's own kinds.
  UndoEveryAddTest() { RegisterSymbolicGeometryKinds(); }
  StorageScope storage_;
};

// Sequences whose restores once gave other engine places: the objects an n-gon and a parallel
// group make for themselves, which the text gives no index, were moved by the placing of the
// others and by the solve after the read; and a plan that rewrote a relation on an n-gon's sides
// put a temporary object in front of every stored index, which the plan after a read does not.
TEST_F(UndoEveryAddTest, RestoresKeepEveryObjectsEnginePlace) {
  const struct {
    unsigned seed;
    int count;
  } cases[] = {{9, 6}, {6, 17}, {5, 7}, {9, 9}, {1, 13}};
  for (const auto& c : cases)
    EXPECT_EQ(EveryAddSequence(c.seed).Run(c.count), "") << "seed " << c.seed;
}

// A sequence whose last add left a figure the solver does not keep where it stands: solved again
// after the read, the bisector of the two lines turned round and the quadrant written for it
// flipped. The restore leaves such a figure as it was stored.
TEST_F(UndoEveryAddTest, RestoresLeaveAFigureTheSolveWouldMoveAsStored) {
  EXPECT_EQ(EveryAddSequence(11).Run(22), "");
}

// Seeds 1 to 12, and 28, which once failed twice over: a measure whose removed point a caller
// still held kept a place in the drawing order, and an ellipse through a repeated point made a
// second parabola on two points that already had one, which the read merged into the first.
TEST_F(UndoEveryAddTest, UndoingAndRedoingEveryAddGivesBackEachText) {
  std::vector<unsigned> seeds;
  for (unsigned seed = 1; seed <= 12; ++seed) seeds.push_back(seed);
  seeds.push_back(28);
  for (const unsigned seed : seeds) {
    const int count = 20 + static_cast<int>(seed * 7 % 23);
    std::string failure = EveryAddSequence(seed).Run(count);
    if (failure.empty()) continue;
    // The shortest failing prefix of the same sequence.
    int shortest = count;
    for (int k = 1; k < count; ++k) {
      std::string shorter = EveryAddSequence(seed).Run(k);
      if (!shorter.empty()) {
        shortest = k;
        failure = shorter;
        break;
      }
    }
    ADD_FAILURE() << "seed " << seed << ", " << shortest << " commands: " << failure;
  }
}

// A restore gives the step its own numbers back, not numbers within rounding of them: solved as
// an opened file is, a figure the solve moves by no more than rounding keeps the numbers read.
TEST_F(UndoEveryAddTest, UndoingAndRedoingGivesBackEachTextToTheLastDigit) {
  for (unsigned seed = 1; seed <= 12; ++seed)
    EXPECT_EQ(EveryAddSequence(seed, 0).Run(20 + static_cast<int>(seed * 7 % 23)), "")
        << "seed " << seed;
}

}  // namespace znDocUndoEveryAdd_test
