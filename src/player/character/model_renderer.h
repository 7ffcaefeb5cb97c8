#pragma once

#include <vector>

#include "engine/scene/component.h"

class Material;
class Renderer;

/// The renderer forms act on the renderer's own copies of its materials.
namespace MaterialExtension {

void SetOpaque(Material& material);
void SetTransparent(Material& material);
void SetAlpha(Material& material, float alpha);
void SetColor(Material& material, Color color);

void SetOpaque(Renderer& renderer);
void SetTransparent(Renderer& renderer);
void SetAlpha(Renderer& renderer, float alpha);
void SetColor(Renderer& renderer, Color color);

}  // namespace MaterialExtension

/// Switches a character model between solid and see-through.
class ModelRenderer_VKT : public Component {
public:
    static void Describe(Fields<ModelRenderer_VKT>& fields);

    void SetVisible(bool visible);
    void SetOpaque();
    void SetTransparent();
    void SetAlpha(float alpha);
    /// Only while it is solid.
    void DoFlicker(float time);

private:
    void OnCreate() override;
    Routine IEFlicker(int cycle);

    std::vector<Ref<Renderer>> renderers;  ///< When none are authored, all that are below it.
    float startAlpha = 1, endAlpha = 0.2f;
    float timeDo = 0.15f;  ///< Seconds of one fade of the flicker.
    bool isVisible = false;
};
