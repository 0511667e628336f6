#pragma once

class TCircle;
class TLine;

// 1 when the segment comes within the circle's radius of its centre, touching included, else 0. A segment
// of no length counts as its start point.
int ccCircleLineIntersect(const TCircle& circle, const TLine& line);
