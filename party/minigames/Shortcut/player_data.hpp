#pragma once

#include <optional>
#include <string>

// The runner's tuning that outlasts a restart.
struct PlayerDataShortcut {
    float forwardSpeed = 0;
    float horizontalSpeed = 0;
    float dropBricksDelayTime = 0;
    float waveAmplitude = 0;
    float waveFrequency = 0;
};

class IDataHandler {
public:
    virtual ~IDataHandler() = default;
    virtual void SaveData(const PlayerDataShortcut& dataShortcut) = 0;
    virtual std::optional<PlayerDataShortcut> LoadData() = 0;
};

// Keeps the record in the data folder as an MS-NRBF object graph. A file that holds anything else counts as no file,
// and a failed write is only logged.
class BinaryDataHandler : public IDataHandler {
public:
    BinaryDataHandler();

    void SaveData(const PlayerDataShortcut& dataShortcut) override;
    std::optional<PlayerDataShortcut> LoadData() override;

    std::string savePath;
};
