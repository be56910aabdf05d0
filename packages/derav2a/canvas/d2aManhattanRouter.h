// An axis-parallel path of at most a few points from one pin to another (or
// to a free point): it leaves the start pin the way that pin points, arrives
// at the end pin from the way that one points, keeps a margin before it
// turns and steers around the objects of both pins. A small value made on
// the stack for one wire; the caller turns the points into vertices.
#pragma once

#include <array>
#include <initializer_list>

class d2aCanvasObject;
class d2aPin;

class d2aManhattanRouter
{
public:
    // Directions of a pin: towards -x, +x, -y, +y.
    enum Direction : int { MinusX = 0, PlusX = 1, MinusY = 2, PlusY = 3 };

    struct Point {
        double x = 0;
        double y = 0;
    };
    static constexpr int MaxPoints = 8;

    void Init(double margin, double threshold);
    // Routes from a to b, then steers around the objects of both pins.
    void RoutePins(d2aPin* a, d2aPin* b);
    // Routes from a to (x, y), arriving as a pin at angle (degrees) would,
    // then steers around a's object.
    void RoutePinToPoint(d2aPin* a, double x, double y, double angle);
    void Route(double xs, double ys, int ds, double xe, double ye, int de);
    // Pushes the interior segments out of the rectangle from (rx, ry).
    void AvoidRect(double rx, double ry, double rw, double rh);

    // The direction code of a pin at angle degrees.
    static int DirectionOf(double angle);

    int GetCount() const { return m_count; }
    // Replaces the route (at most MaxPoints points are kept).
    void SetPoints(std::initializer_list<Point> points);
    const Point& GetPoint(int index) const { return m_points[index]; }

private:
    void SidePath(double u, double v, double s);
    void BackPath(double u, double v, double s);
    void Simplify();
    void ToWorld(double xs, double ys, int ds);
    // Steers around the pin's object (a wire only at the pin).
    void AvoidObjectOf(const d2aPin* pin);

    double m_margin = 0;
    double m_threshold = 400.0;
    std::array<Point, MaxPoints> m_points{};
    int m_count = 0;
};
