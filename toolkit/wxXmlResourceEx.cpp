// The program's one resource object: the toolkit's loader with a registry of named handlers.
#include "toolkit/wxXmlResourceEx.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/notebook.h>

#include "toolkit/wxXmlResourceHandlerEx.h"

namespace {

wxXmlResourceEx* theInstance = nullptr;

}  // namespace

wxXmlResourceEx::wxXmlResourceEx() : wxXmlResource(wxXRC_USE_LOCALE, wxEmptyString) {}

wxXmlResourceEx* wxXmlResourceEx::Get() {
  if (!theInstance) Set(new wxXmlResourceEx);
  return theInstance;
}

wxXmlResourceEx* wxXmlResourceEx::Set(wxXmlResourceEx* resource) {
  wxXmlResourceEx* previous = theInstance;
  theInstance = resource;
  wxXmlResource::Set(resource);
  return previous;
}

void wxXmlResourceEx::AddNamedHandler(wxXmlResourceHandlerEx* handler, const wxString& name) {
  InsertHandler(handler);
  namedHandlers_[name] = handler;
}

wxXmlResourceHandlerEx* wxXmlResourceEx::FindNamedHandler(const wxString& name) const {
  auto found = namedHandlers_.find(name);
  return found == namedHandlers_.end() ? nullptr : found->second;
}

bool wxXmlResourceEx::EnableNamedHandler(const wxString& name) {
  wxXmlResourceHandlerEx* handler = FindNamedHandler(name);
  if (!handler) return false;
  handler->Enable(true);
  return true;
}

int wxXmlResourceEx::DisableNamedHandlers() {
  for (auto& [name, handler] : namedHandlers_) handler->Enable(false);
  return static_cast<int>(namedHandlers_.size());
}

wxNotebook* wxXmlResourceEx::LoadNotebook(wxWindow* parent, const wxString& name) {
  wxObject* object = LoadObjectRecursively(parent, name, L"wxNotebook");
  return wxDynamicCast(object, wxNotebook);
}

bool wxXmlResourceEx::LoadProgramResources(const wxString& programFolder) {
  const wxString archive = wxFileName(programFolder, L"res.zip").GetFullPath();
  if (wxFileName::FileExists(archive)) {
    static bool archivesKnown = false;
    if (!archivesKnown) {
      wxFileSystem::AddHandler(new wxArchiveFSHandler);
      archivesKnown = true;
    }
    return Load(wxFileSystem::FileNameToURL(wxFileName(archive)) + L"#zip:*.xrc");
  }
  const wxString folder = wxFileName(programFolder, L"res").GetFullPath();
  if (!wxDirExists(folder)) return false;
  wxArrayString files;
  wxDir::GetAllFiles(folder, &files, L"*.xrc", wxDIR_FILES);
  files.Sort();
  bool loaded = !files.empty();
  for (const wxString& file : files) loaded = Load(file) && loaded;
  return loaded;
}
