// The app program writer's preparation of the model, its printing conventions, the JavaScript
// program with its page, and the Mathematica DynamicModule.
#include "export/appui/AppletProgramWriter.h"

#include <cwctype>
#include <memory>

#include "engine/core/AlgebraException.h"
#include "engine/nodes/CodeGeneratorFactory.h"
#include "engine/nodes/RValue.h"
#include "export/JavaCodeGenerator.h"
#include "export/appmodel/AppTextEscape.h"
#include "export/appmodel/GeometryAppletModel.h"

namespace {

// Turns a geometry model into program text: here a JavaScript program with its HTML page, or a
// Mathematica DynamicModule. An entry point first checks the target fixed at construction.
// PrepareModel then fills the member lists of input, computed and read-out names, which the later
// steps declare, recalculate and reset, so nothing may be printed before it has returned true.
// Text grows in local CodeIndent buffers and reaches the caller's strings only when it is
// complete.
GeometryAppletModel* AppModel(const AppletModel& model) {
  // The generator made the model without const; the facade hands it on read-only.
  return const_cast<GeometryAppletModel*>(dynamic_cast<const GeometryAppletModel*>(&model));
}

// A scratch text at the writer's indentation.
CodeIndent ScratchLike(const CodeIndent& text) {
  // Only the unit and level are copied. The text starts empty, so a caller can test whether
  // anything was written before splicing it in.
  CodeIndent scratch;
  scratch.unit = text.unit;
  scratch.level = text.level;
  return scratch;
}

}  // namespace

// Java and Mathematica share one target value, and the name tells them apart: WriteJavaApp refuses
// an empty name, while the Mathematica path never reads it.
AppletProgramWriter::AppletProgramWriter(const AppletModel& appModel, const std::wstring& name)
    : model(AppModel(appModel)), target(Target::kJavaOrMathematica), appName(name) {}

// The argument count alone picks the target: two flags mean JavaScript, one means Lua. Dropping
// the credit argument would still compile, but would give a writer whose WriteJavaScriptApp
// returns at once.
AppletProgramWriter::AppletProgramWriter(const AppletModel& appModel, const std::wstring& name,
                                         bool fixedAspect, bool credit)
    : model(AppModel(appModel)),
      target(Target::kJavaScript),
      appName(name),
      fixedAspectRatio(fixedAspect),
      showCredit(credit) {}

AppletProgramWriter::AppletProgramWriter(const AppletModel& appModel, const std::wstring& name,
                                         bool fixedAspect)
    : model(AppModel(appModel)),
      target(Target::kLua),
      appName(name),
      fixedAspectRatio(fixedAspect) {}

// Call this before WriteJavaScriptApp, since WriteHtmlPage reads both values while it builds the
// head.
void AppletProgramWriter::SetPageOptions(const std::wstring& options, bool embed) {
  styleSheet = options;
  embedStyleSheet = embed;
}

void AppletProgramWriter::WriteMathematicaApp(std::wstring& program) {
  if (target != Target::kJavaOrMathematica) return;
  CodeIndent text;
  try {
    // The assignment comes after the whole module is built. If printing throws part-way, the
    // partial text dies with the local buffer and the caller's string keeps what it held.
    if (WriteMathematicaModule(text)) program = text.text;
  } catch (const AlgebraException&) {
    // A name Mathematica cannot read: no module rather than a broken one; the caller reports
    // the empty text.
  }
}

void AppletProgramWriter::WriteJavaScriptApp(std::wstring& program, std::wstring& head,
                                             std::wstring& tail) {
  if (target != Target::kJavaScript) return;
  CodeIndent text;
  // A null model stops here, before WriteHtmlPage, which needs one. The three output strings are
  // set together at the end, so a failed export changes none of them.
  if (!WriteJavaScriptProgram(text)) return;
  CodeIndent headText, tailText;
  WriteHtmlPage(headText, tailText);
  program = text.text;
  head = headText.text;
  tail = tailText.text;
}

