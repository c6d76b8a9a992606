// The base of the angle items.
#include "document/items/znAngle.h"

#include <cmath>
#include <numbers>

#include "document/items/znItemCast.h"
#include "document/items/znLine.h"
#include "document/items/znLineLineAngleAttachment.h"

namespace znAngleFile {

// Holds an angle between two parent lines and lets the user choose another of their sectors by
// dragging the arc. The quadrant, orientation and label margin live in the two-line attachment, so
// most methods fetch it first and fall back to a default without it. A drag adds up pendingSweep
// move by move; the end of the drag turns that sum into a pending quadrant, which takes effect
// only through ApplyPendingQuadrant. GetAngleFrame serves the steps between, giving the applied,
// turned or proposed arms.
constexpr double kPi = std::numbers::pi;

// Into [-pi, pi].
double Wrap(double angle) {
  // Subtracts the nearest whole number of turns, so 3π/2 becomes −π/2.
  return std::remainder(angle, 2 * kPi);
}

double AngleOf(const s_vector& v) {
  return std::atan2(v.y.value, v.x.value);
}

// An anticlockwise rotation that keeps the length: (1, 0) turned by π/2 gives (0, 1).
s_vector Turned(const s_vector& v, double by) {
  const double c = std::cos(by), s = std::sin(by);
  return s_vector(v.x.value * c - v.y.value * s, v.x.value * s + v.y.value * c);
}

// Null when the item has no attachment or one of another kind, so callers test the result.
std::shared_ptr<znLineLineAngleAttachment> TwoLineAttachment(const znAttachedItem& item) {
  return std::dynamic_pointer_cast<znLineLineAngleAttachment>(item.GetAttachment());
}

}  // namespace znAngleFile

bool SameQuadrant(const tqAngleQuadrant& a, const tqAngleQuadrant& b) {
  return a.firstSide == b.firstSide && a.secondSide == b.secondSide && a.swap == b.swap;
}

znAngle::znAngle(const tqAngleQuadrant& quadrant, const znItemHandle& line0,
                 const znItemHandle& line1) {
  resultMode = 1;
  // The order of the parents matters: firstSide speaks of parent 0 and secondSide of parent 1.
  SetParent(line0, 0);
  SetParent(line1, 1);
  SetAttachment(std::make_shared<znLineLineAngleAttachment>(quadrant));
}

znAngle::~znAngle() = default;

void znAngle::GetPropertyMasks(znDisplayPropertyMask& extra, znDisplayPropertyMask& allowed) const {
  extra = znDisplayPropertyMask{DP_HIDE_SYMBOL, DP_SHOW_ARROWHEADS, DP_DECIMAL_DIGITS,
                                DP_PRECISION_TYPE};
  allowed = znDisplayPropertyMask::All();
  // An annotation shows a typed formula instead of a measured number, so it gains the marking
  // properties and is refused the numeric ones.
  if (GetRole() == znQuantityRole::annotation) {
    extra.Set(DP_TIC_COUNT).Set(DP_ANGLE_CONGRUENCE_STYLE);
    allowed.Set(DP_DECIMAL_DIGITS, false).Set(DP_PRECISION_TYPE, false);
  }
}

void znAngle::TranslateFromTo(const s_point& from, const s_point& to, int movedCount, int flip) {
  if (movedCount != 1) return;
  if (IsOwnSelected()) {
    // SetSelected raises both flags at once; the label takes precedence, and dropping the grab
    // here keeps the same drag from also counting as an arc drag.
    arcGrabbed = false;
    Translate(to - from, movedCount, flip);
  } else if (arcGrabbed) {
    DragArc(from, to, flip != 0);
  }
}

void znAngle::Notify(int event) {
  if (event != 1) return;
  if (IsOwnSelected()) {
    znQuantityItem::Notify(event);
  } else if (arcGrabbed) {
    CommitArcDrag();
    arcGrabbed = false;
  }
}

void znAngle::SetSelected(bool selected) {
  SetOwnSelected(selected);
  arcGrabbed = selected;
}

void znAngle::SetQuadrant(const tqAngleQuadrant& quadrant) {
  if (const auto attachment = znAngleFile::TwoLineAttachment(*this))
    attachment->SetQuadrant(*this, quadrant, true);
}

tqAngleQuadrant znAngle::GetQuadrant() const {
  const auto attachment = znAngleFile::TwoLineAttachment(*this);
  return attachment ? attachment->GetQuadrant() : tqAngleQuadrant(true, true, false);
}

