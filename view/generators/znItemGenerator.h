// The item generator: turns one request on the current selection into one new item through the
// document, reading its command's row of the generator table. The view's driver runs it inside
// one undo step and one solve.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znItem.h"
#include "view/generators/znGeneratorRow.h"
#include "view/generators/znGeneratorStatus.h"
#include "view/znDrawView.h"

class znDoc;
class znDocUndo;

class znDrawView::ItemGenerator {
 public:
  // Armed with the row's options.
  explicit ItemGenerator(const znGeneratorRow& row);
  virtual ~ItemGenerator() = default;
  ItemGenerator(const ItemGenerator&) = delete;
  ItemGenerator& operator=(const ItemGenerator&) = delete;

  // The selection's codes, then the items through the accessor, then the add; the created or
  // reused item, or empty when the selection does not fit or the document refuses.
  virtual znItemHandle Generate(znDoc& document);
  virtual wxString GetCommandName() const;
  virtual bool WantsImmediateResult() const;
  // The new item's first position.
  virtual void PlaceNewItem(znDrawView& view, const znItemHandle& item);
  virtual bool WantsValueEdit() const;

  // The command's undo step on the document; its discard flag is set until the run clears it.
  std::shared_ptr<znDocUndo> MakeUndoScope(znDoc* document) const;

  const znGeneratorRow& row;
  znGeneratorStatus status;
  // 1 for the numeric form of a measurement.
  std::int32_t numeric = 0;
  // 1 direction, 0 slope.
  std::int32_t directionForm = 1;
  // 1 implicit equation, 0 parametric.
  std::int32_t implicit = 0;
  // Set by Generate when it measures an arc.
  std::uint8_t arcDistance = 0;
  // The angle's quadrant between the two lines, chosen by Generate for the angle rows.
  tqAngleQuadrant orientation = tqAngleQuadrant(true, true, false);

 protected:
  // Whether the form's codes and accessor fit; out the add's answer (the last one's for
  // one add per item).
  bool TryForm(znDoc& document, const znGeneratorForm& form, std::shared_ptr<znItem>& made);
};

// The Part-named bases of families whose placement or values need more than the row.
class znDrawView::AngleGenerator : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::CoordinateGenerator : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::DirectionGenerator : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
};
class znDrawView::DistanceGenerator : public znDrawView::ItemGenerator {
 public:
  using ItemGenerator::ItemGenerator;
  class ChooseSideVisitor;
  // Both parents of the distance item are points.
  static bool BothParentsArePoints(const znItemHandle& item);
};

// Takes the items for an accessor; false when the selection does not give them.
bool TakeGeneratorItems(znDoc& document, znGeneratorAccessor accessor,
                        std::vector<znItemHandle>& items);
