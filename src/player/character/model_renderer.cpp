/*
 * Switches materials between opaque drawing and premultiplied blending, and fades a whole
 * character with them. The MaterialExtension functions change one material, and ModelRenderer_VKT
 * applies them to each of its renderers. Alpha lets the background through only while a material
 * is blended, so SetVisible and the flicker choose the blending before they write alpha. Both also
 * stop a running flicker first, so two never write alpha at once.
 */
#include "player/character/model_renderer.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace MaterialExtension {
namespace {

constexpr int BlendZero = 0, BlendOne = 1, BlendOneMinusSourceAlpha = 10;

void SetBlending(Material& material, bool blended) {
    material.SetInt("_SrcBlend", BlendOne);
    // The result is source * 1 + background * factor. The factor is 0 when opaque, and 1 - alpha
    // when blended, so at alpha 0.2 the background keeps 0.8 of its strength.
    material.SetInt("_DstBlend", blended ? BlendOneMinusSourceAlpha : BlendZero);
    // A blended surface leaves the depth buffer alone, so it does not block what is drawn behind
    // it later.
    material.SetInt("_ZWrite", blended ? 0 : 1);
    material.DisableKeyword("_ALPHATEST_ON");
    material.DisableKeyword("_ALPHABLEND_ON");
    blended ? material.EnableKeyword("_ALPHAPREMULTIPLY_ON") : material.DisableKeyword("_ALPHAPREMULTIPLY_ON");
    material.SetRenderQueue(blended ? Material::TransparentQueue : Material::OpaqueQueue);
}

}  // namespace

void SetOpaque(Material& material) {
    material.SetFloat("_Mode", 0);
    SetBlending(material, false);
}

void SetTransparent(Material& material) {
    material.SetFloat("_RenderingMode", 3);
    material.SetFloat("Outline", 0);
    SetBlending(material, true);
}

void SetAlpha(Material& material, float alpha) {
    material.SetColor("_BaseColor", material.GetColor("_BaseColor").WithAlpha(alpha));
}

void SetColor(Material& material, Color color) { material.SetMainColor(color); }

void SetOpaque(Renderer& renderer) { SetOpaque(renderer.GetMaterial()); }
void SetTransparent(Renderer& renderer) { SetTransparent(renderer.GetMaterial()); }
void SetAlpha(Renderer& renderer, float alpha) { SetAlpha(renderer.GetMaterial(), alpha); }
void SetColor(Renderer& renderer, Color color) { SetColor(renderer.GetMaterial(), color); }

}  // namespace MaterialExtension

void ModelRenderer_VKT::Describe(Fields<ModelRenderer_VKT>& fields) {
    fields.Add("renderers", &ModelRenderer_VKT::renderers);
    fields.Add("startAlpha", &ModelRenderer_VKT::startAlpha).Between(0, 1);
    fields.Add("endAlpha", &ModelRenderer_VKT::endAlpha).Between(0, 1);
    fields.Add("timeDo", &ModelRenderer_VKT::timeDo).Positive();
}

void ModelRenderer_VKT::OnCreate() {
    // An authored list wins; the search runs only when it is empty.
    if (!renderers.empty()) return;
    for (Renderer* renderer : Object().GetAllInChildren<Renderer>(true)) renderers.push_back(renderer);
}

void ModelRenderer_VKT::SetVisible(bool visible) {
    // A flicker left running would end in SetOpaque and make a see-through body solid again.
    StopAllRoutines();
    isVisible = visible;
    visible ? SetOpaque() : SetTransparent();
    SetAlpha(visible ? 1 : 0.2f);
}

void ModelRenderer_VKT::SetOpaque() {
    for (const Ref<Renderer>& renderer : renderers) MaterialExtension::SetOpaque(*renderer);
}

void ModelRenderer_VKT::SetTransparent() {
    for (const Ref<Renderer>& renderer : renderers) MaterialExtension::SetTransparent(*renderer);
}

void ModelRenderer_VKT::SetAlpha(float alpha) {
    for (const Ref<Renderer>& renderer : renderers) MaterialExtension::SetAlpha(*renderer, alpha);
}

void ModelRenderer_VKT::DoFlicker(float time) {
    // The flicker ends opaque, which would be wrong for a body that is meant to stay see-through.
    if (!isVisible) return;
    StopAllRoutines();
    // The cast drops the fraction: 1 second at 0.15 a fade gives 6 fades, or 0.9 seconds. A time
    // shorter than one fade gives none.
    StartRoutine(IEFlicker(static_cast<int>(time / timeDo)));
}

Routine ModelRenderer_VKT::IEFlicker(int cycle) {
    Log::Info("Do flicker in {0}s", timeDo * cycle);
    SetTransparent();
    for (int i = 0; i < cycle; ++i) {
        for (float elapsed = 0; elapsed < timeDo;) {
            elapsed += Time::Delta();
            // Even fades run from startAlpha to endAlpha and odd ones back; with 1 and 0.2, the
            // middle of either is 0.6.
            SetAlpha(Math::Lerp(startAlpha, endAlpha, i % 2 == 0 ? elapsed / timeDo : 1 - elapsed / timeDo));
            co_await Wait::NextFrame();
        }
    }
    // An odd number of fades leaves alpha near endAlpha, but the opaque blend factors ignore it.
    SetOpaque();
}
