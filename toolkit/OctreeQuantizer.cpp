// The octree colour quantizer of animation frames: up to 256 colours, black and white kept.
#include "toolkit/OctreeQuantizer.h"

#include "engine/core/QuirelleAssert.h"

namespace OctreeQuantizer_cpp {

constexpr QuantizerColour kFixed[] = {{0, 0, 0}, {255, 255, 255}};
constexpr int kFixedCount = 2;

int FixedIndex(const QuantizerColour& c) {
  for (int i = 0; i < kFixedCount; ++i)
    if (c == kFixed[i]) return i;
  return -1;
}

}  // namespace OctreeQuantizer_cpp

int OctreeQuantizer::ChildIndex(const QuantizerColour& c, int level) {
  return 4 * ((c.red >> level) & 1) + 2 * ((c.green >> level) & 1) + ((c.blue >> level) & 1);
}

OctreeQuantizer::Node* OctreeQuantizer::NewNode(int level) {
  auto* node = new Node;
  node->level = level;
  node->serial = serial_++;
  node->leaf = level == 0;
  if (node->leaf)
    ++leaves_;
  else
    reducible_.insert({level, 0, node->serial, node});
  return node;
}

void OctreeQuantizer::Add(const QuantizerColour& c) {
  if (!root_) root_.reset(NewNode(7));
  Node* node = root_.get();
  for (;;) {
    if (node->leaf) {
      ++node->count;
      break;
    }
    // The count is part of the node's place in the reducible list.
    reducible_.erase({node->level, node->count, node->serial, node});
    ++node->count;
    reducible_.insert({node->level, node->count, node->serial, node});
    auto& child = node->children[ChildIndex(c, node->level)];
    if (!child) child.reset(NewNode(node->level - 1));
    node = child.get();
  }
  node->red += c.red;
  node->green += c.green;
  node->blue += c.blue;
}

void OctreeQuantizer::Reduce() {
  QUIRELLE_ASSERT(!reducible_.empty());
  Node* node = std::get<3>(*reducible_.begin());
  reducible_.erase(reducible_.begin());
  for (auto& child : node->children) {
    if (!child) continue;
    // Lower levels come first in the list, so every child is a leaf by now.
    QUIRELLE_ASSERT(child->leaf);
    // The children's pixels are already in the node's own count; only their colours move up.
    node->red += child->red;
    node->green += child->green;
    node->blue += child->blue;
    child.reset();
    --leaves_;
  }
  node->leaf = true;
  ++leaves_;
}

void OctreeQuantizer::Number(Node* node, std::vector<QuantizerColour>& colours) {
  if (!node) return;
  if (node->leaf) {
    node->index = static_cast<int>(colours.size());
    const std::uint64_t n = node->count ? node->count : 1;
    colours.push_back({static_cast<std::uint8_t>(node->red / n),
                       static_cast<std::uint8_t>(node->green / n),
                       static_cast<std::uint8_t>(node->blue / n)});
    return;
  }
  for (auto& child : node->children) Number(child.get(), colours);
}

int OctreeQuantizer::IndexOf(const QuantizerColour& c) const {
  const int fixed = OctreeQuantizer_cpp::FixedIndex(c);
  if (fixed >= 0) return fixed;
  const Node* node = root_.get();
  QUIRELLE_ASSERT(node);
  while (!node->leaf) {
    const Node* next = node->children[ChildIndex(c, node->level)].get();
    QUIRELLE_ASSERT(next);
    node = next;
  }
  return node->index;
}

OctreeQuantizer::Result OctreeQuantizer::Quantize(const std::uint8_t* rgb, std::size_t count) {
  OctreeQuantizer tree;
  const int limit = kMaxColours - OctreeQuantizer_cpp::kFixedCount;
  for (std::size_t i = 0; i < count; ++i) {
    const QuantizerColour c{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]};
    if (OctreeQuantizer_cpp::FixedIndex(c) >= 0) continue;
    tree.Add(c);
    while (tree.leaves_ > limit) tree.Reduce();
  }
  Result result;
  result.colours.assign(std::begin(OctreeQuantizer_cpp::kFixed),
                        std::end(OctreeQuantizer_cpp::kFixed));
  tree.Number(tree.root_.get(), result.colours);
  result.indexes.resize(count);
  for (std::size_t i = 0; i < count; ++i)
    result.indexes[i] =
        static_cast<std::uint8_t>(tree.IndexOf({rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]}));
  return result;
}
