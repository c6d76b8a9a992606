// The commands of the command language that tie two objects of the current engine by a
// relation; a relation the engine refuses leaves no trace, and none of them solves.
#pragma once

#include "services/znCommandParser.h"

class gobject;
class SymFigureEngine;

// obj1 and obj2 are object operands, resolved in that order.
class CH_Relation : public znCommandParser::znCommandHandler {
 public:
  using znCommandHandler::znCommandHandler;

 protected:
  void Run(znXMLAttributeMap& attributes) override;
  virtual void Relate(SymFigureEngine& engine, gobject* a, gobject* b,
                      znXMLAttributeMap& attributes) const = 0;
};

// The angle from obj1 to obj2 in radians, the value operand value, both sides +1.
class CH_Angle : public CH_Relation {
 public:
  using CH_Relation::CH_Relation;

 protected:
  void Relate(SymFigureEngine& engine, gobject* a, gobject* b,
              znXMLAttributeMap& attributes) const override;
};

class CH_Congruence : public CH_Relation {
 public:
  using CH_Relation::CH_Relation;

 protected:
  void Relate(SymFigureEngine& engine, gobject* a, gobject* b,
              znXMLAttributeMap& attributes) const override;
};

// The distance of the value operand value.
class CH_Distance : public CH_Relation {
 public:
  using CH_Relation::CH_Relation;

 protected:
  void Relate(SymFigureEngine& engine, gobject* a, gobject* b,
              znXMLAttributeMap& attributes) const override;
};

class CH_Incidence : public CH_Relation {
 public:
  using CH_Relation::CH_Relation;

 protected:
  void Relate(SymFigureEngine& engine, gobject* a, gobject* b,
              znXMLAttributeMap& attributes) const override;
};

class CH_PerpendicularConstraint : public CH_Relation {
 public:
  using CH_Relation::CH_Relation;

 protected:
  void Relate(SymFigureEngine& engine, gobject* a, gobject* b,
              znXMLAttributeMap& attributes) const override;
};
