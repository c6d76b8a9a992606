// The file format's storage for the figure document: snapshots as undo steps, their history and
// the document's files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "document/znDocStorage.h"

class znDocFileStorage : public znDocStorage {
 public:
  std::unique_ptr<wxCommand> WriteSnapshot(znDoc& document, const wxString& name) override;
  std::unique_ptr<wxCommandProcessor> CreateHistory() override;
  bool SaveFile(znDoc& document, const wxString& path, bool compressed, wxString& reason) override;
  bool SaveStream(znDoc& document, std::ostream& out, bool compressed) override;
  bool LoadFile(znDoc& document, const wxString& path, bool compressed, wxString& reason,
                wxString& dropped) override;

  // Keeps the bytes the check read: the load of the same file that follows reads those, so the
  // file is read once.
  bool CheckFileAngleMode(znDoc& document, const wxString& path, bool compressed,
                          bool& sameMode) override;

  // Installs this storage for the program; answers the one installed before.
  static std::unique_ptr<znDocStorage> InstallForProgram();

 private:
  struct Scanned {
    std::filesystem::path path;
    bool compressed = false;
    std::vector<std::uint8_t> bytes;
  };
  // What the last check read, until the load takes it.
  std::unique_ptr<Scanned> scanned_;
};
