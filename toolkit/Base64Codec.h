// Base64 (RFC 4648, standard alphabet, "=" padding) of bytes, texts and files.
#pragma once

#include <wx/string.h>

#include <cstddef>

// Error codes of the primitives.
enum : int { kBase64Ok = 0, kBase64NoRoom = 1, kBase64BadCharacter = 3 };
// Decoding flags: a character outside the alphabet, or a blank, tab, backspace or vertical tab,
// is an error instead of being skipped.
enum : int { kBase64StrictAlphabet = 0x100, kBase64StrictBlanks = 0x200 };

// Encodes `count` bytes; with a line length, "\r\n" follows every that many characters but the
// last. Without a destination only the needed length is returned; with less room than that,
// `error` is kBase64NoRoom, nothing is written and 0 returned.
std::size_t Base64Encode(const void* source, std::size_t count, char* destination,
                         std::size_t capacity, std::size_t lineLength, int* error);
// Decodes `count` characters, skipping those outside the alphabet; "=" is a zero sextet and
// padding, and decoding ends after the group of four that holds it. Without a destination only
// the needed length is returned; with less room than that, nothing is written, `error` is
// kBase64NoRoom and 0 returned. Never writes more than DecodedLength(count) bytes.
std::size_t Base64Decode(void* destination, const char* source, std::size_t count,
                         std::size_t capacity, int flags, std::size_t* errorPosition, int* error);

// The program's entry points, all without line breaks.
class Base64Codec {
 public:
  static std::size_t EncodedLength(std::size_t bytes) { return (bytes + 2) / 3 * 4; }
  static std::size_t DecodedLength(std::size_t characters) {
    return (characters / 4 + (characters % 4 != 0 ? 1 : 0)) * 3;
  }
  // False, writing nothing, without a destination or with a capacity below DecodedLength of the
  // text's length; otherwise the decoded length replaces the capacity. Characters above U+007F
  // are outside the alphabet like any other.
  static bool DecodeToBuffer(const wxString& text, void* destination, std::size_t& capacity);
  static wxString EncodeBytes(const void* bytes, std::size_t count);
  // Empty when the file cannot be read.
  static wxString EncodeFile(const wxString& path);
  // The text's UTF-8 bytes, every one of them.
  static wxString EncodeText(const wxString& text);
  // The decoded bytes as UTF-8; empty when they are not valid UTF-8.
  static wxString DecodeText(const wxString& text);
};
