/*
 * Loads all content through a survey and counts the classes met on the way, taking each object by
 * its dynamic type.
 */
#include "check/content_check.h"

#include "data/data_manager.h"
#include "engine/content/class_registry.h"
#include "engine/content/survey.h"
#include "engine/core/engine.h"

Census CheckContent() {
    Census census;
    // Starting every registered class at zero keeps those that are placed nowhere in the result.
    for (const auto& [name, info] : Engine::Current().Options().classes->All()) census[name] = 0;

    ContentSurvey survey;
    survey.onAsset = [&](const Asset& asset) { ++census[TypeName(typeid(asset))]; };
    survey.onObjects = [&](const std::string&, std::span<const SceneObject* const> roots) {
        for (const SceneObject* root : roots) {
            // The argument includes inactive objects.
            for (const Component* component : root->GetAllInChildren<Component>(true))
                ++census[TypeName(typeid(*component))];
        }
    };
    survey.Run();
    DataManagerC_VKT::CheckLists();
    return census;
}
