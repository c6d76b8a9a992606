// The Save Workbook writer.
#include "app/znWorkbookWriter.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <filesystem>
#include <set>
#include <string>

#include "document/znDoc.h"
#include "fileformat/znDocFileReplacer.h"
#include "fileformat/znDocIO.h"

namespace znWorkbookWriter_cpp {

// An entry whose name the archive marks as UTF-8 (the local code page here is UTF-8 too).
class Utf8Entry : public wxZipEntry {
 public:
  Utf8Entry(const wxString& name, const wxDateTime& time) : wxZipEntry(name, time) {
    // The flag is added to those the entry already has, so none of them is lost.
    SetFlags(GetFlags() | wxZIP_LANG_ENC_UTF8);
  }
};

}  // namespace znWorkbookWriter_cpp

std::vector<wxString> znWorkbookWriter::EntryNames(const std::vector<znDoc*>& figures) {
  std::vector<wxString> names;
  std::set<wxString> taken;
  for (znDoc* figure : figures) {
    const wxString file = figure->GetFilename();
    // A figure without a file goes by its title. GetName drops folder and extension, so "/x/a.xml"
    // gives the entry "a.vq".
    wxString base = file.empty() ? figure->GetTitle() : wxFileName(file).GetName();
    if (base.empty()) base = "figure";
    wxString name = base + ".vq";
    // Names are compared in lower case, so "A.vq" and "a.vq" count as the same and cannot
    // overwrite each other when unpacked where case is ignored. Each numbered candidate is tested
    // too: figures a, a (2) and a give "a.vq", "a (2).vq" and "a (3).vq".
    for (int n = 2; taken.count(name.Lower()) != 0; ++n)
      name = wxString::Format("%s (%d).vq", base, n);
    taken.insert(name.Lower());
    names.push_back(name);
  }
  return names;
}

bool znWorkbookWriter::Save(const wxString& path, const std::vector<znDoc*>& figures,
                            wxString& reason) {
  znDocFileReplacer replacer{std::filesystem::path(path.ToStdWstring())};
  if (!replacer.Stream()) {
    reason = wxString(replacer.Failure());
    return false;
  }
  const std::vector<wxString> names = EntryNames(figures);
  {
    // Names in UTF-8, which the archive marks as such.
    wxZipOutputStream zip(*replacer.Stream(), -1, wxConvUTF8);
    for (std::size_t i = 0; i < figures.size(); ++i) {
      // The figure is written to memory first, so a figure that fails is reported by name, apart
      // from a failure of the archive.
      wxMemoryOutputStream bytes;
      if (!znDocIO::SaveFile(*figures[i], bytes, true)) {
        reason = wxString::Format("the figure %s could not be written", names[i]);
        return false;
      }
      // PutNextEntry takes ownership of the entry, so it is not deleted here, even on failure.
      auto* entry = new znWorkbookWriter_cpp::Utf8Entry(names[i], wxDateTime::Now());
      if (!zip.PutNextEntry(entry)) {
        reason = "the archive could not be written";
        return false;
      }
      const wxStreamBuffer& buffer = *bytes.GetOutputStreamBuffer();
      zip.Write(buffer.GetBufferStart(), bytes.GetLength());
      if (!zip.IsOk()) {
        reason = "the archive could not be written";
        return false;
      }
    }
    // Close writes the archive's central directory, and its failure can be reported only here, not
    // from the destructor. The stream is then destroyed at the end of this block, before Commit.
    if (!zip.Close()) {
      reason = "the archive could not be written";
      return false;
    }
  }
  if (!replacer.Commit()) {
    reason = wxString(replacer.Failure());
    return false;
  }
  return true;
}
