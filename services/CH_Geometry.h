// The commands of the command language that open engines, make their objects, select and solve.
#pragma once

#include "services/znCommandParser.h"

// Its start tag opens an engine for the commands inside the element; its end tag destroys it.
class CH_NewDocument : public znCommandParser::znCommandHandler {
 public:
  using znCommandHandler::znCommandHandler;
  void EndElement(const std::wstring& name, std::wstring text) override;

 protected:
  void Run(znXMLAttributeMap& attributes) override;
};

// Moves the point named name to the exact decimal position, or makes it at the position
// truncated to integers.
class CH_Point : public znCommandParser::znCommandHandler {
 public:
  using znCommandHandler::znCommandHandler;

 protected:
  void Run(znXMLAttributeMap& attributes) override;
};

// A segment named name between the points point1 and point2, unless a segment bears the name.
class CH_Segment : public znCommandParser::znCommandHandler {
 public:
  using znCommandHandler::znCommandHandler;

 protected:
  void Run(znXMLAttributeMap& attributes) override;
};

// Marks the object named name as selected; nothing in the language clears the mark.
class CH_SelectObject : public znCommandParser::znCommandHandler {
 public:
  using znCommandHandler::znCommandHandler;

 protected:
  void Run(znXMLAttributeMap& attributes) override;
};

// A curvilinear polygon of the selected objects, named dest.
class CH_MakePolygonFromSelection : public znCommandParser::znCommandHandler {
 public:
  using znCommandHandler::znCommandHandler;

 protected:
  void Run(znXMLAttributeMap& attributes) override;
};

// Plans the current engine afresh and solves it.
class CH_ResolveConstraints : public znCommandParser::znCommandHandler {
 public:
  using znCommandHandler::znCommandHandler;

 protected:
  void Run(znXMLAttributeMap& attributes) override;
};
