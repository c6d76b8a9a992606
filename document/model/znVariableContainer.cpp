// The document's variable records.
#include "document/model/znVariableContainer.h"

#include "document/model/znModelDocument.h"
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

void znVariableContainer::RefreshFromEngine() {
  if (!document) return;
  // One key text for all: a refresh runs after every solve.
  std::wstring key;
  const auto refresh = [&](const SymScalar& value, bool locked) {
    // The node's own name, not a copy of it.
    const auto* node = dynamic_cast<const RVVariable*>(value.Node());
    if (!node) return;
    const ZQName& name = node->Name();
    name.Get().ToString(key);
    if (key.empty()) return;
    const auto found = records.find(key);
    if (found == records.end()) {
      znVariable record(name, value, locked);
      znVariable::BoundsForNewVariable(value, record.minimum, record.maximum);
      records.emplace(key, record);
      changed_ = true;
      return;
    }
    znVariable& record = found->second;
    const ZQReal before = record.value.Value();
    const ZQReal now = value.Value();
    if (record.locked != (locked ? 1 : 0) || !(before.value == now.value)) changed_ = true;
    record.value = value;
    record.locked = locked ? 1 : 0;
    record.stale = 0;
  };
  figure_engine* engine = walks_engine_ ? document->CurrentEngine() : nullptr;
  if (engine) {
    // Straight from the vertices: copying every value out first was most of the refresh.
    VariableEngine::for_each_variable(engine->variables().objects(), [&](const gvariable& v) {
      refresh(v.scalar(), v.is_fixed());
    });
    return;
  }
  variable_array array;
  document->VariableValues(array);
  for (std::int32_t i = 0; i < array.count(); ++i)
    refresh(array.variable_at(i), array.flag_at(i) != 0);
}
