// Fuzz target: bytes arriving on one socket connection, in reads of varying size, through the
// request framing, the UTF-8 decoding, the parse and the reply's encoding, with no figures open.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fileformat/xml/XMLLibrary.h"
#include "services/znSocketReply.h"
#include "services/znSocketRequestBuffer.h"
#include "services/znSocketXMLHandler.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!XMLLibrary::Initialize()) __builtin_trap();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static znSocketXMLHandler handler(nullptr, znSocketFolder(wxString()));
  // The first byte chooses the read size, as the network splits the stream.
  const std::size_t step = 1 + data[0] % 64;
  znSocketRequestBuffer buffer;
  for (std::size_t at = 1; at < size; at += step) {
    const std::size_t count = std::min(step, size - at);
    if (!buffer.Append(reinterpret_cast<const char*>(data + at), count)) return 0;
    std::wstring request;
    while (buffer.TakeRequest(request)) {
      // Every request the framing hands out ends with the end tag, and nothing follows it.
      if (request.size() < 10 || request.compare(request.size() - 10, 10, L"</command>") != 0)
        __builtin_trap();
      const std::string reply = znSocketReplyBytes(handler.Answer(request));
      if (reply.empty()) __builtin_trap();
    }
  }
  return 0;
}
