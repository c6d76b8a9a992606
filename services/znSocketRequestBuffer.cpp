// One connection's received text, its decoding and its framing.
#include "services/znSocketRequestBuffer.h"

#include <cassert>
#include <cwchar>

namespace znSocketRequestBuffer_cpp {

// The length of the sequence a lead byte opens; 0 for a byte no sequence starts with.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Strict UTF-8 (no overlong forms, surrogates or code points above U+10FFFF) appended to out;
// false, with out as it was, when any sequence is invalid or incomplete.
bool DecodeStrict(const std::string& bytes, std::wstring& out) {
  std::wstring decoded;
  decoded.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = SequenceLength(lead);
    if (length == 0 || i + length > bytes.size()) return false;
    char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      return false;
    decoded.push_back(static_cast<wchar_t>(code));
    i += length;
  }
  out += decoded;
  return true;
}

// Where the last, still incomplete, sequence of the bytes starts; the size when none is open.
std::size_t IncompleteTail(const std::string& bytes) {
  const std::size_t size = bytes.size();
  for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
    const auto unit = static_cast<unsigned char>(bytes[size - back]);
    if ((unit & 0xC0) == 0x80) continue;
    const std::size_t length = SequenceLength(unit);
    return length > back ? size - back : size;
  }
  return size;
}

}  // namespace znSocketRequestBuffer_cpp

bool znSocketRequestBuffer::Append(const char* bytes, std::size_t count) {
  using namespace znSocketRequestBuffer_cpp;
  std::string chunk = carried_;
  chunk.append(bytes, count);
  const std::size_t complete = IncompleteTail(chunk);
  carried_ = chunk.substr(complete);
  chunk.resize(complete);
  // A tail longer than a character can be is no character at all.
  if (carried_.size() > 3) carried_.clear();
  if (!DecodeStrict(chunk, text_)) carried_.clear();
  FindEnd();
  return HoldsRequest() || text_.size() < kMaxPendingText;
}

bool znSocketRequestBuffer::TakeRequest(std::wstring& request) {
  if (!HoldsRequest()) return false;
  const std::size_t end = endFound_ + std::wcslen(kEndTag);
  assert(end <= text_.size());
  request = text_.substr(0, end);
  text_.erase(0, end);
  endFound_ = std::wstring::npos;
  searched_ = 0;
  FindEnd();
  return true;
}

void znSocketRequestBuffer::FindEnd() {
  if (HoldsRequest()) return;
  endFound_ = text_.find(kEndTag, searched_);
  // A tag split between reads is found from where its first character may lie.
  const std::size_t tagLength = std::wcslen(kEndTag);
  searched_ = text_.size() >= tagLength ? text_.size() - tagLength + 1 : 0;
}
