// One row of the generator table: everything that tells one selection-driven command from
// another — its command, undo name, the selection codes it takes, how it takes the items, the
// document's add, the placement of the new item, the follow-up it asks for, its capability bit
// and whether a graph document offers it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "document/items/znItem.h"
#include "view/znDrawView.h"

class znDoc;
struct znSelectionType;

// How the items are taken from the selection.
enum class znGeneratorAccessor {
  // Exactly one item.
  single,
  // Two items in selection order, or the ends of one segment.
  pair,
  // Three items, or a pair with a segment in it.
  triple,
  // A point and another item, the point first whatever the order.
  pointAndOther,
  // One add per selected item: one, else a pair, else a triple.
  eachItem,
  // The whole selection in selection order, for one add.
  selection,
};

// Where a new item is first put.
enum class znGeneratorPlacement {
  stock,
  aroundPoint,
  direction,
  angle,
  distanceSide,
  proportional,
};

// When the driver asks for the new item's symbolic result at once.
enum class znImmediateResult {
  never,
  always,
  // The symbolic form of a measurement.
  whenSymbolic,
  // The symbolic form, or an arc distance of either form.
  whenSymbolicOrArc,
};

// The document's add of a row, given the taken items; the generator supplies options and
// fresh names.
using znGeneratorAdd = std::shared_ptr<znItem> (*)(znDoc& document,
                                                   znDrawView::ItemGenerator& generator,
                                                   const std::vector<znItemHandle>& items);

// One way of reading the selection: the codes that admit it (0 ends the list), the accessor
// and the add. An add left null means the document cannot make the item yet.
struct znGeneratorForm {
  std::array<int, 7> codes{};
  znGeneratorAccessor accessor = znGeneratorAccessor::single;
  znGeneratorAdd add = nullptr;
  // The form measures an arc: the generator's arc flag is set before the add.
  bool arc = false;
};

struct znGeneratorRow {
  // The command's resource name, and the English undo name looked up in the catalog.
  const char* command;
  const char* name;
  // Empty by default: the rows of the generators that modes and tools arm leave them out.
  znGeneratorForm form{};
  // Tried when the first form's codes or accessor do not fit.
  znGeneratorForm alternate{};
  znGeneratorPlacement placement = znGeneratorPlacement::stock;
  bool valueEdit = false;
  znImmediateResult immediate = znImmediateResult::never;
  // The selection-capability bit; -1 for none, which no selection enables.
  int capability = -1;
  // Disabled in a graph document.
  bool graphExcluded = false;
  // The options the command arms its generator with.
  std::int32_t numeric = 0;
  std::int32_t directionForm = 1;
  std::int32_t implicit = 0;
  // The mechanics rows: enabled by this test of the selection (and the capability bit, when
  // the row has one) whatever the mode and the conflict lock; null for every other row.
  bool (*selectionRule)(const znSelectionType& type) = nullptr;
  // The command's handler: builds the row's generator class and runs it.
  void (*run)(znDrawView& view, const znGeneratorRow& row) = nullptr;

  // Whether the document can make what the command asks for.
  bool HasWork() const { return form.add != nullptr || alternate.add != nullptr; }
};

// Every selection-driven command, one row each, in one list.
const std::vector<znGeneratorRow>& GeneratorTable();
// The row of a command id, or of a resource name; null when the command has none.
const znGeneratorRow* FindGeneratorRow(int id);
const znGeneratorRow* FindGeneratorRow(const char* command);
