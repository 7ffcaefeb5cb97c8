/*
 * Lists by name the fields that all graphics share, after CanvasElement's own.
 */
#include "engine/ui/graphic.h"

#include "engine/content/fields.h"

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Inherit<CanvasElement>();
    fields.Add("color", &Graphic::color);
    fields.Add("raycastTarget", &Graphic::raycastTarget);
}
