// The document's mirror of the engine's user variables, by name, kept in step with the engine.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <wx/string.h>

#include "document/model/znVariable.h"
#include "engine/nodes/variable_array.h"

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

// Values and locked flags follow the engine; bounds, animation and display settings are the
// records' own and survive every refresh.
class znVariableContainer : public znVariableBaseContainer {
 public:
  // The record's value, locked flag and bounds to the engine; false without the record.
  bool UpdateInEngine(const wxString& name) override;
  // Every record's value and locked flag laid over the engine's variables and handed back.
  void PushToEngine() override;
  // The engine's variables with the records' values and locked flags laid over them.
  void FillArray(variable_array& array) const;
  // Records for new engine variables; value and flag for the known ones.
  void RefreshFromEngine() override;
  // The refresh, with the records the engine no longer has erased; the document is marked
  // modified when a record came, went or changed.
  void Synchronize();
  bool FindVariable(const wxString& name, znVariable& out) const;
  // The record, or a default one (never to be changed) when there is none.
  const znVariable& GetVariable(const wxString& name) const;
  znVariable* Find(const wxString& name);
  std::size_t Size() const { return records.size(); }

  std::map<std::wstring, znVariable> records;

 private:
  bool changed_ = false;
};
