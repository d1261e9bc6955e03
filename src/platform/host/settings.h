#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Quorvane {

enum class Reachability { NotReachable, CarrierNetwork, LocalNetwork };

/// How a placeholder video ends when nobody closes it.
enum class VideoEnding { Complete, Skip, Error };

/// What differs from one deployment to the next. docs/settings.md lists the keys.
/// Readers look a value up each time they need it, so a test may change one while the game runs.
struct Settings {
    struct Server {
        std::string url;
        std::string signKey;
    };
    struct Backend {
        std::string appId;
        Server production;
        Server development;
    } backend;

    struct Network {
        Reachability reachability = Reachability::LocalNetwork;
        float timeoutSeconds = 15;
        std::string trustedCertificates;
    } network;

    struct Update {
        bool enabled = false;
        std::string downloadUrl;
    } update;

    /// The values that replace the packaged ones on the second distribution channel.
    struct SecondChannel {
        std::string appKey;
        std::string analyticsId;
        std::string analyticsKey;
        std::string adUnit;
    } secondChannel;

    /// How the stand-in for the publisher's SDK behaves. An error code of 0 lets the step succeed.
    struct StandIn {
        int initError = 0;
        int loginError = 0;
        int feedbackError = 0;
        int videoLoadError = 0;
        float videoLoadSeconds = 0;
        float videoSeconds = 3;
        VideoEnding videoEnding = VideoEnding::Complete;
        bool playTimeOver = false;
    } publisher;

    std::map<std::string, std::string, std::less<>> abValues;
    std::string siteUrl;
    std::string archivePassword;
    std::string launchLink;
    std::string deviceId;

    /// Applies one "key=value". Throws a `StartRefused` on an unknown key or a bad value; its sentence never quotes
    /// the value, which its box text does.
    void Assign(std::string_view assignment);
    /// As `Assign`, for a value given by the flag --set, which the box text names.
    void AssignFlag(std::string_view assignment);
    /// Applies a file of such lines, in which "#" starts a comment line. Errors name the file and the line.
    void ReadFile(const std::filesystem::path& file);
};

} // namespace Quorvane
