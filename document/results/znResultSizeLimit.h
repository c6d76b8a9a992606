// The program-wide result size level, its limit, and the level being edited in the settings
// dialog. GUI thread only.
#pragma once

#include <cstdint>

class znResultSizeLimit {
 public:
  static constexpr std::int32_t kLevels = 7;
  static constexpr std::int32_t kDefaultLevel = 4;
  // A level below 0 reads as 0, one above 6 as 6.
  static std::int32_t Clamp(std::int32_t level);
  static std::int32_t LimitOf(std::int32_t level);

  static std::int32_t CurrentLevel();
  static void SetCurrentLevel(std::int32_t level);
  static std::int32_t Limit() { return LimitOf(CurrentLevel()); }
  // Strictly greater than the current limit.
  static bool IsTooBig(std::int32_t size) { return size > Limit(); }

  // The level the document starts with, once loaded from the settings store.
  static std::int32_t DefaultLevel();
  static void SetDefaultLevel(std::int32_t level);
  static bool DefaultLoaded();
  static void MarkDefaultLoaded();
};

// Stores a level of 0 to 6 and answers true; any other leaves the stored one.
bool SetDialogResultSizeLevel(std::int32_t level);
std::int32_t GetDialogResultSizeLevel();
