// The result size level and limit.
#include "document/results/znResultSizeLimit.h"

#include <limits>

namespace {

std::int32_t resultSizeCurrent = 6;
std::int32_t resultSizeDefault = znResultSizeLimit::kDefaultLevel;
bool resultSizeDefaultLoaded = false;
std::int32_t resultSizeDialog = 0;

constexpr std::int32_t kResultSizeLimits[znResultSizeLimit::kLevels] = {
    0, 16, 32, 64, 128, 256, std::numeric_limits<std::int32_t>::max()};

}  // namespace

std::int32_t znResultSizeLimit::Clamp(std::int32_t level) {
  return level < 0 ? 0 : level >= kLevels ? kLevels - 1 : level;
}

std::int32_t znResultSizeLimit::LimitOf(std::int32_t level) {
  return kResultSizeLimits[Clamp(level)];
}

std::int32_t znResultSizeLimit::CurrentLevel() {
  return resultSizeCurrent;
}

void znResultSizeLimit::SetCurrentLevel(std::int32_t level) {
  resultSizeCurrent = level;
}

std::int32_t znResultSizeLimit::DefaultLevel() {
  return resultSizeDefault;
}

void znResultSizeLimit::SetDefaultLevel(std::int32_t level) {
  resultSizeDefault = level;
}

bool znResultSizeLimit::DefaultLoaded() {
  return resultSizeDefaultLoaded;
}

void znResultSizeLimit::MarkDefaultLoaded() {
  resultSizeDefaultLoaded = true;
}

bool SetDialogResultSizeLevel(std::int32_t level) {
  if (static_cast<std::uint32_t>(level) >= static_cast<std::uint32_t>(znResultSizeLimit::kLevels))
    return false;
  resultSizeDialog = level;
  return true;
}

std::int32_t GetDialogResultSizeLevel() {
  return resultSizeDialog;
}
