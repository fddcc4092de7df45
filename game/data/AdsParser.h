#pragma once
#include <memory>

class VxMap;

// The mission file's ad setting for each screen; the ads manager decides what a value means.
class AdsParser {
public:
    int MainMenu = -1;
    int LevelSelection = -1;
    int MissionSelection = -1;
    int StoreSelection = -1;
    int LoadingGamePlay = 0;
    int Pause = 0;
    int GameOver = 1;
    int LevelClear = 1;
    int Replay = 0;
    int Next = 0;
    int Exit = 0;
    int Home = 0;

    // Every key that is present overwrites its field (-1 for null or a value that is no int).
    void SetInitials(const std::shared_ptr<VxMap>& ads);
};
