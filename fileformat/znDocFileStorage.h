// The file format's storage for the figure document: snapshots as undo steps, their history and
// the document's files.
#pragma once

#include "document/znDocStorage.h"

class znDocFileStorage : public znDocStorage {
 public:
  std::unique_ptr<wxCommand> WriteSnapshot(znDoc& document, const wxString& name) override;
  std::unique_ptr<wxCommandProcessor> CreateHistory() override;
  bool SaveFile(znDoc& document, const wxString& path, bool compressed, wxString& reason) override;
  bool SaveStream(znDoc& document, std::ostream& out, bool compressed) override;
  bool LoadFile(znDoc& document, const wxString& path, bool compressed, wxString& reason,
                wxString& dropped) override;

  bool CheckFileAngleMode(znDoc& document, const wxString& path, bool compressed,
                          bool& sameMode) override;

  // Installs this storage for the program; answers the one installed before.
  static std::unique_ptr<znDocStorage> InstallForProgram();
};
