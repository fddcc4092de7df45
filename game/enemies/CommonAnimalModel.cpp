/*
 * Turns an animal's metadata into the ids, health and follow flags that AnimalController acts on.
 * setInitials() stores the record, splits its model id into three numbers and lets the behaviour
 * table derive the flags from the third. The split must come before the table, which reads
 * behaviourId.
 */
#include "game/enemies/CommonAnimalModel.h"

#include <charconv>
#include <cstdint>

#include "engine/core/Log.h"

namespace {

// Accepts only text that is a 16-bit number from end to end: "12" and "-1" pass, while "", "2x",
// "+1" and "40000" fail and leave out untouched.
bool parseShort(std::string_view text, int& out) {
    std::int16_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    out = v;
    return true;
}

}  // namespace

void CommonAnimalModel::bind(engine::ClassInfo<CommonAnimalModel>& c) {
    c.field("refModelMeta", &CommonAnimalModel::refModelMeta)
        .field("health", &CommonAnimalModel::health)
        .field("deadClips", &CommonAnimalModel::deadClips)
        .field("hitSound", &CommonAnimalModel::hitSound)
        .field("runSound", &CommonAnimalModel::runSound)
        .field("attackSound", &CommonAnimalModel::attackSound)
        .field("idleSound", &CommonAnimalModel::idleSound)
        .field("animalID", &CommonAnimalModel::animalID)
        .field("typeId", &CommonAnimalModel::typeId)
        .field("behaviourId", &CommonAnimalModel::behaviourId)
        .field("pathIndex", &CommonAnimalModel::pathIndex)
        .field("DestinationPos", &CommonAnimalModel::DestinationPos)
        .field("canFollowPlayer", &CommonAnimalModel::canFollowPlayer)
        .field("canFollowAnimal", &CommonAnimalModel::canFollowAnimal)
        .field("animalState", &CommonAnimalModel::animalState)
        .field("animalBehaviour", &CommonAnimalModel::animalBehaviour);
}

bool CommonAnimalModel::splitModelId(const std::string& id) {
    const size_t a = id.find('_');
    const size_t b = a == std::string::npos ? a : id.find('_', a + 1);
    int ids[3];
    const std::string_view text(id);
    // For "1_2_1" the separators are at 1 and 3, giving 1, 2 and 1. "1_2" lacks the second
    // separator and "1_2_1_4" has a third, so both are refused.
    if (b == std::string::npos || id.find('_', b + 1) != std::string::npos ||
        !parseShort(text.substr(0, a), ids[0]) ||
        !parseShort(text.substr(a + 1, b - a - 1), ids[1]) ||
        !parseShort(text.substr(b + 1), ids[2])) {
        engine::Log::warning("CommonAnimalModel :: splitModelId : bad model id " + id);
        return false;
    }
    // Assigned only after all three parts have parsed, so a bad id cannot leave a mix of old and
    // new values.
    animalID = ids[0];
    typeId = ids[1];
    behaviourId = ids[2];
    return true;
}

void CommonAnimalModel::applyBehaviourTable() {
    switch (behaviourId) {
        case 1:
            animalBehaviour = Behaviour::simple;
            canFollowPlayer = false;
            canFollowAnimal = false;
            break;
        case 2:
            animalBehaviour = Behaviour::attackOnPlayer;
            canFollowPlayer = true;
            canFollowAnimal = false;
            break;
        case 3:
            animalBehaviour = Behaviour::bothAttacking;
            canFollowPlayer = true;
            canFollowAnimal = true;
            break;
        case 4:
            animalBehaviour = Behaviour::attackOnAnimalsOnly;
            canFollowPlayer = false;
            canFollowAnimal = true;
            break;
        // An unknown id keeps the earlier behaviour and flags, by default those of an animal that
        // follows the player.
        default:
            break;
    }
}

void CommonAnimalModel::setInitials(const AnimalModelMeta& meta, engine::Vec3 destPt,
                                    int pathIndexRef) {
    refModelMeta = meta;
    health = float(meta.health);
    // The result is ignored: after a bad id the table below runs on the behaviourId the object
    // already had.
    splitModelId(meta.modelMetaId);
    DestinationPos = destPt;
    applyBehaviourTable();
    pathIndex = pathIndexRef;
}
