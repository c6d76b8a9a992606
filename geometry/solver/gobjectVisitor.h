// Double dispatch over graph objects: the symbolic kinds add their own visits.
#pragma once

class gobject;

class gobjectVisitor {
 public:
  virtual ~gobjectVisitor() = default;
  // Every object without a visit of its own arrives here.
  virtual void visit(gobject& object) = 0;
};
