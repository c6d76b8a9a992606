// The one item of a class in a document, for tests that check an operation made or left exactly
// one.
#pragma once

#include <memory>

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

// Null unless the document holds exactly one item of the class; the count, when asked, is how
// many it holds.
template <class T>
std::shared_ptr<T> OnlyItem(znDoc& document, int* count = nullptr) {
  struct Finder : znItemVisitor {
    void VisitItem(znItem& item, const znItemHandle& self) override {
      if (!dynamic_cast<T*>(&item)) return;
      ++n;
      found = std::dynamic_pointer_cast<T>(self.lock());
    }
    int n = 0;
    std::shared_ptr<T> found;
  } finder;
  document.Accept(finder, false);
  if (count) *count = finder.n;
  return finder.n == 1 ? finder.found : nullptr;
}
