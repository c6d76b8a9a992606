// The main window's file drop.
#include "app/znDropTarget.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "toolkit/ScreenServices.h"
#include "toolkit/wxDocManagerEx.h"
#include "view/znDrawView.h"

namespace znDropTarget_cpp {

// Sorts dropped files by extension and hands each to the code that can use it. Pictures are
// decoded here and pasted into the view that is current at that moment, while figures go to the
// document manager by path. Unreadable pictures are only collected during the loop, so one bad
// file neither stops the rest nor interrupts them with a message.
bool IsPicture(const wxString& extension) {
  for (const char* known : {"png", "gif", "jpg", "bmp", "tiff"})
    if (extension == known) return true;
  return false;
}

}  // namespace znDropTarget_cpp

bool znDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) {
  wxArrayString unread;
  for (const wxString& path : files) {
    const wxString extension = wxFileName(path).GetExt().Lower();
    if (znDropTarget_cpp::IsPicture(extension)) {
      wxImage picture;
      {
        // The one message below names the pictures; the toolkit's own would come one each.
        wxLogNull quiet;
        picture.LoadFile(path, wxBITMAP_TYPE_ANY);
      }
      if (!picture.IsOk()) {
        unread.Add(wxFileName(path).GetFullName());
        continue;
      }
      // The view is looked up again for each picture. With no manager, or a current view of
      // another kind, the cast gives null and the decoded picture is dropped.
      if (auto* view = dynamic_cast<znDrawView*>(manager_ ? manager_->GetCurrentView() : nullptr))
        view->PasteImage(picture);
    } else if (extension == "xml" || extension == "vq") {
      if (manager_) manager_->CreateDocument(path, wxDOC_SILENT);
    }
  }
  if (!unread.empty()) {
    ScreenServices::Get().ShowMessage(
        wxString::Format(wxPLURAL("This picture could not be read:\n%s",
                                  "These pictures could not be read:\n%s", unread.size()),
                         wxJoin(unread, '\n', 0)),
        wxTheApp ? wxTheApp->GetAppDisplayName() : wxString(), wxOK | wxICON_WARNING);
  }
  return true;
}
