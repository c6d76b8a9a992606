// A frame drawn once into one list of commands per horizontal band, then rasterised band by band
// on a small pool of threads straight into the target's pixels.
#include "render/drawing/tqBandedPainter.h"

#include <cairo-tee.h>
#include <cairo.h>
#include <sched.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/icon.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "render/drawing/tqPictureStamp.h"
#include "toolkit/wxGCDCEx.h"
#include "toolkit/wxRectEx.h"

namespace tqBandedPainter_cpp {

// The calling thread's own processor time: what a band's rows cost, whether or not its thread
// was kept waiting for a core meanwhile (on a loaded machine the wall time mostly measures that).
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// One step of a band's part, in the order drawn: a fill or stroke of a path kept in the part,
// a picture painted from a copy of the band's own, a colour through one of the band's own disc
// masks, or a recording of what the toolkit drew.
struct Command {
  enum Kind : unsigned char { kFill, kStroke, kPicture, kMask, kRecording };
  Kind kind = kFill;
  bool evenOdd = true;
  cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
  cairo_line_join_t join = CAIRO_LINE_JOIN_MITER;
  cairo_antialias_t antialias = CAIRO_ANTIALIAS_DEFAULT;
  cairo_operator_t op = CAIRO_OPERATOR_OVER;
  std::uint32_t path = 0, pathEnd = 0;    // the part's path data
  std::uint32_t dashes = 0, dashEnd = 0;  // the part's dashes
  double rgba[4] = {0, 0, 0, 1};
  double width = 1, tolerance = 0.1, miter = 10, offset = 0;
  // A picture: its rectangle in user space under `matrix`, painted from `surface`. A mask:
  // `surface` with its corner on device pixel (x, y), in `rgba`.
  cairo_matrix_t matrix{};
  double x = 0, y = 0, w = 0, h = 0;
  cairo_surface_t* surface = nullptr;
};

// What one band replays of one part of the frame, and what it frees once replayed: recordings
// first, then the pictures they may hold. Kept between frames for its buffers.
struct BandPart {
  std::vector<Command> commands;
  std::vector<cairo_path_data_t> path;
  std::vector<double> dashes;
  std::vector<cairo_surface_t*> recordings;
  std::vector<cairo_surface_t*> pictures;

  void Free() {
    for (cairo_surface_t* recording : recordings) cairo_surface_destroy(recording);
    for (cairo_surface_t* picture : pictures) cairo_surface_destroy(picture);
    commands.clear();
    path.clear();
    dashes.clear();
    recordings.clear();
    pictures.clear();
  }
  // The colour through `mask` at device pixel (x, y); the part holds the mask till it is freed.
  void Mask(cairo_surface_t* mask, int x, int y, const double rgba[4]) {
    Command& command = commands.emplace_back();
    command.kind = Command::kMask;
    command.surface = mask;
    command.x = x;
    command.y = y;
    std::copy(rgba, rgba + 4, command.rgba);
    pictures.push_back(cairo_surface_reference(mask));
  }
  void MoveTo(double x, double y) { Add(CAIRO_PATH_MOVE_TO, {{x, y}}); }
  void LineTo(double x, double y) { Add(CAIRO_PATH_LINE_TO, {{x, y}}); }
  void Close() { Add(CAIRO_PATH_CLOSE_PATH, {}); }
  // Cairo's own path data, moved by (dx, dy).
  void Append(const cairo_path_t& from, double dx, double dy) {
    for (int i = 0; i < from.num_data; i += from.data[i].header.length) {
      const cairo_path_data_t& header = from.data[i];
      path.push_back(header);
      for (int j = 1; j < header.header.length; ++j) {
        cairo_path_data_t point = from.data[i + j];
        point.point.x += dx;
        point.point.y += dy;
        path.push_back(point);
      }
    }
  }

 private:
  void Add(cairo_path_data_type_t type, std::initializer_list<std::pair<double, double>> points) {
    cairo_path_data_t header;
    header.header.type = type;
    header.header.length = 1 + static_cast<int>(points.size());
    path.push_back(header);
    for (const auto& [x, y] : points) {
      cairo_path_data_t point;
      point.point.x = x;
      point.point.y = y;
      path.push_back(point);
    }
  }
};

// Band parts kept for their buffers, shared by the drawing thread and the bands' threads.
class PartStore {
 public:
  BandPart* Take() {
    std::lock_guard lock(mutex_);
    if (spare_.empty()) return all_.emplace_back(std::make_unique<BandPart>()).get();
    BandPart* part = spare_.back();
    spare_.pop_back();
    return part;
  }
  // Frees what the part holds, on the calling thread, and keeps its buffers.
  void Give(BandPart* part) {
    part->Free();
    std::lock_guard lock(mutex_);
    spare_.push_back(part);
  }

 private:
  std::mutex mutex_;
  std::vector<std::unique_ptr<BandPart>> all_;
  std::vector<BandPart*> spare_;
};

// What a frame's drawing context knows of the bands. Plain shapes and pictures go into each
// band's part as commands of its own, replayed straight onto the band's rows. What the toolkit
// draws goes through a tee into an open recording per band, which becomes a command of the part
// when a command follows it. An image source painted through the tee would be shared by the
// recordings of every band it reaches, and cairo's image sources are not safe to read from two
// threads at once; so each picture is painted once per band it reaches, from a copy of that
// band's own; a fill or stroke with a pattern of its own sends the frame back to be drawn
// directly.
struct Frame {
  cairo_t* cr = nullptr;
  // The painter's inks read back from the toolkit, kept between frames.
  ToolkitInk* ink = nullptr;
  int width = 0;
  int height = 0;
  std::vector<std::pair<int, int>> rows;  // each band's top and row count
  // The painter's copies kept between frames, or null.
  KeptPictures* kept = nullptr;
  PartStore* store = nullptr;
  bool patterned = false;
  // Each band's part being drawn.
  std::vector<BandPart*> parts;
  // With more than one band, the tee the context draws into, each band's open recording as one
  // of its replicas while `attached` says so; `touched` while the toolkit may have drawn into it.
  cairo_surface_t* tee = nullptr;
  std::vector<cairo_surface_t*> open;
  std::vector<char> attached;
  std::vector<char> touched;
  // The device rows the toolkit's drawing into each open recording may reach.
  std::vector<std::pair<double, double>> reach;
  // Every `perPart` shapes (0: never) the bands' parts go to `handOver`, to be rasterised while
  // the drawing goes on into new ones.
  int perPart = 0;
  int shapes = 0;
  std::function<void(tqBandedPainter::Part)> handOver;
  // Plain shapes may go straight into the bands' parts.
  bool directShapes = false;

  ~Frame() {
    for (BandPart* part : parts)
      if (part) store->Give(part);
    for (cairo_surface_t* recording : open) cairo_surface_destroy(recording);
  }

