#include "engine/content/codec.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/content/class_registry.h"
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
    if (!value.IsNumber() || error != std::errc{} || end != text.data() + text.size()) {
        reader.Fail(value, "expected a whole number");
    }
}

template <std::floating_point T>
void ReadBasic(Reader& reader, const Value& value, T& out) {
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
    if (!value.IsNumber() && value.Items().size() != Size) reader.Fail(value, fmt::format("expected {} numbers", Size));
    for (int axis = 0; axis < Size; ++axis)
        ReadBasic(reader, value.IsNumber() ? value : value.Items()[axis], out[axis]);
}

void ReadBasic(Reader& reader, const Value& value, Color& out) {
    const std::optional<Color> color = Color::Parse(value.Text());
    if (!color) reader.Fail(value, "expected a colour such as \"#FF8800\", in quotes");
    out = *color;
}

void ReadBasic(Reader& reader, const Value& value, LayerMask& out) {
    std::vector<Layer> layers;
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
    return Value::OfNumber(static_cast<double>(number), fmt::to_string(number));
}

template <int Size>
Value WriteBasic(const glm::vec<Size, float>& vector) {
    return Codec<std::vector<float>>::Write({&vector[0], &vector[0] + Size});
}

Value WriteBasic(Color color) {
    const auto level = [](float channel) { return std::lround(Math::Clamp01(channel) * 255); };
    return Value::OfText(
        fmt::format("#{:02X}{:02X}{:02X}{:02X}", level(color.r), level(color.g), level(color.b), level(color.a)));
}

Value WriteBasic(LayerMask mask) {
    std::vector<Layer> layers;
    for (size_t i = 0; i < EnumNames<Layer>.size(); ++i) {
        if (mask.Has(static_cast<Layer>(i))) layers.push_back(static_cast<Layer>(i));
    }
    return Codec<std::vector<Layer>>::Write(layers);
}

struct Binding {
    static void Describe(Fields<Binding>& fields) {
        fields.Add("target", &Binding::target).Required();
        fields.Add("call", &Binding::call).Required();
        fields.Add("with", &Binding::with);
    }

    Ref<SceneObject> target;
    std::string call;
    Value with;
};

/// The object that a binding calls, and its operation.
std::pair<Referable*, const Schema::Operation*> FindOperation(const Binding& binding) {
    static const Schema objectSchema = [] {
        Schema schema;
        Fields<SceneObject>{schema}.Operation("SetActive", &SceneObject::SetActive);
        return schema;
    }();
    const size_t dot = binding.call.find('.');
    if (dot == std::string::npos) return {binding.target, objectSchema.FindOperation(binding.call)};

    const ClassInfo* info = Engine::Current().Options().classes->Find(binding.call.substr(0, dot));
    for (const auto& owned : binding.target->Components()) {
        Component* component = owned.get();
        if (!info || TypeName(typeid(*component)) != info->name) continue;
        return {component, info->schema().FindOperation(binding.call.substr(dot + 1))};
    }
    return {};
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
    size_t index = std::ranges::find(names, value.Text()) - names.begin();
    if (!reader.IsContent() && value.IsNumber()) ReadBasic(reader, value, index);
    if (index >= names.size()) reader.Fail(value, fmt::format("expected one of {}", fmt::join(names, ", ")));
    return index;
}

Asset& ReadAsset(Reader& reader, const Value& value, const std::type_info& wanted) {
    if (!reader.IsContent()) reader.Fail(value, "only content can name a resource");
    ResourceStore& store = Subsystem<ResourceStore>();
    if (value.IsMap()) return store.AssetInPlace(value, TypeName(wanted));
    Asset* asset = store.LoadAsset(value.Text());
    if (!asset) reader.Fail(value, fmt::format("no {} \"{}\"", TypeName(wanted), value.Text()));
    return *asset;
}

const TemplateSource& ReadTemplate(Reader& reader, const Value& value) {
    if (!reader.IsContent()) reader.Fail(value, "only content can name a resource");
    ResourceStore& store = Subsystem<ResourceStore>();
    if (value.IsMap()) return store.TemplateInPlace(value);
    const TemplateSource* source = store.LoadTemplate(value.Text());
    if (!source) reader.Fail(value, fmt::format("no template \"{}\"", value.Text()));
    return *source;
}

void FailNotA(Reader& reader, const Value& value, const std::type_info& wanted) {
    reader.Fail(value, fmt::format("\"{}\" is no {} and has none", value.Text(), TypeName(wanted)));
}

void ReadBindings(Reader& reader, const Value& value, bool eventHasArgument,
                  const std::function<void(const Referable&, std::function<void(const Value&)>)>& subscribe) {
    if (!value.IsList()) reader.Fail(value, "expected a list of bindings");
    for (const Value& item : value.Items()) {
        Binding binding;
        Codec<Binding>::Read(reader, item, binding);
        const auto [target, operation] = FindOperation(binding);
        if (!operation) reader.Fail(item, fmt::format("{} has no operation {}", binding.target->Name(), binding.call));

        void* const object = dynamic_cast<void*>(target);
        const bool given = !binding.with.IsNull();
        if (given && !operation->takesArgument) reader.Fail(item, binding.call + " takes no argument");
        if (given || !operation->takesArgument) {
            subscribe(*target, [call = operation->bind(object, reader, binding.with)](const Value&) { call(); });
        } else if (eventHasArgument) {
            subscribe(*target, [object, bound = operation](const Value& argument) {
                Reader passed{Reader::Source::Json};
                bound->bind(object, passed, argument)();
            });
        } else {
            reader.Fail(item, binding.call + " needs its argument in \"with\"");
        }
    }
}

}  // namespace detail
