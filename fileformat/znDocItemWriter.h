// What the document writer asks of the item writer: the items in their groups, the selection
// copy's marks, and the property elements of the settings section.
#pragma once

#include <memory>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItem.h"

class znDoc;
class wxXmlOutputStream;

class znDocItemWriter {
 public:
  // For a selection copy the selected items and what they need; picture data only when saving;
  // for neither (an undo snapshot), the new labels still waiting for their first place.
  znDocItemWriter(znDoc& document, wxXmlOutputStream& out, bool selectionOnly, bool save);
  ~znDocItemWriter();
  znDocItemWriter(const znDocItemWriter&) = delete;
  znDocItemWriter& operator=(const znDocItemWriter&) = delete;

  // Every group with its banner, every item in the item set's order.
  void WriteItems();
  // After WriteItems: whether the item went into the text.
  bool IsWritten(const znItemHandle& item);
  // The items a selection copy takes along are selected while the sections after the items
  // are written.
  void SelectPending(bool selected);

  // The property elements of a category's defaults, every property written.
  static void WriteCategoryDefaults(wxXmlOutputStream& out, const znDisplayProperties& properties,
                                    int category);

 private:
  struct State;
  std::unique_ptr<State> state_;
};
