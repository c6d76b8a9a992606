// The text read-outs in the Java, Mathematica, JavaScript, page and Lua texts. Labels go through
// each target's escaping once; the page's table and graph ids are quoted and the graph's canvas
// is closed.
#include "export/appmodel/TextOutputUIElement.h"

#include "engine/nodes/RValue.h"
#include "export/appmodel/AppTextEscape.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appmodel/TextInputScalarUIElement.h"

namespace {

// These three helpers give the page's global names. Declaration, lookup, update and button all
// build them here, so the names agree.
CEString DataSetName(const UIElement& element) {
  return L"data" + element.identifier;
}
CEString GraphName(const UIElement& element) {
  return L"graph" + element.identifier;
}
CEString TableName(const UIElement& element) {
  return L"table" + element.identifier;
}

// Without a model there is no simulation, hence no data display.
bool Simulates(const GeometryAppletModel* model) {
  return model && model->simulation;
}

// The name falls back to "time" when the model is null or its time variable has no node.
CEString TimeOf(const GeometryAppletModel* model) {
  if (!model || !model->timeVariable.Node()) return L"time";
  return model->timeVariable.Node()->PrintJava(1);
}

// The 0 for a null model never reaches a canvas: such a model also has no data display, and
// WriteRows returns before it uses the width.
std::uint32_t CanvasWidthOf(const GeometryAppletModel* model) {
  return model ? model->PageCanvasWidth() : 0;
}

// The data set's lookups, hidden until the expand button shows them, and its columns.
void WriteDataSetInit(const UIElement& element, const CEString& columns, CodeIndent& writer) {
  const CEString table = TableName(element), graph = GraphName(element);
  const CEString id = element.ControlId();
  // The suffixes Table and Graph must match the ids WriteRows gives the textarea and the canvas.
  writer.WriteLine(table + L" = " + L"document.getElementById(\"" + id + L"Table\");");
  writer.WriteLine(graph + L" = " + L"document.getElementById(\"" + id + L"Graph\");");
  writer.WriteLine(table + L".style.display='none'");
  writer.WriteLine(graph + L".style.display='none'");
  // The column count and the headings have to agree. "2" stands for time and value, with headings
  // 'time' and the label; "3" stands for time, x and y, where the label heads x and an empty
  // heading fills the third column.
  writer.WriteLine(DataSetName(element) + L"= CreateDataSet(" + columns +
                   L",1000,'interval halving',true,8,['time','" +
                   EscapeJavaScriptString(element.label) +
                   (columns == L"3" ? L"','']);" : L"']);"));
}

// The guard is needed because the data variable is declared only with a data display; without one
// the call would name an undeclared variable.
void WriteClear(const UIElement& element, bool dataDisplay, CodeIndent& writer) {
  if (dataDisplay) writer.WriteLine(DataSetName(element) + L".ClearDataSet();");
}

void WriteGraph(const UIElement& element, bool dataDisplay, CodeIndent& writer) {
  if (dataDisplay)
    writer.WriteLine(DataSetName(element) + L".DrawGraph(" + GraphName(element) +
                     L",'#0000ff',2);");
}

// The entry starts at 0.0, and the text written by WriteLuaUpdateOutput replaces it later.
void WriteEntry(const UIElement& element, bool anyBefore, CodeIndent& writer) {
  if (anyBefore) writer.text += L",";
  writer.WriteLine(L"{label = \"" + EscapeLuaString(element.label) +
                   L"\", value = 0.0, type = \"output\"}");
}

}  // namespace

