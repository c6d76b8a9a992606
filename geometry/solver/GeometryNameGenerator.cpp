// The names of figure objects by category.
#include "geometry/solver/GeometryNameGenerator.h"

#include <memory>

#include "geometry/solver/NameSpaceArray.h"
#include "geometry/solver/SimpleNameSpace.h"

GeometryNameGenerator::GeometryNameGenerator(NameSpaceArray* array)
    : other_(L"v", array),
      vectors_('r', 6, array),
      points_('A', 26, array),
      lines_(L"L", array),
      circles_(L"C", array),
      conics_(L"u", array),
      x_(L"x", array),
      y_(L"y", array) {
  if (!array) return;
  for (const NameGenerator* sub : subs()) array->push(std::make_unique<SimpleNameSpace>(sub));
}

NameGenerator& GeometryNameGenerator::by_category(std::int32_t category) {
  switch (static_cast<name_category>(category)) {
    case name_category::vector: return vectors_;
    case name_category::point: return points_;
    case name_category::line: return lines_;
    case name_category::circle: return circles_;
    case name_category::conic: return conics_;
    case name_category::x: return x_;
    case name_category::y: return y_;
    case name_category::other: break;
  }
  return other_;
}

ZQName GeometryNameGenerator::name_by_category(std::int32_t category) {
  return by_category(category).next_free_name();
}

void GeometryNameGenerator::record(const ZQName& name, std::int32_t category) {
  NameGenerator& sub = by_category(category);
  if (!sub.name_space() || sub.name_space()->contains(name)) return;
  sub.take(name);
}

ZQName GeometryNameGenerator::next_raw_name() {
  return other_.next_free_name();
}

std::array<NameGenerator*, 8> GeometryNameGenerator::subs() {
  return {&other_, &vectors_, &points_, &lines_, &circles_, &conics_, &x_, &y_};
}

void GeometryNameGenerator::release(const ZQName& name) {
  NameGenerator::release(name);
  const auto all = subs();
  for (auto sub = all.begin(); sub != all.begin() + 6; ++sub) (*sub)->release(name);
}

void GeometryNameGenerator::reset() {
  const auto all = subs();
  for (auto sub = all.begin(); sub != all.begin() + 6; ++sub) (*sub)->reset();
}
