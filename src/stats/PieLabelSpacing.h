#pragma once

#include <QRectF>

#include <vector>

// The race pie's one pass over its slice labels: a label whose top lies
// within another label (at or below its top, not below its bottom) moves
// to 10 pixels under that label. Labels are visited in slice order, each
// against every other as it stands at that moment; one pass only, so the
// chart is redrawn once and never loops.
std::vector<QRectF> SpacePieLabels(std::vector<QRectF> labels);
