#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Metres and degrees. Left-handed: x right, y up, z forward. A default vector is zero, a default rotation the identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

/// Channels from 0 to 1, as authored (sRGB), with straight alpha. Opaque white by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic HTML colour name.
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle whose `position` is its lower left corner.
struct Rect {
    Vector2 position, size;

    Vector2 Max() const { return position + size; }
    Vector2 Center() const { return position + size * 0.5f; }
    bool Contains(Vector2 p) const { return p.x >= position.x && p.y >= position.y && p.x < Max().x && p.y < Max().y; }
    /// Whether all of the other lies within it.
    bool Covers(const Rect& other) const {
        return other.position.x >= position.x && other.position.y >= position.y && other.Max().x <= Max().x &&
               other.Max().y <= Max().y;
    }
    /// Whether the two share an area.
    bool Overlaps(const Rect& other) const {
        return other.position.x < Max().x && position.x < other.Max().x && other.position.y < Max().y &&
               position.y < other.Max().y;
    }
    bool operator==(const Rect&) const = default;
};

namespace Math {

inline constexpr float Pi = 3.14159265358979f;
inline const Vector3 Right{1, 0, 0};
inline const Vector3 Up{0, 1, 0};
inline const Vector3 Forward{0, 0, 1};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Does not clamp `t`, so that an ease may overshoot.
template <class T>
T Mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
inline Color Mix(const Color& from, const Color& to, float t) {
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}
/// Takes the shorter way and keeps the length 1.
Quaternion Mix(const Quaternion& from, const Quaternion& to, float t);

/// `Mix` with `t` clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return Mix(from, to, Clamp01(t));
}

template <class V>
float SqrLength(const V& vector) {
    return glm::dot(vector, vector);
}

/// Zero for a vector no longer than 0.00001.
template <class V>
V Normalized(const V& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : V{};
}

template <class V>
V MoveTowards(const V& from, const V& to, float step) {
    const float distance = glm::length(to - from);
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

inline Vector3 Flat(Vector3 vector) { return {vector.x, 0, vector.z}; }

/// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vector3 a, Vector3 b);
float Angle(const Quaternion& a, const Quaternion& b);
/// The shorter turn between two angles, in -180..180.
float DeltaAngle(float from, float to);

/// Turns about z, then x, then y. Positive pitch looks down.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
/// Each angle in 0..360.
Vector3 EulerAngles(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The identity for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = Up);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

}  // namespace Math
