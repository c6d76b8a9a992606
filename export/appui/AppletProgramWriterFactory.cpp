// The exported apps' program writers, which so far write nothing of the programs.
#include "export/appui/AppletProgramWriterFactory.h"

#include "export/appmodel/GeometryAppletModel.h"

AppletProgramWriter::AppletProgramWriter(const AppletModel& appModel, const std::wstring& appName)
    : model(dynamic_cast<const GeometryAppletModel*>(&appModel)), name(appName) {}

std::unique_ptr<AppProgramWriter> AppletProgramWriterFactory::MakeJavaScriptWriter(
    const AppletModel& model, const std::wstring& title, bool /*fixedAspect*/,
    bool /*showCredit*/) {
  return std::make_unique<AppletProgramWriter>(model, title);
}

std::unique_ptr<AppProgramWriter> AppletProgramWriterFactory::MakeLuaWriter(
    const AppletModel& model, const std::wstring& title, bool /*fixedAspect*/, int /*flag*/) {
  return std::make_unique<AppletProgramWriter>(model, title);
}

std::unique_ptr<AppProgramWriter> AppletProgramWriterFactory::MakeJavaWriter(
    const AppletModel& model, const std::wstring& className) {
  return std::make_unique<AppletProgramWriter>(model, className);
}
