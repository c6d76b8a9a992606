// A document's page setup: the toolkit's data with the margins also in exact inches.
#include "toolkit/wxPageSetupDialogDataEx.h"

#include <langinfo.h>
#include <locale.h>
#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/log.h>

#include <cmath>
#include <string_view>

#include "toolkit/wxConfigEx.h"

bool LocaleMeasuresInInches() {
  // The process's locale once the program has set it; the user's environment before that.
  const char* current = setlocale(LC_MEASUREMENT, nullptr);
  const bool plain =
      !current || std::string_view(current) == "C" || std::string_view(current) == "POSIX";
  locale_t own = plain ? newlocale(LC_MEASUREMENT_MASK, "", static_cast<locale_t>(0)) : nullptr;
  const char* item = own ? nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, own)
                         : nl_langinfo(_NL_MEASUREMENT_MEASUREMENT);
  const bool inches = item && item[0] == 2;
  if (own) freelocale(own);
  return inches;
}

bool IsImperial() {
  wxConfigBase* store = wxConfigEx::Get(false);
  const wxConfigEx* program = AsConfigEx(store);
  if (!program) return IsImperial(store);
  // The store answers from the machine-wide file for what the user's lacks; the choice is the
  // user's alone, so the user's file is read by itself, as last saved.
  wxLogNull quiet;
  wxFileConfig user(wxEmptyString, wxEmptyString, program->UserFile(), wxEmptyString,
                    wxCONFIG_USE_LOCAL_FILE);
  return IsImperial(&user);
}

bool IsImperial(wxConfigBase* userSettings) {
  long stored = 1;
  if (userSettings && userSettings->Read(L"/Imperial", &stored) && stored == 0) return false;
  return LocaleMeasuresInInches();
}

wxPageSetupDialogDataEx::wxPageSetupDialogDataEx() : wxPageSetupDialogDataEx(IsImperial()) {}

wxPageSetupDialogDataEx::wxPageSetupDialogDataEx(bool imperial) {
  SetPaperId(imperial ? wxPAPER_LETTER : wxPAPER_A4);
  // The toolkit's data keeps the size apart from the id.
  CalculatePaperSizeFromId();
}

wxSize wxPageSetupDialogDataEx::GetOrientedPaperSize() const {
  const wxSize size = GetPaperSize();
  return GetPrintData().GetOrientation() == wxLANDSCAPE ? wxSize(size.y, size.x) : size;
}

wxRect wxPageSetupDialogDataEx::GetPrintableRect() const {
  const wxSize size = GetOrientedPaperSize();
  const wxPoint topLeft = GetMarginTopLeft();
  const wxPoint bottomRight = GetMarginBottomRight();
  return wxRect(topLeft.x, topLeft.y, size.x - bottomRight.x - topLeft.x,
                size.y - bottomRight.y - topLeft.y);
}

void wxPageSetupDialogDataEx::NormaliseFromMillimetres() {
  const wxPoint minTopLeft = GetMinMarginTopLeft(), minBottomRight = GetMinMarginBottomRight();
  const wxPoint topLeft = GetMarginTopLeft(), bottomRight = GetMarginBottomRight();
  minMarginsInches_[kLeft] = minTopLeft.x / 25.4;
  minMarginsInches_[kTop] = minTopLeft.y / 25.4;
  minMarginsInches_[kRight] = minBottomRight.x / 25.4;
  minMarginsInches_[kBottom] = minBottomRight.y / 25.4;
  marginsInches_[kLeft] = topLeft.x / 25.4;
  marginsInches_[kTop] = topLeft.y / 25.4;
  marginsInches_[kRight] = bottomRight.x / 25.4;
  marginsInches_[kBottom] = bottomRight.y / 25.4;
  switch (GetPaperId()) {
    case wxPAPER_A4SMALL: SetPaperId(wxPAPER_A4); break;
    case wxPAPER_A5_TRANSVERSE: SetPaperId(wxPAPER_A5); break;
    case wxPAPER_A3_TRANSVERSE: SetPaperId(wxPAPER_A3); break;
    default: break;
  }
  CalculatePaperSizeFromId();
}

void wxPageSetupDialogDataEx::SetMarginsFromThousandths(const int thousandths[4]) {
  for (int side = 0; side < 4; ++side) marginsInches_[side] = thousandths[side] / 1000.0;
  // Truncated as the system dialog's conversion does: 1 inch is 25 mm.
  auto mm = [&](int side) { return static_cast<int>(thousandths[side] / 1000.0 * 25.4); };
  SetMarginTopLeft(wxPoint(mm(kLeft), mm(kTop)));
  SetMarginBottomRight(wxPoint(mm(kRight), mm(kBottom)));
}

void wxPageSetupDialogDataEx::GetMarginsInThousandths(int thousandths[4]) const {
  for (int side = 0; side < 4; ++side)
    // Rounded, not truncated: 4.35 inches times 1000 is 4349.999... in doubles.
    thousandths[side] = static_cast<int>(std::lround(marginsInches_[side] * 1000.0));
}
