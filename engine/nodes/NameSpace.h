// The record of which symbol names are taken, and by which generator.
#pragma once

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
};