bool AppletProgramWriter::WriteJavaScriptProgram(CodeIndent& text) {
  if (!PrepareModel()) return false;
  UIElementList& inputs = model->inputs;
  UIElementList& outputs = model->outputs;
  // Emptied first, so that a second call does not list the same handle twice. The marks go onto
  // the model's objects before any of the code below is written from them.
  handleObjects.clear();
  inputs.CollectHandleObjects(handleObjects);
  model->MarkDragHandles(handleObjects);

  // In JavaScript 0.0 counts as false and 1 as true. FIXED_BOUNDS is the inverse of
  // boundsAutomatic: automatic bounds give 0.0.
  text.WriteLine(L"var FIXED_ASPECT_RATIO = " + CEString(fixedAspectRatio ? L"1" : L"0.0") + L";");
  text.WriteLine(L"var FIXED_BOUNDS = " + CEString(model->boundsAutomatic ? L"0.0" : L"1") + L";");
  text.WriteLine(L"var BACKGROUND_COLOR = 'rgba(" +
                 ColourRgbaText(model->backgroundRed, model->backgroundGreen, model->backgroundBlue,
                                model->backgroundTransparency) +
                 L")';");

  // The controls' own variables join the free variables PrepareModel found. AddAllNew skips nodes
  // already listed, so a shared variable gets one declaration. They stay in the member list, so
  // resetSimulation restores them too.
  SymScalarList internals;
  inputs.CollectInternalVariables(internals);
  AddAllNew(inputNames, internals);

  text.WriteLine(L"// Internal inputs");
  SymScalarListIterator eachInput(inputNames);
  for (const SymScalar* value = eachInput.First(); value; value = eachInput.Next())
    text.WriteLine(JavaScriptDeclaration(*value));
  text.WriteLine(L"  ");
  text.WriteLine(L"// Internal outputs");
  SymScalarListIterator eachComputed(computedNames);
  for (const SymScalar* value = eachComputed.First(); value; value = eachComputed.Next())
    text.WriteLine(JavaScriptDeclaration(*value));
  text.WriteLine(L"  ");
  text.WriteLine(L"// Declaration code");
  {
    // This generator serves only the declaration lines and ends with the block; recalcGeometry
    // gets one of its own further down.
    JavaScriptAppletCodeGenerator generator;
    inputs.WriteDeclarationCode(generator);
    model->WriteJavaScriptDeclarations(text, generator);
  }

  // The check sees inputs and computed values as one list, with a node that is in both passed
  // once. It has to follow the merging of the internal variables above, or those would go
  // unchecked.
  SymScalarList names;
  AddAllNew(names, inputNames);
  AddAllNew(names, computedNames);
  model->CheckProgramNames(names);

  // The entries become the arguments of the Array call. If none is written, JavaScript makes an
  // empty array.
  text.WriteLine(L"var dragHandlesList = new Array(");
  inputs.WriteDragHandleEntries(text);
  text.WriteLine(L");");
  inputs.WriteJavaScriptDeclaration(text);
  text.WriteLine(L" ");
  outputs.WriteJavaScriptDeclaration(text);
  text.WriteLine(L" ");

  // This count also decides whether computeGeometry and drawShapes get their trace calls. The
  // array is declared only for a count above zero, so all three places must keep the same test.
  const std::size_t traces = model->objects.CountPointTraces();
  CEString count;
  FormatString(count, L"%d", static_cast<int>(traces));
  text.WriteLine(L"var nInteractiveTraces = " + count + L";");
  if (traces > 0) {
    text.WriteLine(L"var interactiveTraces = new Array(nInteractiveTraces);");
    model->objects.WriteInteractiveTraces(text);
  }

  text.WriteLine(L"function updateInputs()");
  text.WriteLine(L"{");
  inputs.WriteJavaScriptUpdateInput(text);
  text.WriteLine(L"}");
  text.WriteLine(L" ");
  text.WriteLine(L"function updateInputsOnMouseMove(updateAll)");
  text.WriteLine(L"{");
  inputs.WriteMouseMoveUpdate(text);
  text.WriteLine(L"}");
  text.WriteLine(L" ");
  text.WriteLine(L"function updateOutputs()");
  text.WriteLine(L"{");
  inputs.WriteJavaScriptUpdateOutput(text);
  outputs.WriteJavaScriptUpdateOutput(text);
  text.WriteLine(L"}");
  text.WriteLine(L" ");

  {
    // A new generator knows nothing of the earlier one's input, so the controls' declaration code
    // is fed to it again before the procedure is written. The procedure gets its own text at the
    // default indentation and is appended whole.
    JavaScriptAppletCodeGenerator generator;
    inputs.WriteDeclarationCode(generator);
    CodeIndent procedure;
    generator.WriteProcedure(L"recalcGeometry", computedNames, procedure);
    text.text += procedure.text;
  }
  text.WriteLine(L" ");

  text.WriteLine(L"function computeGeometry( )");
  text.WriteLine(L"{");
  // Runs first, so that the model's own lines and the traces work with values computed from the
  // current inputs.
  text.WriteLine(L"recalcGeometry();");
  model->WriteJavaScriptCompute(text);
  if (traces > 0) text.WriteLine(L"AddToTraceArrays();");
  text.WriteLine(L"}");
  text.WriteLine(L" ");

  text.WriteLine(L"function setMinBounds(wrld)");
  text.WriteLine(L"{");
  // With automatic bounds the model writes the code that extends wrld. Otherwise two opposite
  // corners are printed as literals, with the six decimals of %f: a corner at 1.5 and 2 gives
  // wrld.extend(1.500000, 2.000000);
  if (model->boundsAutomatic) {
    model->WriteJavaScriptBounds(text);
  } else {
    const s_region& region = model->bounds;
    CEString first, second;
    FormatString(first, L"wrld.extend(%f, %f);", region.left.value, region.top.value);
    FormatString(second, L"wrld.extend(%f, %f);", region.right.value, region.bottom.value);
    text.WriteLine(first);
    text.WriteLine(second);
  }
  text.WriteLine(L"}");
  text.WriteLine(L" ");

  text.WriteLine(L"function drawShapes(TranMat, InvTranMat, wrld, ctx)");
  text.WriteLine(L"{");
  // Later canvas drawing covers earlier drawing, so the figure lies at the bottom, the outputs'
  // graphs above it and the traces on top.
  model->WriteJavaScriptDraw(text);
  outputs.WriteDrawGraph(text);
  if (traces > 0) text.WriteLine(L"\tdrawInteractiveTraces(TranMat, ctx);");
  text.WriteLine(L"}");
  text.WriteLine(L"  ");

  if (model->simulation) WriteJavaScriptSimulation(text);

  // The written order is the controls' starting state, the clock if one is needed, the first full
  // update, then the handlers. setInterval counts in milliseconds, so onTime is due ten times a
  // second.
  text.WriteLine(L"function init()");
  text.WriteLine(L"{");
  inputs.WriteJavaScriptInit(text);
  outputs.WriteJavaScriptInit(text);
  // A simulating app steps its mechanism on the same clock.
  if (inputs.NeedsClock() || model->simulation)
    text.WriteLine(L"clockInterval = window.setInterval(\"onTime()\",100);");
  text.WriteLine(
      L"doFullUpdate(commonGlobal.world, commonGlobal.screenBox, commonGlobal.canvas, "
      L"commonGlobal.context, commonGlobal.world2Screen, commonGlobal.screen2World);");
  text.WriteLine(L" ");
  inputs.WriteJavaScriptInitHandlers(text, model->boundsAutomatic);
  text.WriteLine(L"}");
  text.WriteLine(L" ");
  return true;
}

