#pragma once

/// What the game asks of the operating system. The version, tracking and level only matter on phones of another make.
namespace Quorvane::SystemTools {

inline constexpr int VersionNumber = 0;
inline constexpr bool IsTrackingAuthorized = false;

void OpenAppSetting();

inline void SetUserLevel(int /*level*/) {}

} // namespace Quorvane::SystemTools
