// The item generator's run on the selection, read from its row: codes, accessor, add, and the
// answers the driver asks for.
#include "view/generators/znItemGenerator.h"

#include <wx/intl.h>

#include "document/edit/znSelectionTypeTests.h"
#include "document/items/znDistance.h"
#include "document/items/znItemCast.h"
#include "document/items/znPoint.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "view/generators/znItemGenerators.h"
#include "view/generators/znNewItemPlacement.h"

// Turns the current selection into a new item by the rules of one generator row. Generate tries
// the row's main form and then its alternate; TryForm matches the selection's codes,
// TakeGeneratorItems collects the items, and the form's add function creates the result. The
// constructor keeps a reference to the row, so the row must outlive the generator, and copies its
// options into members that the add can read. Because arcDistance is set during Generate,
// WantsImmediateResult has its final answer only after that call.
znDrawView::ItemGenerator::ItemGenerator(const znGeneratorRow& r)
    : row(r), numeric(r.numeric), directionForm(r.directionForm), implicit(r.implicit) {}

// The list is cleared first, so a false return leaves it empty rather than holding items from an
// earlier form.
bool TakeGeneratorItems(znDoc& document, znGeneratorAccessor accessor,
                        std::vector<znItemHandle>& items) {
  items.clear();
  znItemHandle a, b, c;
  switch (accessor) {
    case znGeneratorAccessor::single:
      if (!document.GetSingleSelected(a)) return false;
      items = {a};
      return true;
    case znGeneratorAccessor::pair:
      if (!document.GetSelectedPair(a, b)) return false;
      items = {a, b};
      return true;
    case znGeneratorAccessor::triple:
      if (!document.GetSelectedTriple(a, b, c)) return false;
      items = {a, b, c};
      return true;
    // Exactly one of the two must be a point, and it goes first whatever the selection order: a
    // line and then a point gives {point, line}. Two points, or none, are refused.
    case znGeneratorAccessor::pointAndOther: {
      if (document.GetSelectionCount() != 2 || !document.GetSelectedPair(a, b)) return false;
      const bool firstPoint = Is<znPoint>(a.lock());
      const bool secondPoint = Is<znPoint>(b.lock());
      if (firstPoint == secondPoint) return false;
      items = firstPoint ? std::vector<znItemHandle>{a, b} : std::vector<znItemHandle>{b, a};
      return true;
    }
    case znGeneratorAccessor::eachItem:
      if (document.GetSingleSelected(a)) {
        items = {a};
      } else if (document.GetSelectionCount() == 2 && document.GetSelectedPair(a, b)) {
        items = {a, b};
      } else if (document.GetSelectionCount() == 3 && document.GetSelectedTriple(a, b, c)) {
        items = {a, b, c};
      } else {
        return false;
      }
      return true;
    case znGeneratorAccessor::selection:
      for (const znItemHandle& item : document.GetSelection()) items.push_back(item);
      return !items.empty();
  }
  return false;
}

// True means that the form fitted, not that something was made: the add may still have returned
// nothing, and Generate then does not go on to the alternate form.
bool znDrawView::ItemGenerator::TryForm(znDoc& document, const znGeneratorForm& form,
                                        std::shared_ptr<znItem>& made) {
  made.reset();
  // A zero first code marks an absent form, even if a later code is set.
  if (!form.add || form.codes[0] == 0) return false;
  const znSelectionType type = document.GetSelectionType();
  bool fits = false;
  // One matching code is enough; zeros are unused slots.
  for (int code : form.codes)
    if (code != 0 && type.Has(code)) fits = true;
  if (!fits) return false;
  std::vector<znItemHandle> items;
  if (!TakeGeneratorItems(document, form.accessor, items)) return false;
  // Set before the add runs, since the add receives this generator and may read it.
  if (form.arc) arcDistance = 1;
  if (form.accessor == znGeneratorAccessor::eachItem) {
    // One add per item in one step; the last one is the run's answer.
    for (const znItemHandle& item : items) made = form.add(document, *this, {item});
  } else {
    made = form.add(document, *this, items);
  }
  return true;
}

znItemHandle znDrawView::ItemGenerator::Generate(znDoc& document) {
  std::shared_ptr<znItem> made;
  if (!TryForm(document, row.form, made)) TryForm(document, row.alternate, made);
  return made;
}

// Skips codes, accessor and alternate form. The add gets an empty list, so it has to take its
// items from the document.
znItemHandle znDrawView::EnvelopeGenerator::Generate(znDoc& document) {
  if (!row.form.add || !IsEnvelopeSelection(document.GetSelectionType())) return znItemHandle();
  return row.form.add(document, *this, {});
}

wxString znDrawView::ItemGenerator::GetCommandName() const {
  return wxGetTranslation(row.name);
}

bool znDrawView::ItemGenerator::WantsImmediateResult() const {
  switch (row.immediate) {
    case znImmediateResult::never: return false;
    case znImmediateResult::always: return true;
    case znImmediateResult::whenSymbolic: return numeric == 0;
    // An arc measured in numeric form (numeric 1, arcDistance 1) wants its result at once here,
    // but not under whenSymbolic.
    case znImmediateResult::whenSymbolicOrArc: return numeric == 0 || arcDistance != 0;
  }
  return false;
}

bool znDrawView::ItemGenerator::WantsValueEdit() const {
  return row.valueEdit;
}

void znDrawView::ItemGenerator::PlaceNewItem(znDrawView& view, const znItemHandle& item) {
  PlaceNewGeneratorItem(view, row.placement, item);
}

std::shared_ptr<znDocUndo> znDrawView::ItemGenerator::MakeUndoScope(znDoc* document) const {
  return std::make_shared<znDocUndo>(document, GetCommandName());
}

bool znDrawView::DistanceGenerator::BothParentsArePoints(const znItemHandle& handle) {
  auto* distance = AsPtr<znDistance>(handle.lock().get());
  // The count is checked before parents 0 and 1 are read.
  if (!distance || distance->GetParentCount() != 2) return false;
  return Is<znPoint>(distance->GetParent(0).lock()) && Is<znPoint>(distance->GetParent(1).lock());
}
