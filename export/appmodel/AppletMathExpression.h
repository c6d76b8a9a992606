// App math expressions: a typeset formula of the figure drawn by the app at its anchor, its
// positions computed by the program from the texts it measures.
#pragma once

#include "engine/core/CEString.h"
#include "engine/nodes/SymMUIObject.h"
#include "engine/nodes/SymScalar.h"
#include "export/appmodel/AppletGeometryObject.h"
#include "export/appmodel/MathCanvasFont.h"

class MathCanvas;

class AppletMathExpression : public AppletGeometryObject {
 public:
  // The anchor in figure coordinates; the object keeps its own reference to the layout.
  AppletMathExpression(double anchorX, double anchorY, const SymMUIObjectPtr& layout)
      : x(anchorX), y(anchorY), formula(layout) {}

  void BuildFromSymbolic(SymScalarList& variables) override;
  void WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) override;
  void WriteJavaScriptBounds(CodeIndent& writer) override;
  // Inside a block of its own, so that the measured sizes of many formulas do not add up to
  // more locals than a Lua function may hold.
  void WriteLuaDraw(CodeIndent& writer, const CEString& context) override;
  bool HasVisibilityCondition() const override { return hasVisibilityCondition; }

  // The anchor with 15 significant digits.
  CEString GetXText() const;
  CEString GetYText() const;

  // Lays the formula out through the canvas, made current for the pass and the previous display
  // put back after it, writes the definitions of what the drawing uses and then its lines.
  void WriteFormulaDrawing(CodeIndent& writer, MathCanvas& canvas, CodeGenerator& generator);

  double x;
  double y;
  SymScalar visibilityCondition;
  bool hasVisibilityCondition = false;
  SymMUIObjectPtr formula;
  MathCanvasFont font;
  // The formula's left edge at the anchor and its middle level with it, as the program draws an
  // annotation's formula; otherwise its top-left corner is at the anchor. In screen pixels, so
  // that the app's own text sizes and zoom keep it there.
  bool middleAtAnchor = false;
};