  cairo_surface_t* NewRecording(std::size_t band) const {
    const cairo_rectangle_t extents = {0, static_cast<double>(rows[band].first),
                                       static_cast<double>(width),
                                       static_cast<double>(rows[band].second)};
    return cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
  }
  // The band's open recording becomes the part's next command when the toolkit drew into it;
  // a new one takes its place in the tee.
  void Close(std::size_t band) {
    if (!touched[band]) {
      assert(NothingIn(open[band]));
      return;
    }
    BandPart& part = *parts[band];
    Command command;
    command.kind = Command::kRecording;
    command.surface = open[band];
    // Composited through an image of the rows it reaches only.
    command.y = std::max(std::floor(reach[band].first), double(rows[band].first));
    command.h =
        std::min(std::ceil(reach[band].second), double(rows[band].first + rows[band].second)) -
        command.y;
    part.commands.push_back(command);
    part.recordings.push_back(open[band]);
    cairo_surface_t* fresh = NewRecording(band);
    if (attached[band]) {
      cairo_tee_surface_remove(tee, open[band]);
      cairo_tee_surface_add(tee, fresh);
    }
    open[band] = fresh;
    touched[band] = 0;
    reach[band] = {1e300, -1e300};
  }
  static bool NothingIn(cairo_surface_t* recording) {
    double x = 0, y = 0, w = 0, h = 0;
    cairo_recording_surface_ink_extents(recording, &x, &y, &w, &h);
    return w <= 0 || h <= 0;
  }
  // The band's part, for a command to follow what the toolkit drew there.
  BandPart& PartFor(std::size_t band) {
    if (tee) Close(band);
    return *parts[band];
  }
  // What the toolkit draws next may reach device rows [top, bottom) of every attached band.
  void Touch(double top = -1e300, double bottom = 1e300) {
    for (std::size_t band = 0; band < attached.size(); ++band) {
      if (!attached[band]) continue;
      touched[band] = 1;
      reach[band] = {std::min(reach[band].first, top), std::max(reach[band].second, bottom)};
    }
  }

  // The current part, taken out of the frame: each band's, with what the toolkit drew last.
  tqBandedPainter::Part TakePart() {
    tqBandedPainter::Part part;
    for (std::size_t band = 0; band < parts.size(); ++band) {
      Close(band);
      part.bands.push_back(parts[band]);
      parts[band] = store->Take();
    }
    part.dropped = patterned;
    return part;
  }

  // Called before each shape, between whole drawing calls.
  void Step() {
    if (!tee || perPart <= 0 || ++shapes < perPart) return;
    shapes = 0;
    handOver(TakePart());
  }

  bool Meets(std::size_t band, double top, double bottom) const {
    return bottom > rows[band].first && top < rows[band].first + rows[band].second;
  }
  // What is drawn next reaches only the bands whose rows meet device rows [top, bottom); every
  // band that misses them would only have measured it and dropped it.
  void Route(double top, double bottom) {
    if (!tee) return;
    for (std::size_t band = 0; band < rows.size(); ++band) Attach(band, Meets(band, top, bottom));
    Touch(top, bottom);
  }
  void RouteAll() {
    if (!tee) return;
    for (std::size_t band = 0; band < rows.size(); ++band) Attach(band, true);
  }
  void Attach(std::size_t band, bool on) {
    if ((attached[band] != 0) == on) return;
    if (on)
      cairo_tee_surface_add(tee, open[band]);
    else
      cairo_tee_surface_remove(tee, open[band]);
    attached[band] = on ? 1 : 0;
  }

  // The device rows that user-space points reach, grown by `margin` device pixels.
  template <typename Points>
  std::pair<double, double> RowsOf(const Points& points, double margin) const {
    double top = 1e300, bottom = -1e300;
    for (const auto& [x, y] : points) {
      double dx = x, dy = y;
      cairo_user_to_device(cr, &dx, &dy);
      top = std::min(top, dy);
      bottom = std::max(bottom, dy);
    }
    return {top - margin, bottom + margin};
  }
  // Device pixels per user unit, the larger of the two axes.
  double Scale() const {
    double x = 1, y = 0, u = 0, v = 1;
    cairo_user_to_device_distance(cr, &x, &y);
    cairo_user_to_device_distance(cr, &u, &v);
    return std::max(std::hypot(x, y), std::hypot(u, v));
  }

  // The bands whose rows the user-space rectangle reaches.
  std::vector<int> BandsMeeting(double x, double y, double w, double h) const {
    double top = 1e300, bottom = -1e300;
    for (const auto& [cx, cy] : {std::pair{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}}) {
      double dx = cx, dy = cy;
      cairo_user_to_device(cr, &dx, &dy);
      top = std::min(top, dy);
      bottom = std::max(bottom, dy);
    }
    std::vector<int> met;
    for (std::size_t band = 0; band < rows.size(); ++band)
      if (bottom > rows[band].first && top < rows[band].first + rows[band].second)
        met.push_back(static_cast<int>(band));
    return met;
  }

  // Runs `paint` with the context clipped to the band's rows (device space).
  template <typename Paint>
  void InBand(int band, const Paint& paint) {
    Route(rows[static_cast<std::size_t>(band)].first,
          rows[static_cast<std::size_t>(band)].first + rows[static_cast<std::size_t>(band)].second);
    cairo_save(cr);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    cairo_identity_matrix(cr);
    const auto& [top, count] = rows[static_cast<std::size_t>(band)];
    cairo_rectangle(cr, 0, top, width, count);
    cairo_clip(cr);
    cairo_set_matrix(cr, &matrix);
    paint();
    cairo_restore(cr);
    RouteAll();
  }
};

// A copy of the rectangle of an image surface, in its format, row by row.
cairo_surface_t* CopyOf(cairo_surface_t* source, int x, int y, int width, int height) {
  const cairo_format_t format = cairo_image_surface_get_format(source);
  cairo_surface_t* copy = cairo_image_surface_create(format, width, height);
  const int sourceWidth = cairo_image_surface_get_width(source);
  const int sourceHeight = cairo_image_surface_get_height(source);
  const int sourceStride = cairo_image_surface_get_stride(source);
  const int stride = cairo_image_surface_get_stride(copy);
  const unsigned char* from = cairo_image_surface_get_data(source);
  unsigned char* to = cairo_image_surface_get_data(copy);
  // Both formats are four bytes a pixel; what lies outside the source stays clear.
  const int left = std::max(x, 0), right = std::min(x + width, sourceWidth);
  if (from && to && right > left) {
    for (int row = std::max(y, 0); row < std::min(y + height, sourceHeight); ++row)
      std::memcpy(to + static_cast<std::ptrdiff_t>(row - y) * stride + 4 * (left - x),
                  from + static_cast<std::ptrdiff_t>(row) * sourceStride + 4 * left,
                  static_cast<std::size_t>(4 * (right - left)));
  }
  cairo_surface_mark_dirty(copy);
  return copy;
}

// Whether a copy made by CopyOf still holds the source's pixels (outside the source it is clear).
bool SamePixels(cairo_surface_t* source, cairo_surface_t* copy, int x, int y, int width,
                int height) {
  const int sourceWidth = cairo_image_surface_get_width(source);
  const int sourceHeight = cairo_image_surface_get_height(source);
  const int sourceStride = cairo_image_surface_get_stride(source);
  const int stride = cairo_image_surface_get_stride(copy);
  const unsigned char* from = cairo_image_surface_get_data(source);
  const unsigned char* kept = cairo_image_surface_get_data(copy);
  if (!from || !kept) return false;
  const int left = std::max(x, 0), right = std::min(x + width, sourceWidth);
  if (right <= left) return true;
  for (int row = std::max(y, 0); row < std::min(y + height, sourceHeight); ++row)
    if (std::memcmp(kept + static_cast<std::ptrdiff_t>(row - y) * stride + 4 * (left - x),
                    from + static_cast<std::ptrdiff_t>(row) * sourceStride + 4 * left,
                    static_cast<std::size_t>(4 * (right - left))) != 0)
      return false;
  return true;
}

}  // namespace tqBandedPainter_cpp

