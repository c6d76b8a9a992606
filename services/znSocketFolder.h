// The one folder whose files socket clients may open, save and write pictures into.
#pragma once

#include <filesystem>

#include <wx/string.h>

// Names come from any program on the machine, so each is made absolute (a relative one inside the
// folder), its parent is canonicalised with symbolic links resolved, and it must then lie inside
// the folder. The last component is never followed as a link by the callers.
class znSocketFolder {
 public:
  // The setting "SocketServer.Folder" of the group "/Settings"; the user's documents folder when
  // it is missing or empty.
  static wxString Configured();

  // The folder canonicalised; a folder that does not exist admits no name.
  explicit znSocketFolder(const wxString& folder);

  // The confined path of a client's name; false for an empty name, one outside the folder, one
  // whose parent folder does not exist, or one naming the folder itself.
  bool Resolve(const wxString& name, std::filesystem::path& out) const;
  const std::filesystem::path& Path() const { return folder_; }

  // Whether the path names a regular file that is not a symbolic link.
  static bool IsPlainFile(const std::filesystem::path& path);
  // Whether nothing at all (not even a dangling link) is at the path.
  static bool IsFree(const std::filesystem::path& path);
  // Whether the name's extension is one of them, in any letter case (each with its dot).
  static bool HasExtension(const std::filesystem::path& path,
                           std::initializer_list<const char*> extensions);

 private:
  std::filesystem::path folder_;
};
