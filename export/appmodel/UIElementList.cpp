// The passes of an exported app's control and read-out lists.
#include "export/appmodel/UIElementList.h"

#include "engine/nodes/SymScalarList.h"

// The list takes ownership. The returned pointer survives later appends, since a growing vector
// moves the unique_ptrs and not the elements; it dangles after Clear.
UIElement* UIElementList::Append(std::unique_ptr<UIElement> element) {
  if (!element) return nullptr;
  elements_.push_back(std::move(element));
  return elements_.back().get();
}

void UIElementList::Clear() {
  // In list order, as they were made: a vector's own destruction would not promise it.
  for (auto& element : elements_) element.reset();
  // The loop leaves null pointers behind, and the passes dereference their elements unchecked, so
  // the slots have to go as well.
  elements_.clear();
}

bool UIElementList::NeedsClock() const {
  for (const auto& element : elements_)
    if (element->NeedsClock()) return true;
  return false;
}

void UIElementList::WriteJavaField(CodeIndent& writer) {
  for (const auto& element : elements_) element->WriteJavaField(writer);
}

void UIElementList::WriteJavaConstruction(const CEString& owner, const CEString& panel,
                                          CodeIndent& writer) {
  for (const auto& element : elements_) element->WriteJavaConstruction(owner, panel, writer);
}

void UIElementList::WriteJavaUpdateInput(const CEString& owner, CodeIndent& writer) {
  for (const auto& element : elements_) element->WriteJavaUpdateInput(owner, writer);
}

void UIElementList::WriteJavaUpdateOutput(const CEString& owner, CodeIndent& writer) {
  for (const auto& element : elements_) element->WriteJavaUpdateOutput(owner, writer);
}

void UIElementList::WriteJavaIncrement(const CEString& owner, CodeIndent& writer) {
  for (const auto& element : elements_) element->WriteJavaIncrement(owner, writer);
}

// Which row is the last must be known before the first is written, hence two rounds. With rows
// from elements 0 and 2 and none from 1, last is 2: element 0 is told false and adds its comma,
// element 2 is told true. An element with a row is asked twice, so asking must not change what it
// writes.
bool UIElementList::WriteMathematicaControl(CodeIndent& writer) {
  // A trial row into a scratch text tells which elements write one at all.
  std::vector<bool> writes(elements_.size(), false);
  // The size is no valid index and stands for "no row yet"; an empty list therefore answers false
  // too.
  std::size_t last = elements_.size();
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    CodeIndent trial;
    trial.unit = writer.unit;
    trial.level = writer.level;
    elements_[i]->WriteMathematicaControl(trial, true);
    writes[i] = !trial.text.empty();
    if (writes[i]) last = i;
  }
  for (std::size_t i = 0; i < elements_.size(); ++i)
    if (writes[i]) elements_[i]->WriteMathematicaControl(writer, i == last);
  return last != elements_.size();
}

void UIElementList::WriteMathematicaBinding(CodeIndent& writer) {
  for (const auto& element : elements_) element->WriteMathematicaBinding(writer);
}

bool UIElementList::WriteMathematicaVariable(CodeIndent& writer) {
  // The flag goes up and never down: an element that writes nothing after one that wrote must not
  // make the next one drop its comma.
  bool anyBefore = false;
  for (const auto& element : elements_)
    if (element->WriteMathematicaVariable(writer, anyBefore)) anyBefore = true;
  return anyBefore;
}

void UIElementList::WriteMathematicaLocator(CodeIndent& writer) {
  for (const auto& element : elements_) element->WriteMathematicaLocator(writer);
}

void UIElementList::CollectHandleObjects(std::vector<gobject_ptr>& handles) const {
  for (const auto& element : elements_) {
    if (element->kind != UIElement::kDragHandle) continue;
    gobject_ptr handle = element->HandleObject();
    if (handle) handles.push_back(handle);
  }
}

void UIElementList::WriteDragHandleEntries(CodeIndent& writer) {
  bool first = true;
  for (const auto& element : elements_) {
    // Whether an entry exists is known only after the call, yet the separator must precede it; the
    // scratch text lets the comma go in first. An element that writes none leaves the flag first
    // as it was, so no stray comma appears.
    CodeIndent entry;
    if (!element->WriteDragHandleEntry(entry)) continue;
    if (!first) writer.text += L", ";
    writer.text += entry.text;
    first = false;
  }
}

void UIElementList::WriteJavaScriptDeclaration(CodeIndent& writer) {
  for (const auto& element : elements_) element->WriteJavaScriptDeclaration(writer);
}

void UIElementList::WriteJavaScriptUpdateInput(CodeIndent& writer) {
  for (const auto& element : elements_)
    if (!element->IsDefinedVelocity()) element->WriteJavaScriptUpdateInput(writer);
  for (const auto& element : elements_)
    if (element->IsDefinedVelocity()) element->WriteJavaScriptUpdateInput(writer);
}

void UIElementList::WriteMouseMoveUpdate(CodeIndent& writer) {
  // Handles are numbered by position alone. WriteJavaScriptUpdateOutput counts from 0 in the same
  // order, so an element must advance the index equally in both passes or the two would address
  // different handles.
  std::int32_t handleIndex = 0;
  for (const auto& element : elements_) element->WriteMouseMoveUpdate(writer, handleIndex);
}

