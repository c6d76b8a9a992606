// What the output operations ask of the document beyond every operation's context: whether it
// holds a plot or table box, its variables' values, the selection and its removal, and the
// result size level.
#pragma once

#include <cstdint>
#include <list>

#include "document/edit/znEditContext.h"

class variable_array;

class znEditOutputContext : public virtual znEditContext {
 public:
  // Whether any plot or table box is held: their refresh walks the items only then.
  virtual bool HoldsPlotsOrTables() const = 0;
  // The current values of the engine's variables.
  virtual void VariableValues(variable_array& values) = 0;
  virtual std::list<znItemHandle> Selection() = 0;
  // The selected item, empty unless exactly one is selected.
  virtual znItemHandle SingleSelectedItem() = 0;
  // Exactly the items selected, the rest of the selection cleared.
  virtual void SelectOnly(const std::list<znItemHandle>& items) = 0;
  // The selection removed as the remove command removes it.
  virtual void RemoveSelectedItems() = 0;
  // The program's result size level, clamped to its range and stored.
  virtual void SetResultSizeLimit(std::int32_t level) = 0;

 protected:
  ~znEditOutputContext() = default;
};
