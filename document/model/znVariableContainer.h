// The document's mirror of the engine's user variables, by name, kept in step with the engine.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <wx/string.h>

#include "document/model/znRecordContainer.h"
#include "document/model/znVariable.h"
#include "engine/nodes/variable_array.h"

class RValue;
class figure_engine;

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
  // Off, every refresh finds each engine variable's record by its name; on, a refresh that
  // walks the same vertices holding the same nodes as the last one takes the records that
  // walk found (a twin container takes the off road to show the pairing changes nothing).
  void set_keeps_pairing(bool on);
  // Whoever replaces or empties the records map wholesale says so: the pairing goes.
  void RecordsReplaced() { pairing_.clear(); }
  // How many refreshes so far took the last walk's pairing (tests).
  std::int32_t paired_refreshes() const { return paired_refreshes_; }

 private:
  // The records of the last walk, in the engine's vertex order.
  struct Paired {
    const void* vertex = nullptr;
    const RValue* node = nullptr;
    znVariable* record = nullptr;
  };
  bool RefreshKnownShape() override;
  void RefreshFromEngineWalk(figure_engine& engine);
  // The record of the value's variable, made if new, else following the value; null for a value
  // that is no named variable. reached tells whether the record was new or stale until now.
  znVariable* RefreshRecord(const SymScalar& value, bool locked, std::wstring& key, bool& reached);

  bool walks_engine_ = true;
  bool keeps_pairing_ = true;
  std::vector<Paired> pairing_;
  // The records the last walk reached, each once: all of them, or the pairing is not kept.
  std::size_t paired_records_ = 0;
  const figure_engine* paired_engine_ = nullptr;
  std::int32_t paired_refreshes_ = 0;
};
