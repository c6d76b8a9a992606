// The reader of the update service's reply: the attributes of its "znupdate_result" element.
#include "services/UpdateResponseParser.h"

#include <limits>
#include <memory>

znUpdateChecker::UpdateResponseParser::UpdateResponseParser() {
  Reset();
  // The handler keeps a bare pointer to this parser and writes the reply straight into its fields.
  RegisterHandler(L"znupdate_result", std::make_shared<Handler>(this));
}

void znUpdateChecker::UpdateResponseParser::Reset() {
  result = kNotChecked;
  url.clear();
  size = 0;
}

void znUpdateChecker::UpdateResponseParser::Handler::StartElement(const std::wstring&,
                                                                  znXMLAttributeMap& attributes) {
  parser_->url = attributes[L"url"];
  parser_->hash = attributes[L"hash"];
  std::int32_t number = 0;
  // Both numbers share one variable, which is safe to reuse because ParseInt32 writes it only on
  // success and each field is assigned only then.
  if (ParseInt32(attributes[L"result"], &number)) parser_->result = number;
  if (ParseInt32(attributes[L"size"], &number)) parser_->size = number;
}

bool znUpdateChecker::UpdateResponseParser::Handler::ParseInt32(const std::wstring& text,
                                                                std::int32_t* value) {
  std::size_t at = 0;
  const bool negative = !text.empty() && text[0] == L'-';
  if (!text.empty() && (text[0] == L'-' || text[0] == L'+')) at = 1;
  // Refuses an empty text and a lone sign, which would otherwise pass the loop and read as 0.
  if (at == text.size()) return false;
  // The magnitude may reach one past the largest value, for the most negative one.
  const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + negative;
  std::int64_t magnitude = 0;
  for (; at < text.size(); ++at) {
    if (text[at] < L'0' || text[at] > L'9') return false;
    magnitude = magnitude * 10 + (text[at] - L'0');
    // Checked after each digit, so the 64-bit magnitude cannot overflow however long the text is.
    // "2147483648" fails against the limit 2147483647, while "-2147483648" passes because the sign
    // raises the limit by one.
    if (magnitude > limit) return false;
  }
  *value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return true;
}
