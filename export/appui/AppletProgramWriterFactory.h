// The exported apps' program writers as the engine makes them, one per export.
#pragma once

#include <memory>
#include <string>

#include "geometry/solver/AppProgramWriter.h"

class GeometryAppletModel;

// Reaches the app model by its kind: a model of any other kind writes nothing.
class AppletProgramWriter : public AppProgramWriter {
 public:
  AppletProgramWriter(const AppletModel& appModel, const std::wstring& appName);

  const GeometryAppletModel* model;
  std::wstring name;
};

class AppletProgramWriterFactory : public AppProgramWriterFactory {
 public:
  std::unique_ptr<AppProgramWriter> MakeJavaScriptWriter(const AppletModel& model,
                                                         const std::wstring& title,
                                                         bool fixedAspect,
                                                         bool showCredit) override;
  std::unique_ptr<AppProgramWriter> MakeLuaWriter(const AppletModel& model,
                                                  const std::wstring& title, bool fixedAspect,
                                                  int flag) override;
  std::unique_ptr<AppProgramWriter> MakeJavaWriter(const AppletModel& model,
                                                   const std::wstring& className) override;
};
