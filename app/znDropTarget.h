// Files dropped on the main window: pictures go into the current figure, figures open.
#pragma once

#include <wx/dnd.h>

class wxDocManagerEx;

class znDropTarget : public wxFileDropTarget {
 public:
  explicit znDropTarget(wxDocManagerEx* manager) : manager_(manager) {}

  // Each path in order: a picture (png, gif, jpg, bmp, tiff) is pasted into the current figure
  // view, a figure (vq, xml) opens silently, anything else is skipped. Pictures that do not
  // read are named in one message after the drop. Always true.
  bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;

 private:
  wxDocManagerEx* manager_;
};
