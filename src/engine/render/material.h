#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/content/asset.h"
#include "engine/core/math.h"

/// Named properties of a surface. Its main colour multiplies the colours of what it is put on.
class Material : public Asset {
public:
    static constexpr int OpaqueQueue = 2000;
    static constexpr int TransparentQueue = 3000;

    static void Describe(Fields<Material>& fields);
    std::unique_ptr<Material> Copy() const;

    Color MainColor() const { return color; }
    void SetMainColor(Color value) { color = value; }
    /// Scrolls the patterns, in repeats.
    Vector2 MainTextureOffset() const { return offset; }
    void SetMainTextureOffset(Vector2 value) { offset = value; }

    /// "_Color" and "_BaseColor" are the main colour. A property that was never set is white, or 0.
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, Color value);
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }

    bool IsKeywordEnabled(const std::string& keyword) const { return keywords.contains(keyword); }
    void EnableKeyword(const std::string& keyword) { keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords.erase(keyword); }

    /// A queue past the middle of the two is blended, the lower queues first. So is anything with an alpha below 1.
    int RenderQueue() const { return renderQueue; }
    void SetRenderQueue(int queue) { renderQueue = queue; }
    bool IsInTransparentQueue() const { return RenderQueue() > (OpaqueQueue + TransparentQueue) / 2; }

private:
    Color color;
    Vector2 offset;
    int renderQueue = OpaqueQueue;
    std::map<std::string, Color> colors;
    std::map<std::string, float> floats;
    std::set<std::string> keywords;
};
