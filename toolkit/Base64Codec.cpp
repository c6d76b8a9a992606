// Base64 (RFC 4648, standard alphabet, "=" padding) of bytes, texts and files.
#include "toolkit/Base64Codec.h"

#include <wx/ffile.h>
#include <wx/filename.h>

#include <string>
#include <vector>

#include "toolkit/Utf8Bytes.h"

namespace {

// Turns bytes into Base64 characters and back through two primitives, with wrappers that add
// strings and files. Both primitives work in 24-bit groups, three bytes against four characters,
// and check the caller's room against a length computed from the input size before writing, so
// their loops carry no bounds checks. Texts pass through UTF-8 and then the byte routines. No
// state is kept between calls.
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The sextet of an alphabet character, -1 for padding, -2 for anything else.
int Sextet(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  if (c == '=') return -1;
  return -2;
}

void SetError(int* error, int value) {
  if (error) *error = value;
}

}  // namespace

std::size_t Base64Encode(const void* source, std::size_t count, char* destination,
                         std::size_t capacity, std::size_t lineLength, int* error) {
  SetError(error, kBase64Ok);
  const std::size_t encoded = Base64Codec::EncodedLength(count);
  // Subtracting 1 keeps a break from following a full last line: with lines of 76, 76 characters
  // need no break, while 80 need 79 / 76 = 1, so 82 in all.
  const std::size_t breaks = lineLength > 0 && encoded > 0 ? (encoded - 1) / lineLength : 0;
  const std::size_t needed = encoded + 2 * breaks;
  if (!destination) return needed;
  if (capacity < needed) {
    SetError(error, kBase64NoRoom);
    return 0;
  }
  const auto* in = static_cast<const unsigned char*>(source);
  std::size_t written = 0, onLine = 0;
  // The break goes in front of the character that would overflow the line, never after the last
  // one, which matches the count in `needed`.
  auto put = [&](char c) {
    if (lineLength > 0 && onLine == lineLength) {
      destination[written++] = '\r';
      destination[written++] = '\n';
      onLine = 0;
    }
    destination[written++] = c;
    ++onLine;
  };
  for (std::size_t i = 0; i < count; i += 3) {
    const std::size_t left = count - i;
    // Missing bytes of the last group count as zero bits. The single byte 0x4D gives sextets 19
    // and 16, then two pads: "TQ==".
    const unsigned bits = unsigned{in[i]} << 16 | (left > 1 ? unsigned{in[i + 1]} << 8 : 0) |
                          (left > 2 ? unsigned{in[i + 2]} : 0);
    put(kAlphabet[(bits >> 18) & 63]);
    put(kAlphabet[(bits >> 12) & 63]);
    put(left > 1 ? kAlphabet[(bits >> 6) & 63] : '=');
    put(left > 2 ? kAlphabet[bits & 63] : '=');
  }
  return written;
}

