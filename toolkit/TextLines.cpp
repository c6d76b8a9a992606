// The lines of a text file or of a resource.
#include "toolkit/TextLines.h"

#include <wx/ffile.h>
#include <wx/filesys.h>
#include <wx/log.h>
#include <wx/stream.h>

#include <memory>

#include "toolkit/ResourcePath.h"

bool ReadFileBytes(const wxString& path, bool throughFileSystem, std::string& bytes) {
  bytes.clear();
  if (path.empty()) return false;
  wxLogNull quiet;
  char buffer[4096];
  if (!throughFileSystem) {
    wxFFile file(path, "rb");
    if (!file.IsOpened()) return false;
    std::size_t n = 0;
    while ((n = file.Read(buffer, sizeof buffer)) > 0) bytes.append(buffer, n);
    return !file.Error();
  }
  wxFileSystem system;
  std::unique_ptr<wxFSFile> file(system.OpenFile(path, wxFS_READ));
  if (!file || !file->GetStream()) return false;
  wxInputStream& in = *file->GetStream();
  while (in.Read(buffer, sizeof buffer).LastRead() > 0) bytes.append(buffer, in.LastRead());
  return true;
}

wxString ReadTextLines(const wxString& path, bool throughFileSystem) {
  std::string bytes;
  if (!ReadFileBytes(path, throughFileSystem, bytes)) return wxString();
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
  wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
  if (text.empty() && !bytes.empty()) text = wxString::From8BitData(bytes.data(), bytes.size());
  wxString lines;
  lines.reserve(text.length() + 1);
  std::size_t start = 0;
  while (start < text.length()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == wxString::npos) end = text.length();
    lines << text.substr(start, end - start) << "\n";
    start = end + 1;
    // A carriage return and the line feed after it end one line.
    if (end < text.length() && text[end] == '\r' && start < text.length() && text[start] == '\n')
      ++start;
  }
  return lines;
}

wxString ReadResourceTextLines(const wxString& name) {
  return ReadTextLines(GetResourcePath(name), true);
}
