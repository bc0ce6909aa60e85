#pragma once

namespace game {

void registerBotTypes();

}  // namespace game
