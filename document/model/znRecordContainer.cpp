// The record containers' shared lookups and refresh.
#include "document/model/znRecordContainer.h"

#include "document/model/znFunctionVariable.h"
#include "document/model/znModelDocument.h"
#include "document/model/znStaleRecords.h"
#include "document/model/znVariable.h"

znVariableBaseContainer::~znVariableBaseContainer() = default;

template <class Record>
void znRecordContainer<Record>::Synchronize() {
  if (!document) return;
  // Cleared only here: a RefreshKnownShape that gives up midway may already have updated records
  // and set the flag, and the full refresh then finds those records equal.
  changed_ = false;
  if (!RefreshKnownShape()) {
    // The order matters: the refresh clears the marks of the records it reaches, and the sweep
    // erases those still marked.
    MarkRecordsStale(records);
    RefreshFromEngine();
    if (EraseStaleRecords(records)) changed_ = true;
  }
  // A solve that changed no record leaves an unmodified document unmodified.
  if (changed_) document->MarkModified();
}

template <class Record>
bool znRecordContainer<Record>::FindRecord(const wxString& name, Record& out) const {
  const auto found = records.find(name.ToStdWstring());
  if (found == records.end()) return false;
  out = found->second;
  return true;
}

template <class Record>
const Record& znRecordContainer<Record>::GetRecord(const wxString& name) const {
  static const Record none;
  const auto found = records.find(name.ToStdWstring());
  return found == records.end() ? none : found->second;
}

template <class Record>
Record* znRecordContainer<Record>::Find(const wxString& name) {
  const auto found = records.find(name.ToStdWstring());
  // The pointer stays good while other records come and go, but not past the erasure of this one.
  return found == records.end() ? nullptr : &found->second;
}

// The member templates are defined in this file, so another record type needs its own line here.
template class znRecordContainer<znVariable>;
template class znRecordContainer<znFunctionVariable>;
