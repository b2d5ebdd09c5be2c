#pragma once

#include <gtest/gtest.h>

#include "tools/driver/driver.hpp"

// A scene of the tests, opened afresh for each test by one driver that the whole suite keeps.
//     class PuzzleRoom : public Room { protected: PuzzleRoom() : Room("PuzzleRoom") {} };
class Room : public testing::Test {
protected:
    explicit Room(std::string scene) : scene_(std::move(scene)) {}
    static void SetUpTestSuite() { driver = new Driver; }
    static void TearDownTestSuite() { delete std::exchange(driver, nullptr); }
    void SetUp() override {
        Time::SetScale(1);
        game.Open(scene_);
    }

    Ref<GameObject> At(std::string_view path) const { return game.ObjectAt(path); }
    bool Shown(std::string_view path) const { return At(path)->IsActive(); }

    static inline Driver* driver = nullptr;
    Driver& game = *driver;

private:
    std::string scene_;
};
