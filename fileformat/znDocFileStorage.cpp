// The file format's storage for the figure document.
#include "fileformat/znDocFileStorage.h"

#include <wx/mstream.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "fileformat/znDocIO.h"
#include "fileformat/znDocXmlCommand.h"
#include "fileformat/znDocXmlCommandProcessor.h"

// Gives the program its undo steps, their history and its figure files by passing the work to
// znDocIO and the XML command classes, and turns wx strings and streams into the types those take.
// CheckFileAngleMode and LoadFile form a pair: the check leaves the bytes it read in scanned_, and
// the next load takes them if they fit. The check therefore has to run before the load.
std::unique_ptr<wxCommand> znDocFileStorage::WriteSnapshot(znDoc& document, const wxString& name) {
  auto step = std::make_unique<znDocXmlCommand>(&document, true, name);
  if (!step->WriteDocument(document) || step->GetRawLength() == 0) return nullptr;
  return step;
}

std::unique_ptr<wxCommandProcessor> znDocFileStorage::CreateHistory() {
  return std::make_unique<znDocXmlCommandProcessor>();
}

bool znDocFileStorage::SaveFile(znDoc& document, const wxString& path, bool compressed,
                                wxString& reason) {
  std::wstring why;
  const bool saved =
      znDocIO::SaveFile(document, std::filesystem::path(path.ToStdWstring()), compressed, &why);
  reason = wxString(why);
  return saved;
}

bool znDocFileStorage::SaveStream(znDoc& document, std::ostream& out, bool compressed) {
  wxMemoryOutputStream bytes;
  // SaveFile closes the stream it is given, so it gets one in memory: out stays open and receives
  // nothing unless the whole text was formed.
  if (!znDocIO::SaveFile(document, bytes, compressed)) return false;
  const wxStreamBuffer& buffer = *bytes.GetOutputStreamBuffer();
  out.write(static_cast<const char*>(buffer.GetBufferStart()),
            static_cast<std::streamsize>(bytes.GetLength()));
  return static_cast<bool>(out.flush());
}

bool znDocFileStorage::LoadFile(znDoc& document, const wxString& path, bool compressed,
                                wxString& reason, wxString& dropped) {
  znDocReadReport report;
  const std::filesystem::path file(path.ToStdWstring());
  // Taking the scan empties scanned_ whether or not it fits, so its bytes serve one load at most.
  // Another path or compression flag falls back to reading the file.
  const std::unique_ptr<Scanned> scanned = std::move(scanned_);
  const bool read = scanned && scanned->path == file && scanned->compressed == compressed
                        ? znDocIO::LoadFileBytes(document, file, scanned->bytes, &report)
                        : znDocIO::LoadFile(document, file, compressed, &report);
  reason = wxString(report.reason);
  dropped = report.DroppedWarning();
  return read;
}

bool znDocFileStorage::CheckFileAngleMode(znDoc& document, const wxString& path, bool compressed,
                                          bool& sameMode) {
  auto scanned = std::make_unique<Scanned>();
  scanned->path = std::filesystem::path(path.ToStdWstring());
  scanned->compressed = compressed;
  // Dropped before the read, so a failed check leaves no older bytes for a later load.
  scanned_.reset();
  if (!znDocIO::CheckFileAngleMode(document, scanned->path, compressed, sameMode, &scanned->bytes))
    return false;
  scanned_ = std::move(scanned);
  return true;
}

std::unique_ptr<znDocStorage> znDocFileStorage::InstallForProgram() {
  return znDocStorage::Install(std::make_unique<znDocFileStorage>());
}
