// Reads figure bytes from untrusted files: inflates zlib and gzip streams in blocks under a cap
// and refuses, with its reason, any stream that is cut, damaged, followed by more data or too big.
#include "fileformat/znDocInflater.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>

namespace {
namespace znDocInflaterSteps {

constexpr std::size_t kInflateBlock = std::size_t{1} << 16;

// Ends the inflate stream however the loop leaves.
struct InflateStream {
  z_stream z{};
  bool ready = false;
  ~InflateStream() {
    if (ready) inflateEnd(&z);
  }
};

std::wstring DataErrorReason(const char* message) {
  const std::string text = message ? message : "";
  if (text == "incorrect data check") return L"checksum mismatch";
  if (text == "incorrect length check") return L"size mismatch";
  if (text == "incorrect header check" || text == "unknown compression method")
    return L"not a zlib or gzip stream";
  return L"damaged compressed data (" + std::wstring(text.begin(), text.end()) + L")";
}

}  // namespace znDocInflaterSteps
}  // namespace

std::wstring znDocInflater::TooLargeReason(std::size_t cap) {
  const std::size_t mebibyte = std::size_t{1} << 20;
  if (cap % mebibyte == 0)
    return L"larger than " + std::to_wstring(cap / mebibyte) + L" MiB when inflated";
  return L"larger than " + std::to_wstring(cap) + L" bytes when inflated";
}

bool znDocInflater::Inflate(const void* bytes, std::size_t count, std::size_t cap,
                            std::vector<std::uint8_t>& out, std::wstring& reason) {
  using namespace znDocInflaterSteps;
  out.clear();
  reason.clear();
  if (count == 0) {
    reason = L"truncated";
    return false;
  }
  InflateStream stream;
  // 15 + 32: a zlib or a gzip header, told apart by the stream itself.
  if (inflateInit2(&stream.z, 15 + 32) != Z_OK) {
    reason = L"out of memory";
    return false;
  }
  stream.ready = true;
  const auto* input = static_cast<const Bytef*>(bytes);
  std::size_t consumed = 0;
  int code = Z_OK;
  while (code != Z_STREAM_END) {
    if (stream.z.avail_in == 0 && consumed < count) {
      const std::size_t chunk =
          std::min<std::size_t>(count - consumed, std::numeric_limits<uInt>::max());
      stream.z.next_in = const_cast<Bytef*>(input + consumed);
      stream.z.avail_in = static_cast<uInt>(chunk);
      consumed += chunk;
    }
    const std::size_t before = out.size();
    // One block past the cap is enough to know the text is too large.
    if (before > cap) break;
    out.resize(before + kInflateBlock);
    stream.z.next_out = out.data() + before;
    stream.z.avail_out = static_cast<uInt>(kInflateBlock);
    code = inflate(&stream.z, Z_NO_FLUSH);
    out.resize(before + (kInflateBlock - stream.z.avail_out));
    if (code == Z_STREAM_END) break;
    if (code == Z_DATA_ERROR) {
      reason = DataErrorReason(stream.z.msg);
      out.clear();
      return false;
    }
    if (code == Z_MEM_ERROR) {
      reason = L"out of memory";
      out.clear();
      return false;
    }
    // A figure is never written against a preset dictionary, and inflate waits for one for ever.
    if (code == Z_NEED_DICT) {
      reason = L"not a zlib or gzip stream";
      out.clear();
      return false;
    }
    // No progress is possible: the input ran out before the stream's trailer (input is handed
    // over before every call, so there is nothing else inflate could be waiting for).
    if (code == Z_BUF_ERROR) {
      reason =
          stream.z.avail_in == 0 && consumed >= count ? L"truncated" : L"damaged compressed data";
      out.clear();
      return false;
    }
    if (stream.z.avail_in == 0 && consumed >= count && out.size() == before) {
      reason = L"truncated";
      out.clear();
      return false;
    }
  }
  if (out.size() > cap) {
    reason = TooLargeReason(cap);
    out.clear();
    return false;
  }
  if (code != Z_STREAM_END) {
    reason = L"truncated";
    out.clear();
    return false;
  }
  if (stream.z.avail_in != 0 || consumed < count) {
    reason = L"data after the compressed stream";
    out.clear();
    return false;
  }
  return true;
}

bool znDocInflater::ReadFile(const std::filesystem::path& path, bool compressed, std::size_t cap,
                             std::vector<std::uint8_t>& out, std::wstring& reason) {
  out.clear();
  reason.clear();
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    reason = L"cannot be read";
    return false;
  }
  // A compressed stream is never much larger than what it holds; a bigger file is not a figure.
  if (size > cap) {
    reason = TooLargeReason(cap);
    return false;
  }
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(size));
  std::ifstream file(path, std::ios::binary);
  if (!file ||
      !file.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(size)) ||
      file.peek() != std::ifstream::traits_type::eof()) {
    reason = L"cannot be read";
    return false;
  }
  if (!compressed) {
    out = std::move(raw);
    return true;
  }
  return Inflate(raw.data(), raw.size(), cap, out, reason);
}
