// Which step places a line, segment or vector from its open edges.
#pragma once

#include <memory>

class construction;
class vertex;

bool choose_line_construction(vertex& v, std::unique_ptr<construction>& step, bool create);