// Each band's copies of the pictures painted, kept from frame to frame: a label painted again
// with the same pixels is painted from the copy its band has, instead of being copied again.
// A copy is painted at most once a frame (its band's thread may be reading it while the next
// part is drawn) and freed only between frames, when no recording holds it.
class tqBandedPainter_cpp::KeptPictures {
 public:
  KeptPictures() = default;
  KeptPictures(const KeptPictures&) = delete;
  KeptPictures& operator=(const KeptPictures&) = delete;
  ~KeptPictures() {
    for (auto& entry : slots_) cairo_surface_destroy(entry.second.copy);
  }

  void StartFrame() { ++frame_; }
  // Frees the copies the last frames did not paint from.
  void EndFrame() {
    std::erase_if(slots_, [&](auto& entry) {
      if (frame_ - entry.second.used < kFramesKept) return false;
      cairo_surface_destroy(entry.second.copy);
      return true;
    });
  }

  // Band `band`'s copy of the rectangle of `source` (an image of four bytes a pixel, flushed),
  // kept or made now; null when the band's copy was painted already in this frame, or too many
  // are kept: the caller then paints from a copy of its own.
  cairo_surface_t* CopyFor(int band, cairo_surface_t* source, int x, int y, int width, int height) {
    const Key key{source,
                  cairo_image_surface_get_format(source),
                  cairo_image_surface_get_width(source),
                  cairo_image_surface_get_height(source),
                  x,
                  y,
                  width,
                  height,
                  band};
    auto found = slots_.find(key);
    if (found == slots_.end()) {
      if (slots_.size() >= kMostKept) return nullptr;
      found = slots_.emplace(key, Slot()).first;
    }
    Slot& slot = found->second;
    if (slot.copy && slot.used == frame_) return nullptr;
    // A picture stamped as unchanged since the copy was made needs no comparing.
    const std::uint64_t stamp = PictureStampOf(source);
    if (!slot.copy || !((stamp != 0 && stamp == slot.stamp) ||
                        SamePixels(source, slot.copy, x, y, width, height))) {
      if (slot.copy) cairo_surface_destroy(slot.copy);
      slot.copy = CopyOf(source, x, y, width, height);
    }
    slot.stamp = stamp;
    slot.used = frame_;
    return slot.copy;
  }

 private:
  static constexpr unsigned kFramesKept = 2;
  static constexpr std::size_t kMostKept = 4096;
  struct Key {
    cairo_surface_t* source;
    int format;
    int sourceWidth;
    int sourceHeight;
    int x;
    int y;
    int width;
    int height;
    int band;
    auto operator<=>(const Key&) const = default;
  };
  struct Slot {
    cairo_surface_t* copy = nullptr;
    unsigned used = 0;
    std::uint64_t stamp = 0;  // the source's when copied
  };
  std::map<Key, Slot> slots_;
  unsigned frame_ = 0;
};

namespace tqBandedPainter_cpp {

// What the toolkit's cairo context sets for a pen or a brush when it strokes or fills, read back
// once per pen and brush from a scratch context of its own, and the paths it builds for
// ellipses; so that shapes drawn straight on cairo get exactly the toolkit's state and paths.
class ToolkitInk {
 public:
  struct Pen {
    double rgba[4] = {0, 0, 0, 1};
    double width = 1;
    cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
    cairo_line_join_t join = CAIRO_LINE_JOIN_MITER;
    std::vector<double> dashes;
    bool offset = false;  // strokes and fills half a pixel down and right
  };
  struct Brush {
    double rgba[4] = {0, 0, 0, 1};
  };

  ToolkitInk()
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4)),
        cr_(cairo_create(surface_)),
        graphics_(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr_)),
        line_(graphics_->CreatePath()) {
    line_.MoveToPoint(0, 0);
    line_.AddLineToPoint(1, 1);
  }
  ~ToolkitInk() {
    line_ = wxGraphicsPath();
    delete graphics_;
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  ToolkitInk(const ToolkitInk&) = delete;
  ToolkitInk& operator=(const ToolkitInk&) = delete;

  // Null when the pen is not one of a plain colour.
  const Pen* PenOf(const wxPen& pen, bool offsetEnabled) {
    if (!pen.IsOk() || pen.GetStyle() != wxPENSTYLE_SOLID) return nullptr;
    const PenKey key{pen.GetColour().GetRGBA(), pen.GetWidth(), pen.GetCap(), pen.GetJoin(),
                     offsetEnabled};
    for (const auto& [known, ink] : pens_)
      if (known == key) return ink.get();
    Forget(pens_);
    graphics_->EnableOffset(offsetEnabled);
    graphics_->SetPen(pen);
    Reset();
    graphics_->StrokePath(line_);
    auto ink = std::make_unique<Pen>();
    if (!Colour(ink->rgba)) return nullptr;
    ink->width = cairo_get_line_width(cr_);
    ink->cap = cairo_get_line_cap(cr_);
    ink->join = cairo_get_line_join(cr_);
    ink->dashes.resize(static_cast<std::size_t>(cairo_get_dash_count(cr_)));
    double dashOffset = 0;
    cairo_get_dash(cr_, ink->dashes.data(), &dashOffset);
    if (dashOffset != 0) return nullptr;
    ink->offset = graphics_->ShouldOffset();
    graphics_->SetPen(wxNullGraphicsPen);
    pens_.emplace_back(key, std::move(ink));
    return pens_.back().second.get();
  }
  // Null when the brush is not one of a plain colour.
  const Brush* BrushOf(const wxBrush& brush) {
    if (!brush.IsOk() || brush.GetStyle() != wxBRUSHSTYLE_SOLID) return nullptr;
    const std::uint32_t key = brush.GetColour().GetRGBA();
    for (const auto& [known, ink] : brushes_)
      if (known == key) return ink.get();
    Forget(brushes_);
    graphics_->SetBrush(brush);
    Reset();
    graphics_->FillPath(line_);
    auto ink = std::make_unique<Brush>();
    if (!Colour(ink->rgba)) return nullptr;
    graphics_->SetBrush(wxNullGraphicsBrush);
    brushes_.emplace_back(key, std::move(ink));
    return brushes_.back().second.get();
  }
  // The toolkit's path of the ellipse in the box (0, 0, w, h), as cairo gives it back; null
  // for an empty box.
  const cairo_path_t* EllipseOf(int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    for (const auto& [size, path] : ellipses_)
      if (size == std::pair{w, h}) return &path->path;
    Forget(ellipses_);
    wxGraphicsPath built = graphics_->CreatePath();
    built.AddEllipse(0, 0, w, h);
    auto* native = static_cast<cairo_path_t*>(built.GetNativePath());
    auto kept = std::make_unique<Path>();
    kept->data.assign(native->data, native->data + native->num_data);
    built.UnGetNativePath(native);
    kept->path = {CAIRO_STATUS_SUCCESS, kept->data.data(), static_cast<int>(kept->data.size())};
    ellipses_.emplace_back(std::pair{w, h}, std::move(kept));
    return &ellipses_.back().second->path;
  }

 private:
  struct PenKey {
    std::uint32_t rgba;
    int width;
    wxPenCap cap;
    wxPenJoin join;
    bool offset;
    bool operator==(const PenKey&) const = default;
  };
  struct Path {
    std::vector<cairo_path_data_t> data;
    cairo_path_t path{};
  };
  // A figure uses a few inks; past a few dozen the book starts again.
  template <typename Entries>
  static void Forget(Entries& entries) {
    if (entries.size() >= 64) entries.clear();
  }
  // A fresh context's state, so that what the toolkit sets is all that is read back.
  void Reset() {
    cairo_set_source_rgba(cr_, 0, 0, 0, 1);
    cairo_set_line_width(cr_, 2);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
    cairo_set_dash(cr_, nullptr, 0, 0);
  }
  bool Colour(double rgba[4]) {
    cairo_pattern_t* source = cairo_get_source(cr_);
    return cairo_pattern_get_type(source) == CAIRO_PATTERN_TYPE_SOLID &&
           cairo_pattern_get_rgba(source, &rgba[0], &rgba[1], &rgba[2], &rgba[3]) ==
               CAIRO_STATUS_SUCCESS;
  }

  cairo_surface_t* surface_;
  cairo_t* cr_;
  wxGraphicsContext* graphics_;
  wxGraphicsPath line_;
  std::vector<std::pair<PenKey, std::unique_ptr<Pen>>> pens_;
  std::vector<std::pair<std::uint32_t, std::unique_ptr<Brush>>> brushes_;
  std::vector<std::pair<std::pair<int, int>, std::unique_ptr<Path>>> ellipses_;
};

