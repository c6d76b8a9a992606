// The file format's services to the figure document, installed by the program.
#include "document/znDocStorage.h"

namespace znDocStorage_cpp {

std::unique_ptr<znDocStorage>& Installed() {
  static std::unique_ptr<znDocStorage> installed;
  return installed;
}

}  // namespace znDocStorage_cpp

znDocStorage::~znDocStorage() = default;

bool znDocStorage::CheckFileAngleMode(znDoc&, const wxString&, bool, bool&) {
  return true;
}

znDocStorage* znDocStorage::Get() {
  return znDocStorage_cpp::Installed().get();
}

std::unique_ptr<znDocStorage> znDocStorage::Install(std::unique_ptr<znDocStorage> storage) {
  std::swap(storage, znDocStorage_cpp::Installed());
  return storage;
}
