// The exported apps' program writers as the engine makes them, one per export.
#pragma once

#include <memory>
#include <string>

#include "geometry/solver/AppProgramWriter.h"

class AppletProgramWriterFactory : public AppProgramWriterFactory {
 public:
  std::unique_ptr<AppProgramWriter> MakeJavaScriptWriter(const AppletModel& model,
                                                         const std::wstring& title,
                                                         bool fixedAspect,
                                                         bool showCredit) override;
  // The Lua header always aliases the radian functions: the flag has nothing to choose.
  std::unique_ptr<AppProgramWriter> MakeLuaWriter(const AppletModel& model,
                                                  const std::wstring& title, bool fixedAspect,
                                                  int flag) override;
  std::unique_ptr<AppProgramWriter> MakeJavaWriter(const AppletModel& model,
                                                   const std::wstring& className) override;
};
