// The file format's storage for the figure document.
#include "fileformat/znDocFileStorage.h"

#include <wx/mstream.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "fileformat/znDocIO.h"
#include "fileformat/znDocXmlCommand.h"
#include "fileformat/znDocXmlCommandProcessor.h"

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
  if (!znDocIO::SaveFile(document, bytes, compressed)) return false;
  const wxStreamBuffer& buffer = *bytes.GetOutputStreamBuffer();
  out.write(static_cast<const char*>(buffer.GetBufferStart()),
            static_cast<std::streamsize>(bytes.GetLength()));
  return static_cast<bool>(out.flush());
}

bool znDocFileStorage::LoadFile(znDoc& document, const wxString& path, bool compressed,
                                wxString& reason, wxString& dropped) {
  znDocReadReport report;
  const bool read =
      znDocIO::LoadFile(document, std::filesystem::path(path.ToStdWstring()), compressed, &report);
  reason = wxString(report.reason);
  dropped = report.DroppedWarning();
  return read;
}

bool znDocFileStorage::CheckFileAngleMode(znDoc& document, const wxString& path, bool compressed,
                                          bool& sameMode) {
  return znDocIO::CheckFileAngleMode(document, std::filesystem::path(path.ToStdWstring()),
                                     compressed, sameMode);
}

std::unique_ptr<znDocStorage> znDocFileStorage::InstallForProgram() {
  return znDocStorage::Install(std::make_unique<znDocFileStorage>());
}
