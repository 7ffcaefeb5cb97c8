/*
 * Lists the authored fields of a box marker, a patrol and a view point, and draws the marker's box
 * around its object's position. Nothing here has a frame step or moves an object.
 */
#include "world/enemies/bot_markers.h"

#include "engine/content/fields.h"
#include "engine/render/markers.h"

void BotMovePoint_VKT::Describe(Fields<BotMovePoint_VKT>& fields) { fields.Add("Size", &BotMovePoint_VKT::Size); }

void BotMovePoint_VKT::OnDrawMarkers() { Markers::WireBox(Object().Position(), Size, {}, {}); }

void PatrolBot_VKT::Describe(Fields<PatrolBot_VKT>& fields) {
    fields.Add("patrolPoints", &PatrolBot_VKT::patrolPoints);
    fields.Add("moveSpeed", &PatrolBot_VKT::moveSpeed);
}

void ViewPointConfigs::Describe(Fields<ViewPointConfigs>& fields) {
    fields.Add("Point", &ViewPointConfigs::Point);
    fields.Add("Smooth", &ViewPointConfigs::Smooth);
    fields.Add("ResetBotAnimation", &ViewPointConfigs::ResetBotAnimation);
}
