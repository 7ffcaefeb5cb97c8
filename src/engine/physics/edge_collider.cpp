/*
 * Names the list of points as the component's one described field.
 */
#include "engine/physics/edge_collider.h"

#include "engine/content/fields.h"

void EdgeCollider2D::Describe(Fields<EdgeCollider2D>& fields) { fields.Add("points", &EdgeCollider2D::points); }