namespace text_output {

// The variables have to land at the page's top level, since the expand button's inline handler can
// see only global names.
void WriteDeclaration(const UIElement& element, bool dataDisplay, CodeIndent& writer) {
  writer.WriteLine(L"var text" + element.identifier + L";");
  if (!dataDisplay) return;
  writer.WriteLine(L"var " + DataSetName(element) + L";");
  writer.WriteLine(L"var " + GraphName(element) + L";");
  writer.WriteLine(L"var " + TableName(element) + L";");
}

// This has to run before the first output update, which writes into the element found here.
void WriteValueLookup(const UIElement& element, CodeIndent& writer) {
  writer.WriteLine(L"text" + element.identifier + L" = " + L"document.getElementById(\"" +
                   element.ControlId() + L"\");");
}

// The cell spans three columns, so label, value and button make 1 + 3 + 1 = 5, the colspan of the
// table and graph rows below.
CEString ValueCell(const UIElement& element) {
  return L" <td colspan=\"3\"> <span id=\"" + element.ControlId() + L"\"></span> </td>";
}

void WriteRows(const UIElement& element, bool dataDisplay, std::uint32_t canvasWidth,
               CodeIndent& writer) {
  const CEString id = element.ControlId();
  writer.WriteLine(L"<tr>");
  writer.WriteLine(L" <td>" + EscapeHtmlText(element.label) + L"</td>");
  writer.WriteLine(ValueCell(element));
  // In an inline handler a bare innerHTML means the button's own, so the text ToggleDataDisplay
  // returns replaces the arrow on the button.
  if (dataDisplay)
    writer.WriteLine(L"<td><button id='" + id +
                     L"Expand' onclick = 'innerHTML = ToggleDataDisplay(" + DataSetName(element) +
                     L"," + GraphName(element) + L"," + TableName(element) +
                     L"); '>&#9660;</button></td>");
  writer.WriteLine(L"</tr>");
  if (!dataDisplay) return;
  CEString width, height;
  // The casts make the arguments match "%lu", as uint32_t need not be an unsigned long.
  FormatString(width, L"%lu", static_cast<unsigned long>(canvasWidth));
  // The graph is two thirds as high as it is wide, in integer division: a width of 500 gives 1000
  // / 3 = 333.
  FormatString(height, L"%lu", static_cast<unsigned long>(2 * canvasWidth / 3));
  writer.WriteLine(L"<tr>");
  writer.WriteLine(L"<td colspan='5'>");
  writer.WriteLine(L"<textarea id='" + id +
                   L"Table' style='width:99%' rows='20' wrap='off' name='S1' cols='60'>");
  writer.WriteLine(L"</textarea></td>");
  writer.WriteLine(L"</tr>");
  writer.WriteLine(L"<tr>");
  writer.WriteLine(L"<td colspan='5'>");
  // Width and height are canvas attributes and so set the size of the drawing surface itself; a
  // style would only stretch the picture.
  writer.WriteLine(L"<canvas id='" + id + L"Graph'  width='" + width + L"' height='" + height +
                   L"' ></canvas>");
  writer.WriteLine(L"</td>");
  writer.WriteLine(L"</tr>");
}

}  // namespace text_output

// The element keeps the bare pointer and reads it each time it writes, so the model must outlive
// it.
TextOutputScalarUIElement::TextOutputScalarUIElement(const SymScalar& value, std::int32_t format,
                                                     const GeometryAppletModel* owner)
    : OutputScalarUIElement(value), model(owner) {
  numberFormat = format;
}

// The simulation flag should stay the same during one export. If it turned on after the
// declarations were written, the later texts would use variables the page never declared.
bool TextOutputScalarUIElement::HasDataDisplay() const {
  return Simulates(model);
}

CEString TextOutputScalarUIElement::TimeName() const {
  return TimeOf(model);
}

void TextOutputScalarUIElement::WriteJavaField(CodeIndent& writer) {
  writer.WriteLine(L"RealLabel " + identifier + L";");
}

void TextOutputScalarUIElement::WriteJavaConstruction(const CEString& owner, const CEString& panel,
                                                      CodeIndent& writer) {
  writer.WriteLine(identifier + L" = new RealLabel( " + owner + L"." + ProgramName() + L" );");
  writer.WriteLine(panel + L".add(new Label( \"" + EscapeJavaString(label) + L"\"));");
  writer.WriteLine(panel + L".add(" + identifier + L");");
}

void TextOutputScalarUIElement::WriteMathematicaControl(CodeIndent& writer, bool isLast) {
  // A variable without a node yields an empty text here rather than a null dereference.
  const CEString value = variable.Node() ? variable.Node()->PrintMathematica(0) : CEString();
  writer.WriteLine(L"Row[{Text[\"" + EscapeMathematicaString(label) + L" \"]," + L"Dynamic[" +
                   value + L"]}]" + (isLast ? L"" : L","));
}

void TextOutputScalarUIElement::WriteJavaScriptDeclaration(CodeIndent& writer) {
  text_output::WriteDeclaration(*this, HasDataDisplay(), writer);
}

// The number format shapes only the text shown; the data set receives the unrounded value.
void TextOutputScalarUIElement::WriteJavaScriptUpdateOutput(CodeIndent& writer) {
  const CEString value = ProgramName();
  writer.WriteLine(L"text" + identifier + L".innerHTML = " + value + L"." +
                   JavaScriptFormatSuffix() + L";");
  if (!HasDataDisplay()) return;
  // Two conditions act at different times: HasDataDisplay decides during export whether these
  // lines exist, while simulationOn decides in the running page whether a point is added. The
  // table is refreshed on each update either way.
  writer.WriteLine(L"if (simulationOn) " + DataSetName(*this) + L".AddData(" + TimeName() + L"," +
                   value + L");");
  writer.WriteLine(DataSetName(*this) + L".UpdateTable(" + TableName(*this) + L");");
}

