// The command of the command language that writes one line to standard error.
#pragma once

#include <string>

#include "services/znCommandParser.h"

// Without arg the format is the text; with one, the value named arg (0 when none is) goes
// through the format as the one argument type chooses.
class CH_Print : public znCommandParser::znCommandHandler {
 public:
  using znCommandHandler::znCommandHandler;

  // The text Print writes for the format and the value read as type. A format is applied only
  // when it holds exactly one conversion that fits the argument ("%%" is text): "%s" for text,
  // "%f", "%e" or "%g" with flags, width and precision for a double, "%d" with width and flags
  // other than "#" for an integer. Any other format is the text unchanged, so a format never reads
  // a second argument, never writes through "%n" and never takes a width from the arguments.
  static std::wstring Format(const std::wstring& format, const SymScalar& value,
                             const std::wstring& type);

 protected:
  void Run(znXMLAttributeMap& attributes) override;
};
