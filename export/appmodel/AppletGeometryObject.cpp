// The shared writers of an exported app's drawn objects: colours, line styles and the
// visibility wrapping of the draw passes.
#include "export/appmodel/AppletGeometryObject.h"

namespace {

// The level stops at 0, so a closing line without its opening one can't push the indent below
// zero.
void Lower(CodeIndent& writer) {
  if (writer.level > 0) --writer.level;
}

}  // namespace

AppletGeometryObject::~AppletGeometryObject() = default;

void AppletGeometryObject::WriteJavaColour(const CEString& prefix, CodeIndent& writer) {
  CEString colour;
  FormatString(colour, L".setColor(new Color(%ld,%ld,%ld));", static_cast<long>(GetRed()),
               static_cast<long>(GetGreen()), static_cast<long>(GetBlue()));
  writer.WriteLine(prefix + colour);
}

void AppletGeometryObject::WriteMathematicaColour(CodeIndent& writer) {
  CEString colour;
  // Mathematica takes components from 0 to 1, so 255 is written as 255/255. The trailing comma
  // means a primitive must be written next.
  FormatString(colour, L"RGBColor[%ld/255,%ld/255,%ld/255],", static_cast<long>(GetRed()),
               static_cast<long>(GetGreen()), static_cast<long>(GetBlue()));
  writer.WriteLine(colour);
}

void AppletGeometryObject::WriteJavaScriptVisibilityBegin(CodeIndent& writer) {
  if (!HasVisibilityCondition()) return;
  writer.WriteLine(L"if (" + GetVisibilityName() + L">0) ");
  writer.WriteLine(L"{");
  ++writer.level;
}

void AppletGeometryObject::WriteJavaScriptVisibilityEnd(CodeIndent& writer) {
  // This has to give the same answer as in the begin writer, or the braces and the level no longer
  // pair up.
  if (!HasVisibilityCondition()) return;
  Lower(writer);
  writer.WriteLine(L"}");
}

void AppletGeometryObject::WriteLuaVisibilityBegin(CodeIndent& writer) {
  if (!HasVisibilityCondition()) return;
  writer.WriteLine(L"if (" + GetVisibilityName() + L">0) then");
  ++writer.level;
}

void AppletGeometryObject::WriteLuaVisibilityEnd(CodeIndent& writer) {
  if (!HasVisibilityCondition()) return;
  Lower(writer);
  writer.WriteLine(L"end");
}

CEString AppletGeometryObject::GetLineStyleText() const {
  if (lineStyle == kDottedLine) return L"\"dotted\"";
  // Both limits count: 102 and 105 are dashed, while 100, and any value outside the tested ones,
  // falls through to smooth.
  if (lineStyle >= 102 && lineStyle <= 105) return L"\"dashed\"";
  return L"\"smooth\"";
}