class BandedDCImpl : public wxGCDCImplEx {
 public:
  // Its graphics context is set as soon as it is made (PaintInBands).
  BandedDCImpl(wxDC* owner, Frame& frame)
      : wxGCDCImplEx(owner, ContextToCome{}), frame_(frame), ink_(*frame.ink) {
    assert(frame.ink);
  }

  void SetPen(const wxPen& pen) override {
    if (pen.IsOk() && pen.IsNonTransparent() && pen.GetStyle() >= wxPENSTYLE_STIPPLE_MASK_OPAQUE &&
        pen.GetStyle() <= wxPENSTYLE_STIPPLE)
      frame_.patterned = true;
    // Handed to the graphics context only when a shape drawn through it follows: most shapes
    // set their own pen and are drawn straight.
    m_pen = pen;
    penPending_ = true;
    pen_.known = false;
  }
  void SetBrush(const wxBrush& brush) override {
    if (brush.IsOk() && brush.GetStyle() != wxBRUSHSTYLE_SOLID &&
        brush.GetStyle() != wxBRUSHSTYLE_TRANSPARENT)
      frame_.patterned = true;
    m_brush = brush;
    brushPending_ = true;
    brush_.known = false;
  }
  void SetGraphicsContext(wxGraphicsContext* context) override {
    wxGCDCImplEx::SetGraphicsContext(context);
    penPending_ = brushPending_ = true;
  }
  wxGraphicsContext* GetGraphicsContext() const override {
    const_cast<BandedDCImpl*>(this)->Hand();
    return m_graphicContext;
  }
  // Another raster operation than a copy combines with the pixels below, which the bands' parts
  // hold apart: the frame is drawn again directly.
  void SetLogicalFunction(wxRasterOperationMode function) override {
    if (function != wxCOPY) frame_.patterned = true;
    wxGCDCImplEx::SetLogicalFunction(function);
    pen_.known = false;
    brush_.known = false;
  }

  // A clip sends every shape through the toolkit until it is removed.
  void DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override {
    clipped_ = true;
    wxGCDCImplEx::DoSetClippingRegion(x, y, w, h);
  }
  void DoSetDeviceClippingRegion(const wxRegion& region) override {
    clipped_ = true;
    wxGCDCImplEx::DoSetDeviceClippingRegion(region);
  }
  void DestroyClippingRegion() override {
    wxGCDCImplEx::DestroyClippingRegion();
    clipped_ = false;
  }

