#pragma once

#include "foundation/geometry.h"
#include "foundation/my_edge.h"

// Crossings of contour edges, for the walk that cuts the loops out of a grown contour.
// q0 and q1 are the end points of the other edge E; arcs must have positive radii (a cleaned
// contour). A crossing found is written to x with tag 0.

// A point on the segment s0-s1 between the current point t and s1 that also lies on E. Of two
// crossings with an arc the one nearer to t wins. angle_e: x's direction on E when E is an arc
// (-1 when nothing was found); not written when E is straight.
bool intersect_segment_edge(const t_my_point& s0, const t_my_point& s1, const t_my_point& q0,
                            const t_my_point& q1, const t_my_point& t, const t_my_edge& e, t_my_vertex& x,
                            double& angle_e, double eps);

// A point on arc a between its angle from and its end that also lies on E; of two, the first on
// the way from `from`. angle_a: x's direction on a (-1 when nothing was found); angle_e: x's
// direction on E when E is an arc, not written otherwise.
bool intersect_arc_edge(const t_my_point& q0, const t_my_point& q1, const t_my_edge& a, double from,
                        const t_my_edge& e, t_my_vertex& x, double& angle_a, double& angle_e, double eps);
