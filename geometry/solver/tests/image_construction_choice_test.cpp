// Tests of the image step chosen by points, lines and conics, on figures solved end to end.
#include "geometry/solver/image_construction_choice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>

#include "geometry/numeric/transform.h"
#include "geometry/solver/ZQObjectCreationHandler.h"
#include "geometry/solver/construct_transformation_image.h"
#include "geometry/solver/gbasic_geomobj.h"
#include "geometry/solver/gcentral_conic.h"
#include "geometry/solver/gdependency.h"
#include "geometry/solver/gellipse.h"
#include "geometry/solver/gimage.h"
#include "geometry/solver/gngon.h"
#include "geometry/solver/gobject_cast.h"
#include "geometry/solver/gsegment.h"
#include "geometry/solver/gtransform.h"
#include "support/figure.h"
#include "support/figure_points.h"

namespace {

using figpts::length;
using figpts::place;
using figpts::scales;
using testfigure::figure;

// The step v gets, with its count recomputed as the planner sees it.
std::unique_ptr<construction> step_of(gobject& v) {
  v.recount();
  std::unique_ptr<construction> step;
  if (!v.choose_construction(step, true)) step.reset();
  return step;
}

// The source the image step of v reads, and whether it maps by the inverse.
struct image_step_of {
  explicit image_step_of(gobject& v) : step(step_of(v)) {
    image = dynamic_cast<construct_transformation_image*>(step.get());
  }
  std::unique_ptr<construction> step;
  construct_transformation_image* image = nullptr;
};

TEST(ImageChoice, EachSideMapsTheOtherWhileItsEdgeIsOpen) {
  figure f;
  gpoint* p = f.point(s_point(1, 0), false);
  gpoint* q = f.point(s_point(0, 1), false);
  grotation* turn = f.add(new grotation(s_point(0, 0), ZQReal(M_PI / 2)));
  f.engine.link_images(turn, p, q, 2);
  image_step_of forwards(*q);
  ASSERT_NE(forwards.image, nullptr);
  forwards.image->prepare();
  forwards.image->compute();
  EXPECT_LE(length(q->position() - s_point(0, 1)), 1e-15) << "the image of p";
  q->set_point_value(s_point(-2, 0));
  image_step_of backwards(*p);
  ASSERT_NE(backwards.image, nullptr);
  backwards.image->compute();
  EXPECT_LE(length(p->position() - s_point(0, 2)), 1e-15) << "the preimage of q";

  // Once q's edge is consumed q was placed from p, and p is placed before q: no image step.
  gimage* q_edge = nullptr;
  for (edge* e = q->first_open_edge(); e; e = q->next_open_edge())
    if (gimage* image = As<gimage>(e)) q_edge = image;
  ASSERT_NE(q_edge, nullptr);
  q_edge->set_a(gobject::a_planned, true);
  EXPECT_EQ(step_of(*p), nullptr);
  q_edge->set_a(gobject::a_planned, false);

  // Lines and conics choose the same step; an image edge from a vertex that is no transform
  // gives none.
  gline* l = f.line(s_line(0, 1, -1));
  gline* l_image = f.line(s_line(1, 0, 0));
  f.engine.link_images(turn, l, l_image, 2);
  EXPECT_NE(image_step_of(*l_image).image, nullptr);
  gellipse* e = f.add(new gellipse());
  gellipse* e_image = f.add(new gellipse());
  f.engine.link_images(turn, e, e_image, 2);
  EXPECT_NE(image_step_of(*e).image, nullptr);
  gpoint* not_a_transform = f.point(s_point(0, 0));
  gpoint* a = f.point(s_point(3, 3), false);
  gpoint* b = f.point(s_point(4, 4), false);
  f.engine.link_images(not_a_transform, a, b, 2);
  EXPECT_EQ(step_of(*b), nullptr);
}

// The line through a and b.
s_line through(const s_point& a, const s_point& b) {
  const s_vector d = b - a;
  return s_line(s_vector(-d.y, d.x), a);
}

// One drag as the user makes it: the dragged object held at the end in the trial state.
void drag(figure& f, gobject* o, const s_point& to) {
  ASSERT_TRUE(f.engine.enter_trial());
  f.engine.move_to_end_and_hold(o);
  o->drag_to(to - o->position());
  ASSERT_EQ(f.solve(), constraint_engine::solved);
  f.engine.leave_trial();
  ASSERT_EQ(f.solve(), constraint_engine::solved);
}

// A figure with a transform defined by an object of its own, a held source point, a fixed
// source line and a held source conic, and their images.
struct transform_case {
  const char* name;
  // The transform, made and defined in the figure at scale s, with the parameters of its
  // defining object as the document makes it.
  std::function<gtransform*(figure&, double)> make;
  // Where the transform sends a point, written out independently.
  std::function<s_point(const s_point&, double)> map;
};

double kAngle = 0.9;
double kFactor = -1.7;

s_point rotated(const s_point& p, const s_point& c, double a) {
  const double x = p.x.value - c.x.value, y = p.y.value - c.y.value;
  return s_point(c.x.value + std::cos(a) * x - std::sin(a) * y,
                 c.y.value + std::sin(a) * x + std::cos(a) * y);
}

const transform_case kTransforms[] = {
    {"rotation",
     [](figure& f, double s) {
       gpoint* c = f.point(place(s, 0.2, -0.3));
       gtransform* t = f.add(new grotation(c->position(), ZQReal(kAngle)));
       f.relation<gtransform_definition>(t, c);
       return t;
     },
     [](const s_point& p, double s) { return rotated(p, place(s, 0.2, -0.3), kAngle); }},
    {"dilatation",
     [](figure& f, double s) {
       gpoint* c = f.point(place(s, 0.2, -0.3));
       gtransform* t = f.add(new gdilatation(c->position(), ZQReal(kFactor)));
       f.relation<gtransform_definition>(t, c);
       return t;
     },
     [](const s_point& p, double s) {
       const s_point c = place(s, 0.2, -0.3);
       return s_point(c.x.value + kFactor * (p.x.value - c.x.value),
                      c.y.value + kFactor * (p.y.value - c.y.value));
     }},
    {"reflection",
     [](figure& f, double s) {
       gline* mirror = f.fixed_line(through(place(s, 0, 1), place(s, 1, 1)));
       gtransform* t = f.add(new greflection(mirror->as_line()));
       f.relation<gtransform_definition>(t, mirror);
       return t;
     },
     [](const s_point& p, double s) {
       // The mirror is the unit figure's line y = 1, turned and moved with it.
       const s_point a = place(s, 0, 1), b = place(s, 1, 1);
       const s_vector u = (b - a) * ZQReal(1 / length(b - a));
       const s_vector d = p - a;
       const double along = dot(d, u).value;
       const s_point foot(a.x.value + along * u.x.value, a.y.value + along * u.y.value);
       return s_point(2 * foot.x.value - p.x.value, 2 * foot.y.value - p.y.value);
     }},
    {"translation",
     [](figure& f, double s) {
       gpoint* tail = f.point(place(s, -1, 0));
       gpoint* head = f.point(place(s, 0.5, 2));
       gvector* v = f.add(new gvector(tail, head));
       gtransform* t = f.add(new gtranslation(head->position() - tail->position()));
       f.relation<gtransform_definition>(t, v);
       return t;
     },
     [](const s_point& p, double s) { return p + (place(s, 0.5, 2) - place(s, -1, 0)); }},
};

TEST(ImageFigures, ImagesOfPointsLinesAndConicsFollowTheirSources) {
  for (const transform_case& c : kTransforms) {
    for (double s : scales()) {
      figure f;
      gtransform* t = c.make(f, s);
      gpoint* p = f.point(place(s, 1, 0.5));
      gpoint* p_image = f.point(place(s, 5, 5), false);
      f.engine.link_images(t, p, p_image, 2);
      const s_point a = place(s, -1, -1), b = place(s, 2, 0.5);
      gline* l = f.fixed_line(through(a, b));
      gline* l_image = f.line(s_line(0, 1, 0));
      f.engine.link_images(t, l, l_image, 2);
      gellipse* e = f.add(new gellipse(
          s_ellipse(place(s, 0, 0), place(s, 2, 0), place(s, 0, 1), conic_type::ellipse)));
      e->set_d(gobject::d_held, true);
      gellipse* e_image = f.add(new gellipse());
      f.engine.link_images(t, e, e_image, 2);

      ASSERT_EQ(f.solve(), constraint_engine::solved) << c.name << " at " << s;
      EXPECT_LE(length(p->position() - place(s, 1, 0.5)), 1e-12 * s) << "the source stays";
      EXPECT_LE(length(p_image->position() - c.map(p->position(), s)), 1e-9 * s) << c.name;
      for (const s_point& x : {a, b}) {
        EXPECT_NEAR(signed_distance(c.map(x, s), l_image->as_line()).value / s, 0, 1e-9)
            << c.name << " at " << s;
      }
      for (double u : {0.0, 1.0, 2.5, 4.0}) {
        int status = 0;
        const s_point on = c.map(e->ellipse.point_at(ZQReal(u), status), s);
        EXPECT_LE(length(e_image->project(on) - on), 1e-9 * s) << c.name << " at " << s;
      }

      // Dragging the source moves its image; the source keeps the place it was dragged to.
      drag(f, p, place(s, 1.5, -2));
      EXPECT_LE(length(p->position() - place(s, 1.5, -2)), 1e-12 * s);
      EXPECT_LE(length(p_image->position() - c.map(p->position(), s)), 1e-9 * s) << c.name;
    }
  }
}

// The image of a circle of given radius under each similarity follows its source and the
// transform: moving the centre, the mirror or the vector's end places it again, at every scale.
TEST(ImageFigures, ImagesOfCirclesOfGivenRadiusFollowTheirTransforms) {
  for (std::size_t k = 0; k < std::size(kTransforms); ++k) {
    const transform_case& c = kTransforms[k];
    for (double s : scales()) {
      figure f;
      gtransform* t = c.make(f, s);
      gbasic_circle* round = f.basic_circle(s_circle(place(s, 1, 0.5), ZQReal(0.4 * s)));
      round->set_d(gobject::d_held, true);
      gobject_ptr made = round->add_transformed_image(f.engine, *t, nullptr);
      auto* image = dynamic_cast<gbasic_circle*>(made.Get());
      ASSERT_NE(image, nullptr) << c.name;
      const double factor = k == 1 ? std::fabs(kFactor) : 1;
      ASSERT_EQ(f.solve(), constraint_engine::solved) << c.name << " at " << s;
      EXPECT_LE(length(image->position() - c.map(round->position(), s)), 1e-9 * s) << c.name;

      // The transform's own object moves; the image is placed by the transform it now has.
      gobject* defining = t->definition_object();
      ASSERT_NE(defining, nullptr) << c.name;
      std::function<s_point(const s_point&)> now;
      if (auto* v = dynamic_cast<gvector*>(defining)) {
        const s_point tail = v->end1->position(), head = place(s, 1, 2.5);
        drag(f, v->end2.Get(), head);
        now = [=](const s_point& p) { return p + (head - tail); };
      } else if (defining->kind() == gk_point) {
        const s_point centre = place(s, 0.7, 0.4);
        drag(f, defining, centre);
        now = [=](const s_point& p) {
          if (k == 0) return rotated(p, centre, kAngle);
          return s_point(centre.x.value + kFactor * (p.x.value - centre.x.value),
                         centre.y.value + kFactor * (p.y.value - centre.y.value));
        };
      } else {
        const s_point a = place(s, 0, 1.5), b = place(s, 1, 1.2);
        s_line mirror = through(a, b);
        mirror.normalize();
        as_geomobj(defining)->set_line(mirror);
        f.engine.set_dirty();
        ASSERT_EQ(f.solve(), constraint_engine::solved) << c.name;
        now = [=](const s_point& p) {
          const s_vector u = (b - a) * ZQReal(1 / length(b - a));
          const double along = dot(p - a, u).value;
          return s_point(2 * (a.x.value + along * u.x.value) - p.x.value,
                         2 * (a.y.value + along * u.y.value) - p.y.value);
        };
      }
      EXPECT_LE(length(image->position() - now(round->position())), 1e-9 * s)
          << c.name << " at " << s;
      EXPECT_NEAR(image->radius().value / s, 0.4 * factor, 1e-12) << c.name << " at " << s;
    }
  }
}

TEST(ImageFigures, DraggingAnImageMovesItsSourceByTheInverse) {
  for (double s : scales()) {
    figure f;
    gtransform* t = kTransforms[0].make(f, s);
    gpoint* p = f.point(place(s, 1, 0.5));
    gpoint* p_image = f.point(place(s, 1, 0.5), false);
    f.engine.link_images(t, p, p_image, 2);
    ASSERT_EQ(f.solve(), constraint_engine::solved);
    const s_point to = place(s, -2, 3);
    drag(f, p_image, to);
    EXPECT_LE(length(p_image->position() - to), 1e-12 * s) << "the dragged image stays";
    EXPECT_LE(length(kTransforms[0].map(p->position(), s) - to), 1e-9 * s) << "its preimage";
  }
}

TEST(ImageFigures, AnImageLineKeepsItsOrientation) {
  figure f;
  gpoint* c = f.point(s_point(0, 0));
  gtransform* t = f.add(new grotation(c->position(), ZQReal(M_PI / 2)));
  f.relation<gtransform_definition>(t, c);
  gline* l = f.fixed_line(s_line(0, 1, -1));  // y = 1, normal up
  // Its image x = -1, held with the normal pointing away from the rotation's own image normal.
  gline* l_image = f.line(s_line(1, 0, 1));
  f.engine.link_images(t, l, l_image, 2);
  ASSERT_EQ(f.solve(), constraint_engine::solved);
  EXPECT_NEAR(l_image->as_line().normal.x.value, 1, 1e-12);
  EXPECT_NEAR(signed_distance(s_point(-1, 7), l_image->as_line()).value, 0, 1e-12);
}

// Counts what the engine tells the document it made, and for which source.
class recording_handler : public ZQObjectCreationHandler {
 public:
  void object_left(gobject&) override {}
  void object_created(const gobject_ptr& owner, const gobject_ptr& created) override {
    made.push_back({owner, created});
  }
  std::vector<std::pair<gobject_ptr, gobject_ptr>> made;
};

TEST(ImageMaking, FlaggedObjectsGetImagesThatFollowThem) {
  for (double s : scales()) {
    figure f;
    gtransform* t = kTransforms[0].make(f, s);
    auto map = [&](const s_point& p) { return kTransforms[0].map(p, s); };
    gpoint* p = f.point(place(s, 1, 0.5));
    p->set_name(ZQName(CEString(L"P")));
    gline* l = f.line(through(place(s, -1, -1), place(s, 2, 0.5)));
    gpoint* a = f.point(place(s, 0, 2));
    gpoint* b = f.point(place(s, 1, 3));
    gsegment* ab = f.add(new gsegment(a, b));
    gpoint* o = f.point(place(s, -2, 0));
    gpoint* r = f.point(place(s, -1, 0));
    gcircle* round = f.add(new gcircle(o, r));
    gellipse* e = f.add(new gellipse(
        s_ellipse(place(s, 3, 0), place(s, 5, 0), place(s, 3, 1), conic_type::ellipse)));
    e->set_d(gobject::d_held, true);
    for (gobject* x : std::initializer_list<gobject*>{p, l, ab, round, e})
      x->set_c(gobject::c_flagged, true);
    recording_handler told;
    f.engine.make_images_of_flagged(*t, &told);

    gobject* p_image = f.engine.find_object_for_symbolic(*t, *p);
    ASSERT_NE(p_image, nullptr);
    EXPECT_TRUE(p_image->name() == p->name().Prime()) << "named after its source";
    EXPECT_LE(length(p_image->position() - map(p->position())), 1e-9 * s);
    EXPECT_EQ(f.engine.object_for_symbolic(*t, *p, &told).Get(), p_image) << "found, not made";
    // The segment's image is on the images of its ends; the circle's on its centre's and
    // point's; each image was told to the handler with its source.
    bool segment_told = false, circle_told = false;
    for (const auto& [owner, created] : told.made) {
      if (owner.Get() == ab) {
        auto* image = dynamic_cast<gsegment*>(created.Get());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->end1.Get(), f.engine.find_object_for_symbolic(*t, *a));
        EXPECT_EQ(image->end2.Get(), f.engine.find_object_for_symbolic(*t, *b));
        segment_told = true;
      }
      if (owner.Get() == round) {
        auto* image = dynamic_cast<gcircle*>(created.Get());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->centre.Get(), f.engine.find_object_for_symbolic(*t, *o));
        circle_told = true;
      }
    }
    EXPECT_TRUE(segment_told && circle_told);