// The simulated states share one array, and the load, derivative, store and result passes must
// number it alike. Each pass starts the outputs at 0 and gives the index they return to the
// inputs: if the outputs end at 4, the inputs begin at 4. Swapping the two lists in one pass alone
// would attach values to the wrong states.
void AppletProgramWriter::WriteJavaScriptSimulation(CodeIndent& text) {
  UIElementList& inputs = model->inputs;
  UIElementList& outputs = model->outputs;
  // Kept so that each function, and the caller afterwards, returns to the indentation it started
  // from.
  const std::int32_t level = text.level;
  text.WriteLine(L"function advanceSimulation(InternalMechanicsDT)");
  text.WriteLine(L"{");
  text.level = level + 1;
  text.WriteLine(
      L"var InternalMechanicsF = function(InternalMechanicsT,InternalMechanicsY,"
      L"InternalMechanicsDY)");
  text.WriteLine(L"{");
  text.level = level + 2;
  // A model that simulates without a time variable keeps the number 0 there, which cannot be
  // assigned to.
  const CEString time = NameText(model->timeVariable);
  // The empty test must come first, because time[0] is read after it and NameText gives an empty
  // text for a value without a node. A name such as t or _t gets the assignment; a text starting
  // with a digit gets no line.
  if (!time.empty() && (std::iswalpha(time[0]) || time[0] == L'_'))
    text.WriteLine(time + L" = InternalMechanicsT;");
  // The inner call is an argument and so runs first: the outputs' lines precede the inputs' lines,
  // and the index returned last is the total number of states.
  const std::int32_t states =
      inputs.WriteSimulationLoad(text, outputs.WriteSimulationLoad(text, 0));
  // Stands between loading the trial state and writing its derivatives, so that the derivative
  // lines read computed values belonging to that state and not to the previous one.
  text.WriteLine(L"recalcGeometry();");
  inputs.WriteSimulationDerivative(text, outputs.WriteSimulationDerivative(text, 0));
  text.level = level + 1;
  text.WriteLine(L"}");
  // The array is filled from the current values before RungeKutta receives it, and the results are
  // taken over only after that call.
  text.WriteLine(L"var InternalMechanicsY = new Array();");
  inputs.WriteSimulationStore(text, outputs.WriteSimulationStore(text, 0));
  CEString count;
  FormatString(count, L"%d", static_cast<int>(states));
  text.WriteLine(L"var InternalMechanicsDY = RungeKutta(" + count +
                 L",InternalMechanicsF,InternalMechanicsY,InternalMechanicsDT,RKStepInfo);");
  inputs.WriteSimulationResult(text, outputs.WriteSimulationResult(text, 0));
  text.level = level;
  text.WriteLine(L"}");
  text.WriteLine(L"  ");

  text.WriteLine(L"function resetSimulation()");
  text.WriteLine(L"{");
  text.level = level + 1;
  // Only the inputs are put back to their export-time values. Computed names need no line, because
  // recalcGeometry works them out from the inputs.
  SymScalarListIterator each(inputNames);
  for (const SymScalar* value = each.First(); value; value = each.Next())
    text.WriteLine(JavaScriptReset(*value));
  inputs.WriteJavaScriptReset(text);
  outputs.WriteJavaScriptReset(text);
  // advanceSimulation passes this object to every RungeKutta call, so a reset replaces it as well;
  // otherwise the new run would go on with the old run's step information.
  text.WriteLine(L"RKStepInfo = new RungeKuttaStepInfo(0,1,64);");
  text.level = level;
  text.WriteLine(L"}");
  text.WriteLine(L"  ");

  text.WriteLine(L"function ClearDataSets()");
  text.WriteLine(L"{");
  text.level = level + 1;
  inputs.WriteClearDataSet(text);
  outputs.WriteClearDataSet(text);
  text.level = level;
  text.WriteLine(L"}");
  text.WriteLine(L"  ");
}

