// The step that places an object as the image or preimage of another under a transform.
#pragma once

#include <memory>

class construction;
class edge;
class gobject;

// For target v whose only open edge is the image edge e: the step mapping the object at the far
// end of e's linked edge, forwards when v is on the image side, by the inverse when v is the
// mapped object. False when e is not a linked image edge from a transform vertex, or when the
// linked edge is no longer open (the object at its far end would be placed after v).
bool choose_image_construction(gobject& v, edge& e, std::unique_ptr<construction>& step,
                               bool create);
