// The document's result names and size limit.
#include "document/model/znDocResultManager.h"

#include <limits>

#include "document/model/znModelDocument.h"
#include "document/results/znResultSizeLimit.h"
#include "geometry/solver/figure_engine.h"

// Hands out, reserves and frees result names through the current engine's symbol name spaces. The
// engine is looked up anew on each call, so with no document or no engine an empty name comes back
// and nothing is reserved or released.
ZQName znDocResultManager::AllocateName(const ZQName& hint, bool keep) {
  figure_engine* engine = document ? document->CurrentEngine() : nullptr;
  if (!engine) return ZQName();
  SubscriptNameGenerator& names = engine->symbol_names();
  if (hint.ToString().empty()) return names.next_free_name();
  // The kept hint is already held in the name spaces, so make_unique would find it taken and
  // return a variant instead.
  if (keep && engine->symbol_spaces().contains(hint)) return hint;
  return names.make_unique(hint);
}

bool znDocResultManager::ReserveName(const ZQName& name) {
  figure_engine* engine = document ? document->CurrentEngine() : nullptr;
  if (!engine || engine->symbol_spaces().contains(name)) return false;
  engine->symbol_names().take(name);
  return true;
}

void znDocResultManager::ReleaseName(const ZQName& name) {
  if (figure_engine* engine = document ? document->CurrentEngine() : nullptr)
    engine->symbol_names().release(name);
}

std::int32_t znDocResultManager::GetSizeLimit() {
  return document ? znResultSizeLimit::Limit() : std::numeric_limits<std::int32_t>::max();
}
