// Fuzz target: arbitrary bytes and texts through the base64 decoders, which must never write past
// the room they are given and must decode what they encode.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "toolkit/Base64Codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte takes the room away from the needed length, and picks the flags.
  const std::size_t shortBy = data[0] % 4;
  const int flags =
      (data[0] & 0x10 ? kBase64StrictAlphabet : 0) | (data[0] & 0x20 ? kBase64StrictBlanks : 0);
  const char* text = reinterpret_cast<const char*>(data + 1);
  const std::size_t count = size - 1;
  const std::size_t needed = Base64Decode(nullptr, text, count, 0, 0, nullptr, nullptr);
  const std::size_t room = needed >= shortBy ? needed - shortBy : 0;
  // Guard bytes after the room catch any write past it.
  std::vector<unsigned char> buffer(room + 16, 0xA5);
  int error = 0;
  std::size_t where = 0;
  const std::size_t decoded = Base64Decode(buffer.data(), text, count, room, flags, &where, &error);
  if (decoded > room) __builtin_trap();
  for (std::size_t i = room; i < buffer.size(); ++i)
    if (buffer[i] != 0xA5) __builtin_trap();
  if (shortBy > 0 && needed > 0 && (decoded != 0 || error != kBase64NoRoom)) __builtin_trap();

  // The same bytes as a wide text (Latin-1, so characters above U+007F occur).
  wxString wide;
  for (std::size_t i = 1; i < size; ++i) wide += wxUniChar(data[i] * 0x101u % 0x110000u);
  std::size_t capacity = Base64Codec::DecodedLength(wide.length());
  std::vector<unsigned char> out(capacity + 16, 0x5A);
  if (!Base64Codec::DecodeToBuffer(wide, out.data(), capacity)) __builtin_trap();
  for (std::size_t i = Base64Codec::DecodedLength(wide.length()); i < out.size(); ++i)
    if (out[i] != 0x5A) __builtin_trap();
  (void)Base64Codec::DecodeText(wide);

  // Whatever bytes were decoded encode and decode back to themselves.
  const wxString again = Base64Codec::EncodeBytes(out.data(), capacity);
  std::size_t back = Base64Codec::DecodedLength(again.length());
  std::vector<unsigned char> round(back + 1);
  if (!Base64Codec::DecodeToBuffer(again, round.data(), back) || back != capacity ||
      (capacity > 0 && std::memcmp(round.data(), out.data(), capacity) != 0))
    __builtin_trap();
  return 0;
}