    ASSERT_EQ(f.solve(), constraint_engine::solved) << s;
    gobject* l_image = f.engine.find_object_for_symbolic(*t, *l);
    ASSERT_NE(l_image, nullptr);
    for (const s_point& x : {place(s, -1, -1), place(s, 2, 0.5)})
      EXPECT_NEAR(signed_distance(map(x), l_image->as_line()).value / s, 0, 1e-9);
    gobject* e_image = f.engine.find_object_for_symbolic(*t, *e);
    ASSERT_NE(e_image, nullptr);
    int status = 0;
    const s_point on = map(e->ellipse.point_at(ZQReal(1.3), status));
    EXPECT_LE(length(static_cast<gellipse*>(e_image)->project(on) - on), 1e-9 * s);

    // Dragging a source moves its image.
    drag(f, p, place(s, -3, 1));
    EXPECT_LE(length(p_image->position() - map(p->position())), 1e-9 * s);
  }
}

TEST(ImageMaking, ACircleUnderATransformThatIsNoSimilarityBecomesAConic) {
  figure f;
  gtransform* stretch = f.add(new gtransform);
  stretch->set_transform(transform::scaling(ZQReal(3), ZQReal(1)));
  EXPECT_FALSE(stretch->keeps_circles());
  gtransform* turn = f.add(new grotation(s_point(1, 1), ZQReal(2)));
  EXPECT_TRUE(turn->keeps_circles());
  gbasic_circle* c = f.basic_circle(s_circle(s_point(1, 2), ZQReal(2)));
  recording_handler told;
  gobject_ptr image = c->add_transformed_image(f.engine, *stretch, &told);
  auto* conic = dynamic_cast<gellipse*>(image.Get());
  ASSERT_NE(conic, nullptr);
  for (double u : {0.0, 1.0, 2.0, 4.0}) {
    const s_point q = c->point_at(ZQReal(u));
    const s_point mapped(3 * q.x.value, q.y.value);
    EXPECT_LE(length(conic->project(mapped) - mapped), 1e-9);
  }
  ASSERT_EQ(told.made.size(), 1u);
  EXPECT_EQ(told.made[0].first.Get(), c);
  // Under a rotation it stays a circle.
  gobject_ptr round = c->add_transformed_image(f.engine, *turn, nullptr);
  EXPECT_NE(dynamic_cast<gbasic_circle*>(round.Get()), nullptr);
}

