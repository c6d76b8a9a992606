// The icon's path store: relative coordinates, smooth segments, closing and orientation.
#include "render/drawing/svg_path_store.h"

#include <algorithm>

#include "render/drawing/svg_error.h"

// Stores an icon as one flat run of vertices plus path records that index into it. begin_path
// copies the inherited style onto the stack and opens a record, the segment methods append
// absolute points, and end_path writes the finished style into the record and drops the stack
// entry, so the two calls must pair. A cmd_stop entry separates one path's vertices from the next,
// and bounding_rect relies on it to find a path's end.
void svg_transform::apply(double& x, double& y) const {
  const double x0 = x;
  x = x0 * sx + y * shx + tx;
  y = x0 * shy + y * sy + ty;
}

// Order matters: scale 2 then translate 10 gives tx = 10 and sends x = 1 to 12, while translate
// then scale gives tx = 10·2 = 20 and sends it to 22.
svg_transform svg_transform::then(const svg_transform& b) const {
  svg_transform r;
  r.sx = sx * b.sx + shy * b.shx;
  r.shx = shx * b.sx + sy * b.shx;
  r.tx = tx * b.sx + ty * b.shx + b.tx;
  r.shy = sx * b.shy + shy * b.sy;
  r.sy = shx * b.shy + sy * b.sy;
  r.ty = tx * b.shy + ty * b.sy + b.ty;
  return r;
}

void svg_path_store::push_attr() {
  styles_.push_back(styles_.empty() ? svg_path_style() : styles_.back());
}

void svg_path_store::pop_attr() {
  if (styles_.empty()) throw svg_error("pop_attr : Attribute stack is empty");
  styles_.pop_back();
}

svg_path_style& svg_path_store::cur_attr() {
  if (styles_.empty()) throw svg_error("cur_attr : Attribute stack is empty");
  return styles_.back();
}

void svg_path_store::begin_path() {
  push_attr();
  // The stop also makes last_is_vertex false, so the new path's first relative move counts from
  // the origin. It must go in before first_vertex is taken from the size.
  if (!vertices_.empty() && vertices_.back().command != cmd_stop)
    vertices_.push_back({0, 0, cmd_stop});
  svg_path_style record = cur_attr();
  record.first_vertex = static_cast<int>(vertices_.size());
  paths_.push_back(record);
}

void svg_path_store::end_path() {
  if (paths_.empty()) throw svg_error("end_path : The path was not begun");
  // The style entry's own first_vertex is not this path's start, so the record's index is kept
  // across the assignment.
  const int first = paths_.back().first_vertex;
  paths_.back() = cur_attr();
  paths_.back().first_vertex = first;
  pop_attr();
}

void svg_path_store::rel_to_abs(double& x, double& y) const {
  // After a close or a stop there is no current point and the values stay as given: `m5,5 z m1,1`
  // ends at 1,1.
  if (!last_is_vertex()) return;
  x += vertices_.back().x;
  y += vertices_.back().y;
}

void svg_path_store::move_to(double x, double y, bool rel) {
  if (rel) rel_to_abs(x, y);
  vertices_.push_back({x, y, cmd_move_to});
}

void svg_path_store::line_to(double x, double y, bool rel) {
  if (rel) rel_to_abs(x, y);
  vertices_.push_back({x, y, cmd_line_to});
}

void svg_path_store::hline_to(double x, bool rel) {
  if (vertices_.empty()) return;
  const vertex last = vertices_.back();
  vertices_.push_back({rel ? x + last.x : x, last.y, cmd_line_to});
}

void svg_path_store::vline_to(double y, bool rel) {
  if (vertices_.empty()) return;
  const vertex last = vertices_.back();
  vertices_.push_back({last.x, rel ? y + last.y : y, cmd_line_to});
}

void svg_path_store::curve3(double cx, double cy, double x, double y, bool rel) {
  // Both points are offsets from the same current point, so both are converted before either is
  // stored.
  if (rel) {
    rel_to_abs(cx, cy);
    rel_to_abs(x, y);
  }
  vertices_.push_back({cx, cy, cmd_curve3});
  vertices_.push_back({x, y, cmd_curve3});
}

// Mirrors the preceding control point through the current point: control 10,10 and end 0,10 give
// 2·0 − 10 = −10 and 2·10 − 10 = 10. Without a curve command there, the result is the current
// point. The store must not be empty, which both callers check first.
void svg_path_store::reflected_control(double& x, double& y) const {
  const vertex& last = vertices_.back();
  x = last.x;
  y = last.y;
  if (vertices_.size() < 2) return;
  const vertex& previous = vertices_[vertices_.size() - 2];
  if (previous.command == cmd_curve3 || previous.command == cmd_curve4) {
    x = 2 * last.x - previous.x;
    y = 2 * last.y - previous.y;
  }
}

