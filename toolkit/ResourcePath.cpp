// Where the program's resource files are found: the "res" folder beside the program.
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

}  // namespace ResourcePath_cpp

wxString GetProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || program.empty()) return wxFileName::GetCwd() + wxFileName::GetPathSeparator();
  return wxString(program.parent_path().native()) + wxFileName::GetPathSeparator();
}

wxString GetResourcePath(const wxString& name) {
  if (const ResourcePathHook& hook = ResourcePath_cpp::Hook()) return hook(name);
  return GetProgramFolder() + L"res" + wxFileName::GetPathSeparator() + name;
}

ResourcePathHook SetResourcePathHook(ResourcePathHook hook) {
  return std::exchange(ResourcePath_cpp::Hook(), std::move(hook));
}
