// The search visitor the facade shows its objects to; the document supplies the real one.
#pragma once

class gobject;

// Keeps what it finds; the facade calls visit once per object, in list order.
class FindObjectVisitor {
 public:
  virtual ~FindObjectVisitor() = default;
  virtual void visit(gobject& object) = 0;
};
