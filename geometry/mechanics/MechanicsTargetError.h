// The error a mechanics object's constructor raises when it is given no target.
#pragma once

#include <stdexcept>

class MechanicsTargetError : public std::invalid_argument {
 public:
  MechanicsTargetError() : std::invalid_argument("a mechanics object needs a target") {}
};
