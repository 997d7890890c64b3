/*
 * Turns a part's code into fixed proportions and works out the rectangles that its views fill. The
 * code is hashed into a seed, a generator started from that seed supplies the proportions, and the
 * bounds follow from them and the kind without further random draws.
 */
#include "PartShape.h"

#include "Rng.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
using Kind = DrawingSubject::Kind;

QRectF around(const QPointF& centre, double r) { return QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r); }

}  // namespace

// FNV-1a in 64 bits. Reading the bytes as unsigned char keeps the seed of a non-ASCII code
// independent of whether char is signed.
std::uint64_t PartShape::seedOf(const std::string& code) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : code) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

PartShape PartShape::of(Kind kind, const std::string& code) {
    Rng rng(seedOf(code));
    PartShape shape;
    shape.kind = kind;
    // The fields share one stream, so adding, removing or reordering a draw changes the look that
    // later fields give to existing codes.
    shape.armDegrees = 20 + rng.below(50);
    // Either branch takes exactly one draw, so the kind does not shift the later fields: 1.55 to
    // 1.74 for an automatic tensioner, 1.30 to 1.59 otherwise.
    shape.armLength = kind == Kind::AutoTensioner ? 1.55 + rng.below(20) / 100.0 : 1.3 + rng.below(30) / 100.0;
    shape.bolts = 3 + rng.below(4);
    shape.width = 0.42 + rng.below(16) / 100.0;
    shape.sprocket = rng.percent(55);
    shape.flanged = rng.percent(40);
    return shape;
}

QPointF PartShape::armEnd() const {
    const double radians = armDegrees * kPi / 180.0;
    return QPointF(armLength * std::cos(radians), armLength * std::sin(radians));
}

QRectF PartShape::frontBounds() const {
    QRectF bounds = around(QPointF(0, 0), 1.08);
    switch (kind) {
    case Kind::Tensioner:
        // An arm of 1.3 at 20 degrees ends at about x 1.22, so the right edge moves from 1.08 to
        // about 1.68.
        return bounds.united(around(armEnd(), 0.46));
    case Kind::AutoTensioner:
        return bounds.united(around(armEnd(), 0.98));
    case Kind::WaterPump:
        return around(QPointF(0, 0), 1.32);
    default:
        return bounds;
    }
}

QRectF PartShape::sideBounds() const {
    switch (kind) {
    case Kind::Tensioner:
        return QRectF(-0.25, -1.05, width + 0.75, 1.05 + armEnd().y() + 0.46);
    case Kind::AutoTensioner:
        return QRectF(-0.25, -1.05, width + 1.5, 1.05 + std::max(1.05, armEnd().y() + 0.98));
    case Kind::Damper:
        return QRectF(0, -1.05, 1.05, 2.1);
    case Kind::WaterPump:
        return QRectF(-0.7, -1.32, 1.65, 2.64);
    default:
        return QRectF(-0.25, -1.05, width + 0.6, 2.1);
    }
}
