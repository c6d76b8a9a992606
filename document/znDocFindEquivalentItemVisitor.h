// The shape the item lookups share: the first item, in visiting order, that a test accepts
// with the lookup's keys, handed over only by the visits of the kinds the lookup takes.
#pragma once

#include <cstddef>
#include <functional>
#include <tuple>
#include <utility>

#include "document/items/znItemVisitor.h"

class znDoc;

// Lookup with the visit of Item's kind handing the item to Lookup::CompareItem; the other visits
// keep their defaults. Item is a class of the kind list with a visit of its own.
template <class Item, class Lookup>
class znVisitKind;

#define QUIRELLE_VISIT_KIND(kind, cls, family, fallback, mixin, element) \
  template <class Lookup>                                                \
  class znVisitKind<cls, Lookup> : public Lookup {                       \
   public:                                                               \
    using Lookup::Lookup;                                                \
    void Visit##kind(cls& item, const znItemHandle& self) override {     \
      this->CompareItem(item, self);                                     \
    }                                                                    \
                                                                         \
   protected:                                                            \
    ~znVisitKind() = default;                                            \
  };
QUIRELLE_ITEM_VISITS(QUIRELLE_VISIT_KIND)
#undef QUIRELLE_VISIT_KIND

template <class Lookup, class... Items>
struct znVisitKindsOf {
  using type = Lookup;
};
template <class Lookup, class Item, class... Rest>
struct znVisitKindsOf<Lookup, Item, Rest...> {
  using type = znVisitKind<Item, typename znVisitKindsOf<Lookup, Rest...>::type>;
};
// Lookup with the visits of every one of the Items' kinds.
template <class Lookup, class... Items>
using znVisitKinds = typename znVisitKindsOf<Lookup, Items...>::type;

// Keeps the first item for which Test(item, keys...) holds while nothing live was found before
// it; with KeysRequired, a missing key finds nothing and Test is not asked. Test is a member
// function of the items' class or a function taking the item first.
template <bool KeysRequired, auto Test, class... Keys>
class znDocFirstMatch : public znItemVisitor {
 public:
  explicit znDocFirstMatch(Keys... keys) : keys_(std::move(keys)...) {}
  // The document is not asked; taking it keeps the lookups' constructors alike.
  znDocFirstMatch(znDoc*, Keys... keys) : keys_(std::move(keys)...) {}
  znItemHandle GetFound() const { return found_; }
  template <class Item>
  void CompareItem(Item& item, const znItemHandle& self) {
    if (!found_.expired()) return;
    std::apply(
        [&](const Keys&... keys) {
          if (KeysRequired && !(static_cast<bool>(keys) && ...)) return;
          if (std::invoke(Test, item, keys...)) found_ = self;
        },
        keys_);
  }

 protected:
  ~znDocFirstMatch() = default;

 private:
  znItemHandle found_;
  std::tuple<Keys...> keys_;
};

// Keeps the first item, in visiting order, whose first parent is the given item; once found it
// stays found, even when the item is gone.
class znDocFirstChildOf : public znItemVisitor {
 public:
  explicit znDocFirstChildOf(const znItemHandle& parent) : parent_(parent) {}
  template <class Item>
  void CompareItem(Item& item, const znItemHandle& self) {
    if (foundAny) return;
    const auto parent = item.GetParent(0).lock();
    if (!parent || parent != parent_.lock()) return;
    found = self;
    foundAny = true;
  }

  znItemHandle found;
  bool foundAny = false;

 protected:
  ~znDocFirstChildOf() = default;

 private:
  znItemHandle parent_;
};

// The first match among items that answer for any keys, and among items of objects that must
// all be given.
template <auto Test, class... Keys>
using znDocFindFirst = znDocFirstMatch<false, Test, Keys...>;
template <auto Test, class... Keys>
using znDocFindFirstGiven = znDocFirstMatch<true, Test, Keys...>;

// The three lookups of a quantity family, one for each role its items play: the family's
// annotations, measures and constraints (zn<Kind>Annotation and so on), each over the family's
// lookup znDoc::FindEquivalent<Name>Visitor.
#define QUIRELLE_FIND_EQUIVALENT_ROLE(name, kind, role)                            \
  class znDoc::FindEquivalent##name##role##Visitor final                           \
      : public znVisitKind<zn##kind##role, znDoc::FindEquivalent##name##Visitor> { \
   public:                                                                         \
    using znVisitKind::znVisitKind;                                                \
  };
#define QUIRELLE_FIND_EQUIVALENT_ROLES(name, kind)      \
  QUIRELLE_FIND_EQUIVALENT_ROLE(name, kind, Annotation) \
  QUIRELLE_FIND_EQUIVALENT_ROLE(name, kind, Measure)    \
  QUIRELLE_FIND_EQUIVALENT_ROLE(name, kind, Constraint)
