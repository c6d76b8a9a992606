// The page-setup dialog: the toolkit's in metric mode, margins in inches in imperial mode.
#include "toolkit/wxPageSetupDialogEx.h"

#include <wx/app.h>

#include <cmath>

#include "toolkit/wxInchMarginsDialog.h"

namespace {

const wxPageSetupDialogDataEx& Chosen(const wxPageSetupDialogDataEx* given,
                                      page_setup_detail::OwnData& own) {
  if (given) own.data = *given;
  return own.data;
}

}  // namespace

wxPageSetupDialogEx::wxPageSetupDialogEx(wxWindow* parent, const wxPageSetupDialogDataEx* given)
    : OwnData(),
      wxPageSetupDialog(parent, const_cast<wxPageSetupDialogDataEx*>(&Chosen(given, *this))),
      parent_(parent) {}

int wxPageSetupDialogEx::ShowModal() {
  if (!IsImperial()) {
    const int result = wxPageSetupDialog::ShowModal();
    static_cast<wxPageSetupDialogData&>(data) = wxPageSetupDialog::GetPageSetupDialogData();
    data.NormaliseFromMillimetres();
    return result;
  }
  // Our own dialog in thousandths of an inch; the paper is not edited here, so its millimetres
  // stay exact instead of passing through thousandths and back.
  int thousandths[4], minimum[4];
  data.GetMarginsInThousandths(thousandths);
  for (int side = 0; side < 4; ++side)
    minimum[side] = static_cast<int>(std::lround(
        data.GetMinMarginInches(static_cast<wxPageSetupDialogDataEx::Side>(side)) * 1000.0));
  wxWindow* owner = parent_ ? parent_ : (wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
  wxInchMarginsDialog dialog(owner, thousandths, minimum);
  if (dialog.ShowModal() != wxID_OK) return wxID_CANCEL;
  dialog.GetThousandths(thousandths);
  data.SetMarginsFromThousandths(thousandths);
  return wxID_OK;
}