  // Each shape goes only to the bands its bounds meet: its points' rows grown by what the pen
  // adds (a mitred join reaches up to five widths out), the anti-aliasing and the pixel offset.
  void DoDrawPoint(wxCoord x, wxCoord y) override {
    Routed({Pt(x, y)}, [&] { wxGCDCImplEx::DoDrawPoint(x, y); });
  }
  // Lines, polylines, polygons and ellipses go straight into the parts of the bands they
  // reach when their pen and brush are plain colours, with the paths and state the toolkit
  // would give cairo (`Direct`); otherwise through the toolkit.
  void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override {
    const Points points = {Pt(x1, y1), Pt(x2, y2)};
    if (Direct(points, false, [&](BandPart& part) {
          part.MoveTo(x1, y1);
          part.LineTo(x2, y2);
        })) {
      CalcBoundingBox(x1, y1);
      CalcBoundingBox(x2, y2);
      return;
    }
    Routed(points, [&] { wxGCDCImplEx::DoDrawLine(x1, y1, x2, y2); });
  }
  void DoDrawLines(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset) override {
    const Points at = Offset(n, points, xoffset, yoffset);
    if (n >= 2 && Direct(at, false, [&](BandPart& part) {
          part.MoveTo(at[0].first, at[0].second);
          for (std::size_t i = 1; i < at.size(); ++i) part.LineTo(at[i].first, at[i].second);
        })) {
      for (const auto& [x, y] : at) CalcBoundingBox(wxRectEx::ToDevice(x), wxRectEx::ToDevice(y));
      return;
    }
    Routed(at, [&] { wxGCDCImplEx::DoDrawLines(n, points, xoffset, yoffset); });
  }
  // Filled, then outlined along the points, back to the first one unless it is the last, and
  // closed there.
  void DoDrawPolygon(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                     wxPolygonFillMode fillStyle) override {
    const Points at = Offset(n, points, xoffset, yoffset);
    if (n >= 1 && Direct(
                      at, true,
                      [&](BandPart& part) {
                        part.MoveTo(at[0].first, at[0].second);
                        for (std::size_t i = 1; i < at.size(); ++i)
                          part.LineTo(at[i].first, at[i].second);
                        if (points[n - 1] != points[0]) part.LineTo(at[0].first, at[0].second);
                        part.Close();
                      },
                      fillStyle)) {
      for (const auto& [x, y] : at) CalcBoundingBox(wxRectEx::ToDevice(x), wxRectEx::ToDevice(y));
      return;
    }
    Routed(at, [&] { wxGCDCImplEx::DoDrawPolygon(n, points, xoffset, yoffset, fillStyle); });
  }
  void DoDrawPolyPolygon(int n, const int count[], const wxPoint points[], wxCoord xoffset,
                         wxCoord yoffset, wxPolygonFillMode fillStyle) override {
    int total = 0;
    for (int i = 0; i < n; ++i) total += count[i];
    Routed(Offset(total, points, xoffset, yoffset),
           [&] { wxGCDCImplEx::DoDrawPolyPolygon(n, count, points, xoffset, yoffset, fillStyle); });
  }
  void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override {
    Routed(Box(x, y, w, h), [&] { wxGCDCImplEx::DoDrawRectangle(x, y, w, h); });
  }
  void DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double r) override {
    Routed(Box(x, y, w, h), [&] { wxGCDCImplEx::DoDrawRoundedRectangle(x, y, w, h, r); });
  }
  void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override {
    const Points box = Box(x, y, w, h);
    const cairo_path_t* path = frame_.tee && frame_.directShapes ? ink_.EllipseOf(w, h) : nullptr;
    if (path && Direct(box, true, [&](BandPart& part) {
          // The path's points are whole 1/256ths and x, y whole, so moving it is exact.
          part.Append(*path, x, y);
        })) {
      CalcBoundingBox(x, y);
      CalcBoundingBox(x + w, y + h);
      return;
    }
    Routed(box, [&] { wxGCDCImplEx::DoDrawEllipse(x, y, w, h); });
  }
  void DoDrawEllipticArc(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double start,
                         double end) override {
    Routed(Box(x, y, w, h), [&] { wxGCDCImplEx::DoDrawEllipticArc(x, y, w, h, start, end); });
  }
  // The whole circle, which holds the arc and the centre a filled one reaches.
  void DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc) override {
    const double r = std::hypot(double(x1) - xc, double(y1) - yc);
    Routed({Pt(xc, yc - r), Pt(xc, yc + r), Pt(x2, y2)},
           [&] { wxGCDCImplEx::DoDrawArc(x1, y1, x2, y2, xc, yc); });
  }
  // A point's disc stamped in the bands it reaches from masks each band keeps for itself: only
  // that band's thread composites from them (pixman's image counts are not atomic), and the
  // drawing thread only makes them and takes cairo's (atomic) references. Every part painting
  // from a mask holds it, so the last reference is dropped where the part is freed.
  bool DrawDisc(wxCoord x, wxCoord y, int radius) override {
    wxDiscStampInk ink;
    if (!DiscInk(frame_.cr, radius, ink)) return false;
    frame_.Step();
    const int reach = ink.Reach();
    const auto [top, bottom] = frame_.RowsOf(Points{Pt(x, y - reach), Pt(x, y + reach + 1)}, 0);
    if (stamps_.size() < frame_.rows.size()) stamps_.resize(frame_.rows.size());
    // Without a clip or a group, as commands of the bands' parts: the context only moves by
    // whole pixels (DiscInk), so the masks go on device pixels.
    cairo_matrix_t matrix;
    cairo_get_matrix(frame_.cr, &matrix);
    const bool direct = frame_.tee && frame_.directShapes && !clipped_ &&
                        cairo_get_group_target(frame_.cr) == cairo_get_target(frame_.cr);
    const int left = x + static_cast<int>(matrix.x0) - reach;
    const int above = y + static_cast<int>(matrix.y0) - reach;
    for (std::size_t band = 0; band < frame_.rows.size(); ++band) {
      if (!frame_.Meets(band, top, bottom)) continue;
      if (direct) {
        BandPart& part = frame_.PartFor(band);
        wxDiscStamps::Layer layers[2];
        const int count = stamps_[band].Layers(ink, layers);
        for (int i = 0; i < count; ++i) part.Mask(layers[i].mask, left, above, layers[i].rgba);
        continue;
      }
      // Through the toolkit's context into the band's recording alone.
      frame_.Route(frame_.rows[band].first, frame_.rows[band].first + frame_.rows[band].second);
      stamps_[band].Paint(frame_.cr, ink, x, y, &frame_.parts[band]->pictures);
    }
    frame_.RouteAll();
    CalcBoundingBox(x - radius, y - radius);
    CalcBoundingBox(x + radius, y + radius);
    return true;
  }
  // Bands are whole rows, so only the text's height counts: each line at three times the
  // font's point size, more than a line takes at any resolution up to 144 dots per inch.
  void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override {
    const double size = m_font.IsOk() ? m_font.GetFractionalPointSize() : 12;
    const double line = 3 * std::max(size, 1.0);
    const double lines = 1 + static_cast<double>(text.Freq('\n'));
    Routed({Pt(x, y - line), Pt(x, y + line * lines)},
           [&] { wxGCDCImplEx::DoDrawText(text, x, y); });
  }

  // The other shapes the toolkit draws with the pen or brush.
  void DoDrawSpline(const wxPointList* points) override {
    Hand();
    frame_.Touch();
    wxGCDCImplEx::DoDrawSpline(points);
  }
  void DoCrossHair(wxCoord x, wxCoord y) override {
    Hand();
    frame_.Touch();
    wxGCDCImplEx::DoCrossHair(x, y);
  }
  void DoDrawCheckMark(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override {
    Hand();
    frame_.Touch();
    wxGCDCImplEx::DoDrawCheckMark(x, y, w, h);
  }
  void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) override {
    Hand();
    frame_.Touch();
    wxGCDCImplEx::DoDrawRotatedText(text, x, y, angle);
  }
  void DoGradientFillLinear(const wxRect& rect, const wxColour& from, const wxColour& to,
                            wxDirection direction) override {
    Hand();
    frame_.Touch();
    wxGCDCImplEx::DoGradientFillLinear(rect, from, to, direction);
  }
  void DoGradientFillConcentric(const wxRect& rect, const wxColour& from, const wxColour& to,
                                const wxPoint& centre) override {
    Hand();
    frame_.Touch();
    wxGCDCImplEx::DoGradientFillConcentric(rect, from, to, centre);
  }

  void Clear() override {
    Hand();
    frame_.Touch();
    wxGCDCImplEx::Clear();
  }

  // The frame's size, which the toolkit clips to when a clip is removed.
  void DoGetSize(int* width, int* height) const override {
    if (width) *width = frame_.width;
    if (height) *height = frame_.height;
  }

  void DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y) override {
    Hand();
    frame_.Step();
    for (int band : frame_.BandsMeeting(x, y, icon.GetWidth(), icon.GetHeight()))
      frame_.InBand(band, [&] { wxGCDCImplEx::DoDrawIcon(icon, x, y); });
  }
  void DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask) override {
    Hand();
    frame_.Step();
    for (int band : frame_.BandsMeeting(x, y, bitmap.GetWidth(), bitmap.GetHeight()))
      frame_.InBand(band, [&] { wxGCDCImplEx::DoDrawBitmap(bitmap, x, y, useMask); });
  }
  bool DoBlit(wxCoord xdest, wxCoord ydest, wxCoord width, wxCoord height, wxDC* source,
              wxCoord xsrc, wxCoord ysrc, wxRasterOperationMode rop, bool useMask, wxCoord xsrcMask,
              wxCoord ysrcMask) override {
    if (CopyPicture(xdest, ydest, width, height, source, xsrc, ysrc, rop, useMask)) return true;
    return DoStretchBlit(xdest, ydest, width, height, source, xsrc, ysrc, width, height, rop,
                         useMask, xsrcMask, ysrcMask);
  }
  bool DoStretchBlit(wxCoord xdest, wxCoord ydest, wxCoord dstWidth, wxCoord dstHeight,
                     wxDC* source, wxCoord xsrc, wxCoord ysrc, wxCoord srcWidth, wxCoord srcHeight,
                     wxRasterOperationMode rop, bool useMask, wxCoord xsrcMask,
                     wxCoord ysrcMask) override {
    bool done = true;
    Hand();
    frame_.Step();
    for (int band : frame_.BandsMeeting(xdest, ydest, dstWidth, dstHeight))
      frame_.InBand(band, [&] {
        done = wxGCDCImplEx::DoStretchBlit(xdest, ydest, dstWidth, dstHeight, source, xsrc, ysrc,
                                           srcWidth, srcHeight, rop, useMask, xsrcMask, ysrcMask) &&
               done;
      });
    return done;
  }

 private:
  // A plain copy from a picture in memory, painted from its pixels without the toolkit's
  // conversions; false when it is not one.
  bool CopyPicture(wxCoord xdest, wxCoord ydest, wxCoord width, wxCoord height, wxDC* source,
                   wxCoord xsrc, wxCoord ysrc, wxRasterOperationMode rop, bool useMask) {
    auto* memory = dynamic_cast<wxMemoryDC*>(source);
    if (!memory || rop != wxCOPY || width <= 0 || height <= 0) return false;
    if (useMask && memory->GetSelectedBitmap().GetMask()) return false;
    cairo_surface_t* surface = tqBandedPainter::ImageSurfaceOf(*memory);
    if (!surface) return false;
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) return false;
    cairo_surface_flush(surface);
    frame_.Step();
    for (int band : frame_.BandsMeeting(xdest, ydest, width, height)) {
      const auto index = static_cast<std::size_t>(band);
      cairo_surface_t* own =
          frame_.kept ? frame_.kept->CopyFor(band, surface, xsrc, ysrc, width, height) : nullptr;
      BandPart& part = frame_.tee ? frame_.PartFor(index) : *frame_.parts[index];
      if (!own) {
        own = CopyOf(surface, xsrc, ysrc, width, height);
        part.pictures.push_back(own);
      }
      if (!frame_.tee) {
        // One band: the context draws on its recording.
        cairo_save(frame_.cr);
        cairo_rectangle(frame_.cr, xdest, ydest, width, height);
        cairo_clip(frame_.cr);
        cairo_set_source_surface(frame_.cr, own, xdest, ydest);
        cairo_paint(frame_.cr);
        cairo_restore(frame_.cr);
        continue;
      }
      Command command;
      command.kind = Command::kPicture;
      cairo_get_matrix(frame_.cr, &command.matrix);
      command.antialias = cairo_get_antialias(frame_.cr);
      command.tolerance = cairo_get_tolerance(frame_.cr);
      command.op = cairo_get_operator(frame_.cr);
      command.evenOdd = cairo_get_fill_rule(frame_.cr) == CAIRO_FILL_RULE_EVEN_ODD;
      command.x = xdest;
      command.y = ydest;
      command.w = width;
      command.h = height;
      command.surface = own;
      part.commands.push_back(command);
    }
    CalcBoundingBox(xdest, ydest);
    CalcBoundingBox(xdest + width, ydest + height);
    return true;
  }

  using Points = std::vector<std::pair<double, double>>;
  static std::pair<double, double> Pt(double x, double y) { return {x, y}; }
  static Points Offset(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset) {
    Points out;
    out.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
      out.emplace_back(double(points[i].x) + xoffset, double(points[i].y) + yoffset);
    return out;
  }
  static Points Box(double x, double y, double w, double h) { return {{x, y}, {x + w, y + h}}; }

  // The device rows a shape of these points reaches with the current pen.
  std::pair<double, double> ShapeRows(const Points& points) const {
    double margin = 3;
    if (m_pen.IsOk() && m_pen.IsNonTransparent()) {
      const double width = std::max(m_pen.GetWidth(), 1) * frame_.Scale();
      margin += (m_pen.GetJoin() == wxJOIN_MITER ? 5 : 1) * width;
    }
    return frame_.RowsOf(points, margin);
  }

  // Gives the graphics context the pen and brush set since it was last given them.
  void Hand() {
    if (penPending_) wxGCDCImplEx::SetPen(wxPen(m_pen));
    if (brushPending_) wxGCDCImplEx::SetBrush(wxBrush(m_brush));
    penPending_ = brushPending_ = false;
  }

  template <typename Draw>
  void Routed(const Points& points, const Draw& draw) {
    Hand();
    frame_.Step();
    if (!frame_.tee) {
      draw();
      return;
    }
    const auto [top, bottom] = ShapeRows(points);
    frame_.Route(top, bottom);
    draw();
    frame_.RouteAll();
  }

  // The shape `path` builds (in the frame's coordinates), filled when `filled` with the brush
  // and then stroked with the pen, straight into the parts of the bands it reaches, as the
  // toolkit's context would fill and stroke it: false, drawing nothing, when the toolkit must
  // draw it (one band, a clip, a transformation, another raster operation, a pen or brush that
  // is not a plain colour).
  template <typename Build>
  bool Direct(const Points& points, bool filled, const Build& path,
              wxPolygonFillMode fillStyle = wxODDEVEN_RULE) {
    if (!frame_.tee || !frame_.directShapes || clipped_ || !m_graphicContext ||
        !m_logicalFunctionSupported || m_logicalFunction != wxCOPY)
      return false;
    cairo_t* const main = frame_.cr;
    cairo_matrix_t matrix;
    cairo_get_matrix(main, &matrix);
    if (matrix.xx != 1 || matrix.yx != 0 || matrix.xy != 0 || matrix.yy != 1 || matrix.x0 != 0 ||
        matrix.y0 != 0 || cairo_get_operator(main) != CAIRO_OPERATOR_OVER)
      return false;
    // What the toolkit would stroke and fill with: nothing for a transparent pen or brush.
    if (!pen_.known) {
      pen_ = {};
      if (m_pen.IsOk() && m_pen.IsNonTransparent()) {
        pen_.ink = ink_.PenOf(m_pen, m_graphicContext->OffsetEnabled());
        pen_.usable = pen_.ink != nullptr;
      }
    }
    if (!brush_.known) {
      brush_ = {};
      if (m_brush.IsOk() && m_brush.GetStyle() != wxBRUSHSTYLE_TRANSPARENT) {
        brush_.ink = ink_.BrushOf(m_brush);
        brush_.usable = brush_.ink != nullptr;
      }
    }
    if (!pen_.usable || (filled && !brush_.usable)) return false;
    const ToolkitInk::Pen* pen = pen_.ink;
    const ToolkitInk::Brush* brush = filled ? brush_.ink : nullptr;

    frame_.Step();
    if (!pen && !brush) return true;
    const auto [top, bottom] = ShapeRows(points);
    Command command;
    command.antialias = cairo_get_antialias(main);
    command.tolerance = cairo_get_tolerance(main);
    command.miter = cairo_get_miter_limit(main);
    command.offset = pen && pen->offset ? 0.5 : 0;
    for (std::size_t band = 0; band < frame_.rows.size(); ++band) {
      if (!frame_.Meets(band, top, bottom)) continue;
      BandPart& part = frame_.PartFor(band);
      command.path = static_cast<std::uint32_t>(part.path.size());
      path(part);
      command.pathEnd = static_cast<std::uint32_t>(part.path.size());
      if (brush) {
        command.kind = Command::kFill;
        std::copy(std::begin(brush->rgba), std::end(brush->rgba), command.rgba);
        command.evenOdd = fillStyle == wxODDEVEN_RULE;
        part.commands.push_back(command);
      }
      if (pen) {
        command.kind = Command::kStroke;
        std::copy(std::begin(pen->rgba), std::end(pen->rgba), command.rgba);
        command.width = pen->width;
        command.cap = pen->cap;
        command.join = pen->join;
        command.dashes = static_cast<std::uint32_t>(part.dashes.size());
        part.dashes.insert(part.dashes.end(), pen->dashes.begin(), pen->dashes.end());
        command.dashEnd = static_cast<std::uint32_t>(part.dashes.size());
        part.commands.push_back(command);
      }
    }
    return true;
  }

  // The ink of the current pen or brush: none to draw, one to draw with, or not usable here.
  template <typename Kind>
  struct Chosen {
    bool known = true;  // false until resolved after the pen or brush was set
    bool usable = true;
    const Kind* ink = nullptr;
  };

  Frame& frame_;
  ToolkitInk& ink_;
  std::vector<wxDiscStamps> stamps_;
  bool clipped_ = false;
  bool penPending_ = false;
  bool brushPending_ = false;
  Chosen<ToolkitInk::Pen> pen_{false};
  Chosen<ToolkitInk::Brush> brush_{false};
};