// The canvas size and background colour are worked out once, because the style rules in the head
// and the canvas element in the tail must agree on the width.
void AppletProgramWriter::WriteHtmlPage(CodeIndent& head, CodeIndent& tail) {
  CEString width, height;
  FormatString(width, L"%lu", static_cast<unsigned long>(model->PageCanvasWidth()));
  FormatString(height, L"%lu", static_cast<unsigned long>(model->PageCanvasHeight()));
  const CEString colour = L"rgba(" +
                          ColourRgbaText(model->backgroundRed, model->backgroundGreen,
                                         model->backgroundBlue, model->backgroundTransparency) +
                          L")";
  // The title is plain text; the header and footer are the author's markup.
  const CEString title = EscapeHtmlText(model->title);

  head.WriteLine(L"<!DOCTYPE html>");
  head.WriteLine(L"<html>");
  head.WriteLine(L"<head>");
  head.WriteLine(L"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>");
  head.WriteLine(L"<title>" + title + L"</title>");
  head.WriteLine(L"<!-- #BeginEditable \"Script\" -->");
  // The control area takes the canvas width, and the widths for lower limit, current value and
  // upper limit fill a row exactly: 33 + 34 + 33 = 100 percent.
  CEString style = L"<style type=\"text/css\">\n#vqInputOutput { width:" + width +
                   L"px; }\n#vqInputOutput table{ width: 100%; table-layout: fixed;}\n"
                   L"#display { border: 1px solid black; background-color: " +
                   colour +
                   L"}\n.vqCredit { font-size: x-small; padding-top: 10px; }\n"
                   L".vqInputLowerLimit {width: 33%; text-align: left; font-size: small; }\n"
                   L".vqInputCurrentValue {width: 34%; text-align: center; font-size: small; }\n"
                   L".vqInputUpperLimit {width: 33%; text-align: right;\tfont-size: small; }\n"
                   L".vqInputButton { text-align: left; width: 20%; }\n</style>\n";
  // Without a sheet, a commented-out link marks the place for one. Embedded text goes in
  // unescaped, since browsers do not decode entities inside a style element. A linked name stands
  // in a quoted attribute and therefore is escaped.
  if (styleSheet.empty())
    style += L"<!--link href=\"your_style_sheet.css\" rel=\"stylesheet\" type=\"text/css\"-->\n";
  else if (embedStyleSheet)
    style += L"<style type=\"text/css\">\n" + styleSheet + L"</style>\n";
  else
    style += L"<link href=\"" + EscapeHtmlText(styleSheet) +
             L"\" rel=\"stylesheet\" type=\"text/css\">\n";
  head.WriteLine(style);
  // A conditional comment: Internet Explorer before version 9, which has no canvas element, loads
  // the emulation script, while other browsers skip the line as a comment.
  head.WriteLine(L"<!--[if lt IE 9]><script type=\"text/javascript\" src=\"" +
                 EscapeHtmlText(canvasEmulationAddress) + L"\"></script><![endif]-->");
  head.WriteLine(L"<script type=\"text/javascript\">");

  tail.WriteLine(L"</script>");
  tail.WriteLine(L"<!-- #EndEditable -->");
  tail.WriteLine(L"</head>");
  // The script stands in the head and is read before the body's elements exist, so work on the
  // canvas or the controls has to wait until load() is called.
  tail.WriteLine(L"<body onload=\"load()\" onresize=\"onResize()\">");
  // Each image travels inside the page as base64 data in a hidden element. The first half of the
  // pair becomes the element's id, the second its data.
  for (const auto& image : model->imageData)
    tail.WriteLine(L"<img id=\"" + EscapeHtmlText(image.first) +
                   L"\" style=\"display:none\" src=\"data:image/png;base64," +
                   EscapeHtmlText(image.second) + L"\" />");
  tail.WriteLine(L"<div id=\"vqWrapper\">");
  tail.WriteLine(L"<div id=\"vqHeader\">");
  tail.WriteLine(L"<h1>" + title + L"</h1>");
  tail.WriteLine(L"<p>" + model->headerText + L"</p>");
  tail.WriteLine(L"</div>");
  tail.WriteLine(L"<div id=\"vqCanvas\">");
  // The tabindex lets the canvas take the keyboard focus; without it the three key handlers would
  // not be called.
  tail.WriteLine(L"<canvas id=\"display\" width=\"" + width + L"\" height=\"" + height +
                 L"\" tabindex=\"1\" onkeypress=\"onKeyPressCanvas(event)\" "
                 L"onkeydown=\"onKeyDownCanvas(event)\" onkeyup=\"onKeyUpCanvas(event)\" "
                 L"onmousedown=\"onMouseDownCanvas(event)\" "
                 L"onmousemove=\"onMouseMoveCanvas(event)\" "
                 L"onmouseup=\"onMouseUpCanvas(event)\">");
  // Fallback content: a browser that supports canvas does not show it.
  tail.WriteLine(L"This document requires an HTML5-compliant browser.");
  tail.WriteLine(L"</canvas>");
  tail.WriteLine(L"</div>");
  tail.WriteLine(L"<div id=\"vqInputOutput\">");
  tail.WriteLine(L"<table>");
  // The button calls the same init() that sets up the page, so a press runs the controls' starting
  // code again.
  if (model->inputs.HasRandomInput())
    tail.WriteLine(
        L"<tr><td class='vqInputButton'><button id='UIrndButton' type='button' onclick = "
        L"'init()'><b>&#8635;</b></button></td></tr>");
  model->inputs.WriteHtmlRow(tail);
  model->outputs.WriteHtmlRow(tail);
  tail.WriteLine(L"</table><br/>");
  tail.WriteLine(L"</div>");
  tail.WriteLine(L"<div id=\"vqFooter\">");
  tail.WriteLine(L"<div>" + model->footerText + L"</div>");
  if (showCredit)
    tail.WriteLine(L"<p class=\"vqCredit\">App generated by <a href=\"" +
                   EscapeHtmlText(creditAddress) + L"\">Quirelle</a></p>");
  tail.WriteLine(L"</div>");
  tail.WriteLine(L"</div>");
  tail.WriteLine(L"</body>");
  tail.WriteLine(L"</html>");
}