// A square's image under each transform: a square of the same count on the images of its
// centre and first corner, whose own corner points sit where the transform puts the source's.
TEST(ImageMaking, ASquaresImageIsASquareWithCornersOnTheImagesOfTheSourcesCorners) {
  for (const transform_case& c : kTransforms) {
    for (double s : scales()) {
      figure f;
      gtransform* t = c.make(f, s);
      gpoint* centre = f.point(place(s, 1, 2));
      gpoint* corner = f.point(place(s, 3, 2));
      gngon* square = f.add(new gngon(centre, corner, 4));
      f.relation<gngon_center>(centre, square);
      f.relation<gngon_point>(corner, square, 0);
      for (std::int32_t i = 1; i < 4; ++i)
        f.relation<gngon_point>(f.point(square->corner_position(i), false), square, i);
      ASSERT_EQ(f.solve(), constraint_engine::solved) << c.name << " at " << s;
      square->set_c(gobject::c_flagged, true);
      recording_handler told;
      f.engine.make_images_of_flagged(*t, &told);
      ASSERT_EQ(f.solve(), constraint_engine::solved) << c.name << " at " << s;

      gngon* image = nullptr;
      std::vector<gobject*> corners;
      for (const auto& [owner, created] : told.made) {
        if (owner.Get() == square) image = As<gngon>(created.Get());
        if (image && owner.Get() == image) corners.push_back(created.Get());
      }
      ASSERT_NE(image, nullptr) << c.name;
      EXPECT_EQ(image->corner_count, 4) << c.name;
      EXPECT_EQ(image->centre.Get(), f.engine.find_object_for_symbolic(*t, *centre)) << c.name;
      EXPECT_EQ(image->corner.Get(), f.engine.find_object_for_symbolic(*t, *corner)) << c.name;
      ASSERT_EQ(corners.size(), 3u) << c.name;
      corners.push_back(image->corner.Get());
      for (std::int32_t i = 0; i < 4; ++i) {
        const s_point want = c.map(square->corner_position(i), s);
        int at = 0;
        for (const gobject* p : corners) at += length(p->position() - want) <= 1e-9 * s;
        EXPECT_EQ(at, 1) << c.name << " at " << s << " corner " << i;
      }
    }
  }
}

}  // namespace
