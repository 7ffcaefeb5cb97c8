#include "framework/core/lumo_logger.h"

#include "engine/core/log.h"
#include "framework/core/color_extension.h"

void LumoExtension::LumoLogger::Log(std::string_view content, Color color) {
    ::Log::Info("<color={:.7}>{}</color>", ColorExtension::ToHexaCode(color), content);
}
