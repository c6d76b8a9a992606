// The conic lookup: the first ellipse or hyperbola through three given points in order, or the
// first parabola whose points are the two given ones in the reverse order.
#pragma once

#include <cstdint>

#include "document/items/znItemVisitor.h"
#include "document/znDoc.h"

class znDoc::FindEquivalentConicVisitor final : public znItemVisitor {
 public:
  // Type 0 an ellipse, 1 a hyperbola.
  FindEquivalentConicVisitor(znDoc* document, gobject_ptr a, gobject_ptr b, gobject_ptr c,
                             std::int32_t type)
      : document_(document), a_(std::move(a)), b_(std::move(b)), c_(std::move(c)), type_(type) {}
  // A parabola.
  FindEquivalentConicVisitor(znDoc* document, gobject_ptr a, gobject_ptr b)
      : document_(document), a_(std::move(a)), b_(std::move(b)), type_(2) {}
  znItemHandle GetFound() const { return found_; }
  void VisitConic(znConic& item, const znItemHandle& self) override;

 private:
  znItemHandle found_;
  [[maybe_unused]] znDoc* document_;
  gobject_ptr a_;
  gobject_ptr b_;
  gobject_ptr c_;
  std::int32_t type_;
};