class BandedDC : public wxGCDCEx {
 public:
  explicit BandedDC(Frame& frame) : wxGCDCEx(new BandedDCImpl(this, frame)) {}
};

}  // namespace tqBandedPainter_cpp

int tqBandedPainter::DefaultBandCount() {
  // Bands past the processors the process is allowed (taskset, a container's share) only take
  // turns on them, and the drawing thread waits its turn among them.
  int processors = static_cast<int>(std::thread::hardware_concurrency());
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) processors = CPU_COUNT(&allowed);
  return std::clamp(processors, 1, kMaxBands);
}

tqBandedPainter::tqBandedPainter(int bands, int shapesPerPart)
    : bandCount_(bands < 1 ? DefaultBandCount() : bands),
      shapesPerPart_(std::max(shapesPerPart, 0)),
      kept_(std::make_unique<tqBandedPainter_cpp::KeptPictures>()),
      store_(std::make_unique<tqBandedPainter_cpp::PartStore>()) {
  // One band is rasterised by the caller once it is drawn.
  if (bandCount_ < 2) return;
  workers_.reserve(static_cast<std::size_t>(bandCount_));
  for (int index = 0; index < bandCount_; ++index)
    workers_.emplace_back([this, index](std::stop_token stop) { WorkerLoop(stop, index); });
}

