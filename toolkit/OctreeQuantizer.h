// The octree colour quantizer of animation frames: up to 256 colours, black and white kept.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

struct QuantizerColour {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const QuantizerColour&) const = default;
};

class OctreeQuantizer {
 public:
  static constexpr int kMaxColours = 256;

  // The table: black at 0, white at 1, then the leaves in depth-first order; one index a pixel.
  struct Result {
    std::vector<QuantizerColour> colours;
    std::vector<std::uint8_t> indexes;
  };

  // `rgb` holds `count` pixels of three bytes each.
  static Result Quantize(const std::uint8_t* rgb, std::size_t count);

 private:
  struct Node {
    int level = 0;
    std::uint64_t count = 0, red = 0, green = 0, blue = 0;
    std::uint64_t serial = 0;  // creation order, which breaks ties in the reducible list
    std::array<std::unique_ptr<Node>, 8> children;
    // Level 0, or reduced: the colour of every pixel that reaches it.
    bool leaf = false;
    int index = 0;
  };
  using ReducibleKey = std::tuple<int, std::uint64_t, std::uint64_t, Node*>;

  void Add(const QuantizerColour& c);
  void Reduce();
  void Number(Node* node, std::vector<QuantizerColour>& colours);
  int IndexOf(const QuantizerColour& c) const;
  Node* NewNode(int level);
  static int ChildIndex(const QuantizerColour& c, int level);

  std::unique_ptr<Node> root_;
  // Ascending by level, then by pixel count.
  std::set<ReducibleKey> reducible_;
  int leaves_ = 0;
  std::uint64_t serial_ = 0;
};
