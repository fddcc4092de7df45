/*
 * Holds the list of achievements and advances them by type. On waking, the surviving instance
 * publishes itself through GameController and prepares each model. Progress then comes in through
 * updateAchievement, called by message or by two timers that reward time played. The lookups
 * return pointers into achievementModels, so they stay valid only while that vector is not resized
 * or reordered.
 */
#include "game/services/AchievementsManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/GameController.h"
#include "game/data/ManagerLifetime.h"

// The timer names given to invoke in start must match the names bound here.
void AchievementsManager::bind(engine::ClassInfo<AchievementsManager>& c) {
    c.field("achievementModels", &AchievementsManager::achievementModels)
        .method("updateAchievement", &AchievementsManager::updateAchievement)
        .method("register20MintsTimeAchievement",
                &AchievementsManager::register20MintsTimeAchievement)
        .method("register30MintsTimeAchievement",
                &AchievementsManager::register30MintsTimeAchievement);
}

void AchievementsManager::awake() {
    // An instance that is not kept stops here, so it neither replaces the registered manager nor
    // initializes its models.
    if (!ManagerLifetime::keepFirst(isCreated, this)) return;
    GameController::Instance()->achievementManager = this;
    for (auto& model : achievementModels) model.initializeModel();
}

void AchievementsManager::start() {
    // Delays are in seconds, counted from start: 20 x 60 = 1200 and 30 x 60 = 1800.
    invoke("register20MintsTimeAchievement", 1200);
    invoke("register30MintsTimeAchievement", 1800);
}

void AchievementsManager::register20MintsTimeAchievement() {
    updateAchievement(6);
}

void AchievementsManager::register30MintsTimeAchievement() {
    updateAchievement(7);
}

void AchievementsManager::updateAchievement(int mtype) {
    // Several achievements may share a type, so one event advances them all; a type without any is
    // logged and ignored.
    std::vector<AchievementModel*> models = getAllModelsWithType(mtype);
    if (models.empty()) {
        engine::Log::info("VX :: no achievement found with type " + std::to_string(mtype));
        return;
    }
    for (AchievementModel* model : models) model->updateAchievementModel(mtype);
}

AchievementModel* AchievementsManager::getModelWithType(int mtype) {
    for (auto& model : achievementModels) {
        if (model.type == mtype) return &model;
    }
    return nullptr;
}

AchievementModel* AchievementsManager::getModelWithId(int mId) {
    for (auto& model : achievementModels) {
        if (model.id == mId) return &model;
    }
    return nullptr;
}

std::vector<AchievementModel*> AchievementsManager::getAllModelsWithType(int mtype) {
    std::vector<AchievementModel*> out;
    for (auto& model : achievementModels) {
        if (model.type == mtype) out.push_back(&model);
    }
    return out;
}
