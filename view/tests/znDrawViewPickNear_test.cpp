// Picking near items that only a highlight can reach: the pickers' note that an item draws none
// must never outlive a change, so every answer is the one a pick with nothing noted gives.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "document/znDoc.h"
#include "document/znDocStorage.h"
#include "document/znSelectionMark.h"
#include "fileformat/znDocFileStorage.h"
#include "render/renderers/znItemTarget.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/znDrawView.h"
#include "view/znItemExtentStore.h"

namespace {

// The program's storage: steps are snapshots that undo restores.
class PickNearTest : public FigureViewTest {
 protected:
  PickNearTest() : storage_(znDocFileStorage::InstallForProgram()) {}
  ~PickNearTest() override { znDocStorage::Install(std::move(storage_)); }

 private:
  std::unique_ptr<znDocStorage> storage_;
};

// Every answer of both pickers, with hidden items or without, at each pixel of a row.
struct PickNearAnswers {
  std::vector<std::pair<const znItem*, int>> single;
  std::vector<std::vector<std::pair<const znItem*, int>>> closest;
  bool operator==(const PickNearAnswers& other) const {
    return single == other.single && closest == other.closest;
  }
};

PickNearAnswers PickNearAlong(znDrawView* view, int y, int x0, int x1) {
  PickNearAnswers answers;
  for (int x = x0; x <= x1; ++x)
    for (const int flags : {0, 2}) {
      const auto target = view->PickTarget({x, y}, 5, flags);
      answers.single.emplace_back(target ? target->item.lock().get() : nullptr,
                                  target ? target->index : -1);
      std::vector<std::pair<const znItem*, int>> list;
      for (const auto& found : view->PickClosestTargets({x, y}, 10, flags))
        list.emplace_back(found->item.lock().get(), found->index);
      answers.closest.push_back(std::move(list));
    }
  return answers;
}

// Each change between two paints: the picks after it, made while the pickers' notes from before
// stand, must be those made once every note is void; the marks must show in some answer.
TEST_F(PickNearTest, EveryChangeBetweenPaintsShowsInTheNextPick) {
  const auto a = PointAt({300, 300});
  const auto b = PointAt({340, 300});
  const auto c = PointAt({380, 300});
  const auto d = PointAt({420, 320});
  ASSERT_TRUE(a && b && c && d);
  const std::shared_ptr<znItem> line = document->AddLineSegment(b, d);
  ASSERT_TRUE(line);
  Paint();
  const std::size_t count = document->itemSet->Size();
  wxCommandProcessor* history = document->GetCommandProcessor();
  ASSERT_NE(history, nullptr);

  struct Change {
    const char* name;
    std::function<void()> apply;
    bool shows;  // whether some answer must differ from the one before
  };
  const std::vector<Change> changes = {
      {"selecting a point", [&] { b->SetSelected(true); }, true},
      {"clearing the selection", [&] { document->ClearSelection(); }, true},
      {"highlighting the segment", [&] { document->HighlightItems({line}, 3); }, true},
      {"highlighting nothing", [&] { document->HighlightItems({line}, -1); }, true},
      {"hiding a point", [&] { document->SetItemHidden(c, true); }, true},
      {"showing it again", [&] { document->SetItemHidden(c, false); }, true},
      {"selecting and deleting a point",
       [&] {
         document->ClearSelection();
         a->SetSelected(true);
         SendCommand("EDIT_DELETE");
         EXPECT_LT(document->itemSet->Size(), count);
         // Still recorded and alive with its undo step, but no longer the figure's.
         const PickNearAnswers answers = PickNearAlong(view, 300, 280, 440);
         for (const auto& [item, key] : answers.single) EXPECT_NE(item, a.get());
         for (const auto& list : answers.closest)
           for (const auto& [item, key] : list) EXPECT_NE(item, a.get());
       },
       true},
      // The figure comes back but is not drawn yet: what the pickers see waits for the paint.
      {"undoing the deletion",
       [&] {
         history->Undo();
         EXPECT_EQ(document->itemSet->Size(), count);
       },
       false},
      {"painting again", [&] { Paint(); }, true},
      // The undo brought back new items: the old handles reach none of them.
      {"selecting everything", [&] { document->SelectAll(); }, true},
  };
  for (const Change& change : changes) {
    // Twice, so the notes are taken and then read.
    PickNearAlong(view, 300, 280, 440);
    const PickNearAnswers before = PickNearAlong(view, 300, 280, 440);
    change.apply();
    const PickNearAnswers after = PickNearAlong(view, 300, 280, 440);
    znSelectionSerial::Bump();
    const PickNearAnswers unnoted = PickNearAlong(view, 300, 280, 440);
    EXPECT_TRUE(after == unnoted) << change.name;
    if (change.shows) EXPECT_FALSE(after == before) << change.name;
  }
}

}  // namespace
