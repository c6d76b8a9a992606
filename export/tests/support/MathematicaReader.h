// Reads Mathematica text back with sympy's reader under /usr/bin/python3: strings by
// Mathematica's own rule, the brackets and list items checked, a DynamicModule valued in order.
#pragma once

#include <string>
#include <vector>

#include "export/tests/support/ProgramRunner.h"

// Reads each text in one run of the reader; answers each text's lines. Mode "strings": the
// text is one list of strings, a line "string <UTF-8 in hex>" per item. Mode "module": the text
// is an app's DynamicModule, whose locals and definitions are valued in order; then a line
// "row <label in hex> <value>" per row of its column ("symbol <name>" for a name nothing
// defines) and "graphics" for the graphics. A text that does not read ends with a line
// "error: <why>". Mode "points" reads a module as "module" does and after "graphics" prints
// "point <x> <y>" for each place the graphics draw a point. Mode "values": the same as "module",
// each local given a value and each definition first answering a line "set <name> <value>" ($
// read as "QDollar"). Locals given as "name=value" (an exact decimal) start at that value instead
// of the module's; naming no local is an error.
std::vector<std::vector<std::string>> ReadMathematica(const std::string& mode,
                                                      const std::vector<std::string>& texts,
                                                      const std::vector<std::string>& locals = {});
