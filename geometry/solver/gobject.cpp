// The graph object base: construction state, flag words and constraint count.
#include "geometry/solver/gobject.h"

#include <atomic>

#include "geometry/solver/gobjectVisitor.h"

namespace {

// The membership state sits in the low three bits of the b word; the bits above it are separate
// flags that a state change must carry over.
constexpr std::uint16_t kStateMask = 7u;
constexpr std::uint16_t kCopiedDisplayBits =
    gobject::c_display | gobject::c_display_field | gobject::c_visible;

}  // namespace

// A new object starts in the added state with degree weight 2, stored from bit 2 of the a word
// upward.
gobject::gobject()
    : a_(a_defined | (2u << 2)),
      b_(static_cast<std::uint16_t>(membership_state::added)),
      c_(c_known | c_rigid | c_visible) {}

gobject::~gobject() = default;

// True only when this call sets the mark: an object already marked answers false, and null sources
// are skipped.
bool gobject::mark_removal_with(std::initializer_list<const gobject*> sources) {
  if (has_a(a_removal_mark)) return false;
  for (const gobject* source : sources) {
    if (source && source->has_a(a_removal_mark)) {
      set_a(a_removal_mark, true);
      return true;
    }
  }
  return false;
}

bool gobject::choose_construction(std::unique_ptr<construction>&, bool) {
  return false;
}

void gobject::reset() {
  set_a(a_planned | a_queued | a_context_mark | a_released, false);
  recount();
}

void gobject::notify_if_visible(void* argument) {
  if (is_known() && has_c(c_visible) && (is_flagged() || has_c(c_notify))) notify(argument, true);
}

void gobject::name_text(CEString& out) const {
  out = name_.ToString();
}

void gobject::Accept(gobjectVisitor& visitor) {
  visitor.visit_by_kind(*this);
}

namespace {

std::atomic<std::uint64_t> removals_so_far{0};
// Starts above 0, the stamp of a part never walked.
std::atomic<std::uint64_t> edge_units_stamp{1};

// Counts writes of the removed state, not distinct objects: writing it again to an object already
// removed raises the total once more.
void note_state(std::uint16_t b) {
  if (static_cast<membership_state>(b & kStateMask) == membership_state::removed)
    removals_so_far.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

std::uint64_t gobject::removals() {
  return removals_so_far.load(std::memory_order_relaxed);
}

void gobject::edge_units_changed() {
  edge_units_stamp.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t gobject::edge_units_now() {
  return edge_units_stamp.load(std::memory_order_relaxed);
}

// Must run before the new words are stored, since it compares them with the current ones.
void gobject::note_units(std::uint16_t a, std::uint16_t b) {
  // Only the weight and removal of an edge in some incident-edge list count at its ends; a
  // vertex's weight changes with every plan that places it another way.
  if (!in_edge_list_) return;
  const bool removed = static_cast<membership_state>(b & kStateMask) == membership_state::removed;
  // The exclusive or leaves only changed bits: weight 2 to 3 turns 8 into 12, leaving 4 within the
  // weight field, so the stamp rises.
  if (((a ^ a_) & a_weight_mask) == 0 && removed == is_removed()) return;
  edge_units_changed();
}

void gobject::set_words(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
  note_state(b);
  note_units(a, b);
  a_ = a;
  b_ = b;
  c_ = c;
  d_ = d;
}

void gobject::set_degree_weight(std::int32_t weight) {
  // Only the low four bits of the weight are kept, so 17 is stored as 1 and -1 as 15.
  const auto a = static_cast<std::uint16_t>((a_ & ~a_weight_mask) | ((weight & 0xF) << 2));
  note_units(a, b_);
  a_ = a;
}

void gobject::set_state(membership_state s) {
  const auto b = static_cast<std::uint16_t>((b_ & ~kStateMask) | static_cast<std::uint16_t>(s));
  note_units(a_, b);
  b_ = b;
  note_state(b_);
}

void gobject::copy_flags(const gobject& other) {
  // Only the display bits come from other; the remaining c bits, such as known and rigid, stay
  // this object's own.
  c_ = static_cast<std::uint16_t>((c_ & ~kCopiedDisplayBits) | (other.c_ & kCopiedDisplayBits));
}

void gobject::save_flags() {
  saved_c_ = c_;
  saved_d_ = d_;
}

// Exchanging rather than copying means a second call brings the first values back. The a and b
// words are not part of the saved copy.
void gobject::swap_saved() {
  std::swap(c_, saved_c_);
  std::swap(d_, saved_d_);
}
