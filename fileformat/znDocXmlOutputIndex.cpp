// The figure's outputs by name for one read.
#include "fileformat/znDocXmlOutputIndex.h"

#include "document/edit/znDocGetMeasurementsAndExpressionsVisitor.h"
#include "document/znDoc.h"

// Looks up a figure's measurements and expressions by name: the constructor fills two maps from
// the document, Note queues later items as weak handles, and Find runs a visitor over the queue
// before it searches, measurements first.
znDocXmlOutputIndex::znDocXmlOutputIndex(znDoc& document) : document_(document) {
  document_.GetMeasurementsAndExpressions(measurements_, expressions_);
}

void znDocXmlOutputIndex::Note(const std::shared_ptr<znItem>& item) {
  if (item) noted_.push_back(item);
}

void znDocXmlOutputIndex::TakeNoted() {
  if (noted_.empty()) return;
  znDoc::GetMeasurementsAndExpressionsVisitor visitor(&measurements_, &expressions_, 0, false,
                                                      nullptr);
  // The visitor adds to the same two maps. An item freed since it was noted is skipped, and
  // clearing the queue keeps items from being visited again.
  for (const std::weak_ptr<znItem>& handle : noted_)
    if (const std::shared_ptr<znItem> item = handle.lock()) item->Accept(visitor, handle);
  noted_.clear();
}

bool znDocXmlOutputIndex::Find(const wxString& name, znResult& out) {
  TakeNoted();
  for (const znOutputMap* map : {&measurements_, &expressions_}) {
    const auto found = map->find(name);
    if (found != map->end()) {
      out = found->second;
      return true;
    }
  }
  return false;
}
