// The command of the command language that writes one line to standard error.
#include "services/CH_Print.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/core/CEString.h"
#include "toolkit/Utf8Bytes.h"

namespace {

// The kind decides both which conversions SplitFormat accepts and which C type Format passes, so
// the two cannot disagree.
enum class PrintArgument { text, real, integer };

// Widths and precisions of more digits are no format a document needs, and the C library's
// counts overflow beyond an int.
constexpr std::size_t kMaxCountDigits = 3;

// The one conversion of a format and the literal text around it, "%%" already made "%".
struct FormatParts {
  std::wstring before;
  std::wstring conversion;
  std::wstring after;
};

// Returns the index of the first character that is not a digit, or at itself when there is none,
// so the caller gets the digit count by subtraction.
std::size_t SkipCount(const std::wstring& format, std::size_t at) {
  while (at < format.size() && format[at] >= L'0' && format[at] <= L'9') ++at;
  return at;
}

// Empty when the format does not hold exactly one conversion of the argument's kind.
std::optional<FormatParts> SplitFormat(const std::wstring& format, PrintArgument argument) {
  FormatParts parts;
  bool converted = false;
  // Literal characters go to before until the conversion is met and to after from then on.
  // "a%%b%5dc" splits into "a%b", "%5d" and "c".
  for (std::size_t at = 0; at < format.size();) {
    std::wstring& literal = converted ? parts.after : parts.before;
    if (format[at] != L'%') {
      literal.push_back(format[at++]);
      continue;
    }
    if (at + 1 < format.size() && format[at + 1] == L'%') {
      literal.push_back(L'%');
      at += 2;
      continue;
    }
    // A second conversion would read an argument that is not passed, so "%s=%g" is refused. The
    // "%%" test above has to come first, or a percent sign after the conversion would be refused
    // too.
    if (converted) return std::nullopt;
    const std::size_t start = at++;
    bool alternate = false;
    // Zeros are taken here as flags, so the leading ones do not count towards the digits of the
    // width.
    while (at < format.size() && std::wstring_view(L"-+ #0").find(format[at]) != std::wstring::npos)
      alternate |= format[at++] == L'#';
    const std::size_t width = at;
    at = SkipCount(format, at);
    if (at - width > kMaxCountDigits) return std::nullopt;
    bool precision = false;
    if (at < format.size() && format[at] == L'.') {
      precision = true;
      const std::size_t digits = ++at;
      at = SkipCount(format, at);
      if (at - digits > kMaxCountDigits) return std::nullopt;
    }
    // The format ended inside a conversion, as in "50%".
    if (at >= format.size()) return std::nullopt;
    const wchar_t type = format[at++];
    // True when nothing stands between the percent sign and the type letter, as in "%s" but not
    // "%-5s". A "*" is neither flag nor digit, so it lands in type and is refused below.
    const bool plain = at - start == 2;
    switch (argument) {
      case PrintArgument::text:
        if (type != L's' || !plain) return std::nullopt;
        break;
      case PrintArgument::real:
        if (type != L'f' && type != L'e' && type != L'g') return std::nullopt;
        break;
      case PrintArgument::integer:
        // The alternative form is undefined for integers.
        if (type != L'd' || precision || alternate) return std::nullopt;
        break;
    }
    parts.conversion = format.substr(start, at - start);
    converted = true;
  }
  // Format then returns the raw format, so without a conversion even "%%" stays doubled.
  if (!converted) return std::nullopt;
  return parts;
}

double NumericValue(const SymScalar& value) {
  const ZQReal& real = value.Value();
  switch (real.kind) {
    case ZQReal::PlusInfinity: return std::numeric_limits<double>::infinity();
    case ZQReal::MinusInfinity: return -std::numeric_limits<double>::infinity();
    case ZQReal::Indeterminate: return std::numeric_limits<double>::quiet_NaN();
    case ZQReal::Finite: break;
  }
  return real.value;
}

// Toward zero; beyond the 32-bit range the nearest end of it, and an indeterminate value 0.
std::int32_t TruncatedValue(double value) {
  // Must come first: comparisons with NaN are false, so it would pass both range checks and reach
  // a cast that is undefined for it.
  if (std::isnan(value)) return 0;
  // The range checks keep the cast defined, since converting a double outside the integer's range
  // is undefined behaviour.
  if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::wstring CH_Print::Format(const std::wstring& format, const SymScalar& value,
                              const std::wstring& type) {
  PrintArgument argument = PrintArgument::text;
  std::wstring text;
  if (type == L"double" || type == L"float") {
    argument = PrintArgument::real;
  } else if (type == L"int" || type == L"long") {
    argument = PrintArgument::integer;
  } else if (type == L"bool") {
    // Truncation comes before the test, so 0.5 becomes 0 and reads "false", while either infinity
    // is clamped to a nonzero end of the range and reads "true".
    text = TruncatedValue(NumericValue(value)) != 0 ? L"true" : L"false";
  } else {
    // Reached for every other type name, an empty one included; like bool it leaves the argument
    // as text, so only "%s" fits.
    text = value.AsString(15);
  }
  const std::optional<FormatParts> parts = SplitFormat(format, argument);
  if (!parts) return format;
  std::wstring converted;
  switch (argument) {
    // The text is inserted directly, so percent signs inside it are never read as a format.
    case PrintArgument::text: converted = text; break;
    case PrintArgument::real:
      if (!FormatString(converted, parts->conversion.c_str(), NumericValue(value))) return format;
      break;
    case PrintArgument::integer:
      if (!FormatString(converted, parts->conversion.c_str(),
                        static_cast<int>(TruncatedValue(NumericValue(value)))))
        return format;
      break;
  }
  return parts->before + converted + parts->after;
}

void CH_Print::Run(znXMLAttributeMap& attributes) {
  const std::wstring& format = attributes[L"format"];
  const std::wstring& arg = attributes[L"arg"];
  std::wstring text = format;
  if (!arg.empty()) {
    SymScalar value;
    // A failed lookup is not an error here; the line is still printed, with the value as it was
    // initialized.
    parser->LookupVariable(arg, value);
    text = Format(format, value, attributes[L"type"]);
  }
  const std::string line = Utf8Bytes(wxString(text)) + "\n";
  // Written as bytes of a known length and not as a format, so percent signs left in the text are
  // harmless.
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}
