// The envelope item: the overlay of the positions a family of lines or circles takes while a
// variable runs through a range in steps, and the views' caches it tells when it goes stale.
#include "document/items/znEnvelope.h"

#include <wx/intl.h>

znEnvelope::znEnvelope(const SymScalar& variable, const ZQReal& start, const ZQReal& end,
                       const ZQReal& steps, const std::list<znItemHandle>& generatingItems,
                       const gobject_ptr& object)
    : variable_(variable),
      start_(start),
      end_(end),
      steps_(steps),
      generatingItems_(generatingItems),
      object_(object) {}

znEnvelope::~znEnvelope() = default;

wxString znEnvelope::GetTypeName() const {
  return _("Envelope");
}

bool znEnvelope::IsShown(const znItemLookup* lookup, bool includeHidden) const {
  // The item's own flag wins: when it is off, includeHidden cannot bring the envelope back.
  return shown && znItem::IsShown(lookup, includeHidden);
}

void znEnvelope::GetParameters(SymScalar& variable, ZQReal& start, ZQReal& end,
                               ZQReal& steps) const {
  variable = variable_;
  start = start_;
  end = end_;
  steps = steps_;
}

bool znEnvelope::SetParameters(const SymScalar& variable, const ZQReal& start, const ZQReal& end,
                               const ZQReal& steps) {
  // Variables are compared by their text, and one without a node counts as empty text.
  const auto text = [](const SymScalar& v) { return v.Node() ? v.AsString(15) : CEString(); };
  // The comparison has to come before the assignments, which overwrite the old values.
  const bool changed =
      text(variable) != text(variable_) || start != start_ || end != end_ || steps != steps_;
  variable_ = variable;
  start_ = start;
  end_ = end;
  steps_ = steps;
  return changed;
}

ZQReal znEnvelope::GetParameterStep() const {
  // A single value would make the divisor below zero. A range from 0 to 10 gives a step of 11
  // instead, so a second value would lie past the end.
  if (steps_ == ZQReal(1)) return (end_ - start_) + ZQReal(1);
  // The steps count values, not gaps: 0 to 10 with 11 steps gives 10 * (1 / 10) = 1.
  return (end_ - start_) * (ZQReal(1) / (steps_ - ZQReal(1)));
}

bool znEnvelope::ContainsGeneratingItem(const znItemHandle& item) const {
  const auto wanted = item.lock();
  // An expired handle locks to null and would otherwise equal any expired entry in the list.
  if (!wanted) return false;
  for (const znItemHandle& generating : generatingItems_)
    if (generating.lock() == wanted) return true;
  return false;
}

void znEnvelope::AddListener(const std::weak_ptr<znEnvelopeListener>& listener) {
  // Ordering by owner also works for expired pointers. The removal below stops at the first live
  // entry, so expired ones behind it stay.
  listeners_.sort([](const auto& a, const auto& b) { return a.owner_before(b); });
  while (!listeners_.empty() && listeners_.front().expired()) listeners_.pop_front();
  if (!listener.expired()) listeners_.push_back(listener);
}

void znEnvelope::NotifyListeners(const znItemHandle& argument) const {
  // The lock keeps a listener alive for the length of its call.
  for (const auto& entry : listeners_)
    if (const auto listener = entry.lock()) listener->OnEnvelopeChanged(argument);
}
