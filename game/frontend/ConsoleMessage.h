/*
 * A plain record whose constructor takes its strings by value and moves them in, so a caller that
 * hands over temporaries copies no text.
 */
#pragma once
#include <string>
#include <utility>

#include "engine/core/Log.h"

// One line the debug console received.
struct ConsoleMessage {
    std::string message;
    std::string stackTrace;
    engine::LogType type = engine::LogType::Log;

    ConsoleMessage() = default;
    ConsoleMessage(std::string message_, std::string stackTrace_, engine::LogType type_)
        : message(std::move(message_)), stackTrace(std::move(stackTrace_)), type(type_) {}
};
