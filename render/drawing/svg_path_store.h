// What the icon reader builds: vertices with their commands, one record per drawn element with
// its style and transform, and the style stack of the groups.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

// (x, y) → (x·sx + y·shx + tx, x·shy + y·sy + ty).
struct svg_transform {
  double sx = 1, shy = 0, shx = 0, sy = 1, tx = 0, ty = 0;

  void apply(double& x, double& y) const;
  // This transform, then `after`.
  svg_transform then(const svg_transform& after) const;
};

struct svg_rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct svg_path_style {
  int first_vertex = 0;
  svg_rgba fill, stroke;
  bool fill_flag = true, stroke_flag = false, even_odd = false;
  int line_join = 0;  // 0 miter, 2 round, 3 bevel
  int line_cap = 0;   // 0 butt, 1 square, 2 round
  double miter_limit = 4.0;
  double stroke_width = 1.0;
  svg_transform transform;
};

class svg_path_store {
 public:
  enum : std::uint8_t {
    cmd_stop = 0,
    cmd_move_to = 1,
    cmd_line_to = 2,
    cmd_curve3 = 3,
    cmd_curve4 = 4,
    cmd_end_poly = 0x0F,
    flag_closed = 0x40,
    flag_ccw = 0x10,
    flag_cw = 0x20,
  };
  static bool is_vertex(std::uint8_t c) { return c >= 1 && c <= 14; }
  static bool is_end_poly(std::uint8_t c) { return (c & 0x0F) == cmd_end_poly; }

  struct vertex {
    double x, y;
    std::uint8_t command;
  };

  void begin_path();
  void end_path();
  void push_attr();
  void pop_attr();
  svg_path_style& cur_attr();

  void move_to(double x, double y, bool rel);
  void line_to(double x, double y, bool rel);
  void hline_to(double x, bool rel);
  void vline_to(double y, bool rel);
  void curve3(double cx, double cy, double x, double y, bool rel);
  void curve3(double x, double y, bool rel);  // smooth
  void curve4(double c1x, double c1y, double c2x, double c2y, double x, double y, bool rel);
  void curve4(double c2x, double c2y, double x, double y, bool rel);  // smooth
  void close_subpath();

  // Every polygon of more than two vertices turned counter-clockwise.
  void arrange_orientations();

  struct rect {
    double x, y, width, height;
  };
  // The box of every path's vertices through its transform; (0, 0, 1, 1) without vertices.
  rect bounding_rect() const;

  // Deques: appending never moves what is stored.
  const std::deque<vertex>& vertices() const { return vertices_; }
  const std::deque<svg_path_style>& paths() const { return paths_; }

 private:
  void rel_to_abs(double& x, double& y) const;
  bool last_is_vertex() const { return !vertices_.empty() && is_vertex(vertices_.back().command); }
  // The first control point of a smooth segment.
  void reflected_control(double& x, double& y) const;
  std::size_t arrange_polygon(std::size_t start);

  std::deque<vertex> vertices_;
  std::deque<svg_path_style> paths_;
  std::vector<svg_path_style> styles_;
};
