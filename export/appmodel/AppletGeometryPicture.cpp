// App pictures for JavaScript: the drawPicture line by the image element's id and the rectangle
// it adds to the world bounds; Lua keeps only the visibility block.
#include "export/appmodel/AppletGeometryPicture.h"

#include <cmath>

#include "engine/nodes/RVIntermediateVariable.h"
#include "engine/nodes/SymScalarList.h"
#include "export/appmodel/AppTextEscape.h"

namespace {

bool FiniteRectangle(const AppletGeometryPicture& p) {
  return std::isfinite(p.left) && std::isfinite(p.top) && std::isfinite(p.right) &&
         std::isfinite(p.bottom);
}

CEString Fixed(double value) {
  CEString text;
  FormatString(text, L"%f", value);
  return text;
}

}  // namespace

void AppletGeometryPicture::WriteJavaScriptDraw(CodeIndent& writer, const CEString& context) {
  // A corner that is no number would be written as a word the program cannot read.
  if (!FiniteRectangle(*this)) return;
  WriteJavaScriptVisibilityBegin(writer);
  CEString turn;
  FormatString(turn, L"%d", static_cast<int>(angle));
  writer.WriteLine(L"drawPicture(TranMat, " + context + L", document.getElementById(\"" +
                   EscapeJavaScriptString(elementId) + L"\"), " + Fixed(left) + L", " + Fixed(top) +
                   L", " + Fixed(right) + L", " + Fixed(bottom) + L", " +
                   Fixed((100 - transparency) / 100.0) + L", " + turn + L");");
  WriteJavaScriptVisibilityEnd(writer);
}

void AppletGeometryPicture::WriteJavaScriptBounds(CodeIndent& writer) {
  if (!FiniteRectangle(*this)) return;
  writer.WriteLine(L"wrld.extend(" + Fixed(left) + L", " + Fixed(top) + L");");
  writer.WriteLine(L"wrld.extend(" + Fixed(right) + L", " + Fixed(bottom) + L");");
}

void AppletGeometryPicture::WriteLuaDraw(CodeIndent& writer, const CEString&) {
  // The handheld shows no pictures.
  WriteLuaVisibilityBegin(writer);
  WriteLuaVisibilityEnd(writer);
}

void SymScalarAppletGeometryPicture::BuildFromSymbolic(SymScalarList& variables) {
  if (hasVisibilityCondition)
    variables.Append(
        SymScalar(new RVIntermediateVariable(GetVisibilityName(), visibilityCondition)));
}
