// The record of which symbol names are taken, and by which generator.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/CEString.h"

class NameGenerator;
class ZQName;

// Names are compared by their text. The base answers as a space that holds nothing, so a kind
// overrides only what it records.
class NameSpace {
 public:
  NameSpace() = default;
  NameSpace(const NameSpace&) = delete;
  NameSpace& operator=(const NameSpace&) = delete;
  virtual ~NameSpace() = default;

  // The generator gives the name back.
  virtual void release(const ZQName& /*name*/, const NameGenerator* /*generator*/) {}
  virtual bool contains(const ZQName& /*name*/) const { return false; }
  // contains, with the name already spelled as its text: a kind that looks names up by their
  // text answers from it, so a space asking several spells each name once.
  virtual bool contains_text(const ZQName& name, const CEString& /*text*/) const {
    return contains(name);
  }
  // The generator takes the name.
  virtual void take(const ZQName& /*name*/, const NameGenerator* /*generator*/) {}
  // The generator takes the name once more; true when the space counts references.
  virtual bool add_reference(const ZQName& /*name*/, const NameGenerator* /*generator*/) {
    return false;
  }
  // Forgets every name of the generator.
  virtual void clear(const NameGenerator* /*generator*/) {}
  virtual void clear_all() {}

  // Not 0: the space answers every look-up as before while this stays the same. 0: it keeps no
  // such stamp and is asked every time.
  virtual std::uint64_t generation() const { return 0; }
  // contains_text, where absent is the stamp at which the stamped part of the space was last
  // found not to hold the text (0: never); it is updated when the look-up finds that again.
  virtual bool contains_text_since(const ZQName& name, const CEString& text,
                                   std::uint64_t& absent) const {
    const std::uint64_t now = generation();
    if (now != 0 && now == absent) return false;
    const bool found = contains_text(name, text);
    if (now != 0 && !found) absent = now;
    return found;
  }

  // A stamp no space, and no change of one, was given before: every generation is drawn here.
  static std::uint64_t NewGeneration() {
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
  }
};
