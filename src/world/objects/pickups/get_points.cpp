/*
 * Opens an offer popup when a player touches a point in the level, and grants the thing on offer
 * when the popup calls back. The base class handles the contact and reads ID, name and picture
 * through the virtual Offered, so a kind mainly supplies its record, its price and its Get.
 * Boosters and vehicles are handed to their managers, while a skin is owned through its own
 * record. Each kind also decides when its main object is hidden.
 */
#include "world/objects/pickups/get_points.h"

#include "data/records/shop_data.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "framework/gui/gui_controller.h"
#include "player/character/character_animator.h"
#include "player/character/character_model.h"
#include "screens/popups/gift_gui.h"
#include "world/flow/booster_manager.h"
#include "world/flow/boosters.h"
#include "world/flow/gameplay_manager.h"

using LumoExtension::GUI::GUIController;

namespace {
constexpr char Placement[] = "map";
}

void GetPoint_VKT::Describe(Fields<GetPoint_VKT>& fields) {
    fields.Add("main", &GetPoint_VKT::main).Required();
    fields.Add("modelParent", &GetPoint_VKT::modelParent).Required();
    fields.Needs<Collider>();
}

void GetPoint_VKT::OnTriggerEnter(Collider& other) {
    // Colliders that belong to no player are ignored.
    if (PlayerOf(other)) Open();
}

void GetPoint_VKT::Open() {
    if (auto* offer = GUIController::Ins()->Open<GiftGUI_VKT>())
        offer->SetUp(ID(), Name(), Description(), Price(), Avatar(), false, WhileAlive(this, [this] { Get(); }), true);
}

void GetBoosterPoint_VKT::Describe(Fields<GetBoosterPoint_VKT>& fields) {
    fields.Inherit<GetPoint_VKT>();
    // Must be set, since Offered dereferences it without a check.
    fields.Add("booster", &GetBoosterPoint_VKT::booster).Required();
}

const BaseData& GetBoosterPoint_VKT::Offered() const { return *booster; }

void GetBoosterPoint_VKT::Init() {
    BoosterManagerC_VKT::OnUpdateBoosterState.Subscribe(this, [this](Booster_VKT& used, bool isOn) {
        // Compares IDs and not objects, so a use of the same booster started elsewhere hides this
        // point too. Switching the booster off does not bring it back.
        if (isOn && used.HasSameID(*booster)) main->SetActive(false);
    });
}

void GetBoosterPoint_VKT::Get() { BoosterManagerC_VKT::Ins()->UseBooster(*booster, Placement); }

void GetSkinPoint_VKT::Describe(Fields<GetSkinPoint_VKT>& fields) {
    fields.Inherit<GetPoint_VKT>();
    fields.Add("shopData", &GetSkinPoint_VKT::shopData).Required();
    fields.Add("mainCol", &GetSkinPoint_VKT::mainCol).Required();
    fields.Check("shopData", "is not a skin", [](const GetSkinPoint_VKT& self) {
        // Init casts shopData to SkinData_VKT with static_cast, which checks nothing at run time,
        // so the type has to be proved here. A null reference fails as well.
        return dynamic_cast<SkinData_VKT*>(self.shopData.Get()) != nullptr;
    });
}

const BaseData& GetSkinPoint_VKT::Offered() const { return *shopData; }

int GetSkinPoint_VKT::Price() const { return shopData->Price; }

void GetSkinPoint_VKT::Init() {
    // Reacts to ownership gained by any route that raises OnOwned, not only through this point's
    // own offer.
    LockedFeatureData::OnOwned.Subscribe(this, [this](const std::string& id) {
        if (id == ID()) Hide();
    });
    // Returns before the prefab is instantiated, so an owned skin costs no model.
    if (shopData->IsOwned()) return Hide();
    CharacterModel_VKT& model = static_cast<SkinData_VKT&>(*shopData).ModelPrefab.Instantiate(modelParent);
    // Sets the scale relative to modelParent, so the parent alone decides how large the model
    // appears.
    model.Object().SetLocalScale(Vector3{1});
    model.Animator().SwitchState(AnimationState::Locomotion);
}

void GetSkinPoint_VKT::OnPlayerEnter(Player_VKT&) { shopData->Unlock(); }

void GetSkinPoint_VKT::Open() {
    if (auto* offer = GUIController::Ins()->Open<NewSkinGUI_VKT>())
        offer->SetUp(ID(), Avatar(), WhileAlive(this, [this] { Get(); }));
}

void GetSkinPoint_VKT::Get() {
    shopData->Own("");
    main->SetActive(false);
}

void GetSkinPoint_VKT::Hide() {
    // Both go together: without the second line the collider could still raise contacts after the
    // skin has vanished from view.
    main->SetActive(false);
    mainCol->SetEnabled(false);
}

void GetVehiclePoint_VKT::Describe(Fields<GetVehiclePoint_VKT>& fields) {
    fields.Inherit<GetPoint_VKT>();
    fields.Add("currentVehicle", &GetVehiclePoint_VKT::currentVehicle).Required();
}

const BaseData& GetVehiclePoint_VKT::Offered() const { return *currentVehicle; }

int GetVehiclePoint_VKT::Price() const { return currentVehicle->Price; }

void GetVehiclePoint_VKT::Init() { currentVehicle->Model.Instantiate(modelParent); }

// Hides nothing by itself. The point disappears in OnPlayerEquipVehicle and comes back in
// OnPlayerRemoveVehicle, so it can be used again.
void GetVehiclePoint_VKT::Get() { GameplayManager_VKT::Ins()->UseVehicle(*currentVehicle, Placement); }

void GetVehiclePoint_VKT::OnPlayerEquipVehicle() { main->SetActive(false); }

void GetVehiclePoint_VKT::OnPlayerRemoveVehicle() { main->SetActive(true); }

void GetBoosterTrigger_VKT::Describe(Fields<GetBoosterTrigger_VKT>& fields) {
    fields.Add("booster", &GetBoosterTrigger_VKT::booster);
}

void GetSkinGroup_VKT::Describe(Fields<GetSkinGroup_VKT>& fields) {
    fields.Add("randomSkins", &GetSkinGroup_VKT::randomSkins);
    fields.Add("getSkins", &GetSkinGroup_VKT::getSkins);
}
