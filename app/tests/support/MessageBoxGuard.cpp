// The message-box guard of the GUI tests.
#include "app/tests/support/MessageBoxGuard.h"

#include <gtest/gtest.h>

#include <wx/msgdlg.h>

int MessageBoxGuard::Enter(wxDialog* dialog) {
  const auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
  if (!box) return wxID_NONE;
  wxString text = box->GetTitle() + ": " + box->GetMessage();
  if (!box->GetExtendedMessage().empty()) text += "\n" + box->GetExtendedMessage();
  seen_.push_back(text);
  for (auto it = expected_.begin(); it != expected_.end(); ++it)
    if (text.Contains(it->part)) {
      const int answer = it->answer;
      expected_.erase(it);
      return answer;
    }
  ADD_FAILURE() << "an unexpected message box came up and was closed: " << text.utf8_str().data();
  // The answer that leaves things as they were where the box offers one.
  const long style = box->GetMessageDialogStyle();
  if (style & wxCANCEL) return wxID_CANCEL;
  if (style & wxYES_NO) return wxID_NO;
  return wxID_OK;
}
