/*
 * Parses colours and does the rotation arithmetic behind `Math`. Angles come in and go out in
 * degrees and turn to radians only around the trigonometry. Rotations are taken to have length 1,
 * and directions too short to normalise get a fallback instead of a division by zero.
 */
#include "engine/core/math.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"white", "#FFF"},  {"black", "#000"},     {"red", "#F00"},     {"green", "#008000"},
    {"lime", "#0F0"},   {"blue", "#00F"},      {"cyan", "#0FF"},    {"magenta", "#F0F"},
    {"yellow", "#FF0"}, {"orange", "#FFA500"}, {"grey", "#808080"}, {"clear", "#0000"},
};

// Expects an angle from `atan2`, in -180..180: -90 becomes 270, while -0.00001 becomes 0.
float Wrap360(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding noise below zero would otherwise read as a whole turn.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, code] : NamedColors) {
        // Codes start with '#', so no later name can match the replaced text. Names match in lower
        // case only.
        if (text == name) text = code;
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const size_t digits = text.size() <= 4 ? 1 : 2;
    // Alpha stays 1 when the text gives only three channels.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned level = 0;
        // `from_chars` stops at the first bad digit, so "1G" ends one short and is refused.
        if (std::from_chars(first, first + digits, level, 16).ptr != first + digits) return std::nullopt;
        // One digit is divided by 15, so that F reaches 1 just as FF does: "#F008" gives 1, 0, 0
        // and 0.533.
        channels[i] = level / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

namespace Math {

Quaternion Mix(const Quaternion& from, const Quaternion& to, float t) {
    // A quaternion and its negative are the same rotation. Flipping the sign when the dot product
    // is negative picks the shorter way.
    const float side = glm::dot(from, to) < 0 ? -1 : 1;
    // A straight blend falls short of length 1: halfway through a quarter turn it is about 0.92.
    return glm::normalize(from * (1 - t) + to * (side * t));
}

float Angle(Vector3 a, Vector3 b) {
    if (SqrLength(a) * SqrLength(b) < 1e-30f) return 0;
    // Both parts scale with the two lengths, so the inputs need not be normalised.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion turn = glm::conjugate(a) * b;
    // The absolute value treats both signs of a quaternion alike and keeps the result in 0..180.
    return glm::degrees(2 * std::atan2(glm::length(Vector3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

// From 350 to 10 the difference is -340, whose remainder is 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

Quaternion Euler(Vector3 degrees) {
    const Vector3 half = glm::radians(degrees) * 0.5f;
    Quaternion rotation;
    // The products are built as y * x * z, so the z turn acts on a vector first.
    if (half.y != 0) rotation = {std::cos(half.y), 0, std::sin(half.y), 0};
    if (half.x != 0) rotation *= Quaternion{std::cos(half.x), std::sin(half.x), 0, 0};
    if (half.z != 0) rotation *= Quaternion{std::cos(half.z), 0, 0, std::sin(half.z)};
    return rotation;
}

Vector3 EulerAngles(const Quaternion& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll turn about the same line. Roll is set to 0 and yaw
    // read from `right`, since `forward` has no heading left.
    if (level < 1e-4f) return {Wrap360(pitch), Wrap360(std::atan2(-right.z, right.x)), 0};
    return {Wrap360(pitch), Wrap360(std::atan2(forward.x, forward.z)), Wrap360(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vector3{} ? Quaternion{} : glm::angleAxis(glm::radians(degrees), axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3{}) return {};
    Vector3 right = Normalized(glm::cross(up, forward));
    // An `up` that is zero or parallel to `forward` gives no side, so the world's up is tried. If
    // `forward` is vertical as well, the x axis serves.
    if (right == Vector3{}) right = Normalized(glm::cross(Up, forward));
    if (right == Vector3{}) right = Right;
    return glm::normalize(glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward}));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, this goes a third of the way. Equal rotations return
    // early, before the division by `angle`.
    return angle <= maxDegrees ? to : glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

}  // namespace Math
