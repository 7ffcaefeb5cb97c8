/*
 * Turns the player's first touch of a room's checkpoint into saved progress, feedback and an
 * event. OnPlayerEnter does this only while the room's Data is still locked, so the saved state,
 * and not the component, decides whether a touch counts. The checkpoint count it raises is read
 * again 0.4 later, when the rating prompt or the popup is chosen.
 */
#include "world/flow/check_point.h"

#include "data/data_manager.h"
#include "data/records/chapter_data.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/game_extensions.h"
#include "framework/core/number_extension.h"
#include "framework/core/vibrator.h"
#include "framework/gui/gui_controller.h"
#include "player/player.h"
#include "screens/popups/check_point_gui.h"
#include "services/remoteconfig/remote_datas.h"
#include "world/objects/togglers/togglers.h"

using namespace LumoExtension;

namespace {

// The limit is inclusive: with LevelShowRate at 3, the third checkpoint is already due. When a
// rating is asked for, ShowPopup is handed on as its callback instead of being called here.
void AskForRatingThenShowPopup() {
    const bool due = DataManagerC_VKT::Ins()->CheckPointCount() >= AppRemoteDatas_VKT::Ins()->LevelShowRate;
    if (due && ApiRemoteData::Ins()->UseRate) {
        GameExtensions::RateApp(CheckPoint_VKT::ShowPopup);
    } else {
        CheckPoint_VKT::ShowPopup();
    }
}

}  // namespace

void CheckPoint_VKT::Describe(Fields<CheckPoint_VKT>& fields) {
    fields.Add("Data", &CheckPoint_VKT::Data).Required();
    fields.Add("StartPoint", &CheckPoint_VKT::StartPoint).Required();
    fields.Add("effect", &CheckPoint_VKT::effect).Required();
    fields.Add("sfx", &CheckPoint_VKT::sfx);
    fields.Add("toggler", &CheckPoint_VKT::toggler).Required();
}

// Restores the look from the saved state, without effects or an event.
void CheckPoint_VKT::OnStart() { Toggle(Data->IsUnlocked()); }

void CheckPoint_VKT::OnPlayerEnter(Player_VKT& player) {
    if (!player.IsActivated()) return;
    Log::Warning("Checkpoint");
    if (Data->IsUnlocked()) return;

    Vibrator::SoftVibrate();
    effect->Play();
    Audio::AudioManager::Ins()->PlaySFX(sfx);
    // Must come before OnReachRoom, whose listeners may look up the current room by its unlocked
    // state.
    Data->Reach();

    DataManagerC_VKT& saved = *DataManagerC_VKT::Ins();
    saved.SetCheckPointCount(NumberExtension::SaturatingAdd(saved.CheckPointCount(), 1));
    Log::Info("CheckPoint count: {}", saved.CheckPointCount());
    Tweens::DelayedCall(this, 0.4f, AskForRatingThenShowPopup);
    Toggle(true);
    OnReachRoom.Raise(*Data);
}

void CheckPoint_VKT::ShowPopup() { GUI::GUIController::Ins()->Open<CheckPointGUI_VKT>(); }

void CheckPoint_VKT::Toggle(bool open) { toggler->SetState(open); }

bool CheckPoint_VKT::IsMine(std::string_view roomID) const { return Data->HasSameID(roomID); }

bool CheckPoint_VKT::IsMine(const RoomData_VKT& room) const { return Data->HasSameID(room); }
