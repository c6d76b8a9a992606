// The handheld's Lua script of an exported app: aliases, constants, declarations, the control
// table and the functions the runtime script common.lua calls.
#include "export/LuaAppletCodeGenerator.h"
#include "export/LuaCodeGenerator.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appui/AppletProgramWriter.h"

namespace {

// The script opens at the text's own level; nested lines sit levels above it.
void WriteAt(CodeIndent& text, std::int32_t level, const CEString& line) {
  // The level given is absolute, not relative to the current one. Restoring the saved level lets a
  // caller place one line deeper without disturbing the lines that follow it.
  const std::int32_t saved = text.level;
  text.level = level;
  text.WriteLine(line);
  text.level = saved;
}

}  // namespace

// The script is built in a local buffer and handed over only on success, so for another target, or
// when the model can't be prepared, the caller's string keeps what it held.
void AppletProgramWriter::WriteLuaApp(std::wstring& program) {
  if (target != Target::kLua) return;
  CodeIndent text;
  if (WriteLuaProgram(text)) program = text.text;
}

// Fails before writing anything if the model can't be prepared. Every level below is counted from
// the level the text had on entry, and each function's end returns to it.
bool AppletProgramWriter::WriteLuaProgram(CodeIndent& text) {
  if (!PrepareModel()) return false;
  UIElementList& inputs = model->inputs;
  UIElementList& outputs = model->outputs;
  const std::int32_t base = text.level;

  for (const wchar_t* name : {L"sin", L"cos", L"tan", L"asin", L"acos", L"atan", L"sinh", L"cosh",
                              L"tanh", L"log", L"log10", L"exp", L"sqrt", L"pow", L"abs"})
    text.WriteLine(CEString(name) + L" = math." + name);

  text.WriteLine(L"FIXED_ASPECT_RATIO = " + CEString(fixedAspectRatio ? L"1" : L"0.0"));
  // The sense is inverted: automatic bounds write 0.0, fixed ones 1. In Lua the number 0.0 counts
  // as true, so a reader of these flags has to compare them with a number.
  text.WriteLine(L"FIXED_BOUNDS = " + CEString(model->boundsAutomatic ? L"0.0" : L"1"));
  CEString background;
  // %d takes an int from the variable arguments, hence the casts.
  FormatString(background, L"BACKGROUND_COLOR = {%d, %d, %d}",
               static_cast<int>(model->backgroundRed), static_cast<int>(model->backgroundGreen),
               static_cast<int>(model->backgroundBlue));
  text.WriteLine(background);

  text.WriteLine(L"-- Internal inputs");
  SymScalarListIterator eachInput(inputNames);
  for (const SymScalar* value = eachInput.First(); value; value = eachInput.Next())
    text.WriteLine(LuaDeclaration(*value));
  text.WriteLine(L"  ");
  text.WriteLine(L"-- Internal outputs");
  SymScalarListIterator eachComputed(computedNames);
  for (const SymScalar* value = eachComputed.First(); value; value = eachComputed.Next())
    text.WriteLine(LuaDeclaration(*value));
  text.WriteLine(L"  ");
  text.WriteLine(L"-- Declaration code");
  {
    LuaCodeGenerator generator;
    inputs.WriteDeclarationCode(generator);
    model->WriteLuaDeclarations(text, generator);
  }

  SymScalarList names;
  AddAllNew(names, inputNames);
  AddAllNew(names, computedNames);
  model->CheckProgramNames(names);

  const bool random = inputs.HasRandomInput();
  text.WriteLine(L"DELTA_MULTIPLIER = 1");
  text.WriteLine(L"function addControls()");
  WriteAt(text, base + 1, L"controlArray = {");
  text.level = base + 2;
  // One button serves all random inputs and comes first in controlArray, which moves the other
  // controls one place along.
  if (random) {
    text.WriteLine(L"{ type = \"randomButton\",");
    text.WriteLine(L"}");
  }
  bool anyBefore = random;
  inputs.WriteLuaControlEntries(text, anyBefore);
  outputs.WriteLuaControlEntries(text, anyBefore);
  text.level = base;
  WriteAt(text, base + 1, L"}");
  text.WriteLine(L"end");
  text.WriteLine(L" ");
  inputs.WriteLuaIncrement(text);
  text.WriteLine(L" ");
  outputs.WriteLuaIncrement(text);
  text.WriteLine(L" ");

  text.WriteLine(L"function updateInputs()");
  // controlArray is assigned inside addControls(), so until that has run it is nil and the body is
  // skipped.
  WriteAt(text, base + 1, L"if controlArray ~= nil then");
  text.level = base + 2;
  inputs.WriteLuaUpdateInput(text);
  text.level = base;
  WriteAt(text, base + 1, L"end");
  text.WriteLine(L"end");
  text.WriteLine(L" ");

  text.WriteLine(L"function updateOutputs()");
  WriteAt(text, base + 1, L"if controlArray ~= nil then");
  text.level = base + 2;
  // The inner call runs first, so the inputs' lines precede the outputs', matching the order of
  // the control table. Its result tells the outputs where to go on; the inputs start from 1 when
  // the random button holds the first entry, otherwise from 0.
  outputs.WriteLuaUpdateOutput(text, inputs.WriteLuaUpdateOutput(text, random ? 1 : 0));
  text.level = base;
  WriteAt(text, base + 1, L"end");
  text.WriteLine(L"end");
  text.WriteLine(L" ");

  {
    // A fresh generator gets the inputs' declarations again. The procedure is written to its own
    // buffer and appended as it stands, so the base level does not indent it.
    LuaAppletCodeGenerator generator;
    inputs.WriteDeclarationCode(generator);
    CodeIndent procedure;
    generator.WriteProcedure(L"recalcGeometry", computedNames, procedure);
    text.text += procedure.text;
  }
  text.WriteLine(L" ");

  text.WriteLine(L"function computeGeometry( )");
  text.level = base + 1;
  // The computed values are refreshed before the model's own geometry lines run.
  text.WriteLine(L"recalcGeometry();");
  model->WriteLuaCompute(text);
  text.level = base;
  text.WriteLine(L"end");
  text.WriteLine(L" ");

  text.WriteLine(L"function setMinBounds(wrld)");
  text.level = base + 1;
  if (model->boundsAutomatic) {
    model->WriteLuaBounds(text);
  } else {
    const s_region& region = model->bounds;
    CEString first, second;
    // Two opposite corners suffice to span the fixed region. %f keeps six decimals, so a left and
    // top of -12 give wrld:extend(-12.000000, -12.000000).
    FormatString(first, L"wrld:extend(%f, %f)", region.left.value, region.top.value);
    FormatString(second, L"wrld:extend(%f, %f)", region.right.value, region.bottom.value);
    text.WriteLine(first);
    text.WriteLine(second);
  }
  text.level = base;
  text.WriteLine(L"end");
  text.WriteLine(L" ");

  text.WriteLine(L"function drawShapes(TranMat, InvTranMat, wrld, ctx)");
  text.level = base + 1;
  model->WriteLuaDraw(text);
  text.level = base;
  text.WriteLine(L"end");
  text.WriteLine(L"  ");

  text.WriteLine(L"function init()");
  text.level = base + 1;
  inputs.WriteLuaInit(text);
  outputs.WriteLuaInit(text);
  // The order inside init() matters: the controls' init lines come first, then one full update,
  // and the input handlers' lines last.
  text.WriteLine(
      L"doFullUpdate(commonGlobal.world, commonGlobal.screenBox, commonGlobal.canvas, "
      L"commonGlobal.context, commonGlobal.world2Screen, commonGlobal.screen2World);");
  text.WriteLine(L" ");
  inputs.WriteLuaInitHandlers(text, model->boundsAutomatic);
  text.level = base;
  text.WriteLine(L"end");
  text.WriteLine(L" ");
  return true;
}
