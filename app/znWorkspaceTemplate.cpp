// The hidden template of workbook files.
#include "app/znWorkspaceTemplate.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>

#include "document/znDoc.h"
#include "fileformat/znDocFileLimits.h"
#include "toolkit/ScreenServices.h"

namespace znWorkspaceTemplate_cpp {

// The longest file name the file systems here take, in bytes.
constexpr std::size_t kMaxFileNameBytes = 255;

// Every entry of the archive in its order, read whole; names that give no figure name and
// entries past the size cap are listed in `refused`. False for a file that is no archive or
// holds no entry.
bool ReadArchive(const wxString& path, std::vector<znWorkspace::Entry>& entries,
                 std::vector<wxString>& refused) {
  // The streams' own complaints (a seek in a file that is no archive) would come up as boxes of
  // their own beside the one message the open shows.
  const wxLogNull quiet;
  wxFFileInputStream file(path);
  if (!file.IsOk()) return false;
  wxZipInputStream zip(file, wxConvUTF8);
  if (!zip.IsOk()) return false;
  bool any = false;
  for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry;
       entry.reset(zip.GetNextEntry())) {
    any = true;
    if (entry->IsDir()) continue;
    const wxString raw = entry->GetName(wxPATH_UNIX);
    const wxString name = znWorkspaceTemplate::FigureName(raw);
    if (name.empty()) {
      refused.push_back(raw);
      continue;
    }
    znWorkspace::Entry read{name, {}};
    bool tooLarge = false;
    std::uint8_t block[65536];
    while (true) {
      zip.Read(block, sizeof block);
      const std::size_t count = zip.LastRead();
      if (count == 0) break;
      if (read.bytes.size() + count > kMaxInflatedDocumentBytes) {
        tooLarge = true;
        break;
      }
      read.bytes.insert(read.bytes.end(), block, block + count);
    }
    if (tooLarge) {
      refused.push_back(raw);
      continue;
    }
    entries.push_back(std::move(read));
  }
  return any;
}

}  // namespace znWorkspaceTemplate_cpp

znWorkspaceTemplate::znWorkspaceTemplate(wxDocManager* manager, wxClassInfo* documentClass,
                                         wxClassInfo* viewClass)
    : wxDocTemplate(manager, _("Quirelle Workbook Files"), L"*.vqw", L"", L"vqw", L"KX Workbook",
                    L"KX View", documentClass, viewClass) {
  workspace_.SetDocumentTemplate(this);
}

znWorkspaceTemplate::~znWorkspaceTemplate() {
  workspace_.documents.clear();
  workspace_.entries.clear();
}

wxString znWorkspaceTemplate::FigureName(const wxString& entryName) {
  // Only the last part names the figure: a folder, ".." or a leading "/" never reaches a path.
  const wxString name = entryName.AfterLast('/').AfterLast('\\');
  if (name.empty() || name == "." || name == "..") return wxString();
  if (name.utf8_str().length() > znWorkspaceTemplate_cpp::kMaxFileNameBytes) return wxString();
  return name;
}

wxDocument* znWorkspaceTemplate::CreateDocument(const wxString& path, long flags) {
  using namespace znWorkspaceTemplate_cpp;
  std::vector<znWorkspace::Entry> entries;
  std::vector<wxString> refused;
  // Nothing open is closed before the archive has been read and found usable.
  if (!ReadArchive(path, entries, refused) || entries.empty()) {
    if (!refused.empty() || wxFileExists(path))
      ScreenServices::Get().ShowMessage(_("Sorry, could not open this file."),
                                        wxTheApp ? wxTheApp->GetAppName() : wxString(),
                                        wxOK | wxICON_EXCLAMATION);
    return nullptr;
  }
  wxDocManager* manager = GetDocumentManager();
  if (!manager || !manager->CloseDocuments(false)) return nullptr;
  workspace_.documents.clear();
  workspace_.entries.clear();
  workspace_.SetFilename(path, false);
  if (!refused.empty()) {
    wxString names;
    for (const wxString& name : refused) names += (names.empty() ? "" : ", ") + name;
    ScreenServices::Get().ShowMessage(
        wxString::Format(_("Some figures of this workbook could not be opened: %s."), names),
        wxTheApp ? wxTheApp->GetAppName() : wxString(), wxOK | wxICON_WARNING);
  }
  const wxString folder = wxFileName(path).GetPath();
  for (znWorkspace::Entry& entry : entries) {
    wxDocument* made = DoCreateDocument();
    auto* figure = dynamic_cast<znDoc*>(made);
    if (!figure) {
      delete made;
      continue;
    }
    // The figure's own name sits beside the workbook, never in the temporary folder.
    if (!InitDocument(figure, wxFileName(folder, entry.name).GetFullPath(), flags)) continue;
    workspace_.documents.push_back(figure);
    workspace_.entries.push_back(std::move(entry));
  }
  return &workspace_;
}
