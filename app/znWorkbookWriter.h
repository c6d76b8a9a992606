// The Save Workbook writer: one zip entry per open figure, each the figure as its file holds it.
#pragma once

#include <vector>

#include <wx/string.h>

class znDoc;

class znWorkbookWriter {
 public:
  // Entry names are the figures' file names with the figure extension, in UTF-8 with the zip
  // format's UTF-8 flag, made unique when two figures share one ("a.vq", "a (2).vq"). False, with
  // the reason, when the archive could not be written; the file is then left as it was.
  static bool Save(const wxString& path, const std::vector<znDoc*>& figures, wxString& reason);
  // The entry names the figures get, in order.
  static std::vector<wxString> EntryNames(const std::vector<znDoc*>& figures);
};
