/*
 * Converts basic types to and from a `Value`, and finds the assets and templates that content
 * names. `BasicCodec` passes each type on to its overload of `ReadBasic` or `WriteBasic`; vectors
 * and layer masks build on the codecs of their parts. Faulty input goes to `Reader::Fail`, and the
 * code after it relies on that call not returning.
 */
#include "engine/content/codec.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/content/resource_store.h"
#include "engine/core/engine.h"

namespace {

void ReadBasic(Reader& reader, const Value& value, bool& out) {
    if (!value.IsFlag()) reader.Fail(value, "expected true or false");
    out = value.Flag();
}

template <std::integral T>
void ReadBasic(Reader& reader, const Value& value, T& out) {
    // From the spelling, since a double cannot hold every 64-bit number.
    const std::string& text = value.Text();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: "12.5" stops at the dot and fails. So does a number too
    // large for `T`.
    if (!value.IsNumber() || error != std::errc{} || end != text.data() + text.size()) {
        reader.Fail(value, "expected a whole number");
    }
}

template <std::floating_point T>
void ReadBasic(Reader& reader, const Value& value, T& out) {
    // Written as a negated comparison so that NaN fails as well. 1e39 is refused for a float
    // rather than cast out of range.
    if (!value.IsNumber() || !(std::abs(value.Number()) <= std::numeric_limits<T>::max())) {
        reader.Fail(value, "expected a number");
    }
    out = static_cast<T>(value.Number());
}

void ReadBasic(Reader& reader, const Value& value, std::string& out) {
    if (!value.IsScalar()) reader.Fail(value, "expected a text");
    out = value.Text();
}

template <int Size>
void ReadBasic(Reader& reader, const Value& value, glm::vec<Size, float>& out) {
    // A single number fills every axis: 2 read as a `Vector3` is (2, 2, 2).
    if (!value.IsNumber() && value.Items().size() != Size) reader.Fail(value, fmt::format("expected {} numbers", Size));
    for (int axis = 0; axis < Size; ++axis)
        ReadBasic(reader, value.IsNumber() ? value : value.Items()[axis], out[axis]);
}

void ReadBasic(Reader& reader, const Value& value, Color& out) {
    const std::optional<Color> color = Color::Parse(value.Text());
    // The message asks for quotes because YAML takes a # after a space for the start of a comment.
    if (!color) reader.Fail(value, "expected a colour such as \"#FF8800\", in quotes");
    out = *color;
}

void ReadBasic(Reader& reader, const Value& value, LayerMask& out) {
    std::vector<Layer> layers;
    // "All" is a word of its own, not the name of a layer, so it must not reach the codec for
    // layers.
    if (value.Text() != "All") Codec<std::vector<Layer>>::Read(reader, value, layers);
    out = value.Text() == "All" ? LayerMask::All() : LayerMask{};
    for (Layer layer : layers) out.bits |= LayerMask{layer}.bits;
}

void ReadBasic(Reader&, const Value& value, Value& out) { out = value; }

Value WriteBasic(bool flag) { return Value::OfFlag(flag); }
Value WriteBasic(const std::string& text) { return Value::OfText(text); }
Value WriteBasic(const Value& value) { return value; }

template <class T>
requires std::is_arithmetic_v<T> Value WriteBasic(T number) {
    // Passes the spelling along with the double. A float of 0.1 is written as 0.1 and not with the
    // digits it gains as a double, and a large 64-bit number keeps all of its digits.
    return Value::OfNumber(static_cast<double>(number), fmt::to_string(number));
}

template <int Size>
Value WriteBasic(const glm::vec<Size, float>& vector) {
    return Codec<std::vector<float>>::Write({&vector[0], &vector[0] + Size});
}

Value WriteBasic(Color color) {
    // Clamped because a level above 255 would need a third digit. A channel of 0.5 is 127.5, which
    // rounds to 128 and is written as 80.
    const auto level = [](float channel) { return std::lround(Math::Clamp01(channel) * 255); };
    return Value::OfText(
        fmt::format("#{:02X}{:02X}{:02X}{:02X}", level(color.r), level(color.g), level(color.b), level(color.a)));
}

Value WriteBasic(LayerMask mask) {
    std::vector<Layer> layers;
    // Relies on the layers being numbered from 0 without gaps. A mask of all layers is written as
    // their list, not as "All".
    for (size_t i = 0; i < EnumNames<Layer>.size(); ++i) {
        if (mask.Has(static_cast<Layer>(i))) layers.push_back(static_cast<Layer>(i));
    }
    return Codec<std::vector<Layer>>::Write(layers);
}

}  // namespace

template <class T>
void BasicCodec<T>::Read(Reader& reader, const Value& value, T& out) {
    ReadBasic(reader, value, out);
}

template <class T>
Value BasicCodec<T>::Write(const T& value) {
    return WriteBasic(value);
}

// The templates are defined in this source file, so a basic type needs a line here before other
// sources can link to its codec.
template struct BasicCodec<bool>;
template struct BasicCodec<int>;
template struct BasicCodec<int64_t>;
template struct BasicCodec<float>;
template struct BasicCodec<double>;
template struct BasicCodec<std::string>;
template struct BasicCodec<Vector2>;
template struct BasicCodec<Vector3>;
template struct BasicCodec<Vector4>;
template struct BasicCodec<Color>;
template struct BasicCodec<LayerMask>;
template struct BasicCodec<Value>;

namespace detail {

size_t ReadEnumerator(Reader& reader, const Value& value, std::span<const std::string_view> names) {
    // A name that is not found gives `names.size()`, which the check below refuses.
    size_t index = std::ranges::find(names, value.Text()) - names.begin();
    // Outside content a number may stand for the name. The index is unsigned, so -1 fails to read.
    if (!reader.IsContent() && value.IsNumber()) ReadBasic(reader, value, index);
    if (index >= names.size()) reader.Fail(value, fmt::format("expected one of {}", fmt::join(names, ", ")));
    return index;
}

Asset& ReadAsset(Reader& reader, const Value& value, const std::type_info& wanted) {
    if (!reader.IsContent()) reader.Fail(value, "only content can name a resource");
    ResourceStore& store = Subsystem<ResourceStore>();
    // A map is a record written in place, and anything else is taken as a resource path. `wanted`
    // serves only such records and the messages: an asset loaded by path is returned whatever its
    // class.
    if (value.IsMap()) return store.AssetInPlace(value, TypeName(wanted));
    Asset* asset = store.LoadAsset(value.Text());
    if (!asset) reader.Fail(value, fmt::format("no {} \"{}\"", TypeName(wanted), value.Text()));
    return *asset;
}

const TemplateSource& ReadTemplate(Reader& reader, const Value& value) {
    if (!reader.IsContent()) reader.Fail(value, "only content can name a resource");
    ResourceStore& store = Subsystem<ResourceStore>();
    // As for assets, a map is the template itself and a text is its path.
    if (value.IsMap()) return store.TemplateInPlace(value);
    const TemplateSource* source = store.LoadTemplate(value.Text());
    if (!source) reader.Fail(value, fmt::format("no template \"{}\"", value.Text()));
    return *source;
}

void FailNotA(Reader& reader, const Value& value, const std::type_info& wanted) {
    reader.Fail(value, fmt::format("\"{}\" is no {} and has none", value.Text(), TypeName(wanted)));
}

}  // namespace detail