void svg_path_store::curve3(double x, double y, bool rel) {
  if (!last_is_vertex()) return;
  double cx, cy;
  reflected_control(cx, cy);
  if (rel) rel_to_abs(x, y);
  vertices_.push_back({cx, cy, cmd_curve3});
  vertices_.push_back({x, y, cmd_curve3});
}

void svg_path_store::curve4(double c1x, double c1y, double c2x, double c2y, double x, double y,
                            bool rel) {
  if (rel) {
    rel_to_abs(c1x, c1y);
    rel_to_abs(c2x, c2y);
    rel_to_abs(x, y);
  }
  vertices_.push_back({c1x, c1y, cmd_curve4});
  vertices_.push_back({c2x, c2y, cmd_curve4});
  vertices_.push_back({x, y, cmd_curve4});
}

void svg_path_store::curve4(double c2x, double c2y, double x, double y, bool rel) {
  if (!last_is_vertex()) return;
  double c1x, c1y;
  reflected_control(c1x, c1y);
  if (rel) {
    rel_to_abs(c2x, c2y);
    rel_to_abs(x, y);
  }
  vertices_.push_back({c1x, c1y, cmd_curve4});
  vertices_.push_back({c2x, c2y, cmd_curve4});
  vertices_.push_back({x, y, cmd_curve4});
}

void svg_path_store::close_subpath() {
  // A repeated close adds nothing. The entry's 0,0 is no position, so readers must test is_vertex
  // before using it.
  if (last_is_vertex())
    vertices_.push_back({0, 0, static_cast<std::uint8_t>(cmd_end_poly | flag_closed)});
}

std::size_t svg_path_store::arrange_polygon(std::size_t start) {
  const std::size_t n = vertices_.size();
  while (start < n && !is_vertex(vertices_[start].command)) ++start;
  while (start + 1 < n && vertices_[start].command == cmd_move_to &&
         vertices_[start + 1].command == cmd_move_to)
    ++start;
  std::size_t end = start + 1;
  while (end < n && is_vertex(vertices_[end].command) && vertices_[end].command != cmd_move_to)
    ++end;
  if (start < n && end - start > 2) {
    // Twice the signed area, by the shoelace formula: 0,0 10,10 10,0 sums to 0 − 100 + 0 = −100
    // and is reversed to 10,0 10,10 0,0.
    double area = 0;
    for (std::size_t i = start; i < end; ++i) {
      const vertex& a = vertices_[i];
      const vertex& b = vertices_[i + 1 < end ? i + 1 : start];
      area += a.x * b.y - a.y * b.x;
    }
    if (area < 0) {
      // std::reverse moves commands along with their points, so the opening command is saved here
      // and put back at the front afterwards.
      const std::uint8_t first = vertices_[start].command;
      std::reverse(vertices_.begin() + static_cast<std::ptrdiff_t>(start),
                   vertices_.begin() + static_cast<std::ptrdiff_t>(end));
      vertices_[start].command = first;
      for (std::size_t i = start + 1; i < end; ++i) vertices_[i].command = cmd_line_to;
      // Clears both direction bits, then sets one: 0x4F becomes 0x5F, still closed.
      for (std::size_t i = end; i < n && is_end_poly(vertices_[i].command); ++i)
        vertices_[i].command = static_cast<std::uint8_t>((vertices_[i].command & ~0x30) | flag_ccw);
    }
  }
  while (end < n && is_end_poly(vertices_[end].command)) ++end;
  return end;
}

void svg_path_store::arrange_orientations() {
  for (std::size_t start = 0; start < vertices_.size();) {
    const std::size_t next = arrange_polygon(start);
    start = next > start ? next : start + 1;
  }
}

svg_path_store::rect svg_path_store::bounding_rect() const {
  double x1 = 1, y1 = 1, x2 = 0, y2 = 0;
  bool first = true;
  for (const svg_path_style& record : paths_) {
    for (std::size_t i = static_cast<std::size_t>(record.first_vertex);
         i < vertices_.size() && vertices_[i].command != cmd_stop; ++i) {
      // Close entries hold 0,0 and would stretch the box to the transformed origin.
      if (!is_vertex(vertices_[i].command)) continue;
      double x = vertices_[i].x, y = vertices_[i].y;
      record.transform.apply(x, y);
      if (first) {
        x1 = x2 = x;
        y1 = y2 = y;
        first = false;
      } else {
        x1 = std::min(x1, x);
        y1 = std::min(y1, y);
        x2 = std::max(x2, x);
        y2 = std::max(y2, y);
      }
    }
  }
  if (first) return {0, 0, 1, 1};
  return {x1, y1, x2 - x1, y2 - y1};
}
