#pragma once

#include <ostream>

#include "party/characters/experience/xp_data.hpp"
#include "party/shell/currency/currency.hpp"

// All that the party game pays out.
struct Purse {
    int coins = 0, gems = 0, xp = 0, trophies = 0;

    static Purse Now() {
        return {Resources::Load<Currency>("Party/Coins")->GetValue(),
                Resources::Load<Gems>("Party/Gems")->GetGemsValue(),
                Resources::Load<PlayerXpData>("Party/Xp")->GetPlayerCurrentXp(),
                Resources::Load<PlayerTrophyData>("Party/Trophies")->GetPlayerTrophies()};
    }

    bool operator==(const Purse&) const = default;
    Purse operator-(const Purse& other) const {
        return {coins - other.coins, gems - other.gems, xp - other.xp, trophies - other.trophies};
    }
    friend std::ostream& operator<<(std::ostream& out, const Purse& purse) {
        return out << fmt::format("{} coins, {} gems, {} xp, {} trophies", purse.coins, purse.gems, purse.xp,
                                  purse.trophies);
    }
};