bool znAngle::GetAngleFrame(int mode, s_vector& first, s_vector& second, s_point& vertex) const {
  const auto attachment = znAngleFile::TwoLineAttachment(*this);
  if (!attachment) return false;
  tqAngleQuadrant quadrant = attachment->GetQuadrant();
  double sweep = 0;
  if (mode == dragged) {
    sweep = pendingSweep.value;
  } else if (mode == proposed) {
    // NearestQuadrant rewrites the sweep it is given, so it gets a copy and the running drag keeps
    // its own. The local sweep stays zero, which puts the proposed frame squarely on the chosen
    // sector.
    ZQReal pending = pendingSweep;
    quadrant = NearestQuadrant(pending);
    if (flipRequest) quadrant.swap = !quadrant.swap;
  }
  znAngleGeometry record;
  if (!attachment->GetAngleGeometry(*this, record)) return false;
  auto [d1, d2] = quadrant.GetArmDirections(record.line1, record.line2);
  if (std::fabs(sweep) >= 1e-8) {
    d1 = znAngleFile::Turned(d1, sweep);
    d2 = znAngleFile::Turned(d2, sweep);
  }
  // A clear orientation exchanges the arms after any turning, so the frame then covers the
  // complementary sweep.
  if (!GetOrientation()) std::swap(d1, d2);
  first = d1;
  second = d2;
  vertex = record.vertex;
  return true;
}

// Suppose both flags are set, the lines are anticlockwise and the sweep is 1.4. The offsets for i
// = 0 to 3 are π, π/2, −π/2 and 0, the nearest to 1.4 is π/2, so i = 1 wins: firstSide set,
// secondSide clear, and a sweep of about −0.17 is left. Without geometry the sweep is untouched.
tqAngleQuadrant znAngle::NearestQuadrant(ZQReal& sweep) const {
  const auto attachment = znAngleFile::TwoLineAttachment(*this);
  znAngleGeometry record;
  if (!attachment || !attachment->GetAngleGeometry(*this, record))
    return tqAngleQuadrant(true, true, false);
  tqAngleQuadrant answer = attachment->GetQuadrant();
  sweep = ZQReal(znAngleFile::Wrap(sweep.value));
  // Neighbouring bisectors lie a quarter turn apart, so up to half of that the current sector is
  // still the nearest; a tie stays with it.
  if (std::fabs(sweep.value) <= znAngleFile::kPi / 4) return answer;
  const double base = answer.GetOffsetAngle(record.line1, record.line2).value;
  const double target = znAngleFile::Wrap(base + sweep.value);
  int winner = 0;
  double best = 0, winnerOffset = 0;
  for (int i = 0; i < 4; ++i) {
    // Bit 0 of the index is firstSide and bit 1 is secondSide; the winner is unpacked the same way
    // below.
    const tqAngleQuadrant candidate((i & 1) != 0, (i & 2) != 0, false);
    const double offset = candidate.GetOffsetAngle(record.line1, record.line2).value;
    const double difference = std::fabs(znAngleFile::Wrap(target - offset));
    // A later candidate must be strictly nearer.
    if (i == 0 || difference < best) {
      winner = i;
      best = difference;
      winnerOffset = offset;
    }
  }
  // Only the side flags are replaced, so a reflex angle stays reflex in its new sector.
  answer.firstSide = (winner & 1) != 0;
  answer.secondSide = (winner & 2) != 0;
  sweep = ZQReal(sweep.value - (winnerOffset - base));
  return answer;
}

bool znAngle::GetPendingQuadrant(tqAngleQuadrant& quadrant) const {
  if (!quadrantPending) return false;
  quadrant = pendingQuadrant;
  return true;
}

void znAngle::ApplyPendingQuadrant(bool apply) {
  if (apply) {
    if (const auto attachment = znAngleFile::TwoLineAttachment(*this))
      attachment->SetQuadrant(*this, pendingQuadrant, false);
    // Runs after the attachment has been given the new quadrant, so an override sees the applied
    // state.
    OnQuadrantApplied();
  }
  // Cleared on refusal too, so one drag's choice is answered once.
  quadrantPending = false;
}

void znAngle::SetLabelMargin(const ZQReal& margin) {
  if (const auto attachment = znAngleFile::TwoLineAttachment(*this))
    attachment->labelMargin = margin;
}

bool znAngle::GetOrientation() const {
  const auto attachment = znAngleFile::TwoLineAttachment(*this);
  return !attachment || attachment->orientation != 0;
}

void znAngle::SetOrientation(bool orientation) {
  if (const auto attachment = znAngleFile::TwoLineAttachment(*this))
    attachment->orientation = orientation;
}

std::shared_ptr<znLine> znAngle::GetLine(int index) const {
  return AsPtr<znLine>(GetParent(index).lock());
}

gobject_ptr znAngle::GetLineGeometry(int index) const {
  const std::shared_ptr<znLine> line = GetLine(index);
  return line ? line->GetGeometry() : gobject_ptr();
}

// Compares geometry by identity and in either order; a line without geometry connects nothing.
bool znAngle::Connects(const gobject_ptr& a, const gobject_ptr& b) const {
  const gobject_ptr first = GetLineGeometry(0), second = GetLineGeometry(1);
  if (!first || !second) return false;
  return (first.Get() == a.Get() && second.Get() == b.Get()) ||
         (first.Get() == b.Get() && second.Get() == a.Get());
}

