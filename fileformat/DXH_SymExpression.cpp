// The reader of a symscalar element.
#include "fileformat/DXH_SymExpression.h"

#include <charconv>
#include <limits>

#include "document/results/znRealEquation.h"
#include "engine/parser/DecodeHexExpression.h"
#include "engine/parser/ParseMathMLContent.h"
#include "engine/simplify/SymExpression.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

namespace {
namespace DXH_SymExpressionParts {

// A whole decimal number of 32 bits; 0 for anything else.
std::uint32_t ParseUnsigned(const std::wstring& text) {
  std::uint64_t value = 0;
  // Ten digits is the length of 4294967295, the largest 32-bit value, so the 64-bit sum cannot
  // overflow.
  if (text.empty() || text.size() > 10) return 0;
  for (const wchar_t c : text) {
    if (c < L'0' || c > L'9') return 0;
    value = value * 10 + static_cast<std::uint64_t>(c - L'0');
  }
  // Ten digits can still be too many: "4294967296" passes the length test and gives 0 here.
  return value > std::numeric_limits<std::uint32_t>::max() ? 0 : static_cast<std::uint32_t>(value);
}

}  // namespace DXH_SymExpressionParts
}  // namespace

using namespace DXH_SymExpressionParts;

void DXH_SymExpression::StartElement(const std::wstring&, znXMLAttributeMap& attributes) {
  using e = znDocXml::symscalar;
  key_ = attributes[e::name];
  const std::wstring& evaluate = attributes[e::evaluate];
  // An absent attribute means the value is evaluated.
  evaluate_ = evaluate.empty() || ParseBool(evaluate);
  // Text that is not a whole number gives 0, which makes EndElement read the content as MathML.
  length_ = ParseUnsigned(attributes[e::length]);
  crc_ = ParseUnsigned(attributes[e::crc]);
}

void DXH_SymExpression::EndElement(const std::wstring&, std::wstring text) {
  if (!Document()) return;
  SymExpression value;
  if (length_ != 0) {
    // The decoder takes a signed 32-bit length, so a larger one is not passed on and the value
    // stays empty. After a failed decode the value is reset, so nothing half-read is stored.
    if (length_ <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()) &&
        !DecodeHexExpression(value, text, static_cast<std::int32_t>(length_), crc_))
      value = SymExpression();
  } else if (!ParseMathMLContent(value, text, evaluate_)) {
    value = SymExpression();
  } else if (evaluate_ && IsEquation(value)) {
    // Only an equation may keep the terms it was written with: other values are parsed once.
    SymExpression written;
    // The text is parsed a second time without evaluation, because the first result no longer
    // shows the terms as written.
    if (ParseMathMLContent(written, text, false))
      if (const SymExpression kept = KeptRealEquation(written); !kept.IsEmpty())
        Reader().SetWrittenEquation(key_, kept);
  }
  Reader().SetExpression(key_, value);
}
