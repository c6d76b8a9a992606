// What the document's mirrors of the engine's variables and functions share: the owner, the
// records by name and the refresh that drops the records the engine no longer has.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <wx/string.h>

class znModelDocument;

// Every operation does nothing (answers false) until the document sets itself as the owner.
class znVariableBaseContainer {
 public:
  virtual ~znVariableBaseContainer();
  virtual bool UpdateInEngine(const wxString&) { return false; }
  virtual void PushToEngine() {}
  virtual void RefreshFromEngine() = 0;

  std::wstring title;
  std::int32_t count = 0;
  znModelDocument* document = nullptr;
};

// The records of one kind by name; made for znVariable and znFunctionVariable.
template <class Record>
class znRecordContainer : public znVariableBaseContainer {
 public:
  // The refresh, with the records the engine no longer has erased; the document is marked
  // modified when a record came, went or changed.
  void Synchronize();
  bool FindRecord(const wxString& name, Record& out) const;
  // The record, or a default one (never to be changed) when there is none.
  const Record& GetRecord(const wxString& name) const;
  Record* Find(const wxString& name);
  std::size_t Size() const { return records.size(); }

  std::map<std::wstring, Record> records;

 protected:
  // A refresh that found the engine as the last one left it and needed no marking or sweeping
  // of stale records; false, and nothing done, otherwise.
  virtual bool RefreshKnownShape() { return false; }
  // Set by the refresh when a record came or changed.
  bool changed_ = false;
};
