// What an item asks of the figure document it belongs to: its items, its selection, the values of
// its variables and its result services, so that items build without the document's header.
#pragma once

#include <list>
#include <memory>

#include "document/items/znItemVisitor.h"
#include "document/items/znResultGenerator.h"
#include "document/results/znBackgroundEvaluate.h"

class gobject;
class variable_array;

class znItemDocument {
 public:
  // Every item, in the document's order rather than the drawing order.
  virtual void VisitItems(znItemVisitor& visitor) = 0;
  // The item bound to the object, the managers asked too.
  virtual znItemHandle FindItemOf(const gobject* object) const = 0;
  virtual std::list<znItemHandle> SelectedItems() = 0;
  virtual void RemoveSelection() = 0;
  virtual void VariableValues(variable_array& values) = 0;
  virtual std::shared_ptr<znResultGenerator::Manager> ResultGeneratorManager() const = 0;
  virtual std::shared_ptr<znBackgroundEvaluate::Handler> BackgroundEvaluation() const = 0;

 protected:
  ~znItemDocument() = default;
};