tqBandedPainter::~tqBandedPainter() {
  for (std::jthread& worker : workers_) worker.request_stop();
  wake_.notify_all();
  workers_.clear();
}

void tqBandedPainter::WorkerLoop(std::stop_token stop, int index) {
  unsigned seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [&] { return frame_ != seen; })) return;
      seen = frame_;
    }
    RasteriseParts(index);
    {
      std::lock_guard lock(mutex_);
      --busy_;
    }
    done_.notify_one();
  }
}

void tqBandedPainter::RasteriseParts(int index) {
  const auto band = static_cast<std::size_t>(index);
  for (std::size_t next = 0;; ++next) {
    tqBandedPainter_cpp::BandPart* part = nullptr;
    bool dropped = false;
    {
      std::unique_lock lock(mutex_);
      partReady_.wait(lock, [&] { return next < parts_.size() || drawn_; });
      if (next >= parts_.size()) return;
      // A frame shorter than the band count has fewer bands than the pool.
      if (band >= parts_[next].bands.size()) continue;
      part = std::exchange(parts_[next].bands[band], nullptr);
      dropped = parts_[next].dropped;
    }
    if (!dropped)
      Rasterise(index, part, next == 0);
    else
      store_->Give(part);
  }
}

void tqBandedPainter::HandOver(Part part) {
  {
    std::lock_guard lock(mutex_);
    parts_.push_back(std::move(part));
  }
  partReady_.notify_all();
}