tqAngleQuadrant znAngle::GetQuadrantFor(const gobject_ptr& a, const gobject_ptr& b) const {
  tqAngleQuadrant quadrant = GetQuadrant();
  const gobject_ptr first = GetLineGeometry(0), second = GetLineGeometry(1);
  // With parents L0 and L1 and flags (1, 0, 1), asking for L1 before L0 gives (0, 1, 0). Any other
  // pair gets the quadrant unchanged, which is why MatchesRequest also calls Connects.
  if (first.Get() == b.Get() && second.Get() == a.Get()) {
    std::swap(quadrant.firstSide, quadrant.secondSide);
    quadrant.swap = false;
  }
  return quadrant;
}

bool znAngle::MatchesRequest(const tqAngleQuadrant& quadrant, const gobject_ptr& a,
                             const gobject_ptr& b) const {
  return SameQuadrant(GetQuadrantFor(a, b), quadrant) && Connects(a, b);
}

bool znAngle::LinesIntersect() const {
  const std::shared_ptr<znLine> first = GetLine(0), second = GetLine(1);
  s_point corner(0, 0);
  return first && second && first->GetCornerPoint(*second, corner);
}

// Lower is nearer. Zero is also the answer when a line is missing or the geometry cannot be found.
ZQReal znAngle::ScoreQuadrant(const tqAngleQuadrant& quadrant, const s_point& point) const {
  const std::shared_ptr<znLine> first = GetLine(0), second = GetLine(1);
  if (!first || !second) return ZQReal(0);
  // The record of the two lines in that quadrant, the label in the sector itself.
  znLineLineAngleAttachment probe(quadrant);
  probe.orientation = 1;
  znAngleGeometry record;
  if (!probe.GetAngleGeometry(*this, record)) return ZQReal(0);
  // Wrapping measures the shorter way round: 170° and −170° differ by 20°, not 340°.
  double score = std::fabs(
      znAngleFile::Wrap(znAngleFile::AngleOf(point - record.vertex) - record.bisectorAngle.value));
  // A line's own direction runs from its first end to its second, so the forward side is the
  // second end's.
  const auto inSector = [&point](const znLine& line, bool forward) {
    const znLinePlace place = line.LocatePoint(point, ZQReal(1e-8));
    if (forward)
      return place == znLinePlace::between || place == znLinePlace::at_second ||
             place == znLinePlace::beyond_second;
    return place == znLinePlace::between || place == znLinePlace::at_first ||
           place == znLinePlace::before_first;
  };
  // The difference above is at most π, so a point outside the sector never scores below one inside
  // it.
  if (!inSector(*first, quadrant.firstSide) || !inSector(*second, quadrant.secondSide))
    score += znAngleFile::kPi;
  return ZQReal(score);
}

void znAngle::DragArc(const s_point& from, const s_point& to, bool flip) {
  if (!GetAttachment()) return;
  flipRequest = flip;
  s_vector first(0, 0), second(0, 0);
  s_point vertex(0, 0);
  // The applied frame is wanted only for its vertex; the arc's radius follows the pointer while
  // its turn is kept apart in pendingSweep.
  if (GetAngleFrame(applied, first, second, vertex)) {
    arcRadius = (to - vertex).length();
    arcRadiusSet = true;
  }
  const auto attachment = znAngleFile::TwoLineAttachment(*this);
  znAngleGeometry record;
  // Each move adds its own change of angle. Crossing the ray at π, from 179° to −179°, adds −358°,
  // which is the same rotation as 2° and is wrapped to that in NearestQuadrant.
  if (attachment && attachment->GetAngleGeometry(*this, record))
    pendingSweep = ZQReal(pendingSweep.value + znAngleFile::AngleOf(to - record.vertex) -
                          znAngleFile::AngleOf(from - record.vertex));
}

void znAngle::CommitArcDrag() {
  ZQReal sweep = pendingSweep;
  // Reset before the early return, so the next drag starts from zero even when this one has no
  // geometry to commit.
  pendingSweep = ZQReal(0);
  const auto attachment = znAngleFile::TwoLineAttachment(*this);
  znAngleGeometry record;
  if (!attachment || !attachment->GetAngleGeometry(*this, record)) return;
  tqAngleQuadrant quadrant = NearestQuadrant(sweep);
  if (flipRequest) {
    quadrant.swap = !quadrant.swap;
    flipRequest = false;
  }
  // A short drag without a flip ends in the current quadrant and proposes nothing. Otherwise the
  // choice is only recorded, and the attachment keeps the old quadrant until ApplyPendingQuadrant.
  if (!SameQuadrant(quadrant, attachment->GetQuadrant())) {
    pendingQuadrant = quadrant;
    quadrantPending = true;
  }
}
