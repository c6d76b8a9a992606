// Where the program's resource files are found: the archive "res.zip" or the folder "res".
#include "toolkit/ResourcePath.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include <wx/filename.h>

namespace ResourcePath_cpp {

ResourcePathHook& Hook() {
  static ResourcePathHook hook;
  return hook;
}

struct Location {
  bool configured = false;
  wxString folder;
  bool archive = false;
};

Location& Configured() {
  static Location location;
  return location;
}

}  // namespace ResourcePath_cpp

wxString GetProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || program.empty()) return wxFileName::GetCwd() + wxFileName::GetPathSeparator();
  return wxString(program.parent_path().native()) + wxFileName::GetPathSeparator();
}

wxString GetResourcePath(const wxString& name) {
  if (const ResourcePathHook& hook = ResourcePath_cpp::Hook()) return hook(name);
  const ResourcePath_cpp::Location& location = ResourcePath_cpp::Configured();
  const wxString folder = location.configured ? location.folder : GetProgramFolder();
  if (location.configured && location.archive) return folder + L"res.zip#zip:" + name;
  return folder + L"res" + wxFileName::GetPathSeparator() + name;
}

void SetResourceLocation(const wxString& folder, bool archive) {
  ResourcePath_cpp::Configured() = {true, folder, archive};
}

void ResetResourceLocation() {
  ResourcePath_cpp::Configured() = {};
}

ResourcePathHook SetResourcePathHook(ResourcePathHook hook) {
  return std::exchange(ResourcePath_cpp::Hook(), std::move(hook));
}