std::size_t Base64Decode(void* destination, const char* source, std::size_t count,
                         std::size_t capacity, int flags, std::size_t* errorPosition, int* error) {
  SetError(error, kBase64Ok);
  const std::size_t needed = Base64Codec::DecodedLength(count);
  if (!destination) return needed;
  // The room is measured against the worst case, not the real result: "TQ==" needs 3 bytes of
  // capacity though it yields 1.
  if (capacity < needed) {
    SetError(error, kBase64NoRoom);
    return 0;
  }
  auto* out = static_cast<unsigned char*>(destination);
  std::size_t written = 0;
  unsigned bits = 0;
  int inGroup = 0, padding = 0;
  // A group of n sextets, `pads` of them padding, holds n - 1 - pads whole bytes.
  auto flush = [&] {
    const int bytes = inGroup - 1 - padding;
    // Moves a short group up to the top of the 24 bits. "TQ" without padding has two sextets,
    // shifts by 12 and yields one byte, 0x4D; a lone sextet yields none.
    bits <<= 6 * (4 - inGroup);
    for (int k = 0; k < bytes; ++k)
      out[written++] = static_cast<unsigned char>(bits >> (16 - 8 * k));
    bits = 0;
    inGroup = 0;
  };
  for (std::size_t i = 0; i < count; ++i) {
    const auto c = static_cast<unsigned char>(source[i]);
    const int value = Sextet(c);
    if (value == -2) {
      const bool blank = c == ' ' || c == '\t' || c == '\b' || c == '\v';
      const bool lineEnd = c == '\r' || c == '\n';
      // Line ends are skipped under either flag, and blanks fail only under their own flag. On an
      // error, bytes of earlier groups may already be in the destination although 0 is returned.
      if ((blank && (flags & kBase64StrictBlanks)) ||
          (!blank && !lineEnd && (flags & kBase64StrictAlphabet))) {
        if (errorPosition) *errorPosition = i;
        SetError(error, kBase64BadCharacter);
        return 0;
      }
      continue;
    }
    bits = bits << 6 | static_cast<unsigned>(value < 0 ? 0 : value);
    if (value < 0) ++padding;
    if (++inGroup == 4) {
      flush();
      // `padding` is never reset, so decoding has to end here; whatever follows the padded group
      // is ignored.
      if (padding > 0) return written;
    }
  }
  if (inGroup > 0) flush();
  return written;
}

bool Base64Codec::DecodeToBuffer(const wxString& text, void* destination, std::size_t& capacity) {
  if (!destination || capacity < DecodedLength(text.length())) return false;
  // One byte per character; those above U+007F become a byte outside the alphabet.
  std::string bytes;
  bytes.reserve(text.length());
  for (const wxUniChar& c : text) {
    const auto code = static_cast<wxUint32>(c.GetValue());
    // UTF-8 could produce more bytes than characters, and the capacity check above would no longer
    // cover them.
    bytes.push_back(code < 0x80 ? static_cast<char>(code) : '\x80');
  }
  int error = kBase64Ok;
  const std::size_t decoded =
      Base64Decode(destination, bytes.data(), bytes.size(), capacity, 0, nullptr, &error);
  if (error != kBase64Ok) return false;
  capacity = decoded;
  return true;
}

wxString Base64Codec::EncodeBytes(const void* bytes, std::size_t count) {
  if (!bytes || count == 0) return wxString();
  std::string text(EncodedLength(count), '\0');
  const std::size_t n = Base64Encode(bytes, count, text.data(), text.size(), 0, nullptr);
  return wxString::FromAscii(text.data(), n);
}

wxString Base64Codec::EncodeFile(const wxString& path) {
  if (!wxFileName::FileExists(path)) return wxString();
  wxFFile file(path, "rb");
  if (!file.IsOpened()) return wxString();
  std::vector<char> bytes;
  char block[65536];
  while (!file.Eof()) {
    const std::size_t got = file.Read(block, sizeof block);
    // A failed read discards what was read so far, so a partial file is never encoded.
    if (file.Error()) return wxString();
    if (got == 0) break;
    bytes.insert(bytes.end(), block, block + got);
  }
  return EncodeBytes(bytes.data(), bytes.size());
}

wxString Base64Codec::EncodeText(const wxString& text) {
  const std::string utf8 = Utf8Bytes(text);
  return EncodeBytes(utf8.data(), utf8.size());
}

wxString Base64Codec::DecodeText(const wxString& text) {
  std::size_t capacity = DecodedLength(text.length());
  // The extra byte keeps the pointer non-null for an empty text, which DecodeToBuffer would
  // otherwise refuse.
  std::vector<char> bytes(capacity + 1);
  if (!DecodeToBuffer(text, bytes.data(), capacity)) return wxString();
  // `capacity` now holds the decoded length, so the unused tail of the buffer stays out of the
  // string.
  return wxString::FromUTF8(bytes.data(), capacity);
}
