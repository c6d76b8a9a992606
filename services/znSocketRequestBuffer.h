// One connection's received text: UTF-8 decoded as it arrives, framed into requests at the first
// "</command>", and bounded in size.
#pragma once

#include <cstddef>
#include <string>

class znSocketRequestBuffer {
 public:
  // Text that reaches this size without an end tag ends the connection.
  static constexpr std::size_t kMaxPendingText = 1024 * 1024;
  static constexpr const wchar_t* kEndTag = L"</command>";

  // The bytes of one read. A character split between reads is carried to the next one; a chunk
  // that is not UTF-8 is dropped whole. False once the text without an end tag has reached the
  // cap: the connection must then be closed.
  bool Append(const char* bytes, std::size_t count);
  // The text up to and including the first end tag; the rest stays for the next request.
  bool TakeRequest(std::wstring& request);
  bool HoldsRequest() const { return endFound_ != std::wstring::npos; }
  const std::wstring& Text() const { return text_; }

 private:
  void FindEnd();

  std::wstring text_;
  // The bytes of a character whose last bytes have not arrived yet.
  std::string carried_;
  // Where the first end tag starts, npos while there is none; the search resumes at searched_.
  std::size_t endFound_ = std::wstring::npos;
  std::size_t searched_ = 0;
};
