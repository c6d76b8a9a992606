// The app generators the document's exports run, installed while the program's static objects
// are made.
#include <memory>

#include "document/znAppGenerators.h"
#include "document/znDoc.h"
#include "export/appui/AppletProgramWriterFactory.h"
#include "export/appui/znAppletGeneratorVisitor.h"
#include "geometry/solver/figure_engine.h"
#include "toolkit/AppNames.h"

namespace {

// The engine writes through the apps' writers unless one was given it already.
void ProvideWriters(znDoc& document) {
  figure_engine* engine = document.GetEngine();
  if (engine && !engine->app_writer_factory())
    engine->set_app_writer_factory(std::make_unique<AppletProgramWriterFactory>());
}

class AppExportGenerators : public znAppGenerators {
 public:
  void JavaScriptApp(znDoc& document, const znAppletSettings& settings, bool embedStyle,
                     const wxString& styleSheet, bool showCredit, wxString& pageHead,
                     wxString& program, wxString& pageTail) override {
    ProvideWriters(document);
    znJavaScriptGeneratorVisitor generator(&document, settings, showCredit,
                                           styleSheet.ToStdWstring(), embedStyle);
    generator.Run();
    pageHead = generator.pageHead;
    program = generator.program;
    pageTail = generator.pageTail;
  }
  wxString LuaApp(znDoc& document, const znAppletSettings& settings) override {
    ProvideWriters(document);
    znLuaGeneratorVisitor generator(&document, settings);
    generator.Run();
    return generator.program;
  }
  wxString JavaApplet(znDoc& document, const znAppletSettings& settings) override {
    // The name becomes the class's name: one javac refuses gives no program.
    if (!CheckAppName(settings.name, AppNameUse::kJavaClassName).empty()) return wxString();
    return JavaOrMathematica(document, settings, znAppletGeneratorVisitor::kJava);
  }
  wxString MathematicaApplet(znDoc& document, const znAppletSettings& settings) override {
    return JavaOrMathematica(document, settings, znAppletGeneratorVisitor::kMathematica);
  }

 private:
  static wxString JavaOrMathematica(znDoc& document, const znAppletSettings& settings,
                                    std::int32_t target) {
    ProvideWriters(document);
    znAppletGeneratorVisitor generator(&document, settings, target);
    generator.RunJavaOrMathematica();
    return generator.program;
  }
};

struct AppExportInstaller {
  AppExportInstaller() { znAppGenerators::Install(std::make_unique<AppExportGenerators>()); }
};
const AppExportInstaller appExportInstaller;

}  // namespace

// Named by the export library's link option, so that every program that links the library
// links this file, whose static objects install the generators.
extern "C" const int quirelle_app_export_installed = 1;
