#pragma once

#include "services/constants/constant.hpp"

// The career's log and analytics. Log lines appear only while `canLog` or `isDebugBuild` is set; events always go out.
namespace Constant {

void Log(std::string_view message);
void LogError(std::string_view message);
void LogWarning(std::string_view message);
void DebuggingLog(std::string_view text);

void LogDesignEvent(std::string_view eventName);
// Appends the current episode's number to the point.
void LogProgressionEvent(ProgressionStatus status, std::string_view world, std::string_view point,
                         std::string_view phase, int score = 0);
void LogResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                      std::string_view itemId);

}  // namespace Constant

// Plain lines, only while `Constant::canLog` is set.
namespace Logger {

void Log(std::string_view message);
void LogError(std::string_view message);

}  // namespace Logger
