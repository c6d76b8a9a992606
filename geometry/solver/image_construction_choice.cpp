// The step that places an object as the image or preimage of another under a transform.
#include "geometry/solver/image_construction_choice.h"

#include "geometry/solver/construct_transformation_image.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/gtransform.h"

bool choose_image_construction(gobject& v, edge& e, std::unique_ptr<construction>& step,
                               bool create) {
  auto* image = dynamic_cast<gimage*>(&e);
  if (!image || image->second_end() != &v) return false;
  // The image step reads the transform through the transform vertex; nothing else maps.
  gobject* transform_vertex = image->first_end();
  if (!dynamic_cast<gtransform*>(transform_vertex)) return false;
  gimage* partner = image->partner();
  gobject* source = partner ? partner->other_end(transform_vertex) : nullptr;
  if (!source || source == &v) return false;
  // The source is read, not reached through e: it is placed before v only while its own edge
  // of the pair is still open. (The transform vertex consumes the pair together.)
  if (!partner->is_open()) return false;
  if (create)
    step = std::make_unique<construct_transformation_image>(transform_vertex, source, &v,
                                                            image->role());
  return true;
}