void TextOutputScalarUIElement::WriteJavaScriptInit(CodeIndent& writer) {
  text_output::WriteValueLookup(*this, writer);
  // Two columns match the two arguments of AddData above, time and value.
  if (HasDataDisplay()) WriteDataSetInit(*this, L"2", writer);
}

void TextOutputScalarUIElement::WriteHtmlRow(CodeIndent& writer) {
  text_output::WriteRows(*this, HasDataDisplay(), CanvasWidthOf(model), writer);
}

void TextOutputScalarUIElement::WriteClearDataSet(CodeIndent& writer) {
  WriteClear(*this, HasDataDisplay(), writer);
}

void TextOutputScalarUIElement::WriteDrawGraph(CodeIndent& writer) {
  WriteGraph(*this, HasDataDisplay(), writer);
}

// PrintfFormat goes into the Lua text unchanged, as string.format understands C-style conversions.
// The index steps once per read-out to stay level with the control entries.
void TextOutputScalarUIElement::WriteLuaUpdateOutput(CodeIndent& writer,
                                                     std::int32_t& controlIndex) {
  writer.WriteLine(L"controlArray[" + LuaControlIndexText(controlIndex) +
                   L"].objValue:setText(string.format(\"" + PrintfFormat() + L"\"," +
                   ProgramName() + L"))");
  ++controlIndex;
}

bool TextOutputScalarUIElement::WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) {
  WriteEntry(*this, anyBefore, writer);
  // True reports that an entry was written, so that a caller can ask for a comma before the next
  // one.
  return true;
}

// The pair follows the same model rules as the scalar read-out: the pointer is only borrowed, and
// null means no data display.
TextOutputVectorUIElement::TextOutputVectorUIElement(const SymVector& value, std::int32_t format,
                                                     const GeometryAppletModel* owner)
    : OutputVectorUIElement(value), model(owner) {
  numberFormat = format;
}

bool TextOutputVectorUIElement::HasDataDisplay() const {
  return Simulates(model);
}

CEString TextOutputVectorUIElement::TimeName() const {
  return TimeOf(model);
}

void TextOutputVectorUIElement::WriteJavaScriptDeclaration(CodeIndent& writer) {
  text_output::WriteDeclaration(*this, HasDataDisplay(), writer);
}

// The page itself joins the pair: with a suffix of toFixed(2), x = 1.5 and y = 2 show as (1.50,
// 2.00).
void TextOutputVectorUIElement::WriteJavaScriptUpdateOutput(CodeIndent& writer) {
  const CEString x = XProgramName(), y = YProgramName(), suffix = JavaScriptFormatSuffix();
  writer.WriteLine(L"text" + identifier + L".innerHTML = \"(\" + " + x + L"." + suffix +
                   L" + \", \" + " + y + L"." + suffix + L" + \")\";");
  if (!HasDataDisplay()) return;
  // Time, x and y fill the three columns that WriteJavaScriptInit asks for; changing one side
  // means changing the other.
  writer.WriteLine(L"if (simulationOn) " + DataSetName(*this) + L".AddData(" + TimeName() + L"," +
                   x + L"," + y + L");");
  writer.WriteLine(DataSetName(*this) + L".UpdateTable(" + TableName(*this) + L");");
}

void TextOutputVectorUIElement::WriteJavaScriptInit(CodeIndent& writer) {
  text_output::WriteValueLookup(*this, writer);
  if (HasDataDisplay()) WriteDataSetInit(*this, L"3", writer);
}

void TextOutputVectorUIElement::WriteHtmlRow(CodeIndent& writer) {
  text_output::WriteRows(*this, HasDataDisplay(), CanvasWidthOf(model), writer);
}

void TextOutputVectorUIElement::WriteClearDataSet(CodeIndent& writer) {
  WriteClear(*this, HasDataDisplay(), writer);
}

void TextOutputVectorUIElement::WriteDrawGraph(CodeIndent& writer) {
  WriteGraph(*this, HasDataDisplay(), writer);
}

// Both coordinates share one control and one format, so the index moves on by one, not by two. The
// Lua text puts a bare comma between them, where the page writes a comma and a space.
void TextOutputVectorUIElement::WriteLuaUpdateOutput(CodeIndent& writer,
                                                     std::int32_t& controlIndex) {
  const CEString format = PrintfFormat();
  writer.WriteLine(L"controlArray[" + LuaControlIndexText(controlIndex) +
                   L"].objValue:setText(\"(\" .. string.format(\"" + format + L"\"," +
                   XProgramName() + L")..\",\" .. string.format(\"" + format + L"\"," +
                   YProgramName() + L")..\")\")");
  ++controlIndex;
}

bool TextOutputVectorUIElement::WriteLuaControlEntry(CodeIndent& writer, bool anyBefore) {
  WriteEntry(*this, anyBefore, writer);
  return true;
}
