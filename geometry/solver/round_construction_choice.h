// Which step places a point or circle from its open edges.
#pragma once

#include <memory>

class construction;
class vertex;

// With create the step is made and handed out; without, only the answer is given.
bool choose_round_construction(vertex& v, std::unique_ptr<construction>& step, bool create);
// Whether two distance-like edges at v may place it together.
bool two_distance_test(vertex& v, const class edge& e1, const class edge& e2);
