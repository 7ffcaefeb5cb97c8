/*
 * Checks the rules that concern records, popups and animations, and gathers what breaks them as
 * lines of text. CheckLevelRules first reads the lists of chapters and skins, then runs a survey
 * that hands it the objects of each scene and template. All of these get the popup and clip rules,
 * while a chapter's own scene also goes through CheckWorld and adds to the sets of used IDs.
 * Findings carries the current file along, so In has to be called before the rules about that
 * file.
 */
#include "check/level_rules.h"

#include <set>

#include "data/records/chapter_data.h"
#include "data/records/level_object_data.h"
#include "data/records/shop_data.h"
#include "engine/animation/animator.h"
#include "engine/content/survey.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "framework/animation/gui_anim.h"
#include "player/character/character_animator.h"
#include "screens/popups/gift_gui.h"
#include "screens/popups/save_game_gui.h"
#include "services/app/no_internet_gui.h"
#include "world/objects/collectables/collectables.h"
#include "world/objects/interactables/interactable_object.h"
#include "world/objects/items/item_creator.h"
#include "world/objects/obstacles/monster_animator.h"

using namespace Placed;
using LumoExtension::GUI::BasePopupGUI;

namespace {

/// IDs that share a prefix among the saved keys, and so must differ.
class UniqueIds {
public:
    // A missing record is passed over. The first user of an ID enters it in the set, and each
    // later one is reported.
    void Add(const BaseData* record, Findings& findings) {
        if (record) findings.Require(ids.insert(record->ID).second, record->ID, "this ID is used twice");
    }

private:
    std::set<std::string> ids;
};

void CheckUnlocks(const ListChapterData_VKT& worlds, Findings& findings) {
    for (const Ref<ChapterData_VKT>& chapter : worlds.Datas) {
        findings.In(chapter->Path());
        // Comparing two truths checks both directions: the first chapter must have the flag and
        // the others must not. With an empty list the loop does not run, so front() is not
        // reached.
        findings.Require(chapter->DefaultUnlock == (chapter == worlds.Datas.front()), chapter->ID,
                         "the first chapter, and no other, is unlocked by default");
        for (const Ref<RoomData_VKT>& room : chapter->Datas) {
            findings.Require(room->DefaultUnlocked == (room == chapter->Datas.front()), room->ID,
                             "a chapter's first room, and no other, is unlocked by default");
        }
    }
}

void CheckScreens(Roots roots, Findings& findings) {
    for (const BasePopupGUI* popup : All<BasePopupGUI>(roots)) {
        // Authored throws if the class describes no field of that name and type, so renaming a
        // field there means changing the string here.
        const auto& closeButtons = Authored<std::vector<Ref<Button>>>(*popup, "closeButtons");
        const auto* deathOffer = dynamic_cast<const SaveGameGUI_VKT*>(popup);
        if (deathOffer)
            findings.Require(Authored<bool>(*deathOffer, "showRipGUI"), *popup, "a refusal must open the lose popup");
        if (deathOffer || dynamic_cast<const RipGUI_VKT*>(popup)) {
            findings.Require(closeButtons.empty(), *popup, "closing it would leave the player dead");
        }
        if (const auto* offer = dynamic_cast<const OfferGUI*>(popup)) {
            // A button in both places would answer one tap with two handlers.
            findings.Require(!std::ranges::count(closeButtons, Authored<Ref<Button>>(*offer, "closeButton")), *popup,
                             "its closeButton has its own handler, and stays out of closeButtons");
        }
        const auto& anim = *popup->Object().Get<LumoExtension::Animation::GUIAnim>();
        findings.Require(!Authored<bool>(anim, "animatingInteractable"), *popup,
                         "a popup takes no taps while it animates");
    }
    for (const NoInternetGUI* notice : All<NoInternetGUI>(roots)) {
        for (const Graphic* graphic : All<Graphic>(notice->Object())) {
            findings.Require(!Authored<bool>(*graphic, "raycastTarget"), *graphic, "the offline notice blocks nothing");
        }
    }
}

// Looks at every transition that the trigger can set off, in all layers, and asks the clip of the
// state it leads to for the event. A state without a clip passes, and so does a controller that
// has no such transition.
void RequireClipEvent(const Component& user, const std::string& trigger, const std::string& event, Findings& findings) {
    const auto& controller = *Authored<Ref<AnimatorController>>(*user.Object().Get<Animator>(), "controller");
    for (const AnimatorController::StateLayer& layer : controller.layers) {
        for (const AnimatorController::Transition& way : layer.transitions) {
            const AnimationClip* clip =
                way.trigger == trigger ? layer.states[layer.IndexOf(way.to)].clip.Get() : nullptr;
            findings.Require(!clip || std::ranges::count(clip->events, event, &AnimationClip::NamedMoment::name), user,
                             "the clip of " + way.to + " must raise \"" + event + "\"");
        }
    }
}

void CheckClips(Roots roots, Findings& findings) {
    for (const Component* character : All<CharacterAnimator_VKT>(roots)) {
        // The same clip must raise two events, hence two calls for one trigger.
        RequireClipEvent(*character, "Action", "StartAction", findings);
        RequireClipEvent(*character, "Action", "Action", findings);
        RequireClipEvent(*character, "Climb", "Climb", findings);
    }
    for (const Component* monster : All<MonsterAnimator_VKT>(roots))
        RequireClipEvent(*monster, "Attack", "Hit", findings);
}

}  // namespace

std::vector<std::string> CheckLevelRules() {
    Findings findings;
    // Each set is a namespace of its own. Rooms, skins and the lock records of item creators share
    // the first, so a skin may not reuse a room's ID, while a collectable may.
    UniqueIds features, collectables, interactions;
    const auto& worlds = *Resources::Load<ListChapterData_VKT>("Datas/_List/Worlds");
    CheckUnlocks(worlds, findings);
    for (const Ref<RoomData_VKT>& room : worlds.AllRooms()) features.Add(room, findings);
    findings.In("Datas/_List/Skins");
    for (const Ref<ShopData_VKT>& skin : Resources::Load<ListShopData_VKT>("Datas/_List/Skins")->Datas)
        features.Add(skin, findings);

    std::set<std::string> scenes;
    ContentSurvey survey;
    survey.onObjects = [&](const std::string& path, Roots roots) {
        findings.In(path);
        CheckScreens(roots, findings);
        CheckClips(roots, findings);
        for (const Ref<ChapterData_VKT>& chapter : worlds.Datas) {
            // Popups, templates and other scenes stop here. A chapter named Harbour matches only
            // the path "Scenes/Harbour".
            if (path != "Scenes/" + chapter->Name) continue;
            scenes.insert(chapter->Name);
            CheckWorld(*chapter, roots, findings);
            // The sets outlive the single scene, so an ID that two chapters both use is found as
            // well.
            for (const auto* creator : All<ItemCreator_VKT>(roots))
                features.Add(Authored<Ref<StateData_VKT>>(*creator, "lockData"), findings);
            for (const auto* item : All<CollectableItem_VKT>(roots))
                collectables.Add(Authored<Ref<CollectableData_VKT>>(*item, "Data"), findings);
            for (const auto* thing : All<InteractableObject_VKT>(roots))
                interactions.Add(Authored<Ref<InteractData_VKT>>(*thing, "data"), findings);
        }
    };
    survey.Run();

    // Only after the whole survey is it known which chapters had no scene.
    for (const Ref<ChapterData_VKT>& chapter : worlds.Datas) {
        findings.In(chapter->Path());
        findings.Require(scenes.contains(chapter->Name), chapter->ID, "there is no scene of its Name");
    }
    return findings.lines;
}
