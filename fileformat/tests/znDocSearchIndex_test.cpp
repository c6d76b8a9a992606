// The document's indexed searches against the walk of every item they replace, over generated
// figures of points, segments, distance constraints and the measures on them (pin reactions,
// reaction forces, velocities and accelerations) with hides, removals, re-parenting, undo and
// redo: after each command every question gets the walk's answer. A failure names its seed and
// command.
#include <gtest/gtest.h>

#include <list>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "document/items/znDistanceConstraint.h"
#include "document/items/znPinReactionMeasure.h"
#include "document/items/znPoint.h"
#include "document/items/znReactionForceMeasure.h"
#include "document/items/znVelocityAccelerationMeasure.h"
#include "document/results/znValueObject.h"
#include "document/znDocFindEquivalentHiddenPointVisitor.h"
#include "document/znDocFindEquivalentReactionVisitor.h"
#include "fileformat/tests/support/StoredFigure.h"
#include "geometry/symbolic/SymbolicGeometryKinds.h"

namespace znDocSearchIndex_test {

class SearchIndexItemCollector : public znItemVisitor {
 public:
  void VisitItem(znItem&, const znItemHandle& handle) override { items.push_back(handle.lock()); }
  std::vector<std::shared_ptr<znItem>> items;
};

class SearchIndexSequence {
 public:
  explicit SearchIndexSequence(unsigned seed) : random_(seed) {}

  // Runs `count` commands, checking after each; empty when every answer agreed.
  std::string Run(int count) {
    StoredDocument figure;
    std::ostringstream log;
    for (int i = 0; i < count; ++i) {
      log << Command(figure) << "; ";
      const std::string failure = Check(figure.document);
      if (!failure.empty()) return failure + "\nafter " + log.str();
    }
    return {};
  }

