/*
 * Hands the player's component classes to the class registry, in groups for the player itself, its
 * effects, the character's body, the camera and the input.
 */
#include "player/classes.h"

#include "engine/content/class_registry.h"
#include "player/camera/rotator.h"
#include "player/camera/virtual_camera_controller.h"
#include "player/camera/water_look.h"
#include "player/character/character_animator.h"
#include "player/character/character_graphic.h"
#include "player/character/character_model.h"
#include "player/character/model_renderer.h"
#include "player/input/control_position_joy_stick.h"
#include "player/input/input_manager.h"
#include "player/input/joystick.h"
#include "player/input/touch_panel.h"
#include "player/player.h"
#include "player/player_effects.h"
#include "player/player_health.h"
#include "player/player_mover.h"
#include "player/player_triggers.h"

// The classes are template arguments, so each needs its header included above, and a renamed or
// removed class stops the build here instead of failing at run time. A new component of this area
// belongs in the group it works with.
void RegisterPlayerClasses(ClassRegistry& registry) {
    registry.Add<Player_VKT, PlayerMover_VKT, PlayerMoveConfigs_VKT, PlayerTriggerManager_VKT, PlayerHealth_VKT>();
    registry.Add<PlayerEffector_VKT, ParticlePlayer_VKT, PlayerIK_VKT, DropShadow>();
    registry.Add<CharacterAnimator_VKT, AnimationSoundPlayer_VKT, CharacterGraphic_VKT, CharacterModel_VKT,
                 ModelRenderer_VKT, HatManager_VKT>();
    registry.Add<Rotator_VKT, VirtualCameraController_VKT, ImageEffectCamera_VKT, WaterTrigger_VKT>();
    registry.Add<InputManagerC_VKT, InputButton_VKT, UITouchPanel_VKT, Joystick, CustomDynamicJoystick,
                 ControlPositionJoyStick>();
}
