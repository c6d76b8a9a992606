// MD5 digests (RFC 1321) of texts, streams and files as 32 lower-case hexadecimal digits.
#include "toolkit/MD5Digest.h"

#include <wx/filename.h>
#include <wx/stream.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "toolkit/Utf8Bytes.h"

namespace {

// Computes the digest incrementally: Update collects bytes in a 64-byte buffer and hands each full
// buffer to Transform, which folds it into the four state words. FinishHex pads through the same
// Update and prints the words, so a context serves for one message. The text and stream helpers
// each use a fresh context, and the file helper goes through the stream one. The number of
// buffered bytes is not stored but worked out from the bit count.
constexpr std::uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
constexpr int kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                            5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                            4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                            6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

// The shifts in kShift run from 4 to 23; an n of 0 would shift right by 32, which is undefined.
std::uint32_t RotateLeft(std::uint32_t x, int n) {
  return (x << n) | (x >> (32 - n));
}

}  // namespace

MD5Context::MD5Context() : state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, buffer_{} {}

void MD5Context::Transform(const std::uint8_t block[64]) {
  std::uint32_t m[16];
  // Bytes are joined lowest first whatever the machine's byte order: 01 02 03 04 gives 0x04030201.
  for (int i = 0; i < 16; ++i)
    m[i] = std::uint32_t{block[4 * i]} | std::uint32_t{block[4 * i + 1]} << 8 |
           std::uint32_t{block[4 * i + 2]} << 16 | std::uint32_t{block[4 * i + 3]} << 24;
  std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
  for (int i = 0; i < 64; ++i) {
    std::uint32_t f;
    int g;
    if (i < 16) {
      f = (b & c) | (~b & d);
      g = i;
    } else if (i < 32) {
      f = (d & b) | (~d & c);
      // Each group of 16 steps visits the words in its own order; here i = 16, 17, 18 picks words
      // 1, 6, 11.
      g = (5 * i + 1) % 16;
    } else if (i < 48) {
      f = b ^ c ^ d;
      g = (3 * i + 5) % 16;
    } else {
      f = c ^ (b | ~d);
      g = (7 * i) % 16;
    }
    const std::uint32_t next = d;
    d = c;
    c = b;
    b = b + RotateLeft(a + f + kSine[i] + m[g], kShift[i]);
    a = next;
  }
  state_[0] += a;
  state_[1] += b;
  state_[2] += c;
  state_[3] += d;
}

void MD5Context::Update(const void* bytes, std::size_t count) {
  const auto* in = static_cast<const std::uint8_t*>(bytes);
  // Taken before the count is raised: after 70 earlier bytes, 6 are waiting in the buffer and the
  // next copy takes at most 58.
  std::size_t used = static_cast<std::size_t>((bitCount_ / 8) % 64);
  bitCount_ += static_cast<std::uint64_t>(count) * 8;
  while (count > 0) {
    const std::size_t take = std::min(count, 64 - used);
    std::memcpy(buffer_ + used, in, take);
    used += take;
    in += take;
    count -= take;
    if (used == 64) {
      Transform(buffer_);
      used = 0;
    }
  }
}

wxString MD5Context::FinishHex() {
  // Saved first, because the padding below goes through Update and raises bitCount_, while the
  // appended length must be that of the message alone.
  const std::uint64_t bits = bitCount_;
  const std::uint8_t one = 0x80;
  // The 0x80 byte is always added, then zeros up to 56 modulo 64, leaving room for the 8 length
  // bytes. A 3-byte message gets 52 zeros and fills one block; a 56-byte one gets 63 and fills
  // two.
  Update(&one, 1);
  const std::uint8_t zero = 0;
  while ((bitCount_ / 8) % 64 != 56) Update(&zero, 1);
  std::uint8_t length[8];
  for (int i = 0; i < 8; ++i) length[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  Update(length, 8);
  static const char kHex[] = "0123456789abcdef";
  wxString text;
  for (std::uint32_t word : state_) {
    for (int i = 0; i < 4; ++i) {
      // Low byte first, as in Transform: a word 0x67452301 prints as 01234567.
      const auto byte = static_cast<std::uint8_t>(word >> (8 * i));
      text += kHex[byte >> 4];
      text += kHex[byte & 0xF];
    }
  }
  return text;
}

wxString MD5OfString(const wxString& text) {
  const std::string utf8 = Utf8Bytes(text);
  MD5Context context;
  context.Update(utf8.data(), utf8.size());
  return context.FinishHex();
}

wxString MD5OfStream(wxInputStream& stream) {
  if (!stream.IsOk()) return wxString();
  std::vector<char> block(102400);
  MD5Context context;
  bool any = false;
  while (true) {
    stream.Read(block.data(), block.size());
    const std::size_t got = stream.LastRead();
    if (got > 0) {
      any = true;
      context.Update(block.data(), got);
    }
    // Tested after the update, so a last short block that arrives together with the end is still
    // hashed.
    if (got == 0 || stream.Eof() || !stream.IsOk()) break;
  }
  return any ? context.FinishHex() : wxString();
}

wxString MD5OfFile(const wxString& path) {
  if (!wxFileName::FileExists(path)) return wxString();
  wxFileInputStream file(path);
  return MD5OfStream(file);
}