// Nodes are compared, not printed names. The list is scanned afresh for each value, so a duplicate
// within values is caught too, and the order of first appearance is kept: adding b, c, c to a, b
// gives a, b, c.
void AppletProgramWriter::AddAllNew(SymScalarList& list, const SymScalarList& values) {
  SymScalarListIterator each(values);
  for (const SymScalar* value = each.First(); value; value = each.Next()) {
    bool held = false;
    SymScalarListIterator items(list);
    for (const SymScalar* item = items.First(); item && !held; item = items.Next())
      held = item->Node() == value->Node();
    if (!held) list.Append(*value);
  }
}

UIElementList& AppletProgramWriter::Inputs() const {
  return model->inputs;
}

UIElementList& AppletProgramWriter::Outputs() const {
  return model->outputs;
}

// Objects are collected before read-outs, and the read-outs join computedNames only at the end. If
// the objects give A and the read-outs show A and B, both values and computedNames become A, B.
bool AppletProgramWriter::PrepareModel() {
  if (!model) return false;
  // Done before any collecting, so that the lists describe the model as paired.
  if (target == Target::kJavaScript) model->PairMechanicsControls();
  model->CollectObjectVariables(computedNames);
  // Used for every target, since here it only finds variables and is given no text to write to.
  JavaAppletCodeGenerator generator;
  model->CollectOutputExpressions(outputValues);
  SymScalarList values;
  AddAllNew(values, computedNames);
  AddAllNew(values, outputValues);
  // Filled because the call reports intermediates separately from the free variables; only the
  // latter are kept.
  SymScalarList intermediates;
  generator.CollectIntermediateVariables(values, inputNames, intermediates);
  AddAllNew(computedNames, outputValues);
  return true;
}

