// What every edit operation asks of the document it edits: its history, its engine, its items,
// its solve lock and its views, so that the operations build without the document's header.
#pragma once

#include <memory>

#include "document/items/znItem.h"

class SymFigureEngine;
class znItemVisitor;
class znModelDocument;

class znEditContext {
 public:
  // The document whose history stores the operation's step (the one znDocUndo takes).
  virtual znModelDocument* StepDocument() = 0;
  // The engine, made at the first use; null only when none can be made.
  virtual SymFigureEngine* FigureEngine() = 0;
  // The engine without making one; null before the first use.
  virtual SymFigureEngine* ExistingEngine() const = 0;
  // The document's own shared item, null for one it does not hold.
  virtual std::shared_ptr<znItem> HeldItem(const znItem& item) const = 0;
  // Every item, in the document's order.
  virtual void VisitItems(znItemVisitor& visitor) = 0;
  // The item moves onto another object of the engine; false when it will not take it.
  virtual bool ReplaceItemGeometry(const std::shared_ptr<znItem>& item,
                                   const gobject_ptr& object) = 0;

  // The solve lock (znEditSolveLock): the figure solves and the views update once, when the
  // outermost lock ends.
  virtual void BeginSolveLock() = 0;
  virtual void EndSolveLock() = 0;

  virtual void MarkResultsDirty() = 0;
  virtual void UpdateViews() = 0;
  virtual void MarkModified() = 0;

 protected:
  ~znEditContext() = default;
};
