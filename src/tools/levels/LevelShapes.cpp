#include "tools/levels/LevelShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tritile::shapes {

namespace {
// Tile centres sit on whole cells; a little slack keeps centres exactly on an outline inside it.
constexpr double kSlack = 0.05;

double Sq(double v) {
    return v * v;
}
}  // namespace

LevelShape Everything() {
    return [](double, double) { return true; };
}

LevelShape Rect(double a, double b) {
    return [=](double x, double y) { return std::abs(x) <= a + kSlack && std::abs(y) <= b + kSlack; };
}

LevelShape Ellipse(double a, double b) {
    return [=](double x, double y) { return Sq(x / (a + kSlack)) + Sq(y / (b + kSlack)) <= 1; };
}

LevelShape Diamond(double a, double b) {
    return [=](double x, double y) { return std::abs(x) / a + std::abs(y) / b <= 1 + kSlack; };
}

LevelShape Ring(double a, double b, double t) {
    return Minus(Ellipse(a, b), Ellipse(a - t, b - t));
}

LevelShape Frame(double a, double b, double t) {
    return Minus(Rect(a, b), Rect(a - t, b - t));
}

LevelShape Cross(double a, double b, double bar) {
    return Union(Rect(a, bar), Rect(bar, b));
}

LevelShape Saltire(double a, double b, double bar) {
    return [=](double x, double y) {
        return std::abs(x) <= a + kSlack && std::abs(y) <= b + kSlack &&
               std::abs(std::abs(x) / a - std::abs(y) / b) * std::min(a, b) <= bar + kSlack;
    };
}

LevelShape Triangle(double a, double b) {
    return [=](double x, double y) {
        return std::abs(y) <= b + kSlack && std::abs(x) <= a * (y + b) / (2 * b) + 1 + kSlack;
    };
}

LevelShape Hourglass(double a, double b, double waist) {
    return [=](double x, double y) {
        return std::abs(y) <= b + kSlack && std::abs(x) <= waist + (a - waist) * std::abs(y) / b + kSlack;
    };
}

LevelShape Heart(double a, double b) {
    // The classic sextic, which spans about 1.14 across and from -1 to 1.25 up; scaled to fit a by b.
    return [=](double x, double y) {
        const double u = x / a * 1.14;
        const double v = -(y / b * 1.12) + 0.12;
        return std::pow(u * u + v * v - 1, 3) - u * u * v * v * v <= 0.02;
    };
}

LevelShape Flower(double r, int petals, double depth) {
    return [=](double x, double y) {
        const double angle = std::atan2(x, -y);  // 0 straight up, so one petal points up
        const double reach = r * (1 - depth + depth * (0.5 + 0.5 * std::cos(petals * angle)));
        return std::hypot(x, y) <= reach + kSlack;
    };
}

LevelShape Star(double outer, double inner) {
    return [=](double x, double y) {
        const double angle = std::atan2(x, -y) / (2 * std::numbers::pi) * 5;  // points at whole numbers
        const double toPoint = std::abs(angle - std::round(angle)) * 2;       // 0 at a point, 1 between
        return std::hypot(x, y) <= outer + (inner - outer) * toPoint + kSlack;
    };
}

LevelShape Picture(std::vector<std::string> rightHalf) {
    // Row i lies at y = 2i - 2 (rows / 2), on the even cells, the middle row (or the one below it) at 0.
    return [rows = std::move(rightHalf)](double x, double y) {
        const double top = -2.0 * static_cast<double>(rows.size() / 2);
        const long row = std::lround((y - top) / 2);
        const long column = std::lround(x / 2);
        if (row < 0 || row >= static_cast<long>(rows.size())) return false;
        const std::string& line = rows[static_cast<std::size_t>(row)];
        return column >= 0 && column < static_cast<long>(line.size()) &&
               line[static_cast<std::size_t>(column)] == '#';
    };
}

LevelShape Butterfly() {
    // Upper wings, notched apart from the lower ones at the sides, feelers on top.
    return Picture({
        "..#.",
        ".###",
        "####",
        "####",
        "###.",
        "####",
        "####",
        ".##.",
    });
}

LevelShape Tree(double a, double b) {
    const LevelShape crown = MovedDown(Triangle(a, b * 0.8), -b * 0.2);
    const LevelShape trunk = MovedDown(Rect(1, b * 0.2), b * 0.8);
    return Union(crown, trunk);
}

LevelShape Spiral(double r, double turns, double t) {
    return [=](double x, double y) {
        const double d = std::hypot(x, y);
        if (d > r + kSlack) return false;
        if (d <= t) return true;  // the hub
        // The band lies at d = r * (angle + 2 pi k) / (2 pi turns): how far the point is from its nearest
        // turn.
        const double angle = std::atan2(y, x) + std::numbers::pi;
        const double pitch = r / turns;
        const double along = d - pitch * angle / (2 * std::numbers::pi);
        const double off = along - pitch * std::round(along / pitch);
        return std::abs(off) <= t / 2 + kSlack;
    };
}

LevelShape Arch(double a, double b, double opening) {
    return Minus(Rect(a, b), MovedDown(Ellipse(opening, opening * 1.2), b));
}

LevelShape Crown(double a, double b) {
    const LevelShape band = MovedDown(Rect(a, b * 0.4), b * 0.6);
    const LevelShape spikes = [=](double x, double y) {
        const double tooth = std::abs(std::fmod(std::abs(x), a / 2) - a / 4) / (a / 4);  // 0 at tips
        return std::abs(x) <= a + kSlack && y >= -b - kSlack && y <= b * 0.2 + kSlack &&
               (y + b) / (b * 1.2) >= tooth - kSlack;
    };
    return Union(band, spikes);
}

LevelShape Union(LevelShape a, LevelShape b) {
    return [=](double x, double y) { return a(x, y) || b(x, y); };
}

LevelShape Minus(LevelShape a, LevelShape b) {
    return [=](double x, double y) { return a(x, y) && !b(x, y); };
}

LevelShape Intersect(LevelShape a, LevelShape b) {
    return [=](double x, double y) { return a(x, y) && b(x, y); };
}

LevelShape MovedDown(LevelShape shape, double dy) {
    return [=](double x, double y) { return shape(x, y - dy); };
}

LevelShape Twins(LevelShape shape, double dx) {
    return [=](double x, double y) { return shape(x - dx, y) || shape(x + dx, y); };
}

LevelShape Rows(double a, double b, int period) {
    return [=](double x, double y) {
        const int row = static_cast<int>(std::lround(y));
        return std::abs(x) <= a + kSlack && std::abs(y) <= b + kSlack &&
               ((row % period) + period) % period < 2;
    };
}

}  // namespace tritile::shapes
