// The file format's services to the figure document, installed by the program.
#include "document/znDocStorage.h"

namespace znDocStorage_cpp {

std::unique_ptr<znDocStorage>& Installed() {
  static std::unique_ptr<znDocStorage> installed;
  return installed;
}

}  // namespace znDocStorage_cpp

znDocStorage::~znDocStorage() = default;

znDocStorage* znDocStorage::Get() {
  return znDocStorage_cpp::Installed().get();
}

std::unique_ptr<znDocStorage> znDocStorage::Install(std::unique_ptr<znDocStorage> storage) {
  std::swap(storage, znDocStorage_cpp::Installed());
  return storage;
}