void UIElementList::WriteJavaScriptUpdateOutput(CodeIndent& writer) {
  std::int32_t handleIndex = 0;
  for (const auto& element : elements_) {
    element->WriteHandlePositionUpdate(writer, handleIndex);
    element->WriteJavaScriptUpdateOutput(writer);
  }
}

void UIElementList::WriteJavaScriptInit(CodeIndent& writer) {
  for (const auto& element : elements_) element->WriteJavaScriptInit(writer);
}

void UIElementList::WriteJavaScriptInitHandlers(CodeIndent& writer, bool fullUpdate) {
  for (const auto& element : elements_) element->WriteJavaScriptInitHandlers(writer, fullUpdate);
}

void UIElementList::WriteHtmlRow(CodeIndent& writer) {
  for (const auto& element : elements_) element->WriteHtmlRow(writer);
}

void UIElementList::WriteDeclarationCode(CodeGenerator& generator) {
  for (const auto& element : elements_) element->WriteDeclarationCode(generator);
}

// The call through the member pointer is still virtual, so the element's own override runs. From
// first = 2, elements that use 1, 0 and 2 entries are called with 2, 3 and 3, and the answer is 5.
// Load, derivative, store and result address the same state entries only if an element answers the
// same count in all four.
std::int32_t UIElementList::WriteSimulation(SimulationStep step, CodeIndent& writer,
                                            std::int32_t first) {
  std::int32_t index = first;
  for (const auto& element : elements_) index += ((*element).*step)(writer, index);
  return index;
}

std::int32_t UIElementList::WriteSimulationLoad(CodeIndent& writer, std::int32_t first) {
  return WriteSimulation(&UIElement::WriteSimulationLoad, writer, first);
}

std::int32_t UIElementList::WriteSimulationDerivative(CodeIndent& writer, std::int32_t first) {
  return WriteSimulation(&UIElement::WriteSimulationDerivative, writer, first);
}

std::int32_t UIElementList::WriteSimulationStore(CodeIndent& writer, std::int32_t first) {
  return WriteSimulation(&UIElement::WriteSimulationStore, writer, first);
}

std::int32_t UIElementList::WriteSimulationResult(CodeIndent& writer, std::int32_t first) {
  return WriteSimulation(&UIElement::WriteSimulationResult, writer, first);
}

void UIElementList::WriteJavaScriptReset(CodeIndent& writer) {
  for (const auto& element : elements_) element->WriteJavaScriptReset(writer);
}

void UIElementList::WriteClearDataSet(CodeIndent& writer) {
  for (const auto& element : elements_) element->WriteClearDataSet(writer);
}

void UIElementList::WriteDrawGraph(CodeIndent& writer) {
  for (const auto& element : elements_) element->WriteDrawGraph(writer);
}

void UIElementList::WriteLuaIncrement(CodeIndent& writer) {
  for (const auto& element : elements_)
    if (element->kind != UIElement::kDragHandle) element->WriteLuaIncrement(writer);
}

std::int32_t UIElementList::WriteLuaUpdateInput(CodeIndent& writer) {
  // The shared button counts once, however many random inputs the list holds.
  std::int32_t controlIndex = HasRandomInput() ? 1 : 0;
  for (const auto& element : elements_) element->WriteLuaUpdateInput(writer, controlIndex);
  return controlIndex;
}

// The caller supplies the start, as a random button is not looked for here. By default an element
// advances this index but not the one of WriteLuaUpdateInput, so a kind without an entry must
// override this pass to keep the two in step.
std::int32_t UIElementList::WriteLuaUpdateOutput(CodeIndent& writer, std::int32_t first) {
  std::int32_t controlIndex = first;
  for (const auto& element : elements_) element->WriteLuaUpdateOutput(writer, controlIndex);
  return controlIndex;
}

void UIElementList::WriteLuaInit(CodeIndent& writer) {
  for (const auto& element : elements_) element->WriteLuaInit(writer);
}

void UIElementList::WriteLuaInitHandlers(CodeIndent& writer, bool fullUpdate) {
  for (const auto& element : elements_) element->WriteLuaInitHandlers(writer, fullUpdate);
}

// Each answer replaces the flag and is not combined with it. An element without an entry must
// therefore hand back what it was given, as the default does; answering false would lose the comma
// before the next entry.
void UIElementList::WriteLuaControlEntries(CodeIndent& writer, bool& anyBefore) {
  for (const auto& element : elements_)
    anyBefore = element->WriteLuaControlEntry(writer, anyBefore);
}

void UIElementList::CollectInternalVariables(SymScalarList& symbols) {
  for (const auto& element : elements_) element->CollectInternalVariables(symbols);
}

bool UIElementList::HasRandomInput() const {
  for (const auto& element : elements_)
    if (element->IsRandomInput()) return true;
  return false;
}

// An element counts as one row unless it overrides the default, so a kind that builds nothing on
// the panel has to answer 0.
std::int32_t UIElementList::JavaPanelRows() const {
  std::int32_t rows = 0;
  for (const auto& element : elements_) rows += element->JavaPanelRows();
  return rows;
}
