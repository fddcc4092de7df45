#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Menu screen 1: one button per mission, a lock over the missions not reached yet; choosing
// an unlocked one sets GameController.SelectedMission and opens the stage screen.
class MissionSelectionUI : public engine::Behaviour {
public:
    static constexpr int kStageScreen = 2;

    std::vector<engine::Ref<engine::GameObject>> missions;  // lock overlays, mission order
    std::vector<engine::Ref<engine::GameObject>> selectedImages;
    engine::Ref<engine::Transform> MissionRoot;
    engine::Ref<engine::Text> missionsText;
    std::vector<std::string> missionDetails{"Mission 1", "Mission 2", "Mission 3"};
    engine::Ref<engine::GameObject> nextBtn;
    int currentMissionId = 1;

    static void bind(engine::ClassInfo<MissionSelectionUI>& c);

    void MissionClicked(int id);
    void NextButton();
    void MissionBtnsClicked(std::string action);
    void setDetails();
    void setSelectedImage();
    void HideNextBtn();
    void ShowNextBtn();

protected:
    void awake() override;
    void start() override;
    void onDisable() override;

private:
    engine::Vec3 rootPosition_{0};
    bool rootRemembered_ = false;
};
