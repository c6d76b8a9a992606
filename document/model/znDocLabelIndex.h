// The labels of a document's points gathered by one walk over its items, for a run that asks
// for the labels of many points (a transformation making many images, a file being read)
// instead of one walk each.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "document/items/znItemVisitor.h"

class znModelDocument;

class znDocLabelIndex {
 public:
  // Each point's first label in priority order, as the document's own search finds it.
  explicit znDocLabelIndex(znModelDocument& document);

  // The label, empty when the point has none. False when the label found has gone or hangs
  // elsewhere since: the caller then searches itself.
  bool Find(const znItem* point, znItemHandle& label);
  // An item entering the item set: a label among them is looked at on the next search, when
  // its point is given.
  void Entered(const std::shared_ptr<znItem>& item);
  // A label that now hangs on the point; a point whose label still hangs on it keeps that one,
  // as a later label visits later.
  void Added(const znItem* point, const znItemHandle& label);
  // The item set emptied.
  void Clear();

 private:
  std::unordered_map<const znItem*, znItemHandle> labels_;
  std::vector<znItemHandle> pending_;
};

// Lends the document an index of its labels for the scope, unless one is lent already.
class znDocLabelIndexScope {
 public:
  explicit znDocLabelIndexScope(znModelDocument& document);
  znDocLabelIndexScope(const znDocLabelIndexScope&) = delete;
  znDocLabelIndexScope& operator=(const znDocLabelIndexScope&) = delete;
  ~znDocLabelIndexScope();

 private:
  znModelDocument& document_;
  std::unique_ptr<znDocLabelIndex> index_;
};
