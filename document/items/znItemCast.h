// Kind tests and checked casts of items, by the kinds and families of the item kinds list.
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include "document/items/znItem.h"
#include "document/items/znItemKinds.h"
#include "engine/core/QuirelleAssert.h"

template <class T>
concept znItemKindClass = requires {
  znItemKindOf<std::remove_cv_t<T>>::value;
};
template <class T>
concept znItemMixinClass = requires {
  znItemMixinOf<std::remove_cv_t<T>>::value;
};
template <class T>
concept znItemCastTarget = znItemKindClass<T> || znItemMixinClass<T>;

namespace znItemKinds {

#define QUIRELLE_ITEM_MIXIN_CAST(mixin, cls, parent) \
  cls* MixinOf(znItem& item, std::type_identity<cls>);
QUIRELLE_ITEM_MIXINS(QUIRELLE_ITEM_MIXIN_CAST)
#undef QUIRELLE_ITEM_MIXIN_CAST

}  // namespace znItemKinds

// Whether the item is a T: its kind is T's or one of T's family, or its kind's class has the
// mixin T. T is a class of the list (a kind or a family) or a mixin. An item whose class is
// outside the list (a test's stand-in) answers as its class does.
template <znItemCastTarget T>
bool Is(const znItem& item) {
  using U = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<U, znItem>) {
    return true;
  } else {
    const znItemKind kind = item.GetItemKind();
    if (kind == znItemKind::Item) return dynamic_cast<const U*>(&item) != nullptr;
    if constexpr (znItemMixinClass<U>)
      return znItemKinds::HasMixin(kind, ItemMixinOf<U>);
    else
      return znItemKinds::IsOf(kind, ItemKindOf<U>);
  }
}

template <znItemCastTarget T, std::derived_from<znItem> From>
bool Is(const From* item) {
  return item && Is<T>(static_cast<const znItem&>(*item));
}

template <znItemCastTarget T, std::derived_from<znItem> From>
bool Is(const std::shared_ptr<From>& item) {
  return item && Is<T>(static_cast<const znItem&>(*item));
}

// The item as a T, which it must be (Is<T>).
template <znItemCastTarget T>
T& As(znItem& item) {
  QUIRELLE_ASSERT(Is<T>(item));
  using U = std::remove_cv_t<T>;
  if constexpr (!znItemMixinClass<U>)
    return static_cast<T&>(item);
  else if (item.GetItemKind() == znItemKind::Item)
    return dynamic_cast<T&>(item);
  else
    return *znItemKinds::MixinOf(item, std::type_identity<U>());
}

template <znItemCastTarget T>
const T& As(const znItem& item) {
  return As<T>(const_cast<znItem&>(item));
}

// The item as a T when it is one, else null; null for null.
template <znItemCastTarget T, std::derived_from<znItem> From>
auto AsPtr(From* item) -> std::conditional_t<std::is_const_v<From>, const T, T>* {
  if (!item || !Is<T>(static_cast<const znItem&>(*item))) return nullptr;
  return &As<T>(
      static_cast<std::conditional_t<std::is_const_v<From>, const znItem, znItem>&>(*item));
}

// The same sharing the item's ownership.
template <znItemCastTarget T, std::derived_from<znItem> From>
auto AsPtr(const std::shared_ptr<From>& item)
    -> std::shared_ptr<std::conditional_t<std::is_const_v<From>, const T, T>> {
  using Target = std::conditional_t<std::is_const_v<From>, const T, T>;
  Target* target = AsPtr<T>(item.get());
  if (!target) return nullptr;
  return std::shared_ptr<Target>(item, target);
}
