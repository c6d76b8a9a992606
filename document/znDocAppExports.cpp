// The outputs an exported app can show and the app exports, each through its generator.
#include <map>
#include <set>

#include "document/znAppGeneratorVisitors.h"
#include "document/znDoc.h"
#include "document/znDocGetAllPotentialAppOutputsVisitor.h"

void znDoc::GetAllPotentialAppOutputs(std::set<wxString>& measurements,
                                      std::set<wxString>& expressions,
                                      std::map<wxString, znDisplayProperties>& properties) {
  measurements.clear();
  expressions.clear();
  properties.clear();
  znOutputMap measured, expressed;
  GetAllPotentialAppOutputsVisitor visitor(&measured, &expressed, &properties, this);
  Accept(visitor, false);
  for (const auto& [name, result] : measured) measurements.insert(name);
  for (const auto& [name, result] : expressed) expressions.insert(name);
}

void znDoc::ExportJavaScriptApp(wxString& first, wxString& second, wxString& third,
                                std::int32_t firstOption, const wxString& text,
                                std::int32_t secondOption) {
  znJavaScriptGeneratorVisitor generator(this, appletSettings, firstOption, text, secondOption);
  Accept(generator, false);
  generator.Generate();
  first = generator.GetText(0);
  second = generator.GetText(1);
  third = generator.GetText(2);
  Modify(true);
}

void znDoc::ExportLuaApp(wxString& program) {
  znLuaGeneratorVisitor generator(this, appletSettings);
  Accept(generator, false);
  generator.Generate();
  program = generator.GetText();
  Modify(true);
}

wxString znDoc::ExportJavaApplet() {
  znAppletGeneratorVisitor generator(this, appletSettings, 0);
  Accept(generator, false);
  generator.Generate();
  Modify(true);
  return generator.GetText();
}

wxString znDoc::ExportMathematicaApplet() {
  znAppletGeneratorVisitor generator(this, appletSettings, 1);
  Accept(generator, false);
  generator.Generate();
  return generator.GetText();
}
