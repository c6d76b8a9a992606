// The commands of the command language that store exact measurements of the current engine.
#pragma once

#include "services/znCommandParser.h"

// The exact area of the object obj into dest.
class CH_MeasureArea : public znCommandParser::znCommandHandler {
 public:
  using znCommandHandler::znCommandHandler;

 protected:
  void Run(znXMLAttributeMap& attributes) override;
};

// The exact distance between obj1 and obj2 into dest.
class CH_MeasureDistance : public znCommandParser::znCommandHandler {
 public:
  using znCommandHandler::znCommandHandler;

 protected:
  void Run(znXMLAttributeMap& attributes) override;
};
