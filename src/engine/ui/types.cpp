/*
 * Registers the UI's classes with the type registry it is handed, in four batches: rectangles and
 * layout, canvases and graphics, controls, and the collider raycaster. Nothing is registered on
 * load; the caller has to run the function with its registry.
 */
#include "engine/ui/types.h"

#include "engine/object/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/events/collider_raycaster.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_line.h"
#include "engine/ui/layout/layout_groups.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<RectTransform, RowLayout, ColumnLayout, GridLayout, LayoutElement, SizeFitter>();
    types.Add<Canvas, CanvasGroup, RectMask, UiImage, RawImage, UiLine, Text>();
    types.Add<Button, Toggle, Slider, Scrollbar, ScrollView, TextField>();
    types.Add<ColliderRaycaster>();
}

}  // namespace engine
