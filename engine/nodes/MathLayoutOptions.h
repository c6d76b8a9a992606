// The settings records that the node printers take: formula layout options and content MathML
// options.
#pragma once

#include <cstdint>

// Options of a formula layout (RValue::ToMathLayout and the value holders' layouts).
struct MathLayoutOptions {
  // Lay out the definitions of intermediate variables beside the value.
  bool withDefinitions = false;
  // Convert radian trigonometric functions to degree form first.
  bool degreeForm = false;
  // Digits word of the numbers laid out (see RValue::PrintLinear).
  std::int32_t digits = 15;
  // Variables carry their numeric values.
  bool variableValues = false;
};

// Options of content MathML (RValue::PrintMathMLContent).
struct MathMLContentOptions {
  std::int32_t digits = 15;
  // Each variable's element carries its current value as an attribute.
  bool variableValues = false;
  bool furtherFlag = false;
};
