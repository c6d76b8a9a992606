// The text read-outs of an output, a number or an "(x, y)" pair, with the data set, table and
// graph they keep while the app simulates.
#pragma once

#include "export/appmodel/UIElement.h"

class GeometryAppletModel;

class TextOutputScalarUIElement : public OutputScalarUIElement {
 public:
  // The model is not owned; null gives a read-out without a data display.
  TextOutputScalarUIElement(const SymScalar& value, std::int32_t format,
                            const GeometryAppletModel* owner);

  void WriteJavaField(CodeIndent& writer) override;
  void WriteJavaConstruction(const CEString& owner, const CEString& panel,
                             CodeIndent& writer) override;
  void WriteMathematicaControl(CodeIndent& writer, bool isLast) override;
  void WriteJavaScriptDeclaration(CodeIndent& writer) override;
  void WriteJavaScriptUpdateOutput(CodeIndent& writer) override;
  void WriteJavaScriptInit(CodeIndent& writer) override;
  void WriteHtmlRow(CodeIndent& writer) override;
  void WriteClearDataSet(CodeIndent& writer) override;
  void WriteDrawGraph(CodeIndent& writer) override;
  void WriteLuaUpdateOutput(CodeIndent& writer, std::int32_t& controlIndex) override;
  bool WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) override;

  // Asked again by every writer, so that the data display follows the model's flag.
  bool HasDataDisplay() const;
  CEString TimeName() const;

  const GeometryAppletModel* model;
};

class TextOutputVectorUIElement : public OutputVectorUIElement {
 public:
  TextOutputVectorUIElement(const SymVector& value, std::int32_t format,
                            const GeometryAppletModel* owner);

  void WriteJavaScriptDeclaration(CodeIndent& writer) override;
  void WriteJavaScriptUpdateOutput(CodeIndent& writer) override;
  void WriteJavaScriptInit(CodeIndent& writer) override;
  void WriteHtmlRow(CodeIndent& writer) override;
  void WriteClearDataSet(CodeIndent& writer) override;
  void WriteDrawGraph(CodeIndent& writer) override;
  void WriteLuaUpdateOutput(CodeIndent& writer, std::int32_t& controlIndex) override;
  bool WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) override;

  bool HasDataDisplay() const;
  CEString TimeName() const;

  const GeometryAppletModel* model;
};

// The pieces both read-outs write alike, given the element and whether it keeps a data display.
namespace text_output {
void WriteDeclaration(const UIElement& element, bool dataDisplay, CodeIndent& writer);
void WriteValueLookup(const UIElement& element, CodeIndent& writer);
// The span the program fills, as the row's value cell.
CEString ValueCell(const UIElement& element);
// The label and value cells' row, and with a data display the expand button, the table and
// the graph.
void WriteRows(const UIElement& element, bool dataDisplay, std::uint32_t canvasWidth,
               CodeIndent& writer);
}  // namespace text_output
