/*
 * Hands the registry the UI classes that content can name, as plain lists of types. The abstract
 * bases, such as Graphic and Layout, are left out.
 */
#include "engine/ui/classes.h"

#include "engine/content/class_registry.h"
#include "engine/ui/camera_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

void RegisterUiClasses(ClassRegistry& registry) {
    registry.Add<RectTransform, Canvas, CanvasScaler, CanvasGroup, RectMask>();
    registry.Add<Image, Text, CameraView, TouchArea>();
    registry.Add<RowLayout, ColumnLayout, GridLayout>();
    registry.Add<Button, Slider, ScrollRect, EventTrigger>();
}
