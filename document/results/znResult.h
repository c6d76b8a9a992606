// One result as the background evaluation publishes it and the items hand it out: values, a
// state, a serial, a name and display settings.
#pragma once

#include <cstdint>

#include "document/results/znResultSettings.h"
#include "document/results/znValueObject.h"
#include "engine/core/CEString.h"
#include "engine/nodes/ZQName.h"

class znResult {
 public:
  enum State : std::int32_t { kNone = 0, kEvaluating = 1, kPartial = 2, kComplete = 3 };

  znResult() = default;
  explicit znResult(std::int32_t resultState) : state(resultState) {}
  // The value is both the original and the latest value.
  znResult(const znValuePtr& value, std::int32_t resultState)
      : originalValue(value), latestValue(value), state(resultState) {}

  znValuePtr GetValue() const { return latestValue; }
  znValuePtr GetOriginalValue() const { return originalValue; }
  // The next result serial of the program.
  void AssignSerial();
  static std::int32_t NextSerial();

  znResultSettings settings;
  ZQName name;
  std::int32_t serial = -1;
  znValuePtr originalValue;
  znValuePtr latestValue;
  std::int32_t state = kNone;
  CEString text;
};
