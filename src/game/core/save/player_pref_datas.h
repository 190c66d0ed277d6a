#pragma once

#include <string_view>

namespace Quillo {

/// The keys of the settings store. They are those of the first release, and must stay.
namespace PlayerPrefKey {
inline constexpr std::string_view SoundActive = "muM46mbgv4674mblh353";
inline constexpr std::string_view VibrationActive = "kb457hfj343jbj3535l2";
inline constexpr std::string_view JoystickVisible = "kb457hfj343jbj3535l3";
inline constexpr std::string_view MusicVolume = "387649jvukg3563jv2gvhjkh";
inline constexpr std::string_view SfxVolume = "35ljnmh3546754jkbj078jh";
inline constexpr std::string_view EnableNotifications = "mihsd5fg74df2gh1df5g7h";
inline constexpr std::string_view FirstTimeOEPopup = "sfg57d3g496z8edf32g1sdhs";
inline constexpr std::string_view AnsweredGDPR = "AnsweredGDPR";
inline constexpr std::string_view GDPR = "GDPR";
}  // namespace PlayerPrefKey

/// Settings that are read from the store at the load and written back with every save. The live ones are in the
/// saved record.
struct PlayerPrefDatas {
    static PlayerPrefDatas LoadDatas();
    void SaveDatas() const;

    bool soundActive = true;
    bool vibrationActive = true;
    bool joystickVisible = false;
    float musicVolume = 1;
    float sfxVolume = 1;
    bool enableNotifications = true;
    bool firstTimeOEPopup = true;
};

}  // namespace Quillo
