// The drag-handle control of a vector input: a point of the figure dragged in two dimensions.
#pragma once

#include "engine/core/ZQReal.h"
#include "export/appmodel/UIElement.h"

class DragHandleInputUIElement : public InputVectorUIElement {
 public:
  DragHandleInputUIElement(const SymVector& value, const ZQReal& size, const gobject_ptr& point);

  void WriteJavaField(CodeIndent& writer) override;
  void WriteJavaConstruction(const CEString& owner, const CEString& panel,
                             CodeIndent& writer) override;
  void WriteJavaUpdateInput(const CEString& owner, CodeIndent& writer) override;
  bool WriteMathematicaVariable(CodeIndent& writer, bool anyBefore) override;
  void WriteMathematicaBinding(CodeIndent& writer) override;
  void WriteMathematicaLocator(CodeIndent& writer) override;
  bool WriteDragHandleEntry(CodeIndent& writer) override;
  void WriteMouseMoveUpdate(CodeIndent& writer, std::int32_t& handleIndex) override;
  void WriteHandlePositionUpdate(CodeIndent& writer, std::int32_t& handleIndex) override;
  void WriteLuaUpdateInput(CodeIndent& writer, std::int32_t& controlIndex) override;
  bool WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) override;
  std::int32_t JavaPanelRows() const override { return 0; }
  gobject_ptr HandleObject() const override { return pointObject; }

  CEString MathematicaXName() const;
  CEString MathematicaYName() const;
  CEString MathematicaHandleName() const;
  // Twice the handle size, "%f": the runtime's circle takes a diameter.
  CEString HandleSizeText() const;

  // The dragged point; the program writer marks its app point as dragged.
  gobject_ptr pointObject;
  ZQReal handleSize;
};

// The Lua drag function of a vector control: the handle moves to the screen position, the two
// variables take its world position and the figure is updated.
void WriteLuaVectorOnMove(const VectorUIElement& element, CodeIndent& writer);
