// The 147 colour keywords of SVG 1.1 with their values, sorted by name.
#pragma once

#include <cstdint>
#include <string>

// False when the name is not a keyword (names are case-sensitive).
bool svg_colour_by_name(const std::string& name, std::uint32_t& rgb);