bool AppletProgramWriter::WriteMathematicaModule(CodeIndent& text) {
  if (!PrepareModel()) return false;
  text.WriteLine(L"Panel@DynamicModule[ {");
  // Handles and procedure go to scratch texts because the separator depends on both. Both present:
  // handles, a comma, then the procedure. Handles alone: handles, then the closing brace and
  // comma.
  CodeIndent handles = ScratchLike(text);
  const bool handlesWritten =
      !model->inputs.empty() && model->inputs.WriteMathematicaVariable(handles);
  CodeIndent procedure = ScratchLike(text);
  {
    const std::unique_ptr<CodeGenerator> generator =
        CodeGenerators().Make(CodeTarget::MathematicaDynamicModule);
    generator->WriteProcedure(L"", computedNames, procedure);
  }
  text.text += handles.text;
  // The procedure closes the locals after the last computed value; without one the list is
  // closed here, whatever the handles put in it.
  if (procedure.text.empty()) {
    text.text += L"},";
  } else {
    if (handlesWritten) text.text += L",";
    text.text += procedure.text;
  }
  model->inputs.WriteMathematicaBinding(text);
  text.WriteLine(L"Column@{");
  // Each list that reports a control is followed by a comma. That leaves no empty item at the end,
  // because the Dynamic@Show below always comes last in the column.
  if (!model->inputs.empty() && model->inputs.WriteMathematicaControl(text)) text.text += L",";
  if (!model->outputs.empty() && model->outputs.WriteMathematicaControl(text)) text.text += L",";
  text.WriteLine(L"Dynamic@Show[Graphics[{");
  // Taken after the opening line, so an unchanged length later means that the graphics wrote
  // nothing.
  const std::size_t graphicsStart = text.text.size();
  model->WriteMathematicaGraphics(text);
  CodeIndent locators = ScratchLike(text);
  model->inputs.WriteMathematicaLocator(locators);
  // A locator is written after the graphics with its comma; with no graphics before it, the
  // comma would make an empty item.
  if (text.text.size() == graphicsStart) {
    // Only spaces may precede the comma: "  ,x" becomes "  x". An empty text, or one of spaces
    // alone, gives npos and is left as it is.
    const std::size_t comma = locators.text.find_first_not_of(L" ");
    if (comma != CEString::npos && locators.text[comma] == L',') locators.text.erase(comma, 1);
  }
  text.text += locators.text;
  // Closes the Graphics list, so that the options written next fall inside Show. The following
  // bracket closes Show, and the last pair closes the column's list and the DynamicModule.
  text.text += L"}]";
  model->WriteMathematicaShowOptions(text);
  text.text += L"]";
  text.text += L"}]";
  return true;
}

