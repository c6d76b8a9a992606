// Inflating a zlib or gzip stream (the header is detected) under a cap on the inflated size.
#include "toolkit/InflateBytes.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

InflateResult InflateBytes(const void* bytes, std::size_t count, std::uint64_t maxInflated,
                           std::string& out) {
  out.clear();
  z_stream stream{};
  // 15 window bits, plus 32: take a zlib or a gzip header, whichever comes.
  if (inflateInit2(&stream, 15 + 32) != Z_OK) return InflateResult::kBadData;
  const auto* next = static_cast<const unsigned char*>(bytes);
  std::size_t left = count;
  unsigned char buffer[16384];
  InflateResult result = InflateResult::kBadData;
  for (;;) {
    if (stream.avail_in == 0 && left > 0) {
      const auto take = static_cast<uInt>(std::min<std::size_t>(left, UINT_MAX));
      stream.next_in = const_cast<unsigned char*>(next);
      stream.avail_in = take;
      next += take;
      left -= take;
    }
    stream.next_out = buffer;
    stream.avail_out = sizeof buffer;
    const int status = inflate(&stream, Z_NO_FLUSH);
    const std::size_t produced = sizeof buffer - stream.avail_out;
    if (out.size() + produced > maxInflated) {
      result = InflateResult::kTooBig;
      break;
    }
    out.append(reinterpret_cast<const char*>(buffer), produced);
    if (status == Z_STREAM_END) {
      // Anything after the stream's end is not part of the reply.
      if (stream.avail_in == 0 && left == 0) result = InflateResult::kDone;
      break;
    }
    if (status != Z_OK && status != Z_BUF_ERROR) break;
    // No progress with all input used: the stream was cut short.
    if (status == Z_BUF_ERROR && stream.avail_in == 0 && left == 0) break;
    if (produced == 0 && stream.avail_in == 0 && left == 0) break;
  }
  inflateEnd(&stream);
  if (result != InflateResult::kDone) out.clear();
  return result;
}
