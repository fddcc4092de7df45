/*
 * Fills an enemy's numbers from two kinds of record and decodes its model id. A mission record
 * goes through setModelFromParams, which also splits the id; a wave record goes through
 * copyWaveNumbers, which leaves that step to the caller. Splitting turns text such as "3_1_6" into
 * three ids and maps the last one to a movement pattern.
 */
#include "game/enemies/EnemyModel.h"

#include "game/data/EnemyMeta.h"

#include <charconv>
#include <vector>

#include "engine/core/Log.h"

void EnemyModel::bind(engine::ClassInfo<EnemyModel>& c) {
    c.field("modelId", &EnemyModel::modelId)
        .field("enemyId", &EnemyModel::enemyId)
        .field("typeId", &EnemyModel::typeId)
        .field("behaviourId", &EnemyModel::behaviourId)
        .field("prefabName", &EnemyModel::prefabName)
        .field("pos", &EnemyModel::pos)
        .field("health", &EnemyModel::health)
        .field("targetHealth", &EnemyModel::targetHealth)
        .field("startingHealth", &EnemyModel::startingHealth)
        .field("bulletBurst", &EnemyModel::bulletBurst)
        .field("damage", &EnemyModel::damage)
        .field("speed", &EnemyModel::speed)
        .field("attackTime", &EnemyModel::attackTime)
        .field("hitFactor", &EnemyModel::hitFactor)
        .field("fireRate", &EnemyModel::fireRate)
        .field("delayTime", &EnemyModel::delayTime)
        .field("enemyBehaviour", &EnemyModel::enemyBehaviour)
        .field("enemyState", &EnemyModel::enemyState);
}

// Ids are not the enum's own values, so never cast one: id 6 gives moving, whose value is 2. Id 1
// and unknown ids give idle. Id 7 is fireAndHideLeft for a soldier but idle for a vehicle.
EnemyModel::Behaviour EnemyModel::behaviourFromId(int id, bool vehicle) {
    if (vehicle && id > 6) return Behaviour::idle;
    switch (id) {
        case 2:
            return Behaviour::idleAndContinuousFire;
        case 3:
            return Behaviour::moveAndHide;
        case 4:
            return Behaviour::moveFireMove;
        case 5:
            return Behaviour::stopAndFireContinuous;
        case 6:
            return Behaviour::moving;
        case 7:
            return Behaviour::fireAndHideLeft;
        case 8:
            return Behaviour::fireAndHideRight;
        case 9:
            return Behaviour::stopAndFireOnAlert;
        default:
            return Behaviour::idle;
    }
}

namespace {

// One part of a model id as a 16-bit signed number; false for anything else.
bool parsePart(const std::string& text, int& out) {
    if (text.empty()) return false;
    short value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Checking ptr rejects trailing text such as "3a", and ec catches values too large for a
    // short, such as 40000. out is written only on success.
    if (ec != std::errc() || ptr != end) return false;
    out = value;
    return true;
}

std::vector<std::string> splitAt(const std::string& text, char sep) {
    // Starting with one empty part keeps empty fields: "3__6" gives three parts, and parsePart
    // then refuses the middle one.
    std::vector<std::string> parts(1);
    for (char ch : text) {
        if (ch == sep)
            parts.emplace_back();
        else
            parts.back() += ch;
    }
    return parts;
}

}  // namespace

bool EnemyModel::splitModelId(const std::string& id, bool vehicle) {
    std::vector<std::string> parts = splitAt(id, '_');
    // Parsed into locals first, so a bad third part cannot leave the model with two new ids and
    // one old one.
    int ids[3] = {0, 0, 0};
    bool ok = parts.size() == 3;
    for (size_t i = 0; ok && i < 3; ++i) ok = parsePart(parts[i], ids[i]);
    if (!ok) {
        engine::Log::warning("VX :: EnemyModel : model id \"" + id + "\" is not three numbers");
        return false;
    }
    enemyId = ids[0];
    typeId = ids[1];
    behaviourId = ids[2];
    enemyBehaviour = behaviourFromId(behaviourId, vehicle);
    return true;
}

void EnemyModel::setModelFromParams(const EnemyModelMeta* meta) {
    if (!meta) {
        engine::Log::info("VX :: EnemyModel is null : Returning");
        return;
    }
    refModelMeta.CopyMeta(*meta);
    // The result is not checked: with a malformed id the three ids and the pattern keep their
    // earlier values, while the numbers below are still copied.
    splitModelId(refModelMeta.modelMetaId);
    modelId = refModelMeta.modelMetaId;
    prefabName = refModelMeta.prefabName;
    // All three health values start equal here, unlike in copyWaveNumbers, which sets health
    // alone.
    health = targetHealth = startingHealth = static_cast<float>(refModelMeta.health);
    damage = refModelMeta.damage;
    speed = refModelMeta.speed;
    attackTime = refModelMeta.attackTime;
    hitFactor = refModelMeta.hitFactor;
    delayTime = refModelMeta.delayTime;
}

void EnemyModel::copyWaveNumbers(const EnemyMeta& meta) {
    // Only the text is copied; the ids and pattern stay as they were until splitModelId runs, as
    // EnemySoldier::setInitials does next.
    modelId = meta.modelId;
    speed = meta.speed;
    attackTime = meta.attackTime;
    damage = meta.damage;
    fireRate = meta.fireRate;
    health = static_cast<float>(meta.health);
    delayTime = meta.delayTime;
    bulletBurst = meta.bulletBurst;
}