// One printing form for all targets keeps a value's name the same in every function that mentions
// it.
CEString AppletProgramWriter::NameText(const SymScalar& value) {
  return value.Node() ? value.Node()->PrintJava(1) : CEString();
}

CEString AppletProgramWriter::ValueText(const SymScalar& value) {
  // Evaluated afresh: a handle's cache may date from a measurement that bound the frame's
  // symbols to zero, and the page would then start from a frame the program never had.
  const ZQReal number = value.ValueAtMany(nullptr, nullptr, 0);
  // The text for an infinity or a NaN is not a number literal in the written languages, so 0
  // stands in to keep the declaration readable.
  if (!number.IsFinite()) return L"0";
  return number.ToString(15);
}

// For a value named x that is not finite, this gives var x = 0;
CEString AppletProgramWriter::JavaScriptDeclaration(const SymScalar& value) {
  return L"var " + NameText(value) + L" = " + ValueText(value) + L";";
}

// Written without var, which inside resetSimulation would create a local variable and leave the
// global one unchanged.
CEString AppletProgramWriter::JavaScriptReset(const SymScalar& value) {
  return NameText(value) + L" = " + ValueText(value) + L";";
}

// Lua needs no closing semicolon, and an assignment without the local keyword makes the name
// global.
CEString AppletProgramWriter::LuaDeclaration(const SymScalar& value) {
  return NameText(value) + L" = " + ValueText(value);
}

CEString AppletProgramWriter::JavaDeclaration(const SymScalar& value) {
  return L"public double " + NameText(value) + L" = " + ValueText(value) + L";";
}
