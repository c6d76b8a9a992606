// The size and kind a picture's encoded bytes declare, read from its header without decoding.
#include "document/items/znPictureHeader.h"

#include <algorithm>
#include <cstring>

namespace znPictureHeaderFile {

// Finds the type and size that encoded picture bytes declare, without decoding them. Read tries
// the PNG, JPEG, GIF and BMP readers in turn until one recognises its signature and finds its
// size. The small number helpers check no bounds, so a reader must compare offsets with the byte
// count before calling them. The GIF reader totals its own pixels; for the other formats Read
// multiplies width by height.
std::uint32_t Big16(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) << 8 | p[1];
}
std::uint32_t Big32(const unsigned char* p) {
  return Big16(p) << 16 | Big16(p + 2);
}
std::uint32_t Little16(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[1]) << 8 | p[0];
}
// The halves are joined unsigned and then cast, so the bytes FE FF FF FF read as -2.
std::int32_t Little32(const unsigned char* p) {
  return static_cast<std::int32_t>(Little16(p + 2) << 16 | Little16(p));
}

bool ReadPng(const unsigned char* b, std::size_t n, znPictureHeader& out) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The 24 bytes cover the signature, the first chunk's length and type, and the two sizes.
  if (n < 24 || std::memcmp(b, kSignature, 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0)
    return false;
  out.type = wxBITMAP_TYPE_PNG;
  out.width = Big32(b + 16);
  out.height = Big32(b + 20);
  return true;
}

// The first frame header's size; markers are walked by their lengths, never into the scan.
bool ReadJpeg(const unsigned char* b, std::size_t n, znPictureHeader& out) {
  if (n < 4 || b[0] != 0xff || b[1] != 0xd8) return false;
  std::size_t at = 2;
  while (at + 4 <= n) {
    if (b[at] != 0xff) return false;
    const unsigned char marker = b[at + 1];
    // Extra FF bytes may pad a marker; moving on by one lets the last FF pair with the code.
    if (marker == 0xff) {
      ++at;
      continue;
    }
    at += 2;
    // These markers stand alone, with no length field after them.
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;
    if (marker == 0xd9 || marker == 0xda) return false;
    if (at + 2 > n) return false;
    const std::uint32_t length = Big16(b + at);
    // The length counts its own two bytes, so a smaller value cannot be valid.
    if (length < 2) return false;
    // C4, C8 and CC lie within the frame range but are not frame headers.
    const bool frame =
        marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      // Seven bytes hold the length, the sample precision, the height and the width, in that
      // order.
      if (length < 7 || at + 7 > n) return false;
      out.type = wxBITMAP_TYPE_JPEG;
      out.height = Big16(b + at + 3);
      out.width = Big16(b + at + 5);
      return true;
    }
    at += length;
  }
  return false;
}

// The logical screen and every image descriptor, each of which a decoder allocates.
bool ReadGif(const unsigned char* b, std::size_t n, znPictureHeader& out) {
  if (n < 13 || (std::memcmp(b, "GIF87a", 6) != 0 && std::memcmp(b, "GIF89a", 6) != 0))
    return false;
  std::int64_t w = Little16(b + 6), h = Little16(b + 8);
  std::uint64_t pixels = 0;
  std::size_t at = 13;
  // The low three bits k stand for 2^(k+1) colours of 3 bytes each: k = 7 skips 3 << 8 = 768
  // bytes.
  if (b[10] & 0x80) at += std::size_t{3} << ((b[10] & 7) + 1);
  const auto skipBlocks = [&]() {
    while (at < n && b[at] != 0) at += std::size_t{b[at]} + 1;
    ++at;
  };
  while (at < n && b[at] != 0x3b) {
    if (b[at] == 0x21) {
      at += 2;
      skipBlocks();
    } else if (b[at] == 0x2c) {
      if (at + 10 > n) break;
      // A frame can reach beyond the screen: on a screen 100 wide, a frame at 80 that is 50 wide
      // gives 130.
      w = std::max<std::int64_t>(w, Little16(b + at + 1) + std::int64_t{Little16(b + at + 5)});
      h = std::max<std::int64_t>(h, Little16(b + at + 3) + std::int64_t{Little16(b + at + 7)});
      pixels += std::uint64_t{Little16(b + at + 5)} * Little16(b + at + 7);
      const unsigned char flags = b[at + 9];
      at += 10;
      if (flags & 0x80) at += std::size_t{3} << ((flags & 7) + 1);
      ++at;  // the code size
      skipBlocks();
    } else {
      // An unknown block ends the walk but not the read; the sizes gathered so far are still
      // reported.
      break;
    }
  }
  out.type = wxBITMAP_TYPE_GIF;
  out.width = w;
  out.height = h;
  // Two 100 by 100 frames on a screen of that size count 20000 pixels; with no frames the screen's
  // 10000 stand.
  out.pixels = std::max<std::uint64_t>(pixels, static_cast<std::uint64_t>(w * h));
  return true;
}

bool ReadBmp(const unsigned char* b, std::size_t n, znPictureHeader& out) {
  if (n < 26 || b[0] != 'B' || b[1] != 'M') return false;
  out.type = wxBITMAP_TYPE_BMP;
  const std::int32_t headerSize = Little32(b + 14);
  // The 12-byte header stores 16-bit sizes; the longer ones store signed 32-bit sizes, where a
  // negative height means rows run top down.
  if (headerSize == 12) {
    out.width = Little16(b + 18);
    out.height = Little16(b + 20);
  } else {
    out.width = Little32(b + 18);
    const std::int64_t h = Little32(b + 22);
    out.height = h < 0 ? -h : h;
  }
  return true;
}

}  // namespace znPictureHeaderFile

bool znPictureHeader::Read(const unsigned char* bytes, std::size_t count, znPictureHeader& out) {
  using namespace znPictureHeaderFile;
  out = znPictureHeader();
  if (!bytes) return false;
  if (!ReadPng(bytes, count, out) && !ReadJpeg(bytes, count, out) && !ReadGif(bytes, count, out) &&
      !ReadBmp(bytes, count, out))
    return false;
  if (out.pixels == 0 && out.width > 0 && out.height > 0)
    out.pixels = static_cast<std::uint64_t>(out.width) * static_cast<std::uint64_t>(out.height);
  return true;
}
