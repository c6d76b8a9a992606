// The owning list of an exported app's controls or read-outs, which hands each program section
// to its elements in order with the separators, running indexes and flags the section needs.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/CEString.h"
#include "engine/nodes/CodeGenerator.h"
#include "export/appmodel/UIElement.h"
#include "geometry/solver/gobject.h"

class SymScalarList;

class UIElementList {
 public:
  UIElementList() = default;
  UIElementList(const UIElementList&) = delete;
  UIElementList& operator=(const UIElementList&) = delete;
  ~UIElementList() { Clear(); }

  // A null element is not stored. Answers the stored element.
  UIElement* Append(std::unique_ptr<UIElement> element);
  // Deletes the elements in list order.
  void Clear();

  // True at the first element that needs the clock; the rest are not asked.
  bool NeedsClock() const;
  void WriteJavaField(CodeIndent& writer);
  void WriteJavaConstruction(const CEString& owner, const CEString& panel, CodeIndent& writer);
  void WriteJavaUpdateInput(const CEString& owner, CodeIndent& writer);
  void WriteJavaUpdateOutput(const CEString& owner, CodeIndent& writer);
  void WriteJavaIncrement(const CEString& owner, CodeIndent& writer);
  // The rows of the control column. Only the last element that writes a row is told it is the
  // last, so that an element without a row leaves no empty item behind. Answers whether any
  // row was written.
  bool WriteMathematicaControl(CodeIndent& writer);
  void WriteMathematicaBinding(CodeIndent& writer);
  // Each element is told whether an earlier one wrote; answers whether any wrote.
  bool WriteMathematicaVariable(CodeIndent& writer);
  void WriteMathematicaLocator(CodeIndent& writer);
  // The dragged points of the drag handles, in list order; a handle without one adds nothing.
  void CollectHandleObjects(std::vector<gobject_ptr>& handles) const;
  // The entries of the drag-handle array, each written on its own and appended as it stands,
  // ", " between two.
  void WriteDragHandleEntries(CodeIndent& writer);
  void WriteJavaScriptDeclaration(CodeIndent& writer);
  // Every other input first, then the defined velocities, which read them.
  void WriteJavaScriptUpdateInput(CodeIndent& writer);
  // One handle index from 0 runs through the list.
  void WriteMouseMoveUpdate(CodeIndent& writer);
  // Element by element its handle's new position, then its shown value; one handle index.
  void WriteJavaScriptUpdateOutput(CodeIndent& writer);
  void WriteJavaScriptInit(CodeIndent& writer);
  void WriteJavaScriptInitHandlers(CodeIndent& writer, bool fullUpdate);
  void WriteHtmlRow(CodeIndent& writer);
  void WriteDeclarationCode(CodeGenerator& generator);
  // Each element gets the index after those before it used; answers the index after the last.
  std::int32_t WriteSimulationLoad(CodeIndent& writer, std::int32_t first);
  std::int32_t WriteSimulationDerivative(CodeIndent& writer, std::int32_t first);
  std::int32_t WriteSimulationStore(CodeIndent& writer, std::int32_t first);
  std::int32_t WriteSimulationResult(CodeIndent& writer, std::int32_t first);
  void WriteJavaScriptReset(CodeIndent& writer);
  void WriteClearDataSet(CodeIndent& writer);
  void WriteDrawGraph(CodeIndent& writer);
  // Drag handles have no increment of their own.
  void WriteLuaIncrement(CodeIndent& writer);
  // The control index starts behind the shared random button when there is one; answers the
  // index after the last entry.
  std::int32_t WriteLuaUpdateInput(CodeIndent& writer);
  std::int32_t WriteLuaUpdateOutput(CodeIndent& writer, std::int32_t first);
  void WriteLuaInit(CodeIndent& writer);
  void WriteLuaInitHandlers(CodeIndent& writer, bool fullUpdate);
  // The flag tells each element whether an entry stands before it, and takes its answer.
  void WriteLuaControlEntries(CodeIndent& writer, bool& anyBefore);
  void CollectInternalVariables(SymScalarList& symbols);
  bool HasRandomInput() const;
  std::int32_t JavaPanelRows() const;

  std::size_t size() const { return elements_.size(); }
  bool empty() const { return elements_.empty(); }
  UIElement& operator[](std::size_t index) const { return *elements_[index]; }

 private:
  using SimulationStep = std::int32_t (UIElement::*)(CodeIndent&, std::int32_t);
  std::int32_t WriteSimulation(SimulationStep step, CodeIndent& writer, std::int32_t first);

  std::vector<std::unique_ptr<UIElement>> elements_;
};
