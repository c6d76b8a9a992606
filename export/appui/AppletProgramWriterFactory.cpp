// The exported apps' program writers, one constructor per target.
#include "export/appui/AppletProgramWriterFactory.h"

#include "export/appui/AppletProgramWriter.h"

// Builds a new AppletProgramWriter on each call and passes its ownership to the caller. The
// constructor chosen by the argument count fixes the target. The writer keeps a pointer to the
// model, so the model must outlive it.
std::unique_ptr<AppProgramWriter> AppletProgramWriterFactory::MakeJavaScriptWriter(
    const AppletModel& model, const std::wstring& title, bool fixedAspect, bool showCredit) {
  return std::make_unique<AppletProgramWriter>(model, title, fixedAspect, showCredit);
}

std::unique_ptr<AppProgramWriter> AppletProgramWriterFactory::MakeLuaWriter(
    const AppletModel& model, const std::wstring& title, bool fixedAspect, int /*flag*/) {
  return std::make_unique<AppletProgramWriter>(model, title, fixedAspect);
}

std::unique_ptr<AppProgramWriter> AppletProgramWriterFactory::MakeJavaWriter(
    const AppletModel& model, const std::wstring& className) {
  return std::make_unique<AppletProgramWriter>(model, className);
}
