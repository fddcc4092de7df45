/*
 * Builds the error text as "path: reason" and lengthens the path one level at a time.
 */
#include "game/data/MissionFileError.h"

#include <utility>

// The base is initialised first, so the message is built before the strings are moved out.
MissionFileError::MissionFileError(std::string keyPath, std::string reason)
    : std::runtime_error(keyPath + ": " + reason),
      m_keyPath(std::move(keyPath)),
      m_reason(std::move(reason)) {}

MissionFileError MissionFileError::within(const std::string& outer) const {
    return MissionFileError(outer + "/" + m_keyPath, m_reason);
}
