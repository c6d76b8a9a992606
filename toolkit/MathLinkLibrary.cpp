// Loading the MathLink library and resolving its entry points by name.
#include "toolkit/MathLinkLibrary.h"

#include <sys/stat.h>

#include <wx/dynlib.h>
#include <wx/filename.h>

namespace MathLinkLibraryFile {

// Loads a shared library from a path and fills a table of function pointers from it, or gives
// null. Load checks the path, opens the library and resolves the names one after another; only a
// complete table becomes an object. That object then takes over the loaded library too, since the
// pointers are good only while the library stays loaded.
template <class Pointer>
bool Resolve(wxDynamicLibrary& library, const char* name, Pointer& into) {
  // Asked first: a missing symbol is no error to log, the library is only refused.
  if (!library.HasSymbol(name)) return false;
  bool found = false;
  void* symbol = library.GetSymbol(name, &found);
  if (!found || !symbol) return false;
  into = reinterpret_cast<Pointer>(symbol);
  return true;
}

}  // namespace MathLinkLibraryFile

MathLinkLibrary::MathLinkLibrary(const MathLinkCalls& calls) : calls_(calls) {}

MathLinkLibrary::~MathLinkLibrary() = default;

// The order matters to Load, which pairs names with fields by index: a name inserted in the middle
// would put later addresses into fields meant for other functions.
const std::vector<std::string>& MathLinkLibrary::EntryPointNames() {
  static const std::vector<std::string> names = {
      "MLInitialize",       "MLOpenArgv",  "MLConnect",   "MLNewPacket",
      "MLPutFunction",      "MLEndPacket", "MLFlush",     "MLClose",
      "MLDeinitialize",     "MLReady",     "MLError",     "MLPutString",
      "MLConvertCharacter", "MLGetNext",   "MLGetString", "MLDisownString",
      "MLGetArgCount"};
  return names;
}

std::unique_ptr<MathLinkLibrary> MathLinkLibrary::Load(const wxString& path) {
  using MathLinkLibraryFile::Resolve;
  // A relative name would be looked for along the loader's search path, not where the user said.
  if (path.empty() || !wxFileName(path).IsAbsolute()) return nullptr;
  // stat follows symbolic links, so a link to a regular file is accepted, while a folder or device
  // is refused before the loader sees it.
  struct stat status {};
  if (stat(path.utf8_str(), &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
  auto library = std::make_unique<wxDynamicLibrary>();
  // wxDL_NOW makes unresolved symbols fail here rather than at a later call, wxDL_VERBATIM keeps
  // the name without an added extension, and wxDL_QUIET keeps a failure out of the log.
  if (!library->Load(path, wxDL_NOW | wxDL_VERBATIM | wxDL_QUIET)) return nullptr;
  MathLinkCalls calls;
  const std::vector<std::string>& names = EntryPointNames();
  wxDynamicLibrary& lib = *library;
  const bool complete =
      Resolve(lib, names[0].c_str(), calls.initialize) &&
      Resolve(lib, names[1].c_str(), calls.openArgv) &&
      Resolve(lib, names[2].c_str(), calls.connect) &&
      Resolve(lib, names[3].c_str(), calls.newPacket) &&
      Resolve(lib, names[4].c_str(), calls.putFunction) &&
      Resolve(lib, names[5].c_str(), calls.endPacket) &&
      Resolve(lib, names[6].c_str(), calls.flush) && Resolve(lib, names[7].c_str(), calls.close) &&
      Resolve(lib, names[8].c_str(), calls.deinitialize) &&
      Resolve(lib, names[9].c_str(), calls.ready) && Resolve(lib, names[10].c_str(), calls.error) &&
      Resolve(lib, names[11].c_str(), calls.putString) &&
      Resolve(lib, names[12].c_str(), calls.convertCharacter) &&
      Resolve(lib, names[13].c_str(), calls.getNext) &&
      Resolve(lib, names[14].c_str(), calls.getString) &&
      Resolve(lib, names[15].c_str(), calls.disownString) &&
      Resolve(lib, names[16].c_str(), calls.getArgCount);
  // On this return the local pointer unloads the library, and the partly filled table is dropped
  // with it.
  if (!complete) return nullptr;
  auto result = std::make_unique<MathLinkLibrary>(calls);
  result->library_ = std::move(library);
  return result;
}
