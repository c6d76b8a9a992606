// The app program writer's preparation of the model, its printing conventions and the
// Mathematica DynamicModule.
#include "export/appui/AppletProgramWriter.h"

#include <memory>

#include "engine/nodes/CodeGeneratorFactory.h"
#include "engine/nodes/RValue.h"
#include "export/JavaCodeGenerator.h"
#include "export/appmodel/GeometryAppletModel.h"

namespace {

GeometryAppletModel* AppModel(const AppletModel& model) {
  // The generator made the model without const; the facade hands it on read-only.
  return const_cast<GeometryAppletModel*>(dynamic_cast<const GeometryAppletModel*>(&model));
}

// Appends each value whose node the list does not hold yet.
void AddAllNew(SymScalarList& list, const SymScalarList& values) {
  SymScalarListIterator each(values);
  for (const SymScalar* value = each.First(); value; value = each.Next()) {
    bool held = false;
    SymScalarListIterator items(list);
    for (const SymScalar* item = items.First(); item && !held; item = items.Next())
      held = item->Node() == value->Node();
    if (!held) list.Append(*value);
  }
}

// A scratch text at the writer's indentation.
CodeIndent ScratchLike(const CodeIndent& text) {
  CodeIndent scratch;
  scratch.unit = text.unit;
  scratch.level = text.level;
  return scratch;
}

}  // namespace

AppletProgramWriter::AppletProgramWriter(const AppletModel& appModel, const std::wstring& name)
    : model(AppModel(appModel)), target(Target::kJavaOrMathematica), appName(name) {}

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

void AppletProgramWriter::SetPageOptions(const std::wstring& options, bool embed) {
  styleSheet = options;
  embedStyleSheet = embed;
}

void AppletProgramWriter::WriteMathematicaApp(std::wstring& program) {
  if (target != Target::kJavaOrMathematica) return;
  CodeIndent text;
  if (WriteMathematicaModule(text)) program = text.text;
}

UIElementList& AppletProgramWriter::Inputs() const {
  return model->inputs;
}

UIElementList& AppletProgramWriter::Outputs() const {
  return model->outputs;
}

bool AppletProgramWriter::PrepareModel() {
  if (!model) return false;
  model->CollectObjectVariables(computedNames);
  JavaAppletCodeGenerator generator;
  model->CollectOutputExpressions(outputValues);
  SymScalarList values;
  AddAllNew(values, computedNames);
  AddAllNew(values, outputValues);
  SymScalarList intermediates;
  generator.CollectIntermediateVariables(values, inputNames, intermediates);
  AddAllNew(computedNames, outputValues);
  return true;
}

bool AppletProgramWriter::WriteMathematicaModule(CodeIndent& text) {
  if (!PrepareModel()) return false;
  text.WriteLine(L"Panel@DynamicModule[ {");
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
  if (!model->inputs.empty() && model->inputs.WriteMathematicaControl(text)) text.text += L",";
  if (!model->outputs.empty() && model->outputs.WriteMathematicaControl(text)) text.text += L",";
  text.WriteLine(L"Dynamic@Show[Graphics[{");
  const std::size_t graphicsStart = text.text.size();
  model->WriteMathematicaGraphics(text);
  CodeIndent locators = ScratchLike(text);
  model->inputs.WriteMathematicaLocator(locators);
  // A locator is written after the graphics with its comma; with no graphics before it, the
  // comma would make an empty item.
  if (text.text.size() == graphicsStart) {
    const std::size_t comma = locators.text.find_first_not_of(L" ");
    if (comma != CEString::npos && locators.text[comma] == L',') locators.text.erase(comma, 1);
  }
  text.text += locators.text;
  text.text += L"}]";
  model->WriteMathematicaShowOptions(text);
  text.text += L"]";
  text.text += L"}]";
  return true;
}

CEString AppletProgramWriter::NameText(const SymScalar& value) {
  return value.Node() ? value.Node()->PrintJava(1) : CEString();
}

CEString AppletProgramWriter::ValueText(const SymScalar& value) {
  const ZQReal& number = value.Value();
  if (!number.IsFinite()) return L"0";
  return number.ToString(15);
}

CEString AppletProgramWriter::JavaScriptDeclaration(const SymScalar& value) {
  return L"var " + NameText(value) + L" = " + ValueText(value) + L";";
}

CEString AppletProgramWriter::JavaScriptReset(const SymScalar& value) {
  return NameText(value) + L" = " + ValueText(value) + L";";
}

CEString AppletProgramWriter::LuaDeclaration(const SymScalar& value) {
  return NameText(value) + L" = " + ValueText(value);
}

CEString AppletProgramWriter::JavaDeclaration(const SymScalar& value) {
  return L"public double " + NameText(value) + L" = " + ValueText(value) + L";";
}
