#pragma once

#include <string>
#include <string_view>

// Values that outlive the run. Everything written in one frame is committed together at its end, so there is nothing
// to save by hand. A key that holds another type reads as the fallback.
namespace engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

}  // namespace engine::Preferences
