// The base of the checks a typed value passes before it is applied.
#include "render/validators/Validator.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include <charconv>
#include <cmath>
#include <system_error>

#include "toolkit/ScreenServices.h"

namespace Validator_cpp {

// std::to_chars ignores the locale and writes no terminating zero, so the length comes from the
// end pointer. A spelling longer than the 64 characters gives an empty string.
wxString Spelled(double value, std::chars_format format, int precision) {
  char text[64];
  const std::to_chars_result r = std::to_chars(text, text + sizeof text, value, format, precision);
  return r.ec == std::errc() ? wxString(text, r.ptr - text) : wxString();
}

}  // namespace Validator_cpp

int Validator::Report() const {
  // The outcome starts as false, so a call before any Test shows the message too.
  if (Passed()) return 0;
  const int answer = ScreenServices::Get().ShowMessage(
      GetMessage(), wxGetTranslation("Input Error"), wxOK | wxCANCEL | wxICON_ERROR);
  return answer == wxOK ? 1 : 2;
}

int Validator::Check(const SymExpression& value) {
  return Test(value) ? 0 : Report();
}

wxString Validator::FormatNumbers(const wxString& format, std::initializer_list<double> values) {
  using Validator_cpp::Spelled;
  wxString out;
  auto next = values.begin();
  for (size_t i = 0; i < format.length(); ++i) {
    const wxString rest = format.Mid(i);
    wxString spelled;
    size_t taken = 0;
    // Once the values are used up, further placeholders are copied as plain text.
    if (next != values.end()) {
      if (rest.StartsWith("%f")) {
        spelled = Spelled(*next, std::chars_format::fixed, 6);
        taken = 2;
      } else if (rest.StartsWith("%.1e")) {
        spelled = Spelled(*next, std::chars_format::scientific, 1);
        taken = 4;
      } else if (rest.StartsWith("%d")) {
        // Cut before spelling, because a precision of 0 would round: 3.7 gives 3, not 4.
        spelled = Spelled(std::trunc(*next), std::chars_format::fixed, 0);
        taken = 2;
      }
    }
    if (taken) {
      out += spelled;
      ++next;
      // The loop adds the last step itself: for the four characters of %.1e, i moves by 3 here and
      // by 1 there.
      i += taken - 1;
    } else {
      out += format[i];
    }
  }
  return out;
}
