// The caps on what the program accepts from the network, in one place.
#pragma once

#include <cstdint>

// A text reply, as received.
inline constexpr std::uint64_t kMaxReplyBytes = 64ull << 20;
// A compressed reply once inflated.
inline constexpr std::uint64_t kMaxInflatedReplyBytes = 256ull << 20;
// A download, whether or not its size was announced.
inline constexpr std::uint64_t kMaxDownloadBytes = 1ull << 30;

// The caps one exchange applies; the defaults are the constants above (tests lower them).
struct NetworkLimits {
  std::uint64_t maxReplyBytes = kMaxReplyBytes;
  std::uint64_t maxInflatedReplyBytes = kMaxInflatedReplyBytes;
  std::uint64_t maxDownloadBytes = kMaxDownloadBytes;
};
