// The four-point congruence: its links, the value each link expects and its end-point steps.
#include "geometry/solver/gcongruence4.h"

#include "geometry/solver/construct_congruence_endpoint.h"
#include "geometry/solver/gdistance.h"
#include "geometry/solver/gobject_kind.h"

namespace {

// Per target point: the other segment's ends (the length) and the target's partner.
struct endpoint_inputs {
  std::int32_t a, b, partner;
};
constexpr endpoint_inputs kEndpoint[4] = {{2, 3, 1}, {2, 3, 0}, {0, 1, 3}, {0, 1, 2}};

// The partner of each point: the other end of its own segment.
constexpr std::int32_t kPartner[4] = {1, 0, 3, 2};

}  // namespace

gcongruence4::gcongruence4(gobject* first_segment, gobject* second_segment)
    : gcongruence(first_segment, second_segment) {}

gcongruence4::~gcongruence4() = default;

std::int32_t gcongruence4::kind() const {
  return gk_congruence4;
}

bool gcongruence4::is_insertable() const {
  if (!gcongruence::is_insertable()) return false;
  for (std::int32_t i = 0; i < 4; ++i)
    for (std::int32_t j = i + 1; j < 4; ++j)
      if (point(i) == point(j)) return false;
  return true;
}

gobject* gcongruence4::point(std::int32_t i) const {
  if (i < 0 || i > 3) return nullptr;
  return end_of(i < 2 ? first_segment() : second_segment(), i % 2 + 1);
}

edge* gcongruence4::link(std::int32_t i) const {
  return i >= 0 && i < 4 ? links[i].Get() : nullptr;
}

void gcongruence4::set_link(std::int32_t i, edge* e) {
  if (i >= 0 && i < 4) links[i] = edge_ptr(e);
}

edge_ptr gcongruence4::make_link(std::int32_t i) {
  gobject* p = point(i);
  return p ? edge_ptr(new gdistance(p, this, ZQReal(0))) : edge_ptr();
}

void gcongruence4::member_query(gobject& relation) {
  const std::int32_t i = link_index(&relation);
  if (i < 0) return;
  if (gobject* q = point(kPartner[i])) place_at(*q);
}

gobject* gcongruence4::partner_point(const gobject* p) const {
  for (std::int32_t i = 0; i < 4; ++i)
    if (p && point(i) == p) return point(kPartner[i]);
  return nullptr;
}

gobject_ptr gcongruence4::make_copy(gobject* first, gobject* second, gobject*) const {
  return gobject_ptr(new gcongruence4(first, second));
}

bool gcongruence4::choose_step(std::unique_ptr<construction>& step, bool create) {
  // The first consumed link in field order names the target; P4 when none is.
  std::int32_t t = 3;
  for (std::int32_t i = 0; i < 3; ++i)
    if (links[i]->is_planned()) {
      t = i;
      break;
    }
  const endpoint_inputs& in = kEndpoint[t];
  if (create)
    step = std::make_unique<construct_congruence_endpoint>(point(in.a), point(in.b),
                                                           point(in.partner), links[t].Get(), this);
  return true;
}
