// The figure library's installed implementation.
#include "view/znFigureLibrary.h"

namespace znFigureLibraryFile {

// A function-local static is built on the first call, so Install works even from another file's
// static initialisation.
std::unique_ptr<znFigureLibrary>& Installed() {
  static std::unique_ptr<znFigureLibrary> installed;
  return installed;
}

}  // namespace znFigureLibraryFile

znFigureLibrary::~znFigureLibrary() = default;

znFigureLibrary* znFigureLibrary::Get() {
  return znFigureLibraryFile::Installed().get();
}

std::unique_ptr<znFigureLibrary> znFigureLibrary::Install(
    std::unique_ptr<znFigureLibrary> library) {
  // Moved out before the slot is overwritten, or the assignment would destroy the old library
  // instead of handing it over.
  std::unique_ptr<znFigureLibrary> previous = std::move(znFigureLibraryFile::Installed());
  znFigureLibraryFile::Installed() = std::move(library);
  return previous;
}
