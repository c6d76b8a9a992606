// The items made for objects the engine creates by itself, gathered around one engine call.
#include "document/edit/znCreatedItemCollector.h"

#include <utility>

namespace znCreatedItemCollectorFile {

// The process-wide switch and list: engine calls run on the GUI thread only.
bool active = false;
std::vector<znItemHandle> items;

}  // namespace znCreatedItemCollectorFile

znCreatedItemCollector::Scope::Scope()
    : wasActive_(znCreatedItemCollectorFile::active),
      saved_(std::move(znCreatedItemCollectorFile::items)) {
  znCreatedItemCollectorFile::items.clear();
  znCreatedItemCollectorFile::active = true;
}

znCreatedItemCollector::Scope::~Scope() {
  znCreatedItemCollectorFile::items = std::move(saved_);
  znCreatedItemCollectorFile::active = wasActive_;
}

std::vector<std::shared_ptr<znItem>> znCreatedItemCollector::Scope::Items() const {
  std::vector<std::shared_ptr<znItem>> live;
  for (const znItemHandle& handle : znCreatedItemCollectorFile::items)
    if (auto item = handle.lock()) live.push_back(std::move(item));
  return live;
}

void znCreatedItemCollector::Note(const std::shared_ptr<znItem>& item) {
  if (znCreatedItemCollectorFile::active && item) znCreatedItemCollectorFile::items.push_back(item);
}

bool znCreatedItemCollector::IsActive() {
  return znCreatedItemCollectorFile::active;
}
