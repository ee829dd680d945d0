/*
 * Small value types and helpers for points, rectangles, colours and blending.
 */
#pragma once
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3, Vec3) = default;
    Vec2 xy() const { return {x, y}; }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // All four edges count as inside, so two rectangles that touch both contain a point on the
    // shared edge.
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    friend bool operator==(Rect, Rect) = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    // Reads 0xRRGGBB: 0xff8000 gives r 1, g 128/255 (about 0.5) and b 0. Bits above the low 24 are
    // ignored.
    static Color rgb(uint32_t hex, float alpha = 1) {
        return {((hex >> 16) & 0xff) / 255.f, ((hex >> 8) & 0xff) / 255.f, (hex & 0xff) / 255.f,
                alpha};
    }
    friend bool operator==(Color, Color) = default;
};

// Not clamped: from 0 to 10, a t of 1.5 gives 15.
inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float clamp01(float v) {
    return v < 0 ? 0 : v > 1 ? 1 : v;
}

// The smallest upright rectangle holding the four corners of a turned or scaled one.
inline Rect bounds_of(const Vec2 (&p)[4]) {
    // Starts from the first corner, as zeros would pull the box to the origin. Corners (3, 1), (5,
    // 3), (3, 5) and (1, 3) give x 1, y 1, w 4, h 4.
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = q.x < x0 ? q.x : x0;
        x1 = q.x > x1 ? q.x : x1;
        y0 = q.y < y0 ? q.y : y0;
        y1 = q.y > y1 ? q.y : y1;
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
