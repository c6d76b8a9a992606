// A workbook: several figures opened from one zip archive, each an ordinary figure document.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/docview.h>

class znDoc;

class znWorkspace : public wxDocument {
 public:
  // One figure of the archive, read whole when the archive was found usable.
  struct Entry {
    wxString name;
    std::vector<std::uint8_t> bytes;
  };

  ~znWorkspace() override;

  // Loads every listed figure from the entry read for it; false when none could be loaded.
  bool OnOpenDocument(const wxString& path) override;

  // The figures made for the workbook last opened, in archive order, with their entries.
  std::vector<znDoc*> documents;
  std::vector<Entry> entries;
};
