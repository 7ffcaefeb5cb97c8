/*
 * Names the saved values that are shared across the game, so that the code that writes one and the
 * code that reads it use the same text. The text is what finds a stored value: a constant can be
 * renamed freely, but changing its string abandons what players have saved.
 */
#pragma once

/// The keys of the game's saved values that belong to no record.
namespace PrefKeys_VKT {

// The spelling is part of the key.
inline constexpr char FOV_SETING[] = "fov_seting";
inline constexpr char SENSITIVE_SETING[] = "sensitive_seting";
inline constexpr char IS_TPS[] = "is_tps";
inline constexpr char IS_SELECTED_VIEW[] = "is_selected_view";
inline constexpr char COIN[] = "coin";
inline constexpr char CHECK_POINT_COUNT[] = "check_point_count";
inline constexpr char PLAYING_WORLD_ID[] = "playing_world_id";
inline constexpr char SELECTED_WORLD_ID[] = "selected_world_id";
inline constexpr char CLEAR_STAGE_OPEN_COUNT[] = "clear_stage_open_count";
inline constexpr char PLAY_TIME[] = "play_time";
inline constexpr char STAGE_INDEX[] = "stage_index";
inline constexpr char STANDING_LAND_ID[] = "standing_land_id";
inline constexpr char USE_ROTATE_CAMERA[] = "use_rotate_camera";
inline constexpr char IS_GAME_STARTED[] = "is_game_started";

}  // namespace PrefKeys_VKT
