// The app exports, each through its generator.
#include "document/znAppGeneratorVisitors.h"
#include "document/znDoc.h"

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
