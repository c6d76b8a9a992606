// A down-cast of a node to the class of another node, cheap when both have the same class.
#pragma once

#include <typeinfo>

// The canonical order compares nodes of one kind millions of times in a large normalisation;
// when the other node has exactly the class of the node at hand the cast needs no search.
template <class Family, class Node>
const Family* AsSameFamily(const Node& self, const Node& other) {
  if (typeid(self) == typeid(other)) return static_cast<const Family*>(&other);
  return dynamic_cast<const Family*>(&other);
}
