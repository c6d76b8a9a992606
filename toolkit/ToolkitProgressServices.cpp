// The progress services the program installs: the toolkit's progress dialog.
#include "toolkit/ToolkitProgressServices.h"

#include <wx/progdlg.h>

#include <algorithm>

namespace toolkit_progress_detail {

class DialogProgressIndicator : public ProgressIndicator {
 public:
  DialogProgressIndicator(const wxString& title, const wxString& message, int maximum,
                          wxWindow* parent, long style)
      : maximum_(std::max(maximum, 1)), dialog_(title, message, maximum_, parent, style) {}

  bool Update(int value, const wxString& message) override {
    // The dialog asserts on a value beyond its maximum.
    return dialog_.Update(std::clamp(value, 0, maximum_), message);
  }

 private:
  int maximum_;
  wxProgressDialog dialog_;
};

}  // namespace toolkit_progress_detail

std::unique_ptr<ProgressIndicator> ToolkitProgressServices::Open(const wxString& title,
                                                                 const wxString& message,
                                                                 int maximum, wxWindow* parent,
                                                                 long style) {
  return std::make_unique<toolkit_progress_detail::DialogProgressIndicator>(title, message, maximum,
                                                                            parent, style);
}
