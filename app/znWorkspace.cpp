// A workbook: several figures opened from one zip archive.
#include "app/znWorkspace.h"

#include <stdlib.h>
#include <unistd.h>

#include <wx/aui/auibook.h>
#include <wx/filename.h>

#include <string>

#include "app/znFrame.h"
#include "document/znDoc.h"
#include "view/znViewFrame.h"

namespace znWorkspace_cpp {

// A fresh file of its own in the temporary folder holding the bytes, its name ending as the
// entry's does so that the figure's form follows; empty when it could not be made.
wxString WriteTemporary(const znWorkspace::Entry& entry) {
  const std::string suffix = znDoc::IsNotXmlFileName(entry.name) ? ".vq" : ".xml";
  std::string name =
      wxFileName(wxFileName::GetTempDir(), "quirelle-workbook-XXXXXX").GetFullPath().ToStdString() +
      suffix;
  const int fd = mkstemps(name.data(), static_cast<int>(suffix.size()));
  if (fd < 0) return wxString();
  std::size_t written = 0;
  while (written < entry.bytes.size()) {
    const ssize_t n = write(fd, entry.bytes.data() + written, entry.bytes.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  const bool closed = close(fd) == 0;
  if (written != entry.bytes.size() || !closed) {
    unlink(name.c_str());
    return wxString();
  }
  return wxString(name);
}

}  // namespace znWorkspace_cpp

znWorkspace::~znWorkspace() = default;

bool znWorkspace::OnOpenDocument(const wxString&) {
  std::vector<znDoc*> loaded;
  for (std::size_t i = 0; i < documents.size() && i < entries.size(); ++i) {
    znDoc* figure = documents[i];
    const wxString own = figure->GetFilename();
    const wxString temporary = znWorkspace_cpp::WriteTemporary(entries[i]);
    // A figure that fails reports it itself and goes; the others still load.
    const bool read = !temporary.empty() && figure->OnOpenDocument(temporary);
    if (!temporary.empty()) wxRemoveFile(temporary);
    if (!read) {
      figure->DeleteAllViews();
      continue;
    }
    // The title first: the views retitle their pages when told of the new file name.
    figure->SetTitle(wxFileName(own).GetFullName());
    figure->SetFilename(own, true);
    // The page's place counts the figures that failed too.
    if (figure->documentType == 1)
      if (znViewFrame* frame = GetMainViewFrame())
        frame->SetNotebookPageImage(static_cast<int>(i), 1);
    loaded.push_back(figure);
  }
  documents = loaded;
  entries.clear();
  if (!loaded.empty())
    if (auto* frame = dynamic_cast<znFrame*>(wxTheApp ? wxTheApp->GetTopWindow() : nullptr))
      if (auto* pages = dynamic_cast<wxAuiNotebook*>(frame->GetNotebook());
          pages && pages->GetPageCount() > 0)
        pages->SetSelection(0);
  return !loaded.empty();
}
