#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "framework/core/singleton.h"

// Aids for authors. Scenes may carry them, and play the same with or without.

class LODGroup;
class MeshRenderer;

/// Marks its object's position in the debug layer.
class GizmosDrawR : public Component {
public:
    static void Describe(Fields<GizmosDrawR>& fields);

    void OnDrawMarkers() override { DrawSphere(size, gizmosColor); }
    /// For a tool in which objects can be selected.
    void DrawSelectedMarkers() const { DrawSphere(selectedSize, selectedGizmosColor); }

private:
    void DrawSphere(float radius, Color color) const;

    float size = 1;
    Color gizmosColor;
    float selectedSize = 1;
    Color selectedGizmosColor;
    bool useWireSphere = false;
};

class LODEdit : public Component {
public:
    static void Describe(Fields<LODEdit>& fields);

private:
    Ref<LODGroup> lod;
    std::string levelName = "lod_level";
};

class TemplateReplacer : public Component {
public:
    static void Describe(Fields<TemplateReplacer>& fields);

private:
    std::vector<Template<>> templates;
    std::string folder;
};

namespace LumoExtension {

class MeshColliderEdit : public Component {
public:
    static void Describe(Fields<MeshColliderEdit>& fields);

private:
    std::vector<Ref<MeshRenderer>> renderers;
};

class Identificator : public Component {
public:
    static void Describe(Fields<Identificator>& fields);

    /// Picks a fresh identity: 128 random bits as 32 hexadecimal digits.
    void ResetID();

    std::string UniqueID;
};

namespace Common {

class TakeScreenShot : public Singleton<TakeScreenShot> {
public:
    static void Describe(Fields<TakeScreenShot>& fields);

private:
    std::string path = "D:/Screenshots";  ///< A folder on the author's machine.
};

}  // namespace Common
}  // namespace LumoExtension
