/*
 * Declares the asset through which the stored player name is read and replaced.
 */
#pragma once

#include "engine/game.hpp"

// The player's name (Party/Profile).
class PlayerProfileData : public Asset {
public:
    std::string GetPlayerName() const;
    void SetPlayerName(std::string playerName);

private:
    void OnLoad() override;
};
