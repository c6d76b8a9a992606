// MD5 digests (RFC 1321) of texts, streams and files as 32 lower-case hexadecimal digits.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

class wxInputStream;

// The standard incremental state: four words, the bit count and a block buffer.
class MD5Context {
 public:
  MD5Context();
  void Update(const void* bytes, std::size_t count);
  // Pads, appends the bit count and gives the digest text; the context is spent afterwards.
  wxString FinishHex();

 private:
  void Transform(const std::uint8_t block[64]);

  std::uint32_t state_[4];
  std::uint64_t bitCount_ = 0;
  std::uint8_t buffer_[64];
};

// The digest of every byte of the text's UTF-8 form.
wxString MD5OfString(const wxString& text);
// Read in blocks of 102400 bytes to the stream's end; empty when the stream is not usable or
// delivers no byte at all (an empty file included).
wxString MD5OfStream(wxInputStream& stream);
// Empty for a file that cannot be opened.
wxString MD5OfFile(const wxString& path);