 private:
  // Half-unit places on a small grid, so that points share and neighbour places.
  double Coordinate() { return 0.5 * std::uniform_int_distribution<int>(-4, 4)(random_); }
  double Tolerance() {
    static const double tolerances[] = {0, -1, 1e-9, 0.3, 0.5, 0.75, 2};
    return tolerances[std::uniform_int_distribution<std::size_t>(0, 6)(random_)];
  }
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random_)];
  }

  struct Items {
    std::vector<std::shared_ptr<znItem>> all, points, bodies, measures, constraints, forces,
        motions;
  };
  static Items Collect(znDoc& document) {
    SearchIndexItemCollector collector;
    document.Accept(collector, false);
    Items items;
    for (const auto& item : collector.items) {
      items.all.push_back(item);
      if (dynamic_cast<znPoint*>(item.get())) items.points.push_back(item);
      if (dynamic_cast<znPinReactionMeasure*>(item.get())) items.measures.push_back(item);
      if (dynamic_cast<znReactionForceMeasure*>(item.get())) items.forces.push_back(item);
      if (dynamic_cast<znVelocityAccelerationMeasure*>(item.get())) items.motions.push_back(item);
      if (dynamic_cast<znDistanceConstraint*>(item.get())) items.constraints.push_back(item);
      if (item->GetGeometry() && !dynamic_cast<znPoint*>(item.get())) items.bodies.push_back(item);
    }
    return items;
  }

  std::string Command(StoredDocument& figure) {
    znDoc& document = figure.document;
    const Items items = Collect(document);
    const int kind = std::uniform_int_distribution<int>(0, 16)(random_);
    if (items.points.size() < 2 || kind <= 2) {
      document.AddPoint(s_point(Coordinate(), Coordinate()), 0, ZQReal(Tolerance()));
      return "point";
    }
    const auto& p = Pick(items.points);
    const auto& q = Pick(items.points);
    switch (kind) {
      case 3:
        if (p != q) document.AddLineSegment(p, q);
        return "segment";
      case 4:
      case 5:
        if (items.bodies.empty()) return "no body";
        document.AddPinReactionMeasure(p, Pick(items.bodies), 1, nullptr, nullptr, false);
        return "pin reaction";
      case 6: {
        // A second measure on a pair, as a file may hold one: the first in priority order wins.
        if (items.measures.empty()) return "no measure";
        const auto& m = static_cast<znPinReactionMeasure&>(*Pick(items.measures));
        document.AddItem(std::make_shared<znPinReactionMeasure>(
            znResultSettings::BuiltIn(), document.resultManager, document.evaluateHandler,
            m.GetParent(1), m.GetParent(0), 1));
        return "equal measure";
      }
      case 7: document.SetItemHidden(Pick(items.all), true); return "hide";
      case 8: document.ShowHiddenItems(); return "show";
      case 9: {
        // A measure's pin moved to another point: the index refiles its measures.
        if (items.measures.empty()) return "no re-parent";
        const auto pin = static_cast<znPinReactionMeasure&>(*Pick(items.measures)).GetParent(0);
        if (pin.lock() == q) return "no re-parent";
        reparented += pin.lock() != nullptr;
        document.ReplaceParentInItems({items.measures.begin(), items.measures.end()}, pin, q);
        return "re-parent";
      }
      case 12:
        if (p != q) document.AddDistanceConstraint(p, q, Value(L"1"));
        return "distance constraint";
      case 13:
        if (items.constraints.empty()) return "no constraint";
        document.AddReactionForceMeasure(Pick(items.constraints), 1, nullptr, nullptr, false);
        return "reaction force";
      case 14:
        document.AddVelocityAccelerationMeasure(Pick(items.all), 1, nullptr, nullptr, false);
        return "velocity acceleration";
      case 15: {
        // Second measures on a constraint or an item, as a file may hold them.
        if (!items.forces.empty())
          document.AddItem(std::make_shared<znReactionForceMeasure>(
              znResultSettings::BuiltIn(), document.resultManager, document.evaluateHandler,
              static_cast<znReactionForceMeasure&>(*Pick(items.forces)).GetParent(0), 1));
        if (!items.motions.empty()) {
          const znResultSettings settings = znResultSettings::BuiltIn();
          document.AddItem(std::make_shared<znVelocityAccelerationMeasure>(
              settings, settings, document.resultManager, document.evaluateHandler,
              static_cast<znVelocityAccelerationMeasure&>(*Pick(items.motions)).GetParent(0), 1));
        }
        return "equal force and motion";
      }
      case 16: {
        // A velocity measure moved to another item, a reaction force to another constraint.
        if (!items.motions.empty()) {
          const auto from =
              static_cast<znVelocityAccelerationMeasure&>(*Pick(items.motions)).GetParent(0);
          if (from.lock() && from.lock() != q) {
            ++reparented;
            document.ReplaceParentInItems({items.motions.begin(), items.motions.end()}, from, q);
          }
        }
        if (!items.forces.empty() && !items.constraints.empty()) {
          const auto from = static_cast<znReactionForceMeasure&>(*Pick(items.forces)).GetParent(0);
          const auto& to = Pick(items.constraints);
          if (from.lock() && from.lock() != to) {
            ++reparented;
            document.ReplaceParentInItems({items.forces.begin(), items.forces.end()}, from, to);
          }
        }
        return "re-parent force and motion";
      }
      case 10:
        document.SetItemsSelected({Pick(items.all)}, true, true);
        document.RemoveSelectedItems();
        return "remove";
      default: {
        wxCommandProcessor& history = figure.History();
        if (std::uniform_int_distribution<int>(0, 2)(random_) == 0 && history.CanRedo()) {
          history.Redo();
          return "redo";
        }
        if (history.CanUndo()) history.Undo();
        return "undo";
      }
    }
  }

  static znValuePtr Value(const wchar_t* text) {
    znValuePtr value;
    MakeValueObjectFromText(value, CEString(text));
    return value;
  }

  std::string Check(znDoc& document) {
    const Items items = Collect(document);
    znDocMeasureIndex& index = document.itemSet->measures;
    const znItemPriorityMap& order = document.itemSet->priorityMap;
    for (const auto& a : items.all) {
      const std::string which = std::to_string(reinterpret_cast<std::uintptr_t>(a.get()));
      znDoc::FindEquivalentVelocityAccelerationMeasureVisitor motion(a);
      document.Accept(motion, false);
      const znItemHandle indexedMotion = index.FindVelocityAcceleration(a, order);
      if (!indexedMotion.expired()) ++foundMotions;
      if (indexedMotion.lock() != motion.GetFound().lock())
        return "velocity acceleration measure on " + which;
      const gobject_ptr relation = a->GetGeometry();
      if (!relation) continue;
      znDoc::FindEquivalentReactionForceVisitor force(relation);
      document.Accept(force, false);
      const znItemHandle indexedForce = index.FindReactionForce(relation, order);
      if (!indexedForce.expired()) ++foundForces;
      if (indexedForce.lock() != force.GetFound().lock()) return "reaction force on " + which;
    }
    for (const auto& a : items.all)
      for (const auto& b : items.all) {
        const gobject_ptr ga = a->GetGeometry(), gb = b->GetGeometry();
        if (!ga || !gb) continue;
        const znItemHandle indexed =
            document.itemSet->measures.FindPinReaction(ga, gb, document.itemSet->priorityMap);
        znDoc::FindEquivalentPinReactionVisitor walk(ga, gb);
        document.Accept(walk, false);
        if (!indexed.expired()) ++foundReactions;
        if (indexed.lock() != walk.GetFound().lock())
          return "pin reaction on " + std::to_string(reinterpret_cast<std::uintptr_t>(a.get())) +
                 ", " + std::to_string(reinterpret_cast<std::uintptr_t>(b.get())) +
                 (indexed.expired() ? ": index found none" : ": index found another");
      }
    std::vector<s_point> places;
    for (const auto& p : items.points) {
      s_vector at(0, 0);
      if (static_cast<znPoint&>(*p).GetNumericPosition(at)) places.emplace_back(at.x, at.y);
    }
    for (int i = 0; i < 8; ++i) places.emplace_back(Coordinate() + 0.2, Coordinate());
    for (const s_point& place : places)
      for (const double t : {0.0, -1.0, 1e-9, 0.3, 0.5, 0.75, 2.0}) {
        const znItemHandle indexed = document.FindHiddenPoint(place, ZQReal(t));
        znDoc::FindEquivalentHiddenPointVisitor walk(place, ZQReal(t));
        document.Accept(walk, false);
        if (!indexed.expired()) ++foundHidden;
        if (indexed.lock() != walk.GetFound().lock())
          return "hidden point at (" + std::to_string(place.x.value) + ", " +
                 std::to_string(place.y.value) + ") within " + std::to_string(t);
      }
    return {};
  }

  std::mt19937 random_;

 public:
  // How many questions found something: the sequences must reach the cases that matter.
  int foundReactions = 0, foundHidden = 0, reparented = 0, foundForces = 0, foundMotions = 0;
};

TEST(SearchIndexTest, TheIndexedSearchesAnswerAsTheWalkOverGeneratedEditsUndoAndRedo) {
  StorageScope storage;
  RegisterSymbolicGeometryKinds();
  int foundReactions = 0, foundHidden = 0, reparented = 0, foundForces = 0, foundMotions = 0;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SearchIndexSequence sequence(seed);
    const std::string failure = sequence.Run(60);
    EXPECT_TRUE(failure.empty()) << "seed " << seed << ": " << failure;
    foundReactions += sequence.foundReactions;
    foundHidden += sequence.foundHidden;
    reparented += sequence.reparented;
    foundForces += sequence.foundForces;
    foundMotions += sequence.foundMotions;
  }
  EXPECT_GT(foundReactions, 0);
  EXPECT_GT(foundHidden, 0);
  EXPECT_GT(reparented, 0);
  EXPECT_GT(foundForces, 0);
  EXPECT_GT(foundMotions, 0);
}

}  // namespace znDocSearchIndex_test
