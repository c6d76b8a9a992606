// The document's mirror of the engine's user variables, by name, kept in step with the engine.
#pragma once

#include <wx/string.h>

#include "document/model/znRecordContainer.h"
#include "document/model/znVariable.h"
#include "engine/nodes/variable_array.h"

// Values and locked flags follow the engine; bounds, animation and display settings are the
// records' own and survive every refresh.
class znVariableContainer : public znRecordContainer<znVariable> {
 public:
  // The record's value, locked flag and bounds to the engine; false without the record.
  bool UpdateInEngine(const wxString& name) override;
  // Every record's value and locked flag laid over the engine's variables and handed back.
  void PushToEngine() override;
  // The engine's variables with the records' values and locked flags laid over them.
  void FillArray(variable_array& array) const;
  // Records for new engine variables; value and flag for the known ones.
  void RefreshFromEngine() override;
  bool FindVariable(const wxString& name, znVariable& out) const { return FindRecord(name, out); }
  const znVariable& GetVariable(const wxString& name) const { return GetRecord(name); }
  // Off, a refresh reads the engine's values through a copied snapshot, as the document hands
  // them out; a twin container takes that road to show the direct walk changes nothing.
  void set_walks_engine(bool on) { walks_engine_ = on; }

 private:
  bool walks_engine_ = true;
};
