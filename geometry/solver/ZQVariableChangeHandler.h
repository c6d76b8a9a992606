// The document's handler of changed variable values.
#pragma once

#include <cstdint>

class ZQVariableChangeHandler {
 public:
  virtual ~ZQVariableChangeHandler() = default;
  static constexpr std::int32_t kValuesChanged = 1;
  static constexpr std::int32_t kBindingsRebuilt = 2;
  // The values of the user's variables changed (1) or their bindings were rebuilt (2): the
  // document refreshes what shows them.
  virtual void variables_changed(std::int32_t code) = 0;
};
