// The document's cached list of selected items, in priority order, rebuilt when stale.
#pragma once

#include <list>
#include <memory>

#include "document/items/znItem.h"
#include "document/model/znSelectionType.h"
#include "document/results/znResultSettings.h"

class znModelDocument;

class znDocSelectionList {
 public:
  explicit znDocSelectionList(znModelDocument* owner) : document(owner) {}
  virtual ~znDocSelectionList() = default;

  // Rebuilds when stale; answers whether one item with result settings is selected.
  int Refresh();
  void MarkStale() { stale = true; }
  void ForEachSelected(znItemVisitor& visitor);
  bool GetSingle(znItemHandle& item);
  // Two selected items, or the ends of one selected segment.
  bool GetPair(znItemHandle& a, znItemHandle& b);
  // Three selected items, or a pair with a segment in it, the segment's ends in its place.
  bool GetTriple(znItemHandle& a, znItemHandle& b, znItemHandle& c);
  znSelectionType GetSelectionType() {
    Refresh();
    return selectionType;
  }
  const std::list<znItemHandle>& Items() {
    Refresh();
    return items;
  }
  // The single selected item's result settings, its symbolic flag saying whether its result is
  // exact; false unless one item with results is selected.
  bool GetCommonResultSettings(znResultSettings& settings);
  // Stored into the single selected item when it takes them.
  bool SetResultSettings(const znResultSettings& settings);

  int hasResultSettings = 0;
  znResultSettings cachedSettings;
  znModelDocument* document;
  std::list<znItemHandle> items;
  znSelectionType selectionType;
  bool stale = true;
};
