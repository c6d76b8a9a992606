// The inked pixels of a PNG as an independent reader, Python's PIL, sees them.
#pragma once

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <wx/gdicmn.h>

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

  // Whether a pixel at most reach away from the point in x and in y is inked.
  bool Near(const wxPoint& at, int reach = 2) const {
    for (int dy = -reach; dy <= reach; ++dy)
      for (int dx = -reach; dx <= reach; ++dx)
        if (pixels.count({at.x + dx, at.y + dy})) return true;
    return false;
  }
  // The inked pixels inside the rectangle: in its left half, in its right half.
  std::pair<int, int> Halves(const wxRect& rect) const {
    std::pair<int, int> halves(0, 0);
    for (const auto& [x, y] : pixels)
      if (rect.Contains(x, y)) (x < rect.x + rect.width / 2 ? halves.first : halves.second)++;
    return halves;
  }
  // The inked pixels that lie in none of the shapes grown by two pixels.
  int Outside(const std::vector<wxRect>& shapes) const {
    int outside = 0;
    for (const auto& [x, y] : pixels) {
      bool covered = false;
      for (const wxRect& r : shapes) covered = covered || wxRect(r).Inflate(2, 2).Contains(x, y);
      outside += !covered;
    }
    return outside;
  }
};
