// The app generator's picture visit: the picture placed in the figure where the exporting view
// shows it, its image embedded in the page as PNG.
#include <memory>

#include "document/items/znDisplayProperties.h"
#include "document/items/znImageManager.h"
#include "document/items/znPicture.h"
#include "export/appmodel/AppletGeometryPicture.h"
#include "export/appmodel/AppletModelBuilder.h"
#include "export/appui/AppletGeometryPictureImage.h"
#include "export/appui/znAppletGeneratorVisitor.h"
#include "export/appui/znAppletObjectCreator.h"
#include "geometry/solver/gobject.h"
#include "geometry/solver/gobject_kind.h"
#include "toolkit/wxImageEx.h"

namespace znAppletGeneratorPictureVisit_cpp {

// The page-and-figure map of the view the export was started from, as the settings recorded it.
class RecordedPageMap : public znPageModelMap {
 public:
  explicit RecordedPageMap(const transform& pageToFigure)
      : toFigure_(pageToFigure), toPage_(pageToFigure.inverse()) {}

  s_point PageToModel(const s_point& page) const override { return toFigure_.apply(page); }
  s_point ModelToPage(const s_point& model) const override { return toPage_.apply(model); }

 private:
  transform toFigure_;
  transform toPage_;
};

}  // namespace znAppletGeneratorPictureVisit_cpp

void znAppletGeneratorVisitor::VisitPicture(znPicture& item, const znItemHandle&) {
  // Only the page shows pictures, and only its export records the view's map.
  if (!model || target != kPage || !settings.viewGeometry) return;
  const znDisplayProperties& properties = *item.GetDisplayProperties();
  const int category = item.GetDisplayCategory();
  if (!properties.GetVisible(category)) return;
  // A picture whose null object the engine dropped is gone, like any other item's object.
  gobject* holder = znAppletObjectCreator::LiveGeometry(item);
  if (item.GetGeometry().Get() && !holder) return;
  if (holder && holder->kind() != gk_null_object) holder = nullptr;
  // The item's own pixels, not the cache's stored bytes (which may be JPEG): the page declares
  // every image PNG.
  const std::shared_ptr<wxImageEx> image = item.GetImage();
  CEString text;
  if (!image || !AppletPicturePngText(*image, znImageManager::Get().GetLimits(), text)) return;
  const znAppletGeneratorPictureVisit_cpp::RecordedPageMap map(*settings.viewGeometry);
  // Where the view draws the box: a box that follows its anchor stands where the anchor maps.
  const wxRealRect r = item.GetPageRect(map);
  const s_region rectangle(map.PageToModel(s_point(r.x, r.y)),
                           map.PageToModel(s_point(r.x + r.width, r.y + r.height)));
  SymScalarAppletGeometryPicture* picture =
      AppletModelBuilder(*model).AddPicture(text, rectangle, holder);
  if (!picture) return;
  CopyStyle(properties, category, *picture);
  picture->angle = properties.GetAngleDegrees(category);
  model->AddItemObject(picture);
}
