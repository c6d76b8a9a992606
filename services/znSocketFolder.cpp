// The one folder socket clients may reach, and the confinement of their file names.
#include "services/znSocketFolder.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>
#include <system_error>

#include <wx/config.h>
#include <wx/stdpaths.h>

// Turns a client's file name into a path inside one folder, or refuses it. Configured names the
// folder, the constructor makes it canonical, and Resolve compares the canonical parent of each
// name with it. The static checks look at the resolved path with lstat, so a link at the last
// component is seen as a link and not as its target.
wxString znSocketFolder::Configured() {
  wxString folder;
  if (wxConfigBase* store = wxConfigBase::Get(false))
    store->Read("/Settings/SocketServer.Folder", &folder);
  if (folder.empty()) folder = wxStandardPaths::Get().GetDocumentsDir();
  return folder;
}

znSocketFolder::znSocketFolder(const wxString& folder) {
  std::error_code error;
  const std::filesystem::path given(folder.ToStdWstring());
  if (given.empty()) return;
  std::filesystem::path canonical = std::filesystem::canonical(given, error);
  // On any failure folder_ stays empty, which makes Resolve refuse every name.
  if (!error && std::filesystem::is_directory(canonical, error) && !error) folder_ = canonical;
}

bool znSocketFolder::Resolve(const wxString& name, std::filesystem::path& out) const {
  namespace fs = std::filesystem;
  if (folder_.empty() || name.empty() || name.find(L'\0') != wxString::npos) return false;
  fs::path path(name.ToStdWstring());
  if (path.is_relative()) path = folder_ / path;
  path = path.lexically_normal();
  const fs::path leaf = path.filename();
  // A trailing slash, as in "sub/", leaves an empty last component and is refused here.
  if (leaf.empty() || leaf == "." || leaf == "..") return false;
  std::error_code error;
  const fs::path parent = fs::canonical(path.parent_path(), error);
  if (error) return false;
  // Inside means the folder's components are a prefix of the parent's.
  const auto mismatch = std::mismatch(folder_.begin(), folder_.end(), parent.begin(), parent.end());
  // With /a/b as the folder, the parent /a/b/c passes, while /a/bc differs at the component b and
  // is refused; comparing plain strings would admit it.
  if (mismatch.first != folder_.end()) return false;
  out = parent / leaf;
  return true;
}

bool znSocketFolder::IsPlainFile(const std::filesystem::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool znSocketFolder::IsFree(const std::filesystem::path& path) {
  struct stat status {};
  // Another error than ENOENT leaves open whether something is there, so it counts as not free.
  return ::lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

bool znSocketFolder::HasExtension(const std::filesystem::path& path,
                                  std::initializer_list<const char*> extensions) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::any_of(extensions.begin(), extensions.end(),
                     [&](const char* wanted) { return extension == wanted; });
}
