// The named-values snapshot of the user variables: variable handles with one flag byte each.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ZQReal.h"
#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/ZQName.h"

// Each entry holds a handle on a variable node, which carries the name and the value, and a
// flag byte (whether the variable is fixed). A fresh entry holds the integer 0: it has an empty
// name and the value 0. Indexes outside the array are the caller's error and are refused by
// returning the fresh entry's name and value, or by changing nothing.
class variable_array {
 public:
  // n fresh entries in place of the old ones.
  void resize(std::int32_t n) { entries_.assign(n < 0 ? 0 : static_cast<std::size_t>(n), Entry()); }
  void clear() { entries_.clear(); }
  std::int32_t count() const { return static_cast<std::int32_t>(entries_.size()); }

  // One entry more at the end, for the code that fills the snapshot in one pass.
  void append(const SymScalar& variable, std::uint8_t flag) {
    entries_.push_back(Entry{variable, flag});
  }
  // The entry's variable handle, for the code that fills the snapshot.
  void set_variable(std::int32_t i, const SymScalar& variable) {
    if (Valid(i)) entries_[i].variable = variable;
  }
  const SymScalar& variable_at(std::int32_t i) const {
    static const SymScalar none;
    return Valid(i) ? entries_[i].variable : none;
  }
  // The name of the entry's variable; empty for an entry that holds no variable.
  ZQName name_at(std::int32_t i) const {
    const auto* node =
        Valid(i) ? dynamic_cast<const RVVariable*>(entries_[i].variable.Node()) : nullptr;
    return node ? node->Name() : ZQName();
  }
  ZQReal value_at(std::int32_t i) const {
    return Valid(i) ? entries_[i].variable.Value() : ZQReal(0.0);
  }
  // Stores the value in the entry's handle and its variable node.
  void set_value(std::int32_t i, const ZQReal& value) {
    if (Valid(i)) entries_[i].variable.SetValue(value);
  }
  // The entry's variable may be given a value: it is neither locked nor bound.
  bool is_assignable(std::int32_t i) const {
    const auto* node =
        Valid(i) ? dynamic_cast<const RVVariable*>(entries_[i].variable.Node()) : nullptr;
    return node && !node->IsLocked() && !node->IsBound();
  }
  std::uint8_t flag_at(std::int32_t i) const { return Valid(i) ? entries_[i].flag : 0; }
  void set_flag(std::int32_t i, std::uint8_t flag) {
    if (Valid(i)) entries_[i].flag = flag;
  }

 private:
  struct Entry {
    SymScalar variable;
    std::uint8_t flag = 0;
  };

  bool Valid(std::int32_t i) const { return i >= 0 && i < count(); }

  std::vector<Entry> entries_;
};
