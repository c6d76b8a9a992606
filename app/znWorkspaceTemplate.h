// The hidden template of workbook files: it reads the archive, closes the open figures only once
// the archive proved usable, and makes one figure document per entry.
#pragma once

#include <wx/docview.h>

#include "app/znWorkspace.h"

class znWorkspaceTemplate : public wxDocTemplate {
 public:
  znWorkspaceTemplate(wxDocManager* manager, wxClassInfo* documentClass, wxClassInfo* viewClass);
  ~znWorkspaceTemplate() override;

  // The workspace, or null when the file is no usable workbook or an open figure refused to
  // close. Entries that cannot be opened (names without a file name, too long, or inflating past
  // the figure cap) are reported once and left out.
  wxDocument* CreateDocument(const wxString& path, long flags = 0) override;

  znWorkspace& Workspace() { return workspace_; }

  // The figure extension an entry name gets; empty for a name that names no file.
  static wxString FigureName(const wxString& entryName);

 private:
  znWorkspace workspace_;
};