void tqBandedPainter::Rasterise(int index, tqBandedPainter_cpp::BandPart* part, bool first) {
  using tqBandedPainter_cpp::Command;
  const double start = tqBandedPainter_cpp::ThreadSeconds();
  Band& band = bands_[static_cast<std::size_t>(index)];
  cairo_surface_t* rows = cairo_image_surface_create_for_data(
      pixels_ + static_cast<std::ptrdiff_t>(band.top) * stride_,
      static_cast<cairo_format_t>(format_), width_, band.rows, stride_);
  // In the frame's coordinates, so that the band's commands land on its own rows.
  cairo_surface_set_device_offset(rows, 0, -band.top);
  cairo_t* cr = cairo_create(rows);
  assert(!first || (!part->commands.empty() && part->commands[0].kind == Command::kRecording));
  for (std::size_t i = 0; i < part->commands.size(); ++i) {
    const Command& command = part->commands[i];
    switch (command.kind) {
      case Command::kRecording:
        // The first holds the background: copying it replays its shapes straight onto the
        // rows, as drawing them there would; the later ones are composited over them.
        if (command.h <= 0) break;
        cairo_save(cr);
        cairo_rectangle(cr, 0, command.y, width_, command.h);
        cairo_clip(cr);
        cairo_set_operator(cr, first && i == 0 ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER);
        cairo_set_source_surface(cr, command.surface, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        break;
      case Command::kFill:
      case Command::kStroke: {
        // As the toolkit's context fills and strokes: its path moved by the pixel offset, then
        // filled or stroked without a transformation.
        cairo_set_antialias(cr, command.antialias);
        cairo_set_tolerance(cr, command.tolerance);
        cairo_translate(cr, command.offset, command.offset);
        cairo_path_t path = {CAIRO_STATUS_SUCCESS, part->path.data() + command.path,
                             static_cast<int>(command.pathEnd - command.path)};
        cairo_append_path(cr, &path);
        cairo_identity_matrix(cr);
        cairo_set_source_rgba(cr, command.rgba[0], command.rgba[1], command.rgba[2],
                              command.rgba[3]);
        if (command.kind == Command::kFill) {
          cairo_set_fill_rule(cr,
                              command.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
          cairo_fill(cr);
          break;
        }
        cairo_set_miter_limit(cr, command.miter);
        cairo_set_line_width(cr, command.width);
        cairo_set_line_cap(cr, command.cap);
        cairo_set_line_join(cr, command.join);
        cairo_set_dash(cr, part->dashes.data() + command.dashes,
                       static_cast<int>(command.dashEnd - command.dashes), 0);
        cairo_stroke(cr);
        break;
      }
      case Command::kMask:
        // Other commands leave no transformation, clip or operator behind.
        assert(cairo_get_operator(cr) == CAIRO_OPERATOR_OVER);
        cairo_set_source_rgba(cr, command.rgba[0], command.rgba[1], command.rgba[2],
                              command.rgba[3]);
        cairo_mask_surface(cr, command.surface, command.x, command.y);
        break;
      case Command::kPicture:
        cairo_save(cr);
        cairo_set_matrix(cr, &command.matrix);
        cairo_set_antialias(cr, command.antialias);
        cairo_set_tolerance(cr, command.tolerance);
        cairo_set_operator(cr, command.op);
        cairo_set_fill_rule(cr,
                            command.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        cairo_rectangle(cr, command.x, command.y, command.w, command.h);
        cairo_clip(cr);
        cairo_set_source_surface(cr, command.surface, command.x, command.y);
        cairo_paint(cr);
        cairo_restore(cr);
        break;
    }
  }
  cairo_destroy(cr);
  cairo_surface_finish(rows);
  cairo_surface_destroy(rows);
  band.seconds += tqBandedPainter_cpp::ThreadSeconds() - start;
  // Freed here, off the drawing thread.
  store_->Give(part);
}

void tqBandedPainter::SplitRows(int height, int count) {
  bands_.assign(static_cast<std::size_t>(count), Band());
  if (static_cast<int>(rowCosts_.size()) != height)
    rowCosts_.assign(static_cast<std::size_t>(height), 0);
  double total = 0;
  for (double cost : rowCosts_) total += cost;
  // Nothing learnt yet: rows of equal cost.
  const bool learnt = total > 0;
  if (!learnt) total = height;
  const auto costOf = [&](int row) {
    return learnt ? rowCosts_[static_cast<std::size_t>(row)] : 1.0;
  };
  // Each band ends where the running cost passes its share, leaving a row for each band after.
  int top = 0;
  double before = 0;
  for (int index = 0; index < count; ++index) {
    Band& band = bands_[static_cast<std::size_t>(index)];
    band.top = top;
    int bottom = top + 1;
    if (index == count - 1) {
      bottom = height;
    } else {
      const double share = total * (index + 1) / count;
      before += costOf(top);
      while (bottom < height - (count - 1 - index) && before < share) before += costOf(bottom++);
    }
    band.rows = bottom - top;
    top = bottom;
  }
  assert(top == height);
}

void tqBandedPainter::LearnCosts() {
  for (const Band& band : bands_) {
    // Half the last estimate, half this frame's: steady under a passing stall.
    const double perRow = band.seconds / band.rows;
    for (int row = band.top; row < band.top + band.rows; ++row) {
      double& cost = rowCosts_[static_cast<std::size_t>(row)];
      cost = cost > 0 ? 0.5 * cost + 0.5 * perRow : perRow;
    }
  }
}

cairo_surface_t* tqBandedPainter::ImageSurfaceOf(wxMemoryDC& memory) {
  if (!memory.IsOk()) return nullptr;
  wxGraphicsContext* graphics = memory.GetGraphicsContext();
  if (!graphics) return nullptr;
  auto* cr = static_cast<cairo_t*>(graphics->GetNativeContext());
  if (!cr) return nullptr;
  cairo_surface_t* surface = cairo_get_target(cr);
  return surface && cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE ? surface : nullptr;
}

bool tqBandedPainter::Paint(wxMemoryDC& target, const wxColour& background,
                            const std::function<void(wxDC&)>& draw) {
  cairo_surface_t* surface = ImageSurfaceOf(target);
  if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return false;
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) return false;
  if (cairo_image_surface_get_width(surface) < 1 || cairo_image_surface_get_height(surface) < 1)
    return false;
  if (PaintInBands(surface, background, draw)) return true;
  target.SetBackground(wxBrush(background));
  target.Clear();
  wxGCDCEx graphics(target);
  draw(graphics);
  return true;
}

bool tqBandedPainter::PaintInBands(cairo_surface_t* target, const wxColour& background,
                                   const std::function<void(wxDC&)>& draw) {
  const cairo_format_t format = cairo_image_surface_get_format(target);
  const int width = cairo_image_surface_get_width(target);
  const int height = cairo_image_surface_get_height(target);
  if (width < 1 || height < 1) return false;

  // Never an empty band: a frame shorter than the band count has a band per row.
  const int count = std::min(bandCount_, height);
  SplitRows(height, count);
  for (Band& band : bands_) {
    const cairo_rectangle_t extents = {0, static_cast<double>(band.top), static_cast<double>(width),
                                       static_cast<double>(band.rows)};
    // A band's recording keeps only the shapes that reach its rows.
    band.recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
  }
  // The frame's own extents come from the first surface of a tee, so that a shape covering a
  // band is never taken for one covering the frame: a window of the whole frame's size onto a
  // recording of one pixel outside it, which drops everything it is given at once. The bands'
  // recordings are the replicas, each given only the shapes that reach it.
  cairo_surface_t* pixel = nullptr;
  cairo_surface_t* whole = nullptr;
  cairo_surface_t* drawn = bands_[0].recording;
  if (count > 1) {
    const cairo_rectangle_t outside = {-2, -2, 1, 1};
    pixel = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &outside);
    whole = cairo_surface_create_for_rectangle(pixel, 0, 0, width, height);
    drawn = cairo_tee_surface_create(whole);
    for (const Band& band : bands_) cairo_tee_surface_add(drawn, band.recording);
  }
  // The workers start on the frame's parts as they are handed over.
  cairo_surface_flush(target);
  pixels_ = cairo_image_surface_get_data(target);
  stride_ = cairo_image_surface_get_stride(target);
  width_ = width;
  format_ = format;
  const bool pooled = !workers_.empty();
  if (pooled) {
    std::lock_guard lock(mutex_);
    parts_.clear();
    drawn_ = false;
    busy_ = static_cast<int>(workers_.size());
    ++frame_;
  }
  wake_.notify_all();

  std::exception_ptr failure;
  cairo_t* cr = cairo_create(drawn);
  // Text laid out as it would be for the image itself (hinted metrics, whole-pixel glyphs).
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_surface_get_font_options(target, options);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  cairo_set_source_rgba(cr, background.Red() / 255.0, background.Green() / 255.0,
                        background.Blue() / 255.0, background.Alpha() / 255.0);
  cairo_paint(cr);
  tqBandedPainter_cpp::Frame frame;
  frame.cr = cr;
  // Each ink depends only on its key, so the book made in one frame serves the next ones.
  if (!ink_) ink_ = std::make_unique<tqBandedPainter_cpp::ToolkitInk>();
  frame.ink = ink_.get();
  frame.width = width;
  frame.height = height;
  for (const Band& band : bands_) frame.rows.emplace_back(band.top, band.rows);
  frame.store = store_.get();
  for (const Band& band : bands_) {
    frame.open.push_back(band.recording);
    frame.parts.push_back(store_->Take());
  }
  // Each band's first recording holds the background.
  frame.touched.assign(bands_.size(), 1);
  frame.reach.assign(bands_.size(), {-1e300, 1e300});
  frame.attached.assign(bands_.size(), 0);
  kept_->StartFrame();
  frame.kept = kept_.get();
  if (count > 1) {
    frame.tee = drawn;
    frame.attached.assign(bands_.size(), 1);
    frame.perPart = shapesPerPart_;
    frame.handOver = [this](Part part) { HandOver(std::move(part)); };
    frame.directShapes = directShapes_;
  }
  {
    tqBandedPainter_cpp::BandedDC dc(frame);
    wxGraphicsContext* graphics =
        wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr);
    // Thin lines on pixel centres, as on a context made for a bitmap.
    graphics->EnableOffset(true);
    dc.SetGraphicsContext(graphics);
    // The pool waits for the frame's last part: a drawing that throws still ends the frame.
    try {
      draw(dc);
    } catch (...) {
      failure = std::current_exception();
    }
  }
  // The last part, taken while the tee is there to take the bands' recordings out of.
  Part last = frame.TakePart();
  cairo_destroy(cr);
  if (count > 1) cairo_surface_destroy(drawn);
  if (whole) cairo_surface_destroy(whole);
  if (pixel) cairo_surface_destroy(pixel);

  // The last part, then the wait for every band to be replayed.
  if (pooled) {
    std::unique_lock lock(mutex_);
    parts_.push_back(std::move(last));
    drawn_ = true;
    lock.unlock();
    partReady_.notify_all();
    lock.lock();
    done_.wait(lock, [&] { return busy_ == 0; });
  } else {
    Rasterise(0, last.bands[0], true);
  }
  // Every part's recordings and pictures were freed where they were replayed.
  parts_.clear();
  kept_->EndFrame();
  cairo_surface_mark_dirty(target);
  pixels_ = nullptr;
  if (failure) {
    bands_.clear();
    std::rethrow_exception(failure);
  }
  // Drawn again directly over what the bands have rasterised.
  if (frame.patterned) {
    bands_.clear();
    return false;
  }
  LearnCosts();
  bands_.clear();
  return true;
}
