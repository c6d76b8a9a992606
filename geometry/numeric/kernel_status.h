// Outcomes the numeric kernels report beside their values: statuses and comparison results.
#pragma once

#include <cstdint>

// How two lines meet (intersect_lines).
enum class line_meeting : std::int32_t {
  crossing = 0,  // they cross, or are one line
  parallel = 1,  // parallel and apart
};

// Whether a kernel found its answer.
enum class solve_status : std::int32_t {
  solved = 0,
  failed = 1,  // no such line, a degenerate line, singular equations
};

// How segment AB meets segment CD (segment_crossing).
enum class segment_meeting : std::int32_t {
  apart = 0,
  crossing = 1,  // inside CD; also parallel segments with an end of AB on CD
  at_end = 2,    // at an end of CD, or parallel segments with an end of CD on AB
};
