// The inked pixels of a PNG as an independent reader, Python's PIL, sees them.
#pragma once

#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "toolkit/tests/support/RunCommand.h"

struct PilInk {
  // Ink: any pixel that is not pure white, or only those darker than 160 in grey.
  enum Rule { kNotWhite, kDark };

  bool read = false;
  // PIL's output, shown when it failed.
  std::string output;
  int width = 0;
  int height = 0;
  std::set<std::pair<int, int>> pixels;

  static PilInk Read(const std::string& png, Rule rule) {
    const std::string load =
        rule == kNotWhite ? "im.convert('RGB').load()" : "im.convert('L').load()";
    const std::string inked = rule == kNotWhite ? "px[x, y] != (255, 255, 255)" : "px[x, y] < 160";
    const std::string script =
        "import sys; from PIL import Image\n"
        "im = Image.open(sys.argv[1]); w, h = im.size; px = " +
        load +
        "\n"
        "print(w, h)\n"
        "for y in range(h):\n"
        "  for x in range(w):\n"
        "    if " +
        inked + ": print(x, y)";
    int status = 0;
    PilInk ink;
    ink.output = RunCommand("/usr/bin/python3 -c \"" + script + "\" " + png, &status);
    if (status != 0) return ink;
    std::istringstream in(ink.output);
    in >> ink.width >> ink.height;
    for (int x = 0, y = 0; in >> x >> y;) ink.pixels.insert({x, y});
    ink.read = true;
    return ink;
  }
};
