// The base of app objects that hang on other app objects and name them in their code.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/CEString.h"
#include "export/appmodel/AppletGeometryObject.h"

class AppletAttachedItem : public AppletGeometryObject {
 public:
  explicit AppletAttachedItem(std::int32_t count) : parentCount(count) {}

  // Called once per parent, in the parents' order; the kinds read the names by position.
  void AddParentName(const CEString& parentName) { parentNames.push_back(parentName); }
  // The kinds that hang on other objects write the code; the base writes none.
  void WriteJavaScriptDraw(CodeIndent& /*writer*/, const CEString& /*context*/) override {}
  void WriteLuaDraw(CodeIndent& /*writer*/, const CEString& /*context*/) override {}

  std::int32_t parentCount;
  std::vector<CEString> parentNames;
};
