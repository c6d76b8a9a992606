// The document's variable records.
#include "document/model/znVariableContainer.h"

#include "document/model/znModelDocument.h"
#include "engine/core/QuirelleAssert.h"
#include "engine/nodes/RVVariable.h"
#include "geometry/solver/figure_engine.h"

bool znVariableContainer::UpdateInEngine(const wxString& name) {
  if (!document) return false;
  const auto found = records.find(name.ToStdWstring());
  if (found == records.end()) return false;
  const znVariable& record = found->second;
  variable_array array;
  array.resize(1);
  SymScalar value = record.value;
  value.SetVariableRange(record.minimum, record.maximum);
  array.set_variable(0, value);
  array.set_flag(0, record.locked ? 1 : 0);
  document->SetVariables(array);
  document->MarkModified();
  return true;
}

void znVariableContainer::FillArray(variable_array& array) const {
  if (!document) return;
  document->VariableValues(array);
  for (std::int32_t i = 0; i < array.count(); ++i) {
    const auto found = records.find(array.name_at(i).ToString());
    if (found == records.end()) continue;
    array.set_flag(i, found->second.locked ? 1 : 0);
    array.set_value(i, found->second.value.Value());
  }
}

void znVariableContainer::PushToEngine() {
  // Without records the engine's values stay as they are, and solving again would change nothing
  // (a figure read without variables would otherwise be solved once more).
  if (!document || records.empty()) return;
  variable_array array;
  FillArray(array);
  document->SetVariables(array);
}

namespace {

// The record takes the engine's value and flag; true when either differs from what it held.
bool Follow(znVariable& record, const SymScalar& value, bool locked) {
  const ZQReal before = record.value.Value();
  const ZQReal now = value.Value();
  const bool changed = record.locked != (locked ? 1 : 0) || !(before.value == now.value);
  record.value = value;
  record.locked = locked ? 1 : 0;
  record.stale = 0;
  return changed;
}

// The record the value's name finds, or null.
[[maybe_unused]] const znVariable* FoundByName(const std::map<std::wstring, znVariable>& records,
                                               const SymScalar& value) {
  const auto* node = dynamic_cast<const RVVariable*>(value.Node());
  if (!node) return nullptr;
  const auto found = records.find(node->Name().ToString());
  return found == records.end() ? nullptr : &found->second;
}

}  // namespace

void znVariableContainer::set_keeps_pairing(bool on) {
  keeps_pairing_ = on;
  pairing_.clear();
}

bool znVariableContainer::RefreshKnownShape() {
  if (!keeps_pairing_ || !walks_engine_ || !document || pairing_.empty()) return false;
  figure_engine* engine = document->CurrentEngine();
  if (!engine || engine != paired_engine_ || records.size() != paired_records_) return false;
  // The walk itself is the check: the same vertices in the same order, each holding the node
  // its record was found by, reach the same records. A record holds its node, so a node met
  // again is that one and its name is the record's key.
  std::size_t at = 0;
  bool same = true;
  VariableEngine::for_each_variable(engine->variables().objects(), [&](const gvariable& v) {
    if (!same) return;
    const SymScalar& value = v.scalar();
    if (at == pairing_.size() || pairing_[at].vertex != &v || pairing_[at].node != value.Node()) {
      same = false;
      return;
    }
    znVariable& record = *pairing_[at++].record;
    QUIRELLE_ASSERT(FoundByName(records, value) == &record);
    if (Follow(record, value, v.is_fixed())) changed_ = true;
  });
  if (same && at == pairing_.size()) {
    ++paired_refreshes_;
    return true;
  }
  pairing_.clear();
  return false;
}

znVariable* znVariableContainer::RefreshRecord(const SymScalar& value, bool locked,
                                               std::wstring& key, bool& reached) {
  // The node's own name, not a copy of it.
  const auto* node = dynamic_cast<const RVVariable*>(value.Node());
  if (!node) return nullptr;
  const ZQName& name = node->Name();
  name.Get().ToString(key);
  if (key.empty()) return nullptr;
  auto found = records.find(key);
  if (found == records.end()) {
    znVariable record(name, value, locked);
    znVariable::BoundsForNewVariable(value, record.minimum, record.maximum);
    found = records.emplace(key, record).first;
    changed_ = true;
    reached = true;
    return &found->second;
  }
  reached = found->second.stale != 0;
  if (Follow(found->second, value, locked)) changed_ = true;
  return &found->second;
}

void znVariableContainer::RefreshFromEngineWalk(figure_engine& engine) {
  // One key text for all: a refresh runs after every solve.
  std::wstring key;
  pairing_.clear();
  paired_records_ = 0;
  paired_engine_ = &engine;
  bool pairs = keeps_pairing_;
  // Straight from the vertices: copying every value out first was most of the refresh.
  VariableEngine::for_each_variable(engine.variables().objects(), [&](const gvariable& v) {
    bool reached = false;
    znVariable* record = RefreshRecord(v.scalar(), v.is_fixed(), key, reached);
    if (!record) {
      pairs = false;
      return;
    }
    if (reached) ++paired_records_;
    if (pairs) pairing_.push_back({&v, v.scalar().Node(), record});
  });
  if (!pairs) pairing_.clear();
}

void znVariableContainer::RefreshFromEngine() {
  if (!document) return;
  figure_engine* engine = walks_engine_ ? document->CurrentEngine() : nullptr;
  if (engine) {
    RefreshFromEngineWalk(*engine);
    return;
  }
  pairing_.clear();
  std::wstring key;
  variable_array array;
  document->VariableValues(array);
  for (std::int32_t i = 0; i < array.count(); ++i) {
    bool reached = false;
    (void)RefreshRecord(array.variable_at(i), array.flag_at(i) != 0, key, reached);
  }
}
