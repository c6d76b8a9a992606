// The page-setup dialog: the toolkit's in metric mode, margins in inches in imperial mode.
#pragma once

#include <wx/printdlg.h>

#include "toolkit/wxPageSetupDialogDataEx.h"

namespace page_setup_detail {
// Made before the toolkit's dialog, which is built on it.
struct OwnData {
  wxPageSetupDialogDataEx data;
};
}  // namespace page_setup_detail

class wxPageSetupDialogEx : private page_setup_detail::OwnData, public wxPageSetupDialog {
 public:
  // The dialog's own data is the default one, or a copy of `data` when given.
  wxPageSetupDialogEx(wxWindow* parent, const wxPageSetupDialogDataEx* data);

  wxPageSetupDialogDataEx& GetPageSetupDialogData() { return data; }
  // The imperial or metric dialog as IsImperial says; the data changes only on OK (in metric
  // mode it is normalised whatever the result).
  int ShowModal();

 private:
  wxWindow* parent_;
};
