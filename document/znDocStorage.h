// What the figure document asks of its file format (undo snapshots, the history that keeps them,
// and its files): installed once by the program, since the document cannot reach the format.
#pragma once

#include <iosfwd>
#include <memory>

#include <wx/string.h>

class wxCommand;
class wxCommandProcessor;
class znDoc;

class znDocStorage {
 public:
  virtual ~znDocStorage();

  // One undo step holding the whole document, named for its command; null when it could not be
  // written.
  virtual std::unique_ptr<wxCommand> WriteSnapshot(znDoc& document, const wxString& name) = 0;
  // The history of those steps, without limit.
  virtual std::unique_ptr<wxCommandProcessor> CreateHistory() = 0;
  // The document as a file at its path, whole or not at all; the reason is set on failure.
  virtual bool SaveFile(znDoc& document, const wxString& path, bool compressed,
                        wxString& reason) = 0;
  // The same into a stream.
  virtual bool SaveStream(znDoc& document, std::ostream& out, bool compressed) = 0;
  // Reads a file into the document; on failure the reason is set. Elements the reader had to
  // leave out are described in `dropped` (empty when none).
  virtual bool LoadFile(znDoc& document, const wxString& path, bool compressed, wxString& reason,
                        wxString& dropped) = 0;

  // Before a load: whether the file's recorded angle mode could be read (false stops the open),
  // and whether the program now runs in it; sameMode comes in true. Without a check, true.
  virtual bool CheckFileAngleMode(znDoc& document, const wxString& path, bool compressed,
                                  bool& sameMode);

  // The installed storage; null while none is (the document then only names its steps).
  static znDocStorage* Get();
  // Installs a storage (or none); answers the one installed before.
  static std::unique_ptr<znDocStorage> Install(std::unique_ptr<znDocStorage> storage);
};
