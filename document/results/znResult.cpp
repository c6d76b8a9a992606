// Results.
#include "document/results/znResult.h"

#include <atomic>

namespace {

std::atomic<std::int32_t> resultNextSerial{0};

}  // namespace

std::int32_t znResult::NextSerial() {
  return resultNextSerial.fetch_add(1, std::memory_order_relaxed);
}

void znResult::AssignSerial() {
  serial = NextSerial();
}
