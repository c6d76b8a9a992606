// Undo and redo over generated command sequences: after each command the document's text is
// kept; undoing every step gives back each earlier text in turn, redoing every step each later
// one. A failure names its seed and the shortest prefix of its sequence that fails.
#include <gtest/gtest.h>

#include <list>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "document/items/znPoint.h"
#include "fileformat/tests/support/StoredFigure.h"

namespace znDocUndoProperty_test {

// The items a command may work on, in the order the figure made them.
class UndoItemCollector : public znItemVisitor {
 public:
  void VisitItem(znItem&, const znItemHandle& handle) override { items.push_back(handle.lock()); }
  std::vector<std::shared_ptr<znItem>> items;
};

class UndoSequence {
 public:
  explicit UndoSequence(unsigned seed) : random_(seed) {}

  // Runs `count` commands, then undoes and redoes them all; empty when every text came back.
  std::string Run(int count) {
    StoredDocument figure;
    std::vector<std::wstring> texts{figure.Text()};
    std::ostringstream log;
    for (int i = 0; i < count; ++i) {
      const std::size_t before = figure.History().GetCommands().GetCount();
      log << Command(figure.document) << "; ";
      // A command that changed nothing stores no step, and then there is no text to keep.
      if (figure.History().GetCommands().GetCount() != before) texts.push_back(figure.Text());
    }
    if (figure.History().GetCommands().GetCount() != texts.size() && texts.size() > 1)
      return "steps " + std::to_string(figure.History().GetCommands().GetCount()) + " for " +
             std::to_string(texts.size()) + " texts after " + log.str();
    std::string why;
    for (std::size_t k = texts.size() - 1; k-- > 0;) {
      if (!figure.History().Undo()) return "undo to " + std::to_string(k) + " refused";
      if (!SameFigureText(figure.Text(), texts[k], kTolerance, &why))
        return "undo to text " + std::to_string(k) + ": " + why + "\nafter " + log.str();
    }
    if (texts.size() > 1 && figure.History().CanUndo()) return "undo past the base";
    for (std::size_t k = 1; k < texts.size(); ++k) {
      if (!figure.History().Redo()) return "redo to " + std::to_string(k) + " refused";
      if (!SameFigureText(figure.Text(), texts[k], kTolerance, &why))
        return "redo to text " + std::to_string(k) + ": " + why + "\nafter " + log.str();
    }
    return {};
  }

 private:
  // Coordinates stay within 100 of the origin; a read's solve may move their last digits.
  static constexpr double kTolerance = 1e-12 * 100;

  double Coordinate() { return std::uniform_real_distribution<double>(-100, 100)(random_); }
  std::shared_ptr<znItem> Pick(const std::vector<std::shared_ptr<znItem>>& items) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random_)];
  }

  // One command on the figure, chosen at random among those its items allow; its name.
  std::string Command(znDoc& document) {
    UndoItemCollector all;
    document.Accept(all, false);
    std::vector<std::shared_ptr<znItem>> points;
    for (const auto& item : all.items)
      if (dynamic_cast<znPoint*>(item.get())) points.push_back(item);
    const int kind = std::uniform_int_distribution<int>(0, 9)(random_);
    if (points.size() < 2 || kind <= 2) {
      document.AddPoint(s_point(Coordinate(), Coordinate()), 0, ZQReal(0));
      return "point";
    }
    const auto p = Pick(points);
    auto q = Pick(points);
    if (q == p)
      q = points[(std::find(points.begin(), points.end(), p) - points.begin() + 1) % points.size()];
    switch (kind) {
      case 3: document.AddLineSegment(p, q); return "segment";
      case 4: document.AddVector(p, q); return "vector";
      case 5: document.AddCircle(p, q); return "circle";
      case 6: document.SetItemHidden(Pick(all.items), true); return "hide";
      case 7: document.ShowHiddenItems(); return "show";
      case 8: document.TogglePinned(Pick(points)); return "pin";
      default:
        document.SetItemsSelected({Pick(all.items)}, true, true);
        document.RemoveSelectedItems();
        return "remove";
    }
  }

  std::mt19937 random_;
};

class UndoPropertyTest : public ::testing::Test {
 protected:
  StorageScope storage_;
};

TEST_F(UndoPropertyTest, UndoingAndRedoingEveryStepGivesBackEachText) {
  for (unsigned seed = 1; seed <= 8; ++seed) {
    const int count = 20 + static_cast<int>(seed * 7 % 31);
    std::string failure = UndoSequence(seed).Run(count);
    if (failure.empty()) continue;
    // The shortest failing prefix of the same sequence.
    int shortest = count;
    for (int k = 1; k < count; ++k) {
      std::string shorter = UndoSequence(seed).Run(k);
      if (!shorter.empty()) {
        shortest = k;
        failure = shorter;
        break;
      }
    }
    ADD_FAILURE() << "seed " << seed << ", " << shortest << " commands: " << failure;
  }
}

}  // namespace znDocUndoProperty_test
