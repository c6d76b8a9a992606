// Makers of the few node kinds that the node base, the scalar handle and the lists build
// themselves.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/nodes/SymScalar.h"

class RValue;
class ZQReal;

// Each is defined beside its kind (the number kinds, the product kind, the error marker, the
// factory's table of kinds); the base layer reaches the kinds only through them. Every maker
// returns an owning handle (or pointer), so that nothing leaks when an exception unwinds.

// RVInteger of the value.
SymScalar MakeIntegerNode(int value);
// RVReal holding the value.
SymScalar MakeRealNode(const ZQReal& value);
// A two-operand ProductRValue over the handles, in that order, not flattened.
SymScalar MakeProductNode(const SymScalar& first, const SymScalar& second);
// RVError carrying the code.
SymScalar MakeErrorNode(std::int32_t code);
// The empty node of a type code as the factory makes it before its body is read (each kind's
// default constructor, in degree mode for a degree form's code), or null for a code that names
// no kind the factory makes; the tables of kinds and degree forms (NodeKind.h) decide.
std::unique_ptr<RValue> MakeEmptyNode(std::int32_t code);
