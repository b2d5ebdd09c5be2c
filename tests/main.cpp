#include <gtest/gtest.h>

#include "engine/content/library.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace {

// Ends each test as the game ends, and fails it if any fault was counted on the way.
class QuitWithoutFaults : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        engine::World::Quit();
        EXPECT_EQ(engine::Faults::Take(), 0) << "faults were counted; see the log";
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::Log::ShowInformation(true);
    testing::UnitTest::GetInstance()->listeners().Append(new QuitWithoutFaults);
    engine::content::Mount(engine::content::ProjectFolder() / "tests/content");
    return RUN_ALL_TESTS();
}
